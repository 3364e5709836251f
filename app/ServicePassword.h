// SPDX-License-Identifier: GPL-3.0-or-later
// The service password that guards the service functions. The settings file keeps only a salted
// hash of it (Argon2id, as libsodium's password hashing stores it), never the text; the companion
// program zanr2q-password sets it. There is no built-in password: until one is set, the service
// functions stay closed and say how to set one.
#pragma once

#include <string>
#include <string_view>

#include "tr.h"

// Where the hash lives in the settings file.
inline constexpr const char* ServicePasswordSection = "service";
inline constexpr const char* ServicePasswordKey = "ServicePassword";
// The longest password, in bytes.
inline constexpr int ServicePasswordMaxLength = 99;

enum class ServicePasswordState {
    NotSet,   // no setting, or an empty one
    Invalid,  // the setting holds something that is not a password hash
    Set,
};
ServicePasswordState GetServicePasswordState();

// Whether the typed text is the service password. The text is wiped from `typed` in any case.
bool CheckServicePassword(std::string& typed);

// Hashes the password and stores the hash. Returns 0; -1 when the password is empty or longer
// than ServicePasswordMaxLength, -2 when hashing fails (out of memory), -3 when the settings file
// cannot be written.
int StoreServicePassword(std::string_view password);
// Removes the password: the service functions are closed again. Returns 0, or -3.
int ClearServicePassword();

// Wipes a buffer that held a secret, in a way the compiler does not leave out.
void WipeSecret(std::string& secret);

// The text shown when the service functions are asked for while no password is set.
inline constexpr const char* ServicePasswordHowTo =
    ZAN_TR_NOOP("app",
                "No service password has been set.\n\n"
                "Set one with the companion program:\n"
                "    zanr2q-password\n"
                "then open this function again.");
inline constexpr const char* ServicePasswordInvalid =
    ZAN_TR_NOOP("app",
                "The service password in the settings file is not a password hash.\n\n"
                "Set the password again with the companion program:\n"
                "    zanr2q-password");
