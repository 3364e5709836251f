// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's live displays: the routines that put the records of the live blocks (loop
// data, counters, IO matrices, service values) onto the main panel, and the blanking before a
// full refresh. They keep no state beyond the controls' values and send nothing.
#pragma once

#include <array>
#include <cstdint>

// Control tables of the main panel; entry i belongs to loop or output i + 1.
extern const std::array<int, 4> IdLedStatus;  // status LED per loop
extern const std::array<int, 4> IdLedLoop;    // loop LED per loop
extern const std::array<int, 4> IdTextLoop;   // loop state 0 to 3 per loop
extern const std::array<int, 4> IdLedOutput;  // output active, per output
extern const std::array<int, 4> IdSetOutput;  // output set by: 1 detector, 2 off, 3 on
// Entries 0 to 3: actual amplitudes of loops 1 to 4; entries 4 to 7: maximum amplitudes.
extern const std::array<int, 8> Amplituden;
extern const std::array<int, 4> Busytime;
extern const std::array<int, 4> CounterPresenceSignals;
// Direction counters: entries 0 and 1 the first pair, 2 and 3 the second, 4 and 5 the third.
extern const std::array<int, 6> CounterMatrixLogic;
// Cell (row i, column j) of the presence matrix is entry 4 * i + j (j 0 to 3).
extern const std::array<int, 16> MatrixPresence;
// Row i of the direction and classification matrices: entry 8 * i + k is column k (0 to 7).
extern const std::array<int, 32> MatrixDirection;
extern const std::array<int, 32> MatrixClassification;

// Display routines. Each gets a pointer to the first byte of its record (read only, valid during
// the call); 16-bit numbers come high byte first.
void DisplayLoopStatus1(const std::uint8_t* record);        // 4 bytes, one status byte per loop
void DisplayActAmplitude(const std::uint8_t* record);       // 4 signed 16-bit numbers
void DisplayMaxAmplitude(const std::uint8_t* record);       // 4 signed 16-bit numbers
void DisplayBusyTime1(const std::uint8_t* record);          // 4 unsigned 16-bit numbers
void DisplayDetectorVersion(const std::uint8_t* record);    // 8 bytes: date, variant, version
void DisplayOutputs(const std::uint8_t* record);            // 1 byte: active and set-by-hand bits
void DisplayPresenceCounter(const std::uint8_t* record);    // 4 unsigned 16-bit numbers
void DisplayDirectionCounter1(const std::uint8_t* record);  // 2 unsigned 16-bit numbers
void DisplayDirectionCounter2(const std::uint8_t* record);
void DisplayDirectionCounterP(const std::uint8_t* record);
void DisplayMatrixPresence(const std::uint8_t* record);        // 4 rows, cells in bits 4 to 7
void DisplayMatrixDirection(const std::uint8_t* record);       // 4 rows, cells in bits 0 to 7
void DisplayMatrixClassification(const std::uint8_t* record);  // shows nothing
void DisplayBaseValues(const std::uint8_t* record);            // shows nothing
void DisplayActualValues(const std::uint8_t* record);          // shows nothing
void DisplayMinValues(const std::uint8_t* record);             // shows nothing
void DisplayMaxValues(const std::uint8_t* record);             // shows nothing
void DisplayPeriodValues(const std::uint8_t* record);          // shows nothing
void DisplayMiscBits(const std::uint8_t* record);              // byte 0, bit 0: the service bit

// Blanks the version line, the loop and output LEDs, the state texts, amplitudes, busy times and
// all counters. The output rings, the matrices, the service bit and which loops are hidden stay.
void DisplayClr();

// Connects the routines above with the reply dispatcher.
void ConnectMainPanelDisplays();
