// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's live displays, on records handed in directly and on replies that come in
// over the line.
#include "app_fixture.h"

namespace apptest {
namespace {

using Display = AppTest;

// One status byte and what loop 3 must show for it. Bit 0 lights the status LED, bit 1 the loop
// LED, and bit 3 hides the loop. The state comes from bits 4 and 5, so 0x10 gives 1 and 0x33 gives
// 3. With those two bits clear, bit 2 gives state 3 (0x04), while 0x24 still gives 2. The 0xC0
// case shows that bits 6 and 7 have no effect here.
struct StatusCase {
    std::uint8_t byte;
    int statusLed, loopLed;
    bool shown;
    int state;  // when shown
};

TEST_F(Display, LoopStatusBytes) {
    const StatusCase cases[] = {
        {0x00, 0, 0, true, 0}, {0x01, 1, 0, true, 0},  {0x02, 0, 1, true, 0},
        {0x04, 0, 0, true, 3}, {0x24, 0, 0, true, 2},  {0x10, 0, 0, true, 1},
        {0x33, 1, 1, true, 3}, {0x0B, 1, 1, false, 0}, {0xC0, 0, 0, true, 0},
    };
    for (const StatusCase& c : cases) {
        // Puts a known state in the text before each case, so that the hidden case can tell a kept
        // value from a written one.
        SetCtrlVal(PanHdlMain, IdTextLoop[2], 1);
        // A record has one byte per loop; only the third carries the case, the others stay zero.
        const std::uint8_t record[4] = {0x00, 0x00, c.byte, 0x00};
        DisplayLoopStatus1(record);
        SCOPED_TRACE(testing::Message() << "status byte " << int(c.byte));
        EXPECT_EQ(Int(PanHdlMain, IdLedStatus[2]), c.statusLed);
        // Holds for the hidden case too: 0x0B still sets both LED values, although the loop is not
        // visible.
        EXPECT_EQ(Int(PanHdlMain, IdLedLoop[2]), c.loopLed);
        EXPECT_EQ(Visible(PanHdlMain, IdLedLoop[2]), c.shown);
        EXPECT_EQ(Visible(PanHdlMain, IdTextLoop[2]), c.shown);
        // A hidden loop keeps the state it showed last.
        EXPECT_EQ(Int(PanHdlMain, IdTextLoop[2]), c.shown ? c.state : 1);
        // Loop 2 has a zero byte in the same record, so hiding loop 3 must not reach it.
        EXPECT_TRUE(Visible(PanHdlMain, IdLedLoop[1]));
    }
}

TEST_F(Display, AHiddenLoopComesBackWithTheNextStatusWithoutBit3) {
    const std::uint8_t hide[4] = {0x08, 0x0B, 0x00, 0x00};
    DisplayLoopStatus1(hide);
    EXPECT_FALSE(Visible(PanHdlMain, IdTextLoop[0]));
    EXPECT_FALSE(Visible(PanHdlMain, IdLedLoop[1]));
    // Loop 1 loses bit 3 and returns with its loop LED lit by bit 1; loop 2 still has bit 3 and
    // stays hidden.
    const std::uint8_t show[4] = {0x02, 0x08, 0x00, 0x00};
    DisplayLoopStatus1(show);
    EXPECT_TRUE(Visible(PanHdlMain, IdTextLoop[0]));
    EXPECT_EQ(Int(PanHdlMain, IdLedLoop[0]), 1);
    EXPECT_FALSE(Visible(PanHdlMain, IdLedLoop[1]));
}

TEST_F(Display, SixteenBitNumbersSignedAsAmplitudesUnsignedAsTimesAndCounters) {
    // Four numbers, high byte first. 0xFF38 reads as -200 signed and 65336 unsigned, and 0x7FFF
    // and 0x8000 lie on either side of the sign change.
    const std::uint8_t record[8] = {0xFF, 0x38, 0x7F, 0xFF, 0x80, 0x00, 0x00, 0x01};
    DisplayActAmplitude(record);
    DisplayMaxAmplitude(record);
    DisplayBusyTime1(record);
    DisplayPresenceCounter(record);
    const int asSigned[4] = {-200, 32767, -32768, 1};
    const int asUnsigned[4] = {65336, 32767, 32768, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Int(PanHdlMain, Amplituden[i]), asSigned[i]) << i;
        // Amplituden holds the actual values in entries 0 to 3 and the maxima in 4 to 7.
        EXPECT_EQ(Int(PanHdlMain, Amplituden[4 + i]), asSigned[i]) << i;
        EXPECT_EQ(Int(PanHdlMain, Busytime[i]), asUnsigned[i]) << i;
        EXPECT_EQ(Int(PanHdlMain, CounterPresenceSignals[i]), asUnsigned[i]) << i;
    }
}

TEST_F(Display, EachDirectionCounterPairHasItsOwnTwoFields) {
    const std::uint8_t a[4] = {0x00, 0x01, 0xFF, 0xFF}, b[4] = {0x01, 0x00, 0x00, 0x02},
                       p[4] = {0x12, 0x34, 0x00, 0x03};
    DisplayDirectionCounter1(a);
    DisplayDirectionCounter2(b);
    DisplayDirectionCounterP(p);
    // Two entries per record in the order 1, 2, P. The numbers are unsigned with the high byte
    // first, so 0xFFFF is 65535 and 0x01, 0x00 is 256.
    const int expected[6] = {1, 65535, 256, 2, 0x1234, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Int(PanHdlMain, CounterMatrixLogic[i]), expected[i]);
}

TEST_F(Display, VersionLine) {
    // The date comes first as year, month, day and is shown the other way round: 0x03, 0x0C, 0x1F
    // becomes 31.12.03. Then follow the letter after the hyphen (0x42 is B), the version 1 and 02,
    // and its suffix letter (0x61 is a).
    const std::uint8_t record[8] = {0x03, 0x0C, 0x1F, 0x42, 0x01, 0x02, 0x61, 0x00};
    DisplayDetectorVersion(record);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-B V1.02a  31.12.03");
    // Bytes are taken as signed numbers.
    const std::uint8_t odd[8] = {0xFF, 0x01, 0x02, 0x43, 0x0A, 0x63, 0x7A, 0x00};
    DisplayDetectorVersion(odd);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-C V10.99z  02.01.-1");
}

TEST_F(Display, Outputs) {
    const std::uint8_t record[1] = {0x21};
    DisplayOutputs(record);
    // The low nibble drives the LEDs, the high nibble says which outputs are forced. In 0x21
    // output 1 is on but not forced, so its ring stays at 1; output 2 is forced with its low bit
    // clear, so its ring shows 2.
    const int ring[4] = {1, 2, 1, 1}, led[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Int(PanHdlMain, IdSetOutput[i]), ring[i]) << i;
        EXPECT_EQ(Int(PanHdlMain, IdLedOutput[i]), led[i]) << i;
    }
    const std::uint8_t handOn[1] = {0xF5};
    DisplayOutputs(handOn);
    // With the whole high nibble set, the low bit picks the ring value: 3 for on, 2 for off. The 5
    // in 0xF5 makes outputs 1 and 3 on.
    const int ring2[4] = {3, 2, 3, 2}, led2[4] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Int(PanHdlMain, IdSetOutput[i]), ring2[i]) << i;
        EXPECT_EQ(Int(PanHdlMain, IdLedOutput[i]), led2[i]) << i;
    }
}

TEST_F(Display, PresenceMatrixShowsTheHighNibbleOfEachRow) {
    const std::uint8_t record[4] = {0x9F, 0x10, 0x0F, 0xE0};
    DisplayMatrixPresence(record);
    // Column j is bit 4 + j, so 0xE0 fills columns 1 to 3 counted from 0, and the low nibble of
    // 0x0F shows nowhere.
    const int cells[4][4] = {{1, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(Int(PanHdlMain, MatrixPresence[4 * i + j]), cells[i][j]) << i << "," << j;
}

TEST_F(Display, DirectionMatrixShowsEveryBitOfEachRow) {
    const std::uint8_t record[4] = {0x81, 0x42, 0x00, 0xFF};
    DisplayMatrixDirection(record);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Int(PanHdlMain, MatrixDirection[8 * i + k]), (record[i] >> k) & 1)
                << i << "," << k;
    // The classification cells have the same layout but must not be filled from a direction
    // record.
    for (int c : MatrixClassification) EXPECT_EQ(Int(PanHdlMain, c), 0);
}

TEST_F(Display, ClearBlanksTheLiveValuesAndLeavesRingsMatricesAndHiddenLoops) {
    // Each pair of bytes reads as 0x0101, that is 257, so a field the clear misses cannot pass as
    // zero.
    const std::uint8_t ones[8] = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    // 0x33 lights both LEDs and gives state 3; 0x0B hides loop 2, which the clear must not bring
    // back.
    const std::uint8_t status[4] = {0x33, 0x0B, 0x33, 0x33};
    const std::uint8_t version[8] = {0x03, 0x0C, 0x1F, 0x42, 0x01, 0x02, 0x61, 0x00};
    const std::uint8_t outputs[1] = {0xFF};
    const std::uint8_t matrix[4] = {0xF0, 0xF0, 0xF0, 0xF0};
    const std::uint8_t misc[8] = {0x01};
    DisplayActAmplitude(ones);
    DisplayMaxAmplitude(ones);
    DisplayBusyTime1(ones);
    DisplayPresenceCounter(ones);
    DisplayDirectionCounter1(ones);
    DisplayDirectionCounter2(ones);
    DisplayDirectionCounterP(ones);
    DisplayLoopStatus1(status);
    DisplayDetectorVersion(version);
    DisplayOutputs(outputs);
    DisplayMatrixPresence(matrix);
    DisplayMiscBits(misc);

    DisplayClr();

    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    for (int i = 0; i < 4; ++i) {
        for (int c : {IdLedOutput[i], IdLedLoop[i], IdLedStatus[i], IdTextLoop[i], Amplituden[i],
                      Amplituden[4 + i], Busytime[i], CounterPresenceSignals[i]})
            EXPECT_EQ(Int(PanHdlMain, c), 0) << c;
        // The ring still shows the 3 it got from 0xFF, although the output LED beside it is
        // cleared.
        EXPECT_EQ(Int(PanHdlMain, IdSetOutput[i]), 3);
        EXPECT_EQ(Int(PanHdlMain, MatrixPresence[4 * i]), 1);
    }
    for (int c : CounterMatrixLogic) EXPECT_EQ(Int(PanHdlMain, c), 0);
    EXPECT_EQ(Int(PanHdlMain, MAIN_SERVICEBIT), 1);
    EXPECT_FALSE(Visible(PanHdlMain, IdLedLoop[1]));
    EXPECT_FALSE(Visible(PanHdlMain, IdTextLoop[1]));
    EXPECT_TRUE(Visible(PanHdlMain, IdLedLoop[0]));
}

// Every int value of the main panel, to see that a record changes nothing.
std::vector<int> MainPanelInts() {
    std::vector<int> values;
    for (const UirIdName& n : kZanR2qIds) {
        // With a start position of 0, rfind can match only at the front, so this keeps the names
        // that begin with MAIN_.
        if (std::string(n.name).rfind("MAIN_", 0) != 0) continue;
        // Set anew for each control: if a read leaves v alone, -1 goes into the list and not the
        // value of the control before.
        int v = -1;
        GetCtrlVal(PanHdlMain, n.id, v);
        values.push_back(v);
    }
    return values;
}

TEST_F(Display, RepliesOverTheLineReachTheirRoutines) {
    ListAddresses({5});
    // Loop data: actual amplitudes, loop status, outputs; counters: the third pair only.
    detector.records = {
        {LoopDataBlock::Read,
         {0x46, 0xFF, 0x38, 0x00, 0x10, 0x00, 0x20, 0x00, 0x30, 0x01, 0x02, 0x04, 0x0B, 0x21}},
        {CounterBlock::Read, {0x08, 0x00, 0x07, 0x00, 0x09}},
    };
    // The reply's mask 0x46 has three bits for these three records, which follow each other in the
    // body: eight amplitude bytes, four status bytes, one output byte.
    ReqDataFromDet(SelectedDetector, LoopDataBlock::Read,
                   LoopDataBlock::ActAmplitude.mask | LoopDataBlock::LoopStatus.mask |
                       LoopDataBlock::Outputs.mask);
    ReqDataFromDet(SelectedDetector, CounterBlock::Read, CounterBlock::DirectionP.mask);
    RunMs(200);
    ASSERT_EQ(detector.frames.size(), 2u);
    EXPECT_EQ(Int(PanHdlMain, Amplituden[0]), -200);
    EXPECT_EQ(Int(PanHdlMain, Amplituden[3]), 0x30);
    EXPECT_EQ(Int(PanHdlMain, IdLedStatus[0]), 1);
    EXPECT_EQ(Int(PanHdlMain, IdTextLoop[2]), 3);
    EXPECT_FALSE(Visible(PanHdlMain, IdTextLoop[3]));
    EXPECT_EQ(Int(PanHdlMain, IdSetOutput[1]), 2);
    EXPECT_EQ(Int(PanHdlMain, CounterMatrixLogic[4]), 7);
    EXPECT_EQ(Int(PanHdlMain, CounterMatrixLogic[5]), 9);
    // A reply with the third pair alone must leave the first pair at its starting value.
    EXPECT_EQ(Int(PanHdlMain, CounterMatrixLogic[0]), 0);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

TEST_F(Display, ServiceValuesOtherThanTheServiceBitChangeNothing) {
    ListAddresses({5});
    // 0x1F flags five records, as many as are requested below. The 0xFF filler would show up in
    // any main panel field it reached.
    Bytes body = {0x1F};
    for (int i = 0; i < 40; ++i) body.push_back(0xFF);
    detector.records = {{ServiceBlock::Read, body}};
    const std::vector<int> before = MainPanelInts();
    const int activity = Int(PanHdlMain, MAIN_ACTIVITY);
    ReqDataFromDet(SelectedDetector, ServiceBlock::Read,
                   ServiceBlock::BaseValues.mask | ServiceBlock::ActualValues.mask |
                       ServiceBlock::MinValues.mask | ServiceBlock::MaxValues.mask |
                       ServiceBlock::PeriodValues.mask);
    RunMs(200);
    std::vector<int> after = MainPanelInts();
    // Without this check a lost reply would also leave the panel unchanged and the test would pass
    // for the wrong reason.
    EXPECT_NE(Int(PanHdlMain, MAIN_ACTIVITY), activity);  // the exchange went well
    // The activity control is the one expected change, so it is put back before the two lists are
    // compared.
    SetCtrlVal(PanHdlMain, MAIN_ACTIVITY, activity);
    after = MainPanelInts();
    EXPECT_EQ(after, before);

    detector.records = {{ServiceBlock::Read, {0x20, 0x01, 0, 0, 0, 0, 0, 0, 0}}};
    ReqDataFromDet(SelectedDetector, ServiceBlock::Read, ServiceBlock::MiscBits.mask);
    RunMs(200);
    EXPECT_EQ(Int(PanHdlMain, MAIN_SERVICEBIT), 1);
}

}  // namespace
}  // namespace apptest
