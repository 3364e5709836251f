// SPDX-License-Identifier: GPL-3.0-or-later
// The level panel: the sensitivity level and the hysteresis of each loop. A level is 4 (the
// smallest, code 0) or a multiple of 10 up to 2550 and travels divided by 10, one byte a loop.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"

// Control tables, entry i for loop i + 1.
inline constexpr std::array<int, 4> Level = {LEVEL_LEVEL1, LEVEL_LEVEL2, LEVEL_LEVEL3,
                                             LEVEL_LEVEL4};
inline constexpr std::array<int, 4> Hysteresis = {LEVEL_HYST1, LEVEL_HYST2, LEVEL_HYST3,
                                                  LEVEL_HYST4};

inline constexpr int SmallestLevel = 4;
inline constexpr int LargestLevel = 2550;

// A level code: 0 is the smallest level, code n (1 to 255) the level 10 n.
inline constexpr Coding LevelCode{.step = 10, .zeroShows = SmallestLevel};
// The level record: bytes 0 to 3 the level codes, bytes 4 to 7 the hysteresis as signed bytes.
inline constexpr auto LevelFields =
    Join(FourOf(0, Level, LevelCode), FourOf(4, Hysteresis, Signed));

// The level an entry of v stands for: the nearest multiple of 10 (halfway up, 15 to 20), the
// smallest level for anything below 5, at most the largest level.
int NearestLevel(int v);

void RegisterPanelLevel();

// Write button, commit: writes the level record. The panel is not read back.
int SetSensitivity(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
// Level entries, commit or value changed: the entry becomes the level it stands for.
int Round10(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

void DisplaySensitivity(const std::uint8_t* record);
