// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpecialFunctions.h"

#include <string>

#include "R2Q_Protokolle.h"
#include "ServicePassword.h"
#include "tr.h"
#include "ui.h"

namespace {

// Gates the service functions behind the password and writes the RS-485 protocol record. The flag
// below lives only in memory, so each program start begins locked; a matching password sets it and
// LockServiceFunctions clears it. SetRS485Prot does not look at the flag itself, so
// ServiceAccessGranted has to be asked before the panel is opened.
bool serviceUnlocked = false;

}  // namespace

bool ServiceAccessGranted() {
    if (serviceUnlocked) return true;
    switch (GetServicePasswordState()) {
        case ServicePasswordState::NotSet:
            MessagePopup("", Tr("app", ServicePasswordHowTo));
            return false;
        case ServicePasswordState::Invalid:
            MessagePopup("", Tr("app", ServicePasswordInvalid));
            return false;
        case ServicePasswordState::Set:
            break;
    }
    // After a wrong entry the prompt says so; it asks as often as a wrong text is typed.
    for (bool wrong = false;; wrong = true) {
        std::string entry;
        if (PasswordPopup("",
                          wrong ? Tr("app", "Wrong password.\nPassword?") : Tr("app", "Password?"),
                          entry, ServicePasswordMaxLength) != 0) {
            WipeSecret(entry);
            return false;
        }
        // Tested before the check, because CheckServicePassword empties the entry and a wrong
        // password would then look like an empty one.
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

// --- RS-485 protocol panel -----------------------------------------------------------------------

int SetRS485Prot(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    std::uint8_t record[RS485Block::Protocol.writeSize];
    // A nonzero result means there is no record to send, so neither the question nor the write
    // follows.
    if (BuildRecord(panel, RS485ProtocolFields, record) != 0) return 0;
    // Byte 1 holds the option bits, so a record with just a protocol code goes out without a
    // question.
    if (record[1] != 0 && ConfirmPopup("", Tr("app", CollisionWarning)) != 1) {
        // Nothing written: the detector's own setting goes back on the panel.
        ReqDataFromDet(SelectedDetector, RS485Block::Read, RS485Block::Protocol.mask);
        return 0;
    }
    SendDataToDet(SelectedDetector, RS485Block::Write, RS485Block::Protocol.mask, record,
                  RS485Block::Protocol.writeSize);
    return 0;
}

void DisplayRS485Protocol(const std::uint8_t* record) {
    ShowRecord(PanHdlRS485Prot, RS485ProtocolFields, RS485Block::Protocol, record);
}

void RegisterSpecialFunctions() {
    RegisterCtrlCallback("SetRS485Prot", SetRS485Prot);
    SetDisplayRoutine(RS485Block::Protocol, DisplayRS485Protocol);
}
