// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServicePassword.h"

#include <sodium.h>

#include "settings.h"

namespace {

// Keeps the service password as a libsodium hash in the settings and checks typed text against it.
// The functions share no state but that setting, which is read afresh at each call, so a newly
// stored hash counts at once. Hashing and verifying both wait for SodiumReady, which initialises
// the library once and keeps the result.
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string StoredHash() {
    return GetSetting(ServicePasswordSection, ServicePasswordKey, "");
}

bool LooksLikeHash(const std::string& stored) {
    return stored.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 ||
           stored.rfind(crypto_pwhash_argon2i_STRPREFIX, 0) == 0;
}

}  // namespace

void WipeSecret(std::string& secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

ServicePasswordState GetServicePasswordState() {
    const std::string stored = StoredHash();
    if (stored.empty()) return ServicePasswordState::NotSet;
    // A hash must leave room for its terminating zero within crypto_pwhash_STRBYTES.
    // CheckServicePassword applies the same two tests before it verifies.
    if (!LooksLikeHash(stored) || stored.size() >= crypto_pwhash_STRBYTES)
        return ServicePasswordState::Invalid;
    return ServicePasswordState::Set;
}

bool CheckServicePassword(std::string& typed) {
    bool match = false;
    const std::string stored = StoredHash();
    if (SodiumReady() && !typed.empty() && typed.size() <= ServicePasswordMaxLength &&
        LooksLikeHash(stored) && stored.size() < crypto_pwhash_STRBYTES) {
        match = crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
    }
    // Reached on every path, including an empty or overlong entry, so the caller's string is
    // always empty afterwards.
    WipeSecret(typed);
    return match;
}

int StoreServicePassword(std::string_view password) {
    if (password.empty() || password.size() > ServicePasswordMaxLength) return -1;
    if (!SodiumReady()) return -2;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return -2;
    return SetSetting(ServicePasswordSection, ServicePasswordKey, hash) == 0 ? 0 : -3;
}

int ClearServicePassword() {
    return SetSetting(ServicePasswordSection, ServicePasswordKey, "") == 0 ? 0 : -3;
}
