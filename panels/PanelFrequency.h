// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency panel: the frequency range of the four loops, common to all of them or one per
// loop, and each loop's current frequency. The ring values are the detector's range codes as
// they travel; the panel never translates one.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"

// Control tables, entry i for loop i + 1: the individual range rings and the current frequency
// indicators.
inline constexpr std::array<int, 4> FrequenzBand = {FREQ_RANGE1, FREQ_RANGE2, FREQ_RANGE3,
                                                    FREQ_RANGE4};
inline constexpr std::array<int, 4> akt_Frequ = {FREQ_ACTUAL1, FREQ_ACTUAL2, FREQ_ACTUAL3,
                                                 FREQ_ACTUAL4};

// The mode switch's values.
inline constexpr int CommonRanges = 0;
inline constexpr int IndividualRanges = 1;

// The frequency range record: byte i the range code of loop i + 1, handed to the rings as a
// signed byte. In common mode the common ring stands for all four bytes.
inline constexpr auto IndividualRangeFields = FourOf(0, FrequenzBand, Signed);
inline constexpr std::array<Field, 4> CommonRangeFields = {{{0, FREQ_COMMON, Signed},
                                                            {1, FREQ_COMMON, Signed},
                                                            {2, FREQ_COMMON, Signed},
                                                            {3, FREQ_COMMON, Signed}}};
// The current frequency record: byte i of loop i + 1, 0 to 255.
inline constexpr auto CurrentFrequencyFields = FourOf(0, akt_Frequ, Plain);

// Registers the panel's callbacks and connects its display routines with the dispatcher.
void RegisterPanelFrequency();

// Dims the rings the mode does not use: in individual mode the common ring, in any other the
// four loop rings.
void ShowFrequencyMode(int mode);

// Write button, commit: writes the ranges of the mode shown (the common ring's code four times
// in common mode). The panel is not read back.
int SetFrequ_Range(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
// Mode switch, value changed: dims and undims the rings to match; nothing is sent.
int Schalter(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Four equal ranges show common mode with that range, others individual mode; the rings of the
// other mode keep what they held.
void DisplayFrequencyRange(const std::uint8_t* record);
void DisplayFrequency(const std::uint8_t* record);
