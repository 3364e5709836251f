// Panel and control ids of companel.uir, the protocol monitor panel of one serial port. Keep
// in step with the resource file; a test checks that they agree.
#pragma once

#include "resource.h"

// Fixes the numbers of one panel and its controls at compile time, and lists the same names again
// with their values so that code can walk the table and compare it with the resource. The panel is
// 1 and its controls run on from 2 to 23 without a gap, with frames and timers numbered like the
// rest. Because the constants are inline, every source file that includes the header shares one
// definition of each.
inline constexpr int COMPANEL = 1;
inline constexpr int COMPANEL_LINEFRAME = 2;
inline constexpr int COMPANEL_PORT = 3;
inline constexpr int COMPANEL_BAUDRATE = 4;
inline constexpr int COMPANEL_PARITY = 5;
inline constexpr int COMPANEL_LOGFRAME = 6;
inline constexpr int COMPANEL_LOGSWITCH = 7;
inline constexpr int COMPANEL_RXSWITCH = 8;
inline constexpr int COMPANEL_TXSWITCH = 9;
inline constexpr int COMPANEL_CLEAR = 10;
inline constexpr int COMPANEL_LOG = 11;
inline constexpr int COMPANEL_ANSWERTIMER = 12;
inline constexpr int COMPANEL_SENDTIMER = 13;
inline constexpr int COMPANEL_ENDTIMER = 14;
inline constexpr int COMPANEL_SENDFRAME = 15;
inline constexpr int COMPANEL_SENDBOX = 16;
inline constexpr int COMPANEL_SENDLENGTH = 17;
inline constexpr int COMPANEL_SENDPOSITION = 18;
inline constexpr int COMPANEL_SENDBYTE1 = 19;
inline constexpr int COMPANEL_SENDBYTE2 = 20;
inline constexpr int COMPANEL_SHORTPROT = 21;
inline constexpr int COMPANEL_LONGPROT = 22;
inline constexpr int COMPANEL_SEND = 23;

// Each entry pairs the spelling of a constant with the constant itself, so a changed number
// follows here without an edit. An added control needs its own entry by hand, since the compiler
// accepts a list that lacks one.
inline constexpr UirIdName kCompanelIds[] = {
    {"COMPANEL", COMPANEL},
    {"COMPANEL_LINEFRAME", COMPANEL_LINEFRAME},
    {"COMPANEL_PORT", COMPANEL_PORT},
    {"COMPANEL_BAUDRATE", COMPANEL_BAUDRATE},
    {"COMPANEL_PARITY", COMPANEL_PARITY},
    {"COMPANEL_LOGFRAME", COMPANEL_LOGFRAME},
    {"COMPANEL_LOGSWITCH", COMPANEL_LOGSWITCH},
    {"COMPANEL_RXSWITCH", COMPANEL_RXSWITCH},
    {"COMPANEL_TXSWITCH", COMPANEL_TXSWITCH},
    {"COMPANEL_CLEAR", COMPANEL_CLEAR},
    {"COMPANEL_LOG", COMPANEL_LOG},
    {"COMPANEL_ANSWERTIMER", COMPANEL_ANSWERTIMER},
    {"COMPANEL_SENDTIMER", COMPANEL_SENDTIMER},
    {"COMPANEL_ENDTIMER", COMPANEL_ENDTIMER},
    {"COMPANEL_SENDFRAME", COMPANEL_SENDFRAME},
    {"COMPANEL_SENDBOX", COMPANEL_SENDBOX},
    {"COMPANEL_SENDLENGTH", COMPANEL_SENDLENGTH},
    {"COMPANEL_SENDPOSITION", COMPANEL_SENDPOSITION},
    {"COMPANEL_SENDBYTE1", COMPANEL_SENDBYTE1},
    {"COMPANEL_SENDBYTE2", COMPANEL_SENDBYTE2},
    {"COMPANEL_SHORTPROT", COMPANEL_SHORTPROT},
    {"COMPANEL_LONGPROT", COMPANEL_LONGPROT},
    {"COMPANEL_SEND", COMPANEL_SEND},
};
