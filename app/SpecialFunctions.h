// SPDX-License-Identifier: GPL-3.0-or-later
// Service functions of the program: the gate of the service password, and the RS-485 protocol
// panel, which it guards.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"
#include "tr.h"

// Whether the service functions may open. Once the service password has been typed in this run,
// at once; else it asks for it ("Password?") until it matches, the user cancels or confirms an
// empty entry. With no password set it only says how to set one. The typed text is wiped as soon
// as it has been checked; what is kept is only that it matched.
bool ServiceAccessGranted();
// Closes the service functions again until the password is typed once more.
void LockServiceFunctions();

// --- RS-485 protocol panel -----------------------------------------------------------------------

// The option boxes, option 1 (bit 0) first.
inline constexpr std::array<int, 8> IdCtrlBit = {
    RS485PROT_OPTION1, RS485PROT_OPTION2, RS485PROT_OPTION3, RS485PROT_OPTION4,
    RS485PROT_OPTION5, RS485PROT_OPTION6, RS485PROT_OPTION7, RS485PROT_OPTION8,
};

// The protocol record: byte 0 the protocol code (a signed byte), byte 1 the option bits. Bit 7 is
// shown but always written as 0; bytes 2 and 3 of a write are 0.
inline constexpr std::array<Field, 9> RS485ProtocolFields{{
    {0, RS485PROT_PROTOCOL, Signed},
    {1, IdCtrlBit[0], BitOf(0)},
    {1, IdCtrlBit[1], BitOf(1)},
    {1, IdCtrlBit[2], BitOf(2)},
    {1, IdCtrlBit[3], BitOf(3)},
    {1, IdCtrlBit[4], BitOf(4)},
    {1, IdCtrlBit[5], BitOf(5)},
    {1, IdCtrlBit[6], BitOf(6)},
    {1, IdCtrlBit[7], ShownOnly(BitOf(7))},
}};

// The question asked before any option bit is written.
inline constexpr const char* CollisionWarning = ZAN_TR_NOOP(
    "app",
    "                   Attention,\n     Possibility of data collision\n            on the "
    "RS485 bus!\n\n                 Are you sure?\n");

// Registers the panel's callback and connects DisplayRS485Protocol with the reply dispatcher.
// Call once at start-up, before the panels are loaded.
void RegisterSpecialFunctions();

// Write button, commit: writes the protocol code and options 1 to 7. With any option set it asks
// first; on No it writes nothing and reads the detector's setting back onto the panel.
int SetRS485Prot(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
void DisplayRS485Protocol(const std::uint8_t* record);
