// SPDX-License-Identifier: GPL-3.0-or-later
// The direction logic panel: four direction-logic codes (0 to 15, two to a byte) and the two
// crossing parameters (entered in steps of 10, carried divided by 10). The crossing parameters
// and their write button belong to the service view.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"

// The logic selectors, selector 1 first.
inline constexpr std::array<int, 4> RingLogic = {DIRECTION_LOGIC1, DIRECTION_LOGIC2,
                                                 DIRECTION_LOGIC3, DIRECTION_LOGIC4};

// The direction logic record: selectors 1 and 2 in the low and high nibble of byte 0, selectors
// 3 and 4 in those of byte 1.
inline constexpr std::array<Field, 4> DirectionLogicFields{{
    {0, RingLogic[0], BitsOf(0, 4)},
    {0, RingLogic[1], BitsOf(4, 4)},
    {1, RingLogic[2], BitsOf(0, 4)},
    {1, RingLogic[3], BitsOf(4, 4)},
}};
// The crossing parameter record: bytes 0 and 1 the two parameters divided by 10; bytes 2 and 3
// travel as 0.
inline constexpr std::array<Field, 2> CrossingFields{{
    {0, DIRECTION_CROSSING1, Tens},
    {1, DIRECTION_CROSSING2, Tens},
}};

void RegisterPanelDirectionLogic();

// Logic write button, commit: writes the four codes. The panel is not read back.
int SetDirection(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Crossing write button, commit: writes the two crossing parameters.
int SetCrossingParameter(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);
// Copy button, commit: selectors 2 to 4 take selector 1's code. Nothing is sent.
int CopyLogic(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

void DisplayDirectionLogic(const std::uint8_t* record);
void DisplayCrossingParameter(const std::uint8_t* record);
