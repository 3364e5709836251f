// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplex panel: how the detector lays out its measuring cycle of four slots. Which loops
// are in use, which loop is measured in each slot, the speed (how many loops share the cycle) and
// the cycle flag.
//
// The panel keeps these settings in module state and rebuilds every control from it; the grid of
// lamps (rows = loops, columns = slots) is the editing surface, the state is what is written. The
// grid rules are pure functions over a MuxGrid, so that the callbacks only move values between
// the controls and the state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "R2Q_Records.h"

// --- Module state ------------------------------------------------------------------------------
// Loops and slots are 0 to 3 here, 1 to 4 on screen.

extern int MuxSpeed;      // 0: four loops share the cycle, 1: two, 2: one (3 may arrive)
extern int MuxCycleFlag;  // record byte 0 bit 2; set, the cycle value doubles
extern std::array<int, 4> MuxLoopOn;  // loop in use
// Loop measured in each slot; -1 for a slot that does not have exactly one loop ticked.
extern std::array<int, 4> MuxSlotLoop;

// Control tables of the panel.
extern const std::array<int, 4> IdCtrlLoopEnable;  // loop switches, loops 1 to 4
extern const std::array<int, 4> IdCtrlText;        // row captions, loops 1 to 4
extern const std::array<int, 16> IdCtrlBox;        // entry 4 * loop + slot

// --- Grid rules ---------------------------------------------------------------------------------

// The lamps' colours (0xRRGGBB). A lamp has no tick mark, so an on lamp keeps a darker colour
// than an off one in both states: off lamps are white, marked yellow; on lamps blue, marked amber.
inline constexpr int MuxColorOff = 0xFFFFFF;
inline constexpr int MuxColorOffMarked = 0xFFFF00;
inline constexpr int MuxColorOn = 0x2060E0;
inline constexpr int MuxColorOnMarked = 0xD09000;

struct MuxGrid {
    int speed = 0;
    int cycleFlag = 1;
    std::array<int, 4> loopOn{1, 1, 1, 1};
    std::array<int, 4> slotLoop{0, 1, 2, 3};
    std::array<int, 16> box{};  // entry 4 * loop + slot: 1 ticked
};

// What a check of the grid finds, and how the grid is to be shown.
struct MuxCheckResult {
    std::array<int, 16> box{};  // the grid with the rows of loops out of use cleared
    std::array<int, 4> slotLoop{};
    std::array<int, 16> onColor{};
    std::array<int, 16> offColor{};
    int errors = 0;
};

// 48 shifted right by speed + 1 - flag: 48, 24, 12, 6 (or 3 for speed code 3 without the flag).
int MuxCycleValue(int speed, int cycleFlag);
// Whether the boxes of a slot are dimmed at a speed: none at 0, slots 3 and 4 at 1, all else.
bool MuxSlotDimmed(int speed, int slot);
// The grid's boxes as the slots name them: box (l, s) on exactly when slot s has loop l.
std::array<int, 16> MuxBoxesFromSlots(const std::array<int, 4>& slotLoop);
// Checks the grid: a slot with no or several ticks and a loop in use without a tick are errors.
MuxCheckResult MuxCheck(const std::array<int, 16>& box, const std::array<int, 4>& loopOn);
// "%d - %d - %d - %d" of the slots' loops, 1 to 4 (0 for a slot in error).
std::string MuxSequenceText(const std::array<int, 4>& slotLoop);
// The preset the speed ring loads: speed 0 loops 1-2-3-4, speed 1 loops 1-2-1-2, speed 2 loop 1
// in every slot. A speed without a preset leaves the grid as it is.
void MuxLoadPreset(MuxGrid& grid);
// A loop switch changed; g.loopOn holds all four switches, loop `k` is the one that fired.
void MuxLoopSwitched(MuxGrid& g, int k);
// The user ticked or unticked box (loop, slot); grid.box holds the grid before the change.
// Returns false when the change is taken back and nothing else happens (no check follows).
bool MuxBoxTicked(MuxGrid& grid, int loop, int slot, int value);
// The record and back. Bits 3 to 7 of byte 0 are written as 0 and ignored on reading.
std::array<std::uint8_t, ParameterBlock::MuxMode.writeSize> MuxRecord(
    int speed, int cycleFlag, const std::array<int, 4>& slotLoop);
MuxGrid MuxGridFromRecord(const std::uint8_t* record);

// --- The panel ----------------------------------------------------------------------------------

// Registers the panel's callbacks and connects DisplayMuxMode with the reply dispatcher. Call
// once at start-up, before the panels are loaded.
void RegisterPanelMultiplex();

// Resets the module state to its defaults (speed 0, flag set, all loops, sequence 1-2-3-4) and
// rebuilds the panel from it.
void DefaultPanelMultiplex();
// Rebuilds every control from the module state, then checks the grid.
void RefreshPanelMultiplex();
// Reads the grid back into MuxSlotLoop, marks the offending boxes, shows the sequence and dims
// the write button while the grid holds an error. Returns the number of errors.
int CheckMultiplex();

// Value changed on the speed ring (loads its preset) or the cycle flag switch.
int ChangeSpeed(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// Value changed on a loop switch.
int LoopOnOff(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// Value changed on a grid box.
int ChangeOrder(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// Write button, commit: writes the state, shows the defaults until the detector's answer to the
// read-back repaints the panel.
int SetMuxmode(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
// The multiplex record from the reply dispatcher, shown or hidden panel alike.
void DisplayMuxMode(const std::uint8_t* record);
