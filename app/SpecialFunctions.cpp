#include "SpecialFunctions.h"

#include <string>

#include "ServicePassword.h"
#include "ui.h"

namespace {

bool serviceUnlocked = false;

}  // namespace

bool ServiceAccessGranted() {
    if (serviceUnlocked) return true;
    switch (GetServicePasswordState()) {
        case ServicePasswordState::NotSet:
            MessagePopup("", ServicePasswordHowTo);
            return false;
        case ServicePasswordState::Invalid:
            MessagePopup("", ServicePasswordInvalid);
            return false;
        case ServicePasswordState::Set:
            break;
    }
    for (;;) {
        std::string entry;
        if (PasswordPopup("", "Password?", entry, ServicePasswordMaxLength) != 0) {
            WipeSecret(entry);
            return false;
        }
        if (entry.empty()) return false;
        if (CheckServicePassword(entry)) {
            serviceUnlocked = true;
            return true;
        }
    }
}

void LockServiceFunctions() {
    serviceUnlocked = false;
}
