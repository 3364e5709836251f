// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelMultiplex.h"

#include <cstdio>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

// Keeps the multiplex order, which loop is served in each of four slots, in step between a grid of
// boxes, four shared state variables and a two-byte record. User actions and arriving records
// become a MuxGrid, the grid rules adjust it, SetState stores it and RefreshPanelMultiplex draws
// it. A click on a box instead goes to the screen first, and CheckMultiplex reads the slots back
// from there. Every refresh ends in that same check, which also decides whether the write button
// can be used.
int MuxSpeed = 0;
int MuxCycleFlag = 1;
std::array<int, 4> MuxLoopOn{1, 1, 1, 1};
// Entry s is the loop, counted from 0, served in slot s. It is -1 while column s does not hold
// exactly one tick.
std::array<int, 4> MuxSlotLoop{0, 1, 2, 3};

const std::array<int, 4> IdCtrlLoopEnable{MUX_LOOPON1, MUX_LOOPON2, MUX_LOOPON3, MUX_LOOPON4};
const std::array<int, 4> IdCtrlText{MUX_LOOPTEXT1, MUX_LOOPTEXT2, MUX_LOOPTEXT3, MUX_LOOPTEXT4};
// The order must match Box(): four slots of loop 0, then those of loop 1 and so on. Index 6 is
// loop 1, slot 2.
const std::array<int, 16> IdCtrlBox{
    MUX_BOX11, MUX_BOX12, MUX_BOX13, MUX_BOX14, MUX_BOX21, MUX_BOX22, MUX_BOX23, MUX_BOX24,
    MUX_BOX31, MUX_BOX32, MUX_BOX33, MUX_BOX34, MUX_BOX41, MUX_BOX42, MUX_BOX43, MUX_BOX44,
};

namespace {

constexpr int Box(int loop, int slot) {
    return 4 * loop + slot;
}

int LoopsInUse(const std::array<int, 4>& loopOn) {
    int n = 0;
    for (int on : loopOn) n += on ? 1 : 0;
    return n;
}

// The boxes are rebuilt from the slots, so a slot of -1 gives an empty column even if the screen
// shows two ticks there.
MuxGrid StateGrid() {
    MuxGrid g;
    g.speed = MuxSpeed;
    g.cycleFlag = MuxCycleFlag;
    g.loopOn = MuxLoopOn;
    g.slotLoop = MuxSlotLoop;
    g.box = MuxBoxesFromSlots(MuxSlotLoop);
    return g;
}

void SetState(const MuxGrid& g) {
    MuxSpeed = g.speed;
    MuxCycleFlag = g.cycleFlag;
    MuxLoopOn = g.loopOn;
    MuxSlotLoop = g.slotLoop;
}

std::array<int, 16> GridOnScreen() {
    std::array<int, 16> box{};
    for (std::size_t i = 0; i < box.size(); ++i) {
        int v = 0;
        GetCtrlVal(PanHdlMux, IdCtrlBox[i], v);
        box[i] = v ? 1 : 0;
    }
    return box;
}

void ShowGrid(const std::array<int, 16>& box) {
    for (std::size_t i = 0; i < box.size(); ++i) SetCtrlVal(PanHdlMux, IdCtrlBox[i], box[i]);
}

// The loop and slot of a box control, or false when the control is not a box.
bool BoxOf(int control, int& loop, int& slot) {
    for (std::size_t p = 0; p < IdCtrlBox.size(); ++p) {
        if (IdCtrlBox[p] != control) continue;
        loop = static_cast<int>(p) / 4;
        slot = static_cast<int>(p) % 4;
        return true;
    }
    return false;
}

}  // namespace

// --- Grid rules ---------------------------------------------------------------------------------

int MuxCycleValue(int speed, int cycleFlag) {
    // Each speed step halves the value, and so does a cleared cycle flag: speed 0 with the flag
    // set gives 48, speed 1 without it 48 >> 2 = 12.
    const int shift = (speed & 0x03) + 1 - (cycleFlag ? 1 : 0);
    return 48 >> shift;
}

// At speed 1 slots 2 and 3 repeat slots 0 and 1, so only the first two columns take clicks; at
// higher speeds none does.
bool MuxSlotDimmed(int speed, int slot) {
    if (speed == 0) return false;
    if (speed == 1) return slot >= 2;
    return true;
}

std::array<int, 16> MuxBoxesFromSlots(const std::array<int, 4>& slotLoop) {
    std::array<int, 16> box{};
    for (int s = 0; s < 4; ++s)
        for (int l = 0; l < 4; ++l) box[Box(l, s)] = slotLoop[s] == l ? 1 : 0;
    return box;
}

// A valid grid has exactly one tick in each column and at least one in the row of each loop in
// use. Each column or row that breaks this counts as one error. With all loops on, moving the slot
// 1 tick from loop 1 to loop 0 leaves every column valid but row 1 empty: one error.
MuxCheckResult MuxCheck(const std::array<int, 16>& box, const std::array<int, 4>& loopOn) {
    MuxCheckResult r;
    r.box = box;
    // Ticks of loops not in use go first, so that they cannot count towards a column.
    for (int l = 0; l < 4; ++l)
        if (!loopOn[l])
            for (int s = 0; s < 4; ++s) r.box[Box(l, s)] = 0;
    for (int s = 0; s < 4; ++s) {
        int count = 0;
        int loop = -1;
        for (int l = 0; l < 4; ++l) {
            if (!r.box[Box(l, s)]) continue;
            ++count;
            loop = l;
        }
        for (int l = 0; l < 4; ++l) {
            r.onColor[Box(l, s)] = MuxColorOn;
            r.offColor[Box(l, s)] = MuxColorOff;
        }
        r.slotLoop[s] = loop;
        if (count == 1) continue;
        ++r.errors;
        r.slotLoop[s] = -1;
        // An empty column has only unticked boxes to mark, so the off colour changes; with several
        // ticks the on colour does.
        for (int l = 0; l < 4; ++l) {
            if (count == 0)
                r.offColor[Box(l, s)] = MuxColorOffMarked;
            else
                r.onColor[Box(l, s)] = MuxColorOnMarked;
        }
    }
    for (int l = 0; l < 4; ++l) {
        if (!loopOn[l]) continue;
        bool ticked = false;
        for (int s = 0; s < 4; ++s) ticked = ticked || r.box[Box(l, s)];
        if (ticked) continue;
        ++r.errors;
        for (int s = 0; s < 4; ++s) r.offColor[Box(l, s)] = MuxColorOffMarked;
    }
    return r;
}

std::string MuxSequenceText(const std::array<int, 4>& slotLoop) {
    char text[64];
    // Loops are shown counted from 1, so a slot in error (-1) appears as 0.
    std::snprintf(text, sizeof text, "%d - %d - %d - %d", slotLoop[0] + 1, slotLoop[1] + 1,
                  slotLoop[2] + 1, slotLoop[3] + 1);
    return text;
}

void MuxLoadPreset(MuxGrid& g) {
    switch (g.speed) {
        case 0:
            g.loopOn = {1, 1, 1, 1};
            g.slotLoop = {0, 1, 2, 3};
            break;
        case 1:
            g.loopOn = {1, 1, 0, 0};
            g.slotLoop = {0, 1, 0, 1};
            break;
        case 2:
            g.loopOn = {1, 0, 0, 0};
            g.slotLoop = {0, 0, 0, 0};
            break;
        default:
            // Speed 3 has no preset: loops, slots and boxes stay as they were.
            return;
    }
    g.box = MuxBoxesFromSlots(g.slotLoop);
}

// Expects loopOn to hold the new switch positions already, with k the loop just switched. It may
// change other loops too, so the caller has to redraw the switches.
void MuxLoopSwitched(MuxGrid& g, int k) {
    const int n = LoopsInUse(g.loopOn);
    if (n == 0) {
        // The last loop cannot go: it comes back and takes every slot.
        g.loopOn[k] = 1;
        g.slotLoop = {k, k, k, k};
    } else if (n == 1) {
        int only = 0;
        for (int l = 0; l < 4; ++l)
            if (g.loopOn[l]) only = l;
        g.slotLoop = {only, only, only, only};
    } else if (g.speed == 1) {
        int inUse = n;
        // Two loops alternate at speed 1, so surplus ones are dropped from the lowest up, sparing
        // k. With loops 0 and 1 on, switching on 2 drops 0 and gives the slots 1, 2, 1, 2.
        for (int l = 0; l < 4 && inUse > 2; ++l) {
            if (l == k || !g.loopOn[l]) continue;
            g.loopOn[l] = 0;
            --inUse;
        }
        int low = -1, high = -1;
        for (int l = 0; l < 4; ++l) {
            if (!g.loopOn[l]) continue;
            if (low < 0)
                low = l;
            else
                high = l;
        }
        g.slotLoop = {low, high, low, high};
    } else if (g.speed == 2) {
        g.loopOn = {0, 0, 0, 0};
        g.loopOn[k] = 1;
        g.slotLoop = {k, k, k, k};
    } else {
        int lowest = 0;
        while (!g.loopOn[lowest]) ++lowest;
        // A loop in use keeps the slot of its own number and the lowest one fills the gaps: loops
        // 1 and 3 give 1, 1, 1, 3. The search for the lowest ends because at least two loops are
        // on here.
        for (int s = 0; s < 4; ++s) g.slotLoop[s] = g.loopOn[s] ? s : lowest;
    }
    g.box = MuxBoxesFromSlots(g.slotLoop);
}

// Returns whether the grid needs checking afterwards; false means the click was undone.
bool MuxBoxTicked(MuxGrid& g, int l, int s, int value) {
    if (g.speed == 1) {
        if (!value) {
            g.box[Box(l, s)] = 1;  // two loops alternate: a tick is moved, never taken away
            return false;
        }
        // Slots of equal parity belong together: loop l takes the pair containing s, and the other
        // loop b takes the remaining pair. From 0, 1, 0, 1, ticking loop 1 in slot 0 gives 1, 0,
        // 1, 0.
        const int s0 = s % 2, s1 = (s + 1) % 2;
        int b = -1;
        for (int other = 0; other < 4 && b < 0; ++other)
            if (other != l && g.loopOn[other]) b = other;
        if (b < 0) {
            // No second loop in use: the one loop takes every slot.
            for (int slot = 0; slot < 4; ++slot) g.box[Box(l, slot)] = 1;
            return true;
        }
        g.box[Box(l, s0)] = g.box[Box(l, s0 + 2)] = 1;
        g.box[Box(b, s1)] = g.box[Box(b, s1 + 2)] = 1;
        g.box[Box(l, s1)] = g.box[Box(l, s1 + 2)] = 0;
        g.box[Box(b, s0)] = g.box[Box(b, s0 + 2)] = 0;
        return true;
    }
    // Unticking is allowed here and can leave the column empty, which the check then marks as an
    // error.
    g.box[Box(l, s)] = value ? 1 : 0;
    // Each column behaves like a group of radio buttons.
    int count = 0;
    int other = -1;
    for (int loop = 0; loop < 4; ++loop) {
        if (!g.box[Box(loop, s)]) continue;
        ++count;
        if (loop != l) other = loop;
    }
    if (count > 1 && other >= 0) g.box[Box(other, s)] = 0;
    return true;
}

std::array<std::uint8_t, ParameterBlock::MuxMode.writeSize> MuxRecord(
    int speed, int cycleFlag, const std::array<int, 4>& slotLoop) {
    std::array<std::uint8_t, ParameterBlock::MuxMode.writeSize> r{};
    r[0] = static_cast<std::uint8_t>((speed & 0x03) | ((cycleFlag ? 1 : 0) << 2));
    unsigned slots = 0;
    // Two bits a slot, slot 0 lowest: 0, 1, 2, 3 packs to 0xE4. The mask would turn -1 into loop
    // 3, so slots in error must be rejected before this call.
    for (int s = 0; s < 4; ++s) slots |= static_cast<unsigned>(slotLoop[s] & 0x03) << (2 * s);
    r[1] = static_cast<std::uint8_t>(slots);
    return r;
}

MuxGrid MuxGridFromRecord(const std::uint8_t* record) {
    MuxGrid g;
    g.speed = record[0] & 0x03;
    g.cycleFlag = (record[0] >> 2) & 0x01;
    // The record carries no loop switches, so a loop counts as in use when some slot names it:
    // 0x44 means slots 0, 1, 0, 1 and loops 0 and 1 on.
    g.loopOn = {0, 0, 0, 0};
    for (int s = 0; s < 4; ++s) {
        g.slotLoop[s] = (record[1] >> (2 * s)) & 0x03;
        g.loopOn[g.slotLoop[s]] = 1;
    }
    g.box = MuxBoxesFromSlots(g.slotLoop);
    return g;
}

// --- The panel ----------------------------------------------------------------------------------

void RegisterPanelMultiplex() {
    RegisterCtrlCallback("ChangeSpeed", ChangeSpeed);
    RegisterCtrlCallback("LoopOnOff", LoopOnOff);
    RegisterCtrlCallback("ChangeOrder", ChangeOrder);
    RegisterCtrlCallback("SetMuxmode", SetMuxmode);
    SetDisplayRoutine(ParameterBlock::MuxMode, DisplayMuxMode);
}

void DefaultPanelMultiplex() {
    SetState(MuxGrid{});
    RefreshPanelMultiplex();
}

void RefreshPanelMultiplex() {
    SetCtrlVal(PanHdlMux, MUX_CYCLE, MuxCycleValue(MuxSpeed, MuxCycleFlag));
    SetCtrlVal(PanHdlMux, MUX_SPEED, MuxSpeed);
    SetCtrlVal(PanHdlMux, MUX_CYCLEFLAG, MuxCycleFlag);
    for (int l = 0; l < 4; ++l) {
        SetCtrlVal(PanHdlMux, IdCtrlLoopEnable[l], MuxLoopOn[l]);
        const int inUse = MuxLoopOn[l] ? 1 : 0;
        SetCtrlAttribute(PanHdlMux, IdCtrlText[l], AttrVisible, inUse);
        for (int s = 0; s < 4; ++s) {
            const int box = IdCtrlBox[Box(l, s)];
            SetCtrlAttribute(PanHdlMux, box, AttrVisible, inUse);
            if (inUse)
                SetCtrlAttribute(PanHdlMux, box, AttrDimmed, MuxSlotDimmed(MuxSpeed, s) ? 1 : 0);
        }
    }
    // The grid has to be on the controls before the check, which reads them and overwrites
    // MuxSlotLoop with what it finds.
    ShowGrid(MuxBoxesFromSlots(MuxSlotLoop));
    CheckMultiplex();
}

int CheckMultiplex() {
    const MuxCheckResult r = MuxCheck(GridOnScreen(), MuxLoopOn);
    ShowGrid(r.box);
    for (std::size_t i = 0; i < IdCtrlBox.size(); ++i) {
        SetCtrlAttribute(PanHdlMux, IdCtrlBox[i], AttrOnColor, r.onColor[i]);
        SetCtrlAttribute(PanHdlMux, IdCtrlBox[i], AttrOffColor, r.offColor[i]);
    }
    MuxSlotLoop = r.slotLoop;
    SetCtrlVal(PanHdlMux, MUX_SEQUENCE, MuxSequenceText(MuxSlotLoop));
    SetCtrlAttribute(PanHdlMux, MUX_WRITE, AttrDimmed, r.errors != 0 ? 1 : 0);
    return r.errors;
}

int ChangeSpeed(int, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    GetCtrlVal(PanHdlMux, MUX_SPEED, MuxSpeed);
    GetCtrlVal(PanHdlMux, MUX_CYCLEFLAG, MuxCycleFlag);
    // The cycle flag shares this callback, but only a new speed loads a preset; changing the flag
    // keeps the order.
    if (control == MUX_SPEED) {
        MuxGrid g = StateGrid();
        MuxLoadPreset(g);
        SetState(g);
    }
    RefreshPanelMultiplex();
    return 0;
}

int LoopOnOff(int, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int k = -1;
    for (int l = 0; l < 4; ++l)
        if (IdCtrlLoopEnable[l] == control) k = l;
    if (k < 0) return 0;
    MuxGrid g = StateGrid();
    // All four switches are read, so g holds the new position of k before the rules run.
    for (int l = 0; l < 4; ++l) {
        int on = 0;
        GetCtrlVal(PanHdlMux, IdCtrlLoopEnable[l], on);
        g.loopOn[l] = on ? 1 : 0;
    }
    MuxLoopSwitched(g, k);
    SetState(g);
    RefreshPanelMultiplex();
    return 0;
}

int ChangeOrder(int, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int l = 0, s = 0;
    if (!BoxOf(control, l, s)) return 0;
    int value = 0;
    GetCtrlVal(PanHdlMux, control, value);
    MuxGrid g = StateGrid();
    // The screen replaces the rebuilt boxes, because the slots cannot represent a column with
    // several ticks.
    g.box = GridOnScreen();
    g.box[Box(l, s)] = value ? 0 : 1;  // the grid as it was before the click
    const bool check = MuxBoxTicked(g, l, s, value);
    ShowGrid(g.box);
    if (check) CheckMultiplex();
    return 0;
}

int SetMuxmode(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // The button is dimmed while the grid holds an error; a grid in error is never written.
    for (int loop : MuxSlotLoop)
        if (loop < 0 || loop > 3) return 0;
    // Taken from the state, as the controls are reset next. The read request after the write
    // brings the record back through DisplayMuxMode, which fills the panel again.
    const auto record = MuxRecord(MuxSpeed, MuxCycleFlag, MuxSlotLoop);
    DefaultPanel(PanHdlMux);
    SendDataToDet(SelectedDetector, ParameterBlock::Write, ParameterBlock::MuxMode.mask,
                  record.data(), static_cast<int>(record.size()));
    ReqDataFromDet(SelectedDetector, ParameterBlock::Read, ParameterBlock::MuxMode.mask);
    return 0;
}

void DisplayMuxMode(const std::uint8_t* record) {
    // Replaces the whole state, so changes on the panel that were not written are lost when a
    // record arrives.
    SetState(MuxGridFromRecord(record));
    RefreshPanelMultiplex();
}
