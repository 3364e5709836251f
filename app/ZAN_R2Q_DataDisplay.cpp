// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's live displays.
#include "ZAN_R2Q_DataDisplay.h"

#include <cstdio>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_Status.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

// Turns the raw bytes of a detector's reply into values of the main panel's controls.
// ConnectMainPanelDisplays registers one routine per record; a routine decodes its bytes, looks up
// the target controls in the id tables below and writes them through Set. The loops index these
// tables directly, so the order of the entries decides where a value appears. Routines that call
// NoteLiveValues do so after the last write, when the whole group is on the panel. DisplayClr goes
// through the same tables to put zeros in place of the values.
const std::array<int, 4> IdLedStatus = {MAIN_LEDSTATUS1, MAIN_LEDSTATUS2, MAIN_LEDSTATUS3,
                                        MAIN_LEDSTATUS4};
const std::array<int, 4> IdLedLoop = {MAIN_LEDLOOP1, MAIN_LEDLOOP2, MAIN_LEDLOOP3, MAIN_LEDLOOP4};
const std::array<int, 4> IdTextLoop = {MAIN_TEXTLOOP1, MAIN_TEXTLOOP2, MAIN_TEXTLOOP3,
                                       MAIN_TEXTLOOP4};
const std::array<int, 4> IdLedOutput = {MAIN_LEDOUTPUT1, MAIN_LEDOUTPUT2, MAIN_LEDOUTPUT3,
                                        MAIN_LEDOUTPUT4};
const std::array<int, 4> IdSetOutput = {MAIN_SETOUTPUT1, MAIN_SETOUTPUT2, MAIN_SETOUTPUT3,
                                        MAIN_SETOUTPUT4};
// The two halves are addressed by offset: DisplayMaxAmplitude starts at entry Loops, so the
// maximum amplitudes must begin at entry 4.
const std::array<int, 8> Amplituden = {MAIN_AMPLITUDE1,    MAIN_AMPLITUDE2,    MAIN_AMPLITUDE3,
                                       MAIN_AMPLITUDE4,    MAIN_MAXAMPLITUDE1, MAIN_MAXAMPLITUDE2,
                                       MAIN_MAXAMPLITUDE3, MAIN_MAXAMPLITUDE4};
const std::array<int, 4> Busytime = {MAIN_BUSYTIME1, MAIN_BUSYTIME2, MAIN_BUSYTIME3,
                                     MAIN_BUSYTIME4};
const std::array<int, 4> CounterPresenceSignals = {MAIN_PRESENCE1, MAIN_PRESENCE2, MAIN_PRESENCE3,
                                                   MAIN_PRESENCE4};
const std::array<int, 6> CounterMatrixLogic = {MAIN_DIRCOUNT1, MAIN_DIRCOUNT2, MAIN_DIRCOUNT3,
                                               MAIN_DIRCOUNT4, MAIN_DIRCOUNT5, MAIN_DIRCOUNT6};

namespace {

// The cells of each matrix have consecutive ids in the resource, row by row.
template <std::size_t N>
constexpr std::array<int, N> Cells(int first) {
    std::array<int, N> ids{};
    // Cells<16>(MAIN_PRES1) puts MAIN_PRES1 + 5 in entry 5, which is row 1, column 1 of a matrix
    // four cells wide.
    for (std::size_t i = 0; i < N; ++i) ids[i] = first + static_cast<int>(i);
    return ids;
}

}  // namespace

const std::array<int, 16> MatrixPresence = Cells<16>(MAIN_PRES1);
const std::array<int, 32> MatrixDirection = Cells<32>(MAIN_DIR1);
const std::array<int, 32> MatrixClassification = Cells<32>(MAIN_CLASS1);

// Cells never looks at the ids in between, so an id inserted into a matrix's range would shift the
// cells after it. Comparing the last id with the first stops the build in that case.
static_assert(MAIN_PRES16 == MAIN_PRES1 + 15 && MAIN_DIR32 == MAIN_DIR1 + 31 &&
                  MAIN_CLASS32 == MAIN_CLASS1 + 31,
              "matrix cells need consecutive ids");

namespace {

constexpr int Loops = 4;
constexpr std::uint8_t StatusBit = 0x01;
constexpr std::uint8_t LoopBit = 0x02;
constexpr std::uint8_t StateThreeBit = 0x04;
constexpr std::uint8_t HiddenBit = 0x08;

int Bit(std::uint8_t byte, int bit) {
    return (byte >> bit) & 1;
}

// The narrowing to 16 bits brings the sign back: the word 0xFFFE is 65534 as an int and becomes -2
// here.
int Signed16(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Word16(bytes)));
}

int Unsigned16(const std::uint8_t* bytes) {
    return Word16(bytes);
}

// Without the cast a byte of 0xFF would read as 255; here it gives -1.
int Signed8(std::uint8_t byte) {
    return static_cast<std::int8_t>(byte);
}

void Set(int control, int value) {
    SetCtrlVal(PanHdlMain, control, value);
}

// Number i lies in bytes 2 * i and 2 * i + 1, so the record must hold 2 * count bytes and the
// table count entries; neither is checked here. With isSigned false, 0xFFFF shows as 65535, with
// true as -1.
void ShowNumbers(const std::uint8_t* record, const int* controls, int count, bool isSigned) {
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* n = record + 2 * i;
        Set(controls[i], isSigned ? Signed16(n) : Unsigned16(n));
    }
}

}  // namespace

void DisplayLoopStatus1(const std::uint8_t* record) {
    for (int i = 0; i < Loops; ++i) {
        const std::uint8_t b = record[i];
        Set(IdLedStatus[i], (b & StatusBit) ? 1 : 0);
        Set(IdLedLoop[i], (b & LoopBit) ? 1 : 0);
        // The two LED values are already written at this point; only the state text keeps its
        // former value while the loop is hidden.
        if (b & HiddenBit) {
            SetCtrlAttribute(PanHdlMain, IdLedLoop[i], AttrVisible, 0);
            SetCtrlAttribute(PanHdlMain, IdTextLoop[i], AttrVisible, 0);
            continue;
        }
        // An earlier record may have hidden this loop, and DisplayClr does not bring it back, so
        // each record without the hidden bit shows both controls again.
        SetCtrlAttribute(PanHdlMain, IdLedLoop[i], AttrVisible, 1);
        SetCtrlAttribute(PanHdlMain, IdTextLoop[i], AttrVisible, 1);
        // Bits 5 and 4 name the state; without them bit 2 stands for state 3.
        int state = (b >> 4) & 3;
        // 0x04 gives state 3 and 0x00 state 0; in 0x14 bits 5 and 4 already name state 1, so bit 2
        // is ignored.
        if (state == 0) state = (b & StateThreeBit) ? 3 : 0;
        Set(IdTextLoop[i], state);
    }
    NoteLiveValues(LiveLoopStatus);
}

void DisplayActAmplitude(const std::uint8_t* record) {
    ShowNumbers(record, Amplituden.data(), Loops, true);
    NoteLiveValues(LiveActAmplitude);
}

void DisplayMaxAmplitude(const std::uint8_t* record) {
    ShowNumbers(record, Amplituden.data() + Loops, Loops, true);
    NoteLiveValues(LiveMaxAmplitude);
}

void DisplayBusyTime1(const std::uint8_t* record) {
    ShowNumbers(record, Busytime.data(), Loops, false);
    NoteLiveValues(LiveBusyTime);
}

namespace {
// A letter of the version as the line shows it: a printable character as it is, any other byte
// (a control character, a byte beyond plain text) as \xNN, so that nothing the detector sends
// turns into a box, a cut or a line break on the screen.
struct VersionChar {
    // Room for the longest form, a backslash, x and two hex digits, plus the terminating zero.
    char text[5];
};
// Returned by value, so each call in one argument list has its own buffer, which lives until the
// full expression ends. The zero initialisation also terminates the single-character form.
VersionChar ShownChar(std::uint8_t b) {
    VersionChar c{};
    if (b >= 0x20 && b < 0x7F)
        c.text[0] = static_cast<char>(b);
    else
        std::snprintf(c.text, sizeof c.text, "\\x%02X", b);
    return c;
}
}  // namespace

void DisplayDetectorVersion(const std::uint8_t* record) {
    // Variant, major, minor, revision, then the date as day, month, year (bytes 2, 1, 0).
    char text[80];
    // Bytes 24, 5, 17, 'A', 2, 7, 'b' give " ZAN R2Q-A V2.07b  17.05.24". Even with each number at
    // -128 and both letters escaped, the line has 44 characters and fits the buffer.
    std::snprintf(text, sizeof text, " ZAN R2Q-%s V%i.%02i%s  %02i.%02i.%02i",
                  ShownChar(record[3]).text, Signed8(record[4]), Signed8(record[5]),
                  ShownChar(record[6]).text, Signed8(record[2]), Signed8(record[1]),
                  Signed8(record[0]));
    SetCtrlVal(PanHdlMain, MAIN_VERSION, text);
}

void DisplayOutputs(const std::uint8_t* record) {
    const std::uint8_t b = record[0];
    for (int i = 0; i < Loops; ++i) {
        const int on = Bit(b, i);
        const int byHand = Bit(b, 4 + i);
        // For 0x21, output 1 is active without the by-hand bit, so its ring shows 1 and its LED is
        // on; output 2 is set by hand but inactive and shows 2. With 0x22 output 2 would show 3.
        Set(IdSetOutput[i], byHand ? (on ? 3 : 2) : 1);
        Set(IdLedOutput[i], on);
    }
    NoteLiveValues(LiveOutputs);
}

void DisplayPresenceCounter(const std::uint8_t* record) {
    ShowNumbers(record, CounterPresenceSignals.data(), Loops, false);
    NoteLiveValues(LivePresenceCounter);
}

void DisplayDirectionCounter1(const std::uint8_t* record) {
    ShowNumbers(record, CounterMatrixLogic.data(), 2, false);
    NoteLiveValues(LiveDirectionCounter1);
}

void DisplayDirectionCounter2(const std::uint8_t* record) {
    ShowNumbers(record, CounterMatrixLogic.data() + 2, 2, false);
    NoteLiveValues(LiveDirectionCounter2);
}

void DisplayDirectionCounterP(const std::uint8_t* record) {
    ShowNumbers(record, CounterMatrixLogic.data() + 4, 2, false);
    NoteLiveValues(LiveDirectionCounterP);
}

// Only the upper half of each byte is read: bit 5 of byte 1 lands in entry 5.
void DisplayMatrixPresence(const std::uint8_t* record) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) Set(MatrixPresence[4 * i + j], Bit(record[i], 4 + j));
}

// Bit 3 of byte 2 lands in entry 19.
void DisplayMatrixDirection(const std::uint8_t* record) {
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k) Set(MatrixDirection[8 * i + k], Bit(record[i], k));
}

void DisplayMatrixClassification(const std::uint8_t*) {}
void DisplayBaseValues(const std::uint8_t*) {}
void DisplayActualValues(const std::uint8_t*) {}
void DisplayMinValues(const std::uint8_t*) {}
void DisplayMaxValues(const std::uint8_t*) {}
void DisplayPeriodValues(const std::uint8_t*) {}

void DisplayMiscBits(const std::uint8_t* record) {
    Set(MAIN_SERVICEBIT, Bit(record[0], 0));
    NoteLiveValues(LiveServiceBit);
}

// Leaves out NoteLiveValues, since these zeros are not values from the detector.
void DisplayClr() {
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    for (int i = 0; i < Loops; ++i) {
        Set(IdLedOutput[i], 0);
        Set(IdLedLoop[i], 0);
        Set(IdLedStatus[i], 0);
        Set(IdTextLoop[i], 0);
        Set(Amplituden[i], 0);
        Set(Amplituden[Loops + i], 0);
        Set(Busytime[i], 0);
        Set(CounterPresenceSignals[i], 0);
    }
    for (int control : CounterMatrixLogic) Set(control, 0);
}

// RegisterProgram calls this before StartUp has loaded a panel, so it may only register routines
// and must not write to controls.
void ConnectMainPanelDisplays() {
    struct Row {
        const Record& record;
        DisplayRoutine routine;
    };
    // Each row refers to its catalogue record instead of copying it; a constexpr table accepts
    // such references only to objects with static storage. A new display routine needs a row here
    // to be connected.
    static constexpr Row rows[] = {
        {MatrixBlock::Presence, DisplayMatrixPresence},
        {MatrixBlock::Direction, DisplayMatrixDirection},
        {MatrixBlock::Classification, DisplayMatrixClassification},
        {LoopDataBlock::ActAmplitude, DisplayActAmplitude},
        {LoopDataBlock::LoopStatus, DisplayLoopStatus1},
        {LoopDataBlock::BusyTime, DisplayBusyTime1},
        {LoopDataBlock::MaxAmplitude, DisplayMaxAmplitude},
        {LoopDataBlock::Version, DisplayDetectorVersion},
        {LoopDataBlock::Outputs, DisplayOutputs},
        {CounterBlock::Presence, DisplayPresenceCounter},
        {CounterBlock::Direction1, DisplayDirectionCounter1},
        {CounterBlock::Direction2, DisplayDirectionCounter2},
        {CounterBlock::DirectionP, DisplayDirectionCounterP},
        {ServiceBlock::BaseValues, DisplayBaseValues},
        {ServiceBlock::ActualValues, DisplayActualValues},
        {ServiceBlock::MinValues, DisplayMinValues},
        {ServiceBlock::MaxValues, DisplayMaxValues},
        {ServiceBlock::PeriodValues, DisplayPeriodValues},
        {ServiceBlock::MiscBits, DisplayMiscBits},
    };
    for (const Row& r : rows) SetDisplayRoutine(r.record, r.routine);
}
