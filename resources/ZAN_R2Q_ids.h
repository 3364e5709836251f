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
