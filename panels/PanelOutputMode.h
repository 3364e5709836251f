// SPDX-License-Identifier: GPL-3.0-or-later
// The output mode panel: per output a mode code 0 to 7, an invert flag and four error-mode
// flags, packed into one byte an output.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"

// Control tables, entry i for output i + 1; the error-mode boxes grouped by flag: entries 0 to
// 3 are flag 1 of outputs 1 to 4, entries 4 to 7 flag 2, 8 to 11 flag 3, 12 to 15 flag 4.
inline constexpr std::array<int, 4> OutputMode = {OUTMODE_MODE1, OUTMODE_MODE2, OUTMODE_MODE3,
                                                  OUTMODE_MODE4};
inline constexpr std::array<int, 4> IdCtrlInvert = {OUTMODE_INVERT1, OUTMODE_INVERT2,
                                                    OUTMODE_INVERT3, OUTMODE_INVERT4};
inline constexpr std::array<int, 16> ErrorMode = {
    OUTMODE_FLAG11, OUTMODE_FLAG12, OUTMODE_FLAG13, OUTMODE_FLAG14, OUTMODE_FLAG21, OUTMODE_FLAG22,
    OUTMODE_FLAG23, OUTMODE_FLAG24, OUTMODE_FLAG31, OUTMODE_FLAG32, OUTMODE_FLAG33, OUTMODE_FLAG34,
    OUTMODE_FLAG41, OUTMODE_FLAG42, OUTMODE_FLAG43, OUTMODE_FLAG44,
};

// The output mode record, byte i for output i + 1: bits 0 to 2 the mode, bit 3 invert, bits 4
// to 7 the error-mode flags 1 to 4. All four flags are shown as read, so a write sends back
// what the detector holds unless the user changed it.
inline constexpr auto OutputModeFields =
    Join(FourOf(0, OutputMode, BitsOf(0, 3)), FourOf(0, IdCtrlInvert, BitOf(3)),
         FourOf(0, ErrorMode, BitOf(4), 0), FourOf(0, ErrorMode, BitOf(5), 4),
         FourOf(0, ErrorMode, BitOf(6), 8), FourOf(0, ErrorMode, BitOf(7), 12));

void RegisterPanelOutputMode();

// Write button, commit: writes the output mode record. The panel is not read back.
int SetOutputMode(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);

void DisplayOutputMode(const std::uint8_t* record);
