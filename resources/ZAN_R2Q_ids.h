// Panel and control ids of "ZAN R2Q.uir", the program's thirteen panels. Keep in step with the
// resource file; a test checks that they agree.
#pragma once

#include "resource.h"

inline constexpr const char* ZanR2qUir = "ZAN R2Q.uir";

// Panels, in the order start-up loads them.
inline constexpr int MAIN = 1;
inline constexpr int MUX = 2;
inline constexpr int FREQ = 3;
inline constexpr int LEVEL = 4;
inline constexpr int HOLD = 5;
inline constexpr int INTERFACE = 6;
inline constexpr int INFO = 7;
inline constexpr int DIRECTION = 8;
inline constexpr int OUTTIM = 9;
inline constexpr int OUTMODE = 10;
inline constexpr int TIMER = 11;
inline constexpr int AMPLITUDE = 12;
inline constexpr int RS485PROT = 13;

// Main panel.
inline constexpr int MAIN_COMERROR = 2;
inline constexpr int MAIN_ACTIVITY = 3;
inline constexpr int MAIN_ERRORCOUNT = 4;
inline constexpr int MAIN_ADDRESSLIST = 5;

// Interface panel.
inline constexpr int INTERFACE_SEARCH = 2;
inline constexpr int INTERFACE_SEARCHADDR = 3;
inline constexpr int INTERFACE_ADDRESSLIST = 4;
inline constexpr int INTERFACE_PORTFRAME = 5;
inline constexpr int INTERFACE_COMPORT = 7;
inline constexpr int INTERFACE_OPENPORT = 8;
inline constexpr int INTERFACE_VIEWCOM = 9;
inline constexpr int INTERFACE_PORTSTEP = 10;
inline constexpr int INTERFACE_BUSFRAME = 11;
inline constexpr int INTERFACE_STOPSEARCH = 12;
inline constexpr int INTERFACE_ADDADDR = 13;
inline constexpr int INTERFACE_PROGRESS = 14;
inline constexpr int INTERFACE_TIMELEFT = 15;
inline constexpr int INTERFACE_FOUNDCAPTION = 16;
inline constexpr int INTERFACE_FOUNDADDR = 17;
inline constexpr int INTERFACE_LISTSTEP = 18;
inline constexpr int INTERFACE_RS485FRAME = 19;
inline constexpr int INTERFACE_REQOFFSET = 20;
inline constexpr int INTERFACE_REQADDR = 21;
inline constexpr int INTERFACE_PARAMLOW = 22;
inline constexpr int INTERFACE_PARAMHIGH = 23;
inline constexpr int INTERFACE_SENDPARAM = 24;
inline constexpr int INTERFACE_RS485ADDR = 25;
inline constexpr int INTERFACE_OFFSET = 26;
inline constexpr int INTERFACE_OFFSETREAD = 27;
inline constexpr int INTERFACE_SENDADDR = 28;
inline constexpr int INTERFACE_CLOSE = 29;

// Close buttons of the child panels (each its panel's control 2).
inline constexpr int MUX_CLOSE = 2;
inline constexpr int FREQ_CLOSE = 2;
inline constexpr int LEVEL_CLOSE = 2;
inline constexpr int HOLD_CLOSE = 2;
inline constexpr int INFO_CLOSE = 2;
inline constexpr int DIRECTION_CLOSE = 2;
inline constexpr int OUTTIM_CLOSE = 2;
inline constexpr int OUTMODE_CLOSE = 2;
inline constexpr int TIMER_CLOSE = 2;
inline constexpr int AMPLITUDE_CLOSE = 2;
inline constexpr int RS485PROT_CLOSE = 2;

inline constexpr UirIdName kZanR2qIds[] = {
    {"MAIN", MAIN},
    {"MUX", MUX},
    {"FREQ", FREQ},
    {"LEVEL", LEVEL},
    {"HOLD", HOLD},
    {"INTERFACE", INTERFACE},
    {"INFO", INFO},
    {"DIRECTION", DIRECTION},
    {"OUTTIM", OUTTIM},
    {"OUTMODE", OUTMODE},
    {"TIMER", TIMER},
    {"AMPLITUDE", AMPLITUDE},
    {"RS485PROT", RS485PROT},
    {"MAIN_COMERROR", MAIN_COMERROR},
    {"MAIN_ACTIVITY", MAIN_ACTIVITY},
    {"MAIN_ERRORCOUNT", MAIN_ERRORCOUNT},
    {"MAIN_ADDRESSLIST", MAIN_ADDRESSLIST},
    {"INTERFACE_SEARCH", INTERFACE_SEARCH},
    {"INTERFACE_SEARCHADDR", INTERFACE_SEARCHADDR},
    {"INTERFACE_ADDRESSLIST", INTERFACE_ADDRESSLIST},
    {"INTERFACE_PORTFRAME", INTERFACE_PORTFRAME},
    {"INTERFACE_COMPORT", INTERFACE_COMPORT},
    {"INTERFACE_OPENPORT", INTERFACE_OPENPORT},
    {"INTERFACE_VIEWCOM", INTERFACE_VIEWCOM},
    {"INTERFACE_PORTSTEP", INTERFACE_PORTSTEP},
    {"INTERFACE_BUSFRAME", INTERFACE_BUSFRAME},
    {"INTERFACE_STOPSEARCH", INTERFACE_STOPSEARCH},
    {"INTERFACE_ADDADDR", INTERFACE_ADDADDR},
    {"INTERFACE_PROGRESS", INTERFACE_PROGRESS},
    {"INTERFACE_TIMELEFT", INTERFACE_TIMELEFT},
    {"INTERFACE_FOUNDCAPTION", INTERFACE_FOUNDCAPTION},
    {"INTERFACE_FOUNDADDR", INTERFACE_FOUNDADDR},
    {"INTERFACE_LISTSTEP", INTERFACE_LISTSTEP},
    {"INTERFACE_RS485FRAME", INTERFACE_RS485FRAME},
    {"INTERFACE_REQOFFSET", INTERFACE_REQOFFSET},
    {"INTERFACE_REQADDR", INTERFACE_REQADDR},
    {"INTERFACE_PARAMLOW", INTERFACE_PARAMLOW},
    {"INTERFACE_PARAMHIGH", INTERFACE_PARAMHIGH},
    {"INTERFACE_SENDPARAM", INTERFACE_SENDPARAM},
    {"INTERFACE_RS485ADDR", INTERFACE_RS485ADDR},
    {"INTERFACE_OFFSET", INTERFACE_OFFSET},
    {"INTERFACE_OFFSETREAD", INTERFACE_OFFSETREAD},
    {"INTERFACE_SENDADDR", INTERFACE_SENDADDR},
    {"INTERFACE_CLOSE", INTERFACE_CLOSE},
    {"MUX_CLOSE", MUX_CLOSE},
    {"FREQ_CLOSE", FREQ_CLOSE},
    {"LEVEL_CLOSE", LEVEL_CLOSE},
    {"HOLD_CLOSE", HOLD_CLOSE},
    {"INFO_CLOSE", INFO_CLOSE},
    {"DIRECTION_CLOSE", DIRECTION_CLOSE},
    {"OUTTIM_CLOSE", OUTTIM_CLOSE},
    {"OUTMODE_CLOSE", OUTMODE_CLOSE},
    {"TIMER_CLOSE", TIMER_CLOSE},
    {"AMPLITUDE_CLOSE", AMPLITUDE_CLOSE},
    {"RS485PROT_CLOSE", RS485PROT_CLOSE},
};
