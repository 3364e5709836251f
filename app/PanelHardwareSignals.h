// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's controls that change the detector's behaviour: the IO matrix (three matrices
// of cells, edited under rules that keep them consistent, written to the detector and read
// back), the four output rings (an output set by hand, or left to the detector) and the status
// and loop LEDs of the loops (a loop set covered or free, for a test, after a question).
#pragma once

#include <array>
#include <cstdint>

// The cells of the three matrices, 0 or 1, in the order of the control tables: classification
// and direction cell (row r, column k) at 8 * r + k, presence cell (r, k) at 4 * r + k, rows and
// columns from 0. Presence column k lines up with column k + 4 of the other two.
struct IoMatrixCells {
    std::array<std::uint8_t, 32> classification{};
    std::array<std::uint8_t, 16> presence{};
    std::array<std::uint8_t, 32> direction{};
};
enum IoMatrix : int { IoClassification = 0, IoPresence = 1, IoDirection = 2 };

// Sets one cell and clears what it excludes. A cell of the left group (columns 0 to 3 of the
// classification or direction matrix) clears the rest of its row in its own matrix. A cell of
// the right group (any presence cell, or columns 4 to 7 of the other two) clears its column in
// every other row of all three matrices. column is 0 to 3 for the presence matrix.
void SetMatrixCell(IoMatrixCells& cells, IoMatrix matrix, int row, int column);
// The records written: presence byte r has bit r fixed and bits 4 to 7 from its cells; direction
// byte r has its eight cells in bits 0 to 7.
std::array<std::uint8_t, 4> PresenceRecord(const IoMatrixCells& cells);
std::array<std::uint8_t, 4> DirectionRecord(const IoMatrixCells& cells);
// The output record from the four rings (1 detector, 2 off by hand, 3 on by hand): bit n - 1
// output n on, bit n + 3 output n set by hand.
std::uint8_t OutputRecord(const std::array<int, 4>& rings);
// The loop status record that sets loop 1 to 4 covered (state 1) or free (0).
std::array<std::uint8_t, 4> LoopStatusRecord(int loop, int state);

// Control callbacks of the main panel; each returns 0.
// Read-matrix button, commit: asks for the whole matrix block.
int IO_Matrix_Reply(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
// Write-matrix button, commit: writes the presence and direction records, then reads them back.
int IO_Matrix_Set(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
// Every matrix cell, value changed: a click never clears a cell; setting one applies the rules.
int CheckMatrix(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// Send-outputs button, commit: drops the waiting polls and writes the output record.
int SetOutput(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// Status and loop LEDs, value changed: the LED keeps showing the detector's state; after a Yes
// the loop is set to what the click asked for.
int SetLoopStatus(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);

void RegisterHardwareSignalCallbacks();
