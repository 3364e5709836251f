// SPDX-License-Identifier: GPL-3.0-or-later
// The IO matrix, forced outputs and loop states of the main panel.
#include "PanelHardwareSignals.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "tr.h"
#include "ui.h"

namespace {

// Turns clicks on the IO matrix, the output rings and the loop LEDs into small bit records for the
// selected detector. The panel's own controls hold the matrix between events: a click or a write
// first reads them into an IoMatrixCells, and a click then shows the changed copy again. The rules
// and the record builders work on their arguments alone, while the callbacks do the panel and
// detector calls. A control's place in its id table decides its row, column and record bit, so the
// table order must match the layout of the cells.
constexpr int Rows = 4;
constexpr int Columns = 8;
constexpr int LeftColumns = 4;  // columns 0 to 3; the right group is 4 to 7

// Cell (row, column) of a matrix; for the presence matrix column is its own, 0 to 3.
std::uint8_t& Cell(IoMatrixCells& cells, IoMatrix matrix, int row, int column) {
    // Presence rows are four cells long, the others eight: row 2, column 1 is index 9 in presence
    // but 17 in classification. The result is a reference, so the same lookup serves ReadCells,
    // ShowCells and the clearing in SetMatrixCell.
    switch (matrix) {
        case IoClassification:
            return cells.classification[static_cast<std::size_t>(Columns * row + column)];
        case IoPresence:
            return cells.presence[static_cast<std::size_t>(LeftColumns * row + column)];
        case IoDirection:
        default:
            return cells.direction[static_cast<std::size_t>(Columns * row + column)];
    }
}

// The three tables and the matrix each belongs to.
struct MatrixTable {
    IoMatrix matrix;
    const int* ids;
    int columns;
};
// FindCell, ReadCells and ShowCells all walk this list. Each ids pointer must lead to Rows *
// columns entries, because that product is the only bound of their loops.
const MatrixTable Tables[] = {
    {IoClassification, MatrixClassification.data(), Columns},
    {IoPresence, MatrixPresence.data(), LeftColumns},
    {IoDirection, MatrixDirection.data(), Columns},
};

// The index runs along the rows: 13 is row 1, column 5 in an eight-column table, but row 3, column
// 1 in presence. For a control in none of the tables the three outputs keep their old values.
bool FindCell(int control, IoMatrix& matrix, int& row, int& column) {
    for (const MatrixTable& t : Tables) {
        for (int i = 0; i < Rows * t.columns; ++i) {
            if (t.ids[i] != control) continue;
            matrix = t.matrix;
            row = i / t.columns;
            column = i % t.columns;
            return true;
        }
    }
    return false;
}

IoMatrixCells ReadCells(int panel) {
    IoMatrixCells cells;
    for (const MatrixTable& t : Tables) {
        for (int i = 0; i < Rows * t.columns; ++i) {
            int v = 0;
            GetCtrlVal(panel, t.ids[i], v);
            Cell(cells, t.matrix, i / t.columns, i % t.columns) = v != 0 ? 1 : 0;
        }
    }
    return cells;
}

void ShowCells(int panel, IoMatrixCells& cells) {
    for (const MatrixTable& t : Tables) {
        for (int i = 0; i < Rows * t.columns; ++i)
            SetCtrlVal(panel, t.ids[i], Cell(cells, t.matrix, i / t.columns, i % t.columns));
    }
}

// The loop (1 to 4) whose status or loop LED the control is, or 0.
int LoopOfLed(int control) {
    // Both LED tables are in loop order, so index 2 in either one means loop 3. That leaves 0 free
    // to mean no loop.
    for (int i = 0; i < 4; ++i)
        if (IdLedStatus[i] == control || IdLedLoop[i] == control) return i + 1;
    return 0;
}

}  // namespace

void SetMatrixCell(IoMatrixCells& cells, IoMatrix matrix, int row, int column) {
    // Presence has to be excluded by name: its columns 0 to 3 would pass the column test, though
    // they belong to the right group.
    const bool left = matrix != IoPresence && column < LeftColumns;
    if (left) {
        for (int k = 0; k < Columns; ++k) Cell(cells, matrix, row, k) = 0;
    } else {
        // The right group's shared column, 0 to 3. Its twelve rows (four of each matrix)
        // compete for it: every one but the cell's own is cleared.
        const int shared = matrix == IoPresence ? column : column - LeftColumns;
        // Setting presence cell (2, 1) clears column 1 of presence and column 5 of the other two
        // matrices, in all four rows.
        for (int r = 0; r < Rows; ++r) {
            Cell(cells, IoClassification, r, LeftColumns + shared) = 0;
            Cell(cells, IoDirection, r, LeftColumns + shared) = 0;
            Cell(cells, IoPresence, r, shared) = 0;
        }
    }
    // This must come last, since both branches above also clear the cell being set.
    Cell(cells, matrix, row, column) = 1;
}

std::array<std::uint8_t, 4> PresenceRecord(const IoMatrixCells& cells) {
    std::array<std::uint8_t, 4> record{};
    for (int r = 0; r < Rows; ++r) {
        // Row 2 with presence cells 0 and 3 set starts at 0x04, gains 0x10 and 0x80, and is
        // written as 0x94. A row without set cells still carries its row bit.
        unsigned b = 1u << r;
        for (int k = 0; k < LeftColumns; ++k)
            if (cells.presence[static_cast<std::size_t>(LeftColumns * r + k)]) b |= 1u << (4 + k);
        record[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(b);
    }
    return record;
}

std::array<std::uint8_t, 4> DirectionRecord(const IoMatrixCells& cells) {
    std::array<std::uint8_t, 4> record{};
    for (int r = 0; r < Rows; ++r) {
        unsigned b = 0;
        // Unlike presence, no row bit is added: cells 0 and 5 give 0x21, and an empty row gives 0.
        for (int k = 0; k < Columns; ++k)
            if (cells.direction[static_cast<std::size_t>(Columns * r + k)]) b |= 1u << k;
        record[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(b);
    }
    return record;
}

// Rings 1, 2, 3, 1 give 0x64: output 2 adds bit 5 (by hand, off), output 3 adds bits 6 and 2 (by
// hand, on). Any value other than 2 or 3 leaves both bits clear, the same as 1.
std::uint8_t OutputRecord(const std::array<int, 4>& rings) {
    unsigned b = 0;
    for (int n = 1; n <= 4; ++n) {
        const int ring = rings[static_cast<std::size_t>(n - 1)];
        if (ring == 2 || ring == 3) b |= 1u << (n + 3);
        if (ring == 3) b |= 1u << (n - 1);
    }
    return static_cast<std::uint8_t>(b);
}

// Bit 7 marks the one loop that is addressed and bit 0 carries its state: loop 3 covered gives 0,
// 0, 0x81, 0, and free gives 0x80 in the same place. A loop outside 1 to 4 leaves all four bytes
// 0.
std::array<std::uint8_t, 4> LoopStatusRecord(int loop, int state) {
    std::array<std::uint8_t, 4> record{};
    if (loop >= 1 && loop <= 4)
        record[static_cast<std::size_t>(loop - 1)] = static_cast<std::uint8_t>(0x80 | (state & 1));
    return record;
}

int IO_Matrix_Reply(int, int, int event, void*, int, int) {
    if (event == EventCommit) ReqDataFromDet(SelectedDetector, MatrixBlock::Read, AllRecords);
    return 0;
}

int IO_Matrix_Set(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const IoMatrixCells cells = ReadCells(panel);
    const std::array<std::uint8_t, 4> presence = PresenceRecord(cells);
    const std::array<std::uint8_t, 4> direction = DirectionRecord(cells);
    // The sends below pass writeSize as the length of these four-byte arrays, so a changed block
    // size has to stop the build here.
    static_assert(MatrixBlock::Presence.writeSize == 4 && MatrixBlock::Direction.writeSize == 4);
    SendDataToDet(SelectedDetector, MatrixBlock::Write, MatrixBlock::Presence.mask, presence.data(),
                  MatrixBlock::Presence.writeSize);
    SendDataToDet(SelectedDetector, MatrixBlock::Write, MatrixBlock::Direction.mask,
                  direction.data(), MatrixBlock::Direction.writeSize);
    // The read-back shows what the detector has stored.
    ReqDataFromDet(SelectedDetector, MatrixBlock::Read, AllRecords);
    return 0;
}

int CheckMatrix(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int value = 0;
    GetCtrlVal(panel, control, value);
    if (value == 0) {
        // A click never clears a cell; only setting another one does.
        SetCtrlVal(panel, control, 1);
        return 0;
    }
    IoMatrix matrix = IoClassification;
    int row = 0, column = 0;
    if (!FindCell(control, matrix, row, column)) return 0;
    // The clicked cell already reads as 1 here, next to the earlier cells it competes with;
    // SetMatrixCell then removes those from the copy.
    IoMatrixCells cells = ReadCells(panel);
    SetMatrixCell(cells, matrix, row, column);
    ShowCells(panel, cells);
    return 0;
}

int SetOutput(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // One byte carries all four outputs, so every ring is read even if just one was turned.
    std::array<int, 4> rings{};
    for (int i = 0; i < 4; ++i)
        GetCtrlVal(panel, IdSetOutput[static_cast<std::size_t>(i)],
                   rings[static_cast<std::size_t>(i)]);
    const std::uint8_t record = OutputRecord(rings);
    // The write goes next, not behind the polls that are waiting.
    FlushR2QMessageQue();
    SendDataToDet(SelectedDetector, LoopDataBlock::Write, LoopDataBlock::Outputs.mask, &record,
                  LoopDataBlock::Outputs.writeSize);
    return 0;
}

int SetLoopStatus(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    const int loop = LoopOfLed(control);
    if (loop == 0) return 0;
    int v = 0;
    GetCtrlVal(panel, control, v);
    // Reduced to 0 or 1 so that 1 - v below is the state before the click, while v stays the state
    // asked for.
    v = v != 0 ? 1 : 0;
    // The LED goes on showing what the detector last reported.
    SetCtrlVal(panel, control, 1 - v);
    char question[160];
    std::snprintf(question, sizeof question, Tr("app", "Set status of loop %d to %s"), loop,
                  v ? Tr("app", "COVERED ?") : Tr("app", "FREE ?"));
    if (ConfirmPopup(Tr("app", "Harware Outputs"), question) != 1) return 0;
    const std::array<std::uint8_t, 4> record = LoopStatusRecord(loop, v);
    SendDataToDet(SelectedDetector, LoopDataBlock::Write, LoopDataBlock::LoopStatus.mask,
                  record.data(), LoopDataBlock::LoopStatus.writeSize);
    return 0;
}

void RegisterHardwareSignalCallbacks() {
    RegisterCtrlCallback("IO_Matrix_Reply", IO_Matrix_Reply);
    RegisterCtrlCallback("IO_Matrix_Set", IO_Matrix_Set);
    RegisterCtrlCallback("CheckMatrix", CheckMatrix);
    RegisterCtrlCallback("SetOutput", SetOutput);
    RegisterCtrlCallback("SetLoopStatus", SetLoopStatus);
}
