// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency, level, hold time, output timing and output mode panels on the real panels:
// what each shows for the bytes of its record, the frame each write button puts on the line,
// the rounding rules, and what a panel shows when the detector does not answer.
#include <span>

#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelOutputMode.h"
#include "app_fixture.h"

namespace apptest {
namespace {

// --- Rounding rules ---------------------------------------------------------------------------

TEST(LevelRule, NearestLevelOfAnEntry) {
    // Entries round to tens with halves going up, and 4 stands in for 0. That makes 5 go to 10
    // although 4 is nearer, and 15 to 20. Entries beyond the limits end on them: -20 gives 4 and
    // 3000 gives 2550.
    const std::pair<int, int> cases[] = {
        {0, 4},       {1, 4},       {4, 4},       {5, 10},      {9, 10},      {10, 10},
        {14, 10},     {15, 20},     {16, 20},     {25, 30},     {2000, 2000}, {2544, 2540},
        {2545, 2550}, {2550, 2550}, {2551, 2550}, {3000, 2550}, {-20, 4},
    };
    for (const auto& [entry, level] : cases) EXPECT_EQ(NearestLevel(entry), level) << entry;
}

TEST(TimingRule, NearestHundredOfAnEntry) {
    // Halves go away from zero on both sides: 50 gives 100 and -150 gives -200, while -49 gives 0.
    // The rule only rounds and does not limit: 30000 stays 30000, although a signed byte of
    // hundreds ends at 12700.
    const std::pair<int, int> cases[] = {
        {0, 0},       {49, 0},        {50, 100}, {149, 100},   {150, 200},   {151, 200},
        {1200, 1200}, {12749, 12700}, {-49, 0},  {-149, -100}, {-150, -200}, {30000, 30000},
    };
    for (const auto& [entry, rounded] : cases) EXPECT_EQ(NearestHundred(entry), rounded) << entry;
}

// --- On the panels ----------------------------------------------------------------------------

class ParameterPanels : public AppTest {
  protected:
    // SetUp lists this address and WriteFrame puts it into the expected frames, so the two have to
    // agree.
    static constexpr int kAddress = 5;

    // The fixture's own setup runs first. Listing a single address leaves that detector selected,
    // which the write buttons need before they send anything. The panels then get their defaults,
    // so a test can rely on controls it has not set.
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({kAddress});
        for (int p : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode})
            DefaultPanel(p);
        ShowFrequencyMode(CommonRanges);
    }

    // The write frame the detector got last.
    Bytes LastWrite() const {
        // The search runs from the newest frame back. Index 4 is read only when the first byte is
        // 0x02, the start of a long frame, because a shorter frame may not have that many bytes.
        // Codes from 0x20 up count as writes here. A frame in the list must not be empty, since
        // its first byte is read unchecked.
        for (auto f = detector.frames.rbegin(); f != detector.frames.rend(); ++f)
            if ((*f)[0] == 0x02 && (*f)[4] >= 0x20) return *f;
        // Without a write the result is empty, so comparing it with an expected frame fails
        // cleanly. A test that indexes into the result has to check the size first.
        return {};
    }

    // The payload is code, address, mask, then the record. In the finished long frame the code
    // stands at index 4, the address at 5, the mask at 6 and the record from 7 on.
    static Bytes WriteFrame(int code, int mask, const Bytes& data) {
        Bytes payload = {static_cast<std::uint8_t>(code), kAddress,
                         static_cast<std::uint8_t>(mask)};
        payload.insert(payload.end(), data.begin(), data.end());
        return Long(payload);
    }

    // Lets the link work until the queue is empty: every job sent and ended.
    static void RunUntilDone() {
        // Time advances in steps of 10 ms, at most 500 of them, so a job that never ends fails the
        // test instead of hanging it.
        for (int ms = 0; ms < 5000 && !Queued().empty(); ms += 10) RunMs(10);
        // A fatal assertion leaves only this helper. The calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(Queued().empty());
    }

    static bool Dimmed(int panel, int control) {
        int v = 0;
        GetCtrlAttribute(panel, control, AttrDimmed, v);
        return v != 0;
    }
};

// The display function gets a bare pointer without a length, so the record of a case must be as
// long as the function expects. The panel is held by address and its handle is read when the case
// runs.
struct ShownCase {
    const char* what;
    int* panel;
    void (*display)(const std::uint8_t*);
    Bytes record;
    std::vector<std::pair<int, int>> shown;  // (control, value)
};

TEST_F(ParameterPanels, EachRecordShowsOnItsControls) {
    // In an output mode byte, bits 0 to 2 are the mode, bit 3 is invert and bits 4 to 7 are flags
    // 1 to 4. So 0x0D is mode 5 inverted, and 0x50 is mode 0 with flags 1 and 3. In a flag's name
    // the first digit is the flag and the second the output. Output timing holds four on delays,
    // four off delays and four minimum signals, where 0xFF is -1 and shows as -100.
    const ShownCase cases[] = {
        {"current frequency, unsigned",
         &PanHdlFreq,
         DisplayFrequency,
         {0xFF, 0x00, 100, 20},
         {{FREQ_ACTUAL1, 255}, {FREQ_ACTUAL2, 0}, {FREQ_ACTUAL3, 100}, {FREQ_ACTUAL4, 20}}},
        {"level codes, code 0 the smallest level; hysteresis signed",
         &PanHdlLevel,
         DisplaySensitivity,
         {0, 1, 200, 255, 0xFF, 0, 5, 0x80},
         {{LEVEL_LEVEL1, 4},
          {LEVEL_LEVEL2, 10},
          {LEVEL_LEVEL3, 2000},
          {LEVEL_LEVEL4, 2550},
          {LEVEL_HYST1, -1},
          {LEVEL_HYST2, 0},
          {LEVEL_HYST3, 5},
          {LEVEL_HYST4, -128}}},
        {"hold times, signed",
         &PanHdlHold,
         DisplayHoldTime,
         {10, 0, 127, 0xFF},
         {{HOLD_HOLD1, 10}, {HOLD_HOLD2, 0}, {HOLD_HOLD3, 127}, {HOLD_HOLD4, -1}}},
        {"output timing in hundreds, signed",
         &PanHdlOutTim,
         DisplayOutputTiming,
         {25, 0, 1, 2, 3, 4, 5, 6, 0xFF, 7, 8, 0x80},
         {{OUTTIM_ONDELAY1, 2500},
          {OUTTIM_ONDELAY2, 0},
          {OUTTIM_ONDELAY3, 100},
          {OUTTIM_ONDELAY4, 200},
          {OUTTIM_OFFDELAY1, 300},
          {OUTTIM_OFFDELAY4, 600},
          {OUTTIM_MINSIGNAL1, -100},
          {OUTTIM_MINSIGNAL2, 700},
          {OUTTIM_MINSIGNAL4, -12800}}},
        {"output modes: mode, invert and the four flags of each output",
         &PanHdlOutMode,
         DisplayOutputMode,
         {0x0D, 0x50, 0xFF, 0xA0},
         {{OUTMODE_MODE1, 5},  {OUTMODE_INVERT1, 1}, {OUTMODE_FLAG11, 0}, {OUTMODE_FLAG21, 0},
          {OUTMODE_FLAG31, 0}, {OUTMODE_FLAG41, 0},  {OUTMODE_MODE2, 0},  {OUTMODE_INVERT2, 0},
          {OUTMODE_FLAG12, 1}, {OUTMODE_FLAG22, 0},  {OUTMODE_FLAG32, 1}, {OUTMODE_FLAG42, 0},
          {OUTMODE_MODE3, 7},  {OUTMODE_INVERT3, 1}, {OUTMODE_FLAG13, 1}, {OUTMODE_FLAG23, 1},
          {OUTMODE_FLAG33, 1}, {OUTMODE_FLAG43, 1},  {OUTMODE_MODE4, 0},  {OUTMODE_INVERT4, 0},
          {OUTMODE_FLAG14, 0}, {OUTMODE_FLAG24, 1},  {OUTMODE_FLAG34, 0}, {OUTMODE_FLAG44, 1}}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The display function is called directly, so neither the link nor the simulated detector
        // takes part.
        c.display(c.record.data());
        for (const auto& [control, value] : c.shown)
            EXPECT_EQ(Int(*c.panel, control), value) << control;
    }
}

// Controls missing from the set list keep their panel default, and the expected data counts on
// that.
struct WriteCase {
    const char* what;
    int* panel;
    int button;
    std::vector<std::pair<int, int>> set;  // (control, value) before the write
    int mask;
    Bytes data;
};

TEST_F(ParameterPanels, EachWriteButtonSendsItsRecordToTheSelectedDetector) {
    // The frequency cases also set controls that the chosen mode must ignore: the loop rings 1 and
    // 2 in common mode, and the common ring's 9 in individual mode. The other cases turn values
    // back into bytes: level 2000 becomes 200, level 4 becomes 0, a delay of -100 becomes 0xFF,
    // and mode 2 with flags 2 and 4 becomes 0xA2.
    const WriteCase cases[] = {
        {"common range: the common ring four times",
         &PanHdlFreq,
         FREQ_WRITE,
         {{FREQ_MODE, CommonRanges}, {FREQ_COMMON, 5}, {FREQ_RANGE1, 1}, {FREQ_RANGE2, 2}},
         ParameterBlock::FrequencyRange.mask,
         {5, 5, 5, 5}},
        {"individual ranges",
         &PanHdlFreq,
         FREQ_WRITE,
         {{FREQ_MODE, IndividualRanges},
          {FREQ_COMMON, 9},
          {FREQ_RANGE1, 1},
          {FREQ_RANGE2, 2},
          {FREQ_RANGE3, 15},
          {FREQ_RANGE4, 0}},
         ParameterBlock::FrequencyRange.mask,
         {1, 2, 15, 0}},
        {"levels as codes, hysteresis low bytes",
         &PanHdlLevel,
         LEVEL_WRITE,
         {{LEVEL_LEVEL1, 4},
          {LEVEL_LEVEL2, 10},
          {LEVEL_LEVEL3, 2000},
          {LEVEL_LEVEL4, 2550},
          {LEVEL_HYST1, -1},
          {LEVEL_HYST2, 0},
          {LEVEL_HYST3, 5},
          {LEVEL_HYST4, 127}},
         ParameterBlock::Sensitivity.mask,
         {0, 1, 200, 255, 0xFF, 0, 5, 0x7F}},
        {"hold times",
         &PanHdlHold,
         HOLD_WRITE,
         {{HOLD_HOLD1, 10}, {HOLD_HOLD2, 0}, {HOLD_HOLD3, 127}, {HOLD_HOLD4, -1}},
         ParameterBlock::HoldTime.mask,
         {10, 0, 127, 0xFF}},
        {"output timing in hundreds",
         &PanHdlOutTim,
         OUTTIM_WRITE,
         {{OUTTIM_ONDELAY1, 1200},
          {OUTTIM_ONDELAY2, 0},
          {OUTTIM_ONDELAY3, 12700},
          {OUTTIM_ONDELAY4, -100},
          {OUTTIM_OFFDELAY1, 200},
          {OUTTIM_OFFDELAY2, 300},
          {OUTTIM_OFFDELAY3, 400},
          {OUTTIM_OFFDELAY4, 500},
          {OUTTIM_MINSIGNAL1, 600},
          {OUTTIM_MINSIGNAL2, 700},
          {OUTTIM_MINSIGNAL3, 800},
          {OUTTIM_MINSIGNAL4, -12800}},
         ParameterBlock::OutputTiming.mask,
         {12, 0, 127, 0xFF, 2, 3, 4, 5, 6, 7, 8, 0x80}},
        {"output modes",
         &PanHdlOutMode,
         OUTMODE_WRITE,
         {{OUTMODE_MODE1, 5},
          {OUTMODE_INVERT1, 1},
          {OUTMODE_FLAG12, 1},
          {OUTMODE_FLAG32, 1},
          {OUTMODE_MODE3, 7},
          {OUTMODE_INVERT3, 1},
          {OUTMODE_FLAG13, 1},
          {OUTMODE_FLAG23, 1},
          {OUTMODE_FLAG33, 1},
          {OUTMODE_FLAG43, 1},
          {OUTMODE_MODE4, 2},
          {OUTMODE_FLAG24, 1},
          {OUTMODE_FLAG44, 1}},
         ParameterBlock::OutputMode.mask,
         {0x0D, 0x50, 0xFF, 0xA2}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The frequency panel appears in two cases, so without the reset the values of the first
        // would still be there for the second.
        DefaultPanel(*c.panel);
        for (const auto& [control, value] : c.set)
            ASSERT_EQ(SetCtrlVal(*c.panel, control, value), 0) << control;
        // Emptying the list makes the last write and the frame count below belong to this case
        // alone.
        detector.frames.clear();
        UserCommit(*c.panel, c.button);
        RunUntilDone();
        // The complete frame is compared, so a wrong address, mask or framing byte fails as well
        // as wrong data.
        EXPECT_EQ(LastWrite(), WriteFrame(ParameterBlock::Write, c.mask, c.data));
        // No read-back follows a write.
        EXPECT_EQ(detector.frames.size(), 1u);
    }
}

TEST_F(ParameterPanels, AWriteWithoutASelectedDetectorSendsNothing) {
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    // The first element names std::pair, which fixes the element type and lets the plain braces
    // after it convert.
    for (auto [panel, button] : {std::pair{PanHdlFreq, FREQ_WRITE},
                                 {PanHdlLevel, LEVEL_WRITE},
                                 {PanHdlHold, HOLD_WRITE},
                                 {PanHdlOutTim, OUTTIM_WRITE},
                                 {PanHdlOutMode, OUTMODE_WRITE}})
        UserCommit(panel, button);
    // No time has run since the clicks, so a request that had been queued would still be here.
    EXPECT_TRUE(Queued().empty());
}

// Whatever a detector holds, showing it and writing it back sends the same bytes.
TEST_F(ParameterPanels, EveryByteShownIsWrittenBackAsItCame) {
    struct Table {
        const char* what;
        int* panel;
        std::span<const Field> fields;
        const Record& record;
    };
    // The frequency ranges are not in this table. Their way to the panel and back is tested
    // separately, through DisplayFrequencyRange and the write button.
    const Table tables[] = {
        {"level", &PanHdlLevel, LevelFields, ParameterBlock::Sensitivity},
        {"hold time", &PanHdlHold, HoldTimeFields, ParameterBlock::HoldTime},
        {"output timing", &PanHdlOutTim, OutputTimingFields, ParameterBlock::OutputTiming},
        {"output mode", &PanHdlOutMode, OutputModeFields, ParameterBlock::OutputMode},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.what);
        // As b runs through 256 values, each position of the record meets each byte value once.
        // The offset of 37 per position keeps the bytes of one record different from each other,
        // so swapped fields are noticed. With b = 250 the second byte is 287, cut to 31.
        for (int b = 0; b < 256; ++b) {
            Bytes record(static_cast<size_t>(t.record.size));
            for (size_t i = 0; i < record.size(); ++i)
                record[i] = static_cast<std::uint8_t>(b + 37 * static_cast<int>(i));
            ShowRecord(*t.panel, t.fields, t.record, record.data());
            // BuildRecord fills a buffer sized by writeSize, while the record was sized by size.
            // The comparison includes the length, so for these records the two sizes must be
            // equal.
            Bytes back(static_cast<size_t>(t.record.writeSize));
            // Fatal assertions stop at the first byte that fails, which avoids a long run of
            // messages with the same cause.
            ASSERT_EQ(BuildRecord(*t.panel, t.fields, back), 0);
            ASSERT_EQ(back, record) << "byte " << b;
        }
    }
}

// A numeric control clamps what it is given: each must take every value its field can show.
TEST_F(ParameterPanels, EveryControlTakesEveryValueItsFieldCanShow) {
    struct Table {
        int* panel;
        std::span<const Field> fields;
    };
    const Table tables[] = {
        {&PanHdlFreq, CurrentFrequencyFields}, {&PanHdlLevel, LevelFields},
        {&PanHdlHold, HoldTimeFields},         {&PanHdlOutTim, OutputTimingFields},
        {&PanHdlOutMode, OutputModeFields},
    };
    for (const Table& t : tables) {
        for (const Field& f : t.fields) {
            // Clamping works on a range, so a control that takes both ends also takes what lies
            // between. A signed field in hundreds, for example, needs -12800 to 12700.
            for (int v : {LowestShown(f.coding), HighestShown(f.coding)}) {
                ASSERT_EQ(SetCtrlVal(*t.panel, f.control, v), 0) << f.control << " " << v;
                EXPECT_EQ(Int(*t.panel, f.control), v) << f.control;
            }
        }
    }
    // The mode rings have an item for every mode code.
    for (int ring : OutputMode) {
        int items = 0;
        GetNumListItems(PanHdlOutMode, ring, items);
        // The mode takes three bits of its byte, which gives the codes 0 to 7.
        EXPECT_EQ(items, 8);
    }
}

// The record has no mode of its own: the panel derives it from whether the four bytes are equal.
// Individual ranges that happen to be all the same therefore come back as common mode.
TEST_F(ParameterPanels, FourEqualRangesShowCommonModeAndLeaveTheLoopRingsAlone) {
    const std::uint8_t individual[4] = {1, 2, 3, 4};
    DisplayFrequencyRange(individual);
    EXPECT_EQ(Int(PanHdlFreq, FREQ_MODE), IndividualRanges);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Int(PanHdlFreq, FrequenzBand[i]), i + 1);
        EXPECT_FALSE(Dimmed(PanHdlFreq, FrequenzBand[i]));
    }
    EXPECT_TRUE(Dimmed(PanHdlFreq, FREQ_COMMON));
    EXPECT_EQ(Int(PanHdlFreq, FREQ_COMMON), 0);  // not touched in individual mode

    const std::uint8_t common[4] = {7, 7, 7, 7};
    DisplayFrequencyRange(common);
    EXPECT_EQ(Int(PanHdlFreq, FREQ_MODE), CommonRanges);
    EXPECT_EQ(Int(PanHdlFreq, FREQ_COMMON), 7);
    EXPECT_FALSE(Dimmed(PanHdlFreq, FREQ_COMMON));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Int(PanHdlFreq, FrequenzBand[i]), i + 1);  // kept from before
        EXPECT_TRUE(Dimmed(PanHdlFreq, FrequenzBand[i]));
    }
}

TEST_F(ParameterPanels, TheModeSwitchDimsTheRingsItDoesNotUseAndSendsNothing) {
    UserSetValue(PanHdlFreq, FREQ_MODE, IndividualRanges);
    EXPECT_TRUE(Dimmed(PanHdlFreq, FREQ_COMMON));
    for (int ring : FrequenzBand) EXPECT_FALSE(Dimmed(PanHdlFreq, ring));
    UserSetValue(PanHdlFreq, FREQ_MODE, CommonRanges);
    EXPECT_FALSE(Dimmed(PanHdlFreq, FREQ_COMMON));
    for (int ring : FrequenzBand) EXPECT_TRUE(Dimmed(PanHdlFreq, ring));
    // Switching the mode changes only the panel. The detector hears of it when the write button is
    // used.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ParameterPanels, ARangeCodeTheRingsDoNotListIsShownAndWrittenBackAsItCame) {
    // The four bytes are not all equal, so the panel goes to individual mode and each ring carries
    // its own byte. As a signed byte 0xC8 is 200 - 256 = -56, and its low byte is 0xC8 again when
    // written.
    const std::uint8_t unknown[4] = {0x40, 0xC8, 3, 3};
    DisplayFrequencyRange(unknown);
    EXPECT_EQ(Int(PanHdlFreq, FrequenzBand[0]), 0x40);
    EXPECT_EQ(Int(PanHdlFreq, FrequenzBand[1]), -56);  // handed over as a signed byte
    std::string label;
    int index = -1;
    // The label is taken from the item the ring has selected. It gives the code as an unsigned
    // number, so the ring holding -56 reads 200.
    GetCtrlIndex(PanHdlFreq, FrequenzBand[0], index);
    GetLabelFromIndex(PanHdlFreq, FrequenzBand[0], index, label);
    EXPECT_EQ(label, "64");
    GetCtrlIndex(PanHdlFreq, FrequenzBand[1], index);
    GetLabelFromIndex(PanHdlFreq, FrequenzBand[1], index, label);
    EXPECT_EQ(label, "200");
    UserCommit(PanHdlFreq, FREQ_WRITE);
    RunUntilDone();
    EXPECT_EQ(LastWrite(), WriteFrame(ParameterBlock::Write, ParameterBlock::FrequencyRange.mask,
                                      {0x40, 0xC8, 3, 3}));
}

TEST_F(ParameterPanels, LevelEntriesGoToTheNearestLevelAsTheUserLeavesThem) {
    const std::pair<int, int> cases[] = {{0, 4}, {1, 4}, {14, 10}, {16, 20}, {2549, 2550}};
    for (const auto& [typed, level] : cases) {
        UserSetValue(PanHdlLevel, LEVEL_LEVEL2, typed);
        EXPECT_EQ(Int(PanHdlLevel, LEVEL_LEVEL2), level) << typed;
    }
    // The entry 1 becomes level 4 on the panel, and level 4 is then written as code 0.
    UserSetValue(PanHdlLevel, LEVEL_LEVEL2, 1);
    UserCommit(PanHdlLevel, LEVEL_WRITE);
    RunUntilDone();
    const Bytes write = LastWrite();
    // The size is made up of 4 bytes before the code, 3 for code, address and mask, 8 for the
    // record and 2 after it. The check comes before the indexing because LastWrite may return
    // nothing. Index 8 is the second record byte, which belongs to LEVEL_LEVEL2.
    ASSERT_EQ(write.size(), 17u);
    EXPECT_EQ(write[8], 0);  // the smallest level travels as code 0
}

TEST_F(ParameterPanels, TimingEntriesGoToTheNearestHundredAsTheUserChangesThem) {
    const std::pair<int, int> cases[] = {{149, 100}, {151, 200}, {0, 0}, {-149, -100}};
    for (const auto& [typed, rounded] : cases) {
        UserSetValue(PanHdlOutTim, OUTTIM_OFFDELAY3, typed);
        EXPECT_EQ(Int(PanHdlOutTim, OUTTIM_OFFDELAY3), rounded) << typed;
    }
    // Hold times are not rounded.
    UserSetValue(PanHdlHold, HOLD_HOLD1, 17);
    EXPECT_EQ(Int(PanHdlHold, HOLD_HOLD1), 17);
}

// A read-all reply updates the panels whether they are shown or not. Of the two timing records
// the panel shows the one its write button writes.
TEST_F(ParameterPanels, AReadAllReplyUpdatesEveryPanelWhileItIsHidden) {
    // The values are chosen so that mix-ups show. The ranges 2, 2, 3, 3 are not all equal and mean
    // individual mode, 0x0B is mode 3 inverted, and 0x90 sets flags 1 and 4. The two timing
    // records share no value, so an on delay of 100 can only come from the first and 400 would
    // betray the second.
    const Bytes mux = {0x04, 0xE4}, ranges = {2, 2, 3, 3}, level = {10, 11, 12, 13, 1, 2, 3, 4},
                hold = {9, 8, 7, 6}, modes = {0x01, 0x02, 0x0B, 0x90}, logic = {0x21, 0x21},
                timing1 = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
                timing2 = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};
    Bytes body = {0xFF};
    // The body starts with the mask for all records, and the records follow without separators.
    // Their order and lengths alone tell where each begins, so this list must keep the order of
    // the reply.
    for (const Bytes* r : {&mux, &ranges, &level, &hold, &modes, &logic, &timing1, &timing2})
        body.insert(body.end(), r->begin(), r->end());
    detector.records = {{ParameterBlock::Read, body}};
    ASSERT_EQ(ReqDataFromDet(SelectedDetector, ParameterBlock::Read, AllRecords), 0);
    RunUntilDone();
    // The panels are still hidden after the reply, so the values checked below arrived without any
    // of them being opened.
    for (int p : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode})
        EXPECT_FALSE(IsPanelVisible(p));
    EXPECT_EQ(Int(PanHdlFreq, FREQ_MODE), IndividualRanges);
    EXPECT_EQ(Int(PanHdlFreq, FREQ_RANGE3), 3);
    EXPECT_EQ(Int(PanHdlLevel, LEVEL_LEVEL4), 130);
    EXPECT_EQ(Int(PanHdlLevel, LEVEL_HYST4), 4);
    EXPECT_EQ(Int(PanHdlHold, HOLD_HOLD2), 8);
    EXPECT_EQ(Int(PanHdlOutMode, OUTMODE_MODE3), 3);
    EXPECT_EQ(Int(PanHdlOutMode, OUTMODE_INVERT3), 1);
    EXPECT_EQ(Int(PanHdlOutMode, OUTMODE_FLAG44), 1);
    EXPECT_EQ(Int(PanHdlOutTim, OUTTIM_ONDELAY1), 100);
    EXPECT_EQ(Int(PanHdlOutTim, OUTTIM_MINSIGNAL4), 300);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

// The default has to differ from what the record puts on the control, otherwise the case could not
// tell a reset from a leftover. The test asserts this before it opens the panel.
struct OpenCase {
    const char* what;
    int button;
    int* panel;
    void (*display)(const std::uint8_t*);
    Bytes record;  // of the detector chosen before
    int control;   // a control the record changes
    int defaultValue;
};

// Opening a panel for a detector that does not answer shows the panel's defaults, never what an
// earlier detector's answer left on it.
TEST_F(ParameterPanels, OpenedForASilentDetectorAPanelShowsItsDefaults) {
    // The frequency panel has two cases because it shows two records, the chosen ranges and the
    // current frequency, and both must be reset. The level's default is 4, the smallest level,
    // where the other controls go to 0.
    const OpenCase cases[] = {
        {"frequency",
         MAIN_OPENFREQ,
         &PanHdlFreq,
         DisplayFrequencyRange,
         {1, 2, 3, 4},
         FREQ_RANGE2,
         0},
        {"current frequency",
         MAIN_OPENFREQ,
         &PanHdlFreq,
         DisplayFrequency,
         {9, 9, 9, 9},
         FREQ_ACTUAL1,
         0},
        {"level",
         MAIN_OPENLEVEL,
         &PanHdlLevel,
         DisplaySensitivity,
         {50, 50, 50, 50, 9, 9, 9, 9},
         LEVEL_LEVEL1,
         4},
        {"hold time", MAIN_OPENHOLD, &PanHdlHold, DisplayHoldTime, {30, 30, 30, 30}, HOLD_HOLD4, 0},
        {"output timing",
         MAIN_OPENOUTTIM,
         &PanHdlOutTim,
         DisplayOutputTiming,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         OUTTIM_OFFDELAY2,
         0},
        {"output mode",
         MAIN_OPENOUTMODE,
         &PanHdlOutMode,
         DisplayOutputMode,
         {0xFF, 0xFF, 0xFF, 0xFF},
         OUTMODE_FLAG24,
         0},
    };
    detector.silent = true;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // This puts the earlier detector's values on the panel without using the link, which is
        // already silent.
        c.display(c.record.data());
        ASSERT_NE(Int(*c.panel, c.control), c.defaultValue);
        // The error count grows from case to case, so it is compared with its value just before
        // the opening.
        const int errors = Int(PanHdlMain, MAIN_ERRORCOUNT);
        UserCommit(PanHdlMain, c.button);
        // The panel is visible at once, before any time has run for an answer.
        EXPECT_TRUE(IsPanelVisible(*c.panel));
        RunUntilDone();
        EXPECT_GT(Int(PanHdlMain, MAIN_ERRORCOUNT), errors);
        EXPECT_EQ(Int(*c.panel, c.control), c.defaultValue);
        // Hiding the panel lets the next case open it afresh, which matters for the frequency
        // panel with its two cases in a row.
        HidePanel(*c.panel);
    }
    // The frequency panel opened in individual mode: its rings' dimming goes back with the
    // switch.
    EXPECT_EQ(Int(PanHdlFreq, FREQ_MODE), CommonRanges);
    EXPECT_FALSE(Dimmed(PanHdlFreq, FREQ_COMMON));
    for (int ring : FrequenzBand) EXPECT_TRUE(Dimmed(PanHdlFreq, ring));
}

// A panel left open while another detector is chosen would show the detector chosen before, and
// its write button would send those values to the new one.
TEST_F(ParameterPanels, ChoosingAnotherDetectorPutsAwayThePanelsOfTheOneBefore) {
    // SetUp has already listed an address. Both lists are emptied first so that 5 and 6 take
    // indexes 0 and 1, and selecting index 1 below really changes the detector.
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
    ListAddresses({kAddress, 6});
    for (int p : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode, PanHdlMux,
                  PanHdlDirection, PanHdlRS485Prot, PanHdlTimer})
        DisplayPanel(p);
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    for (int p : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode, PanHdlMux,
                  PanHdlDirection, PanHdlRS485Prot})
        EXPECT_FALSE(IsPanelVisible(p)) << p;
    // Read only: the timer panel stays and its next request goes to the new detector.
    EXPECT_TRUE(IsPanelVisible(PanHdlTimer));
    // Nothing is written or asked for the panels: only the requests of the detector change.
    const std::vector<std::pair<int, int>> change = {
        {LoopDataBlock::Read, LoopDataBlock::Version.mask},
        {ServiceBlock::Read, ServiceBlock::MiscBits.mask},
        {RS485Block::Read, AllRecords}};
    // The whole queue is compared, order included, so an additional request for one of the closed
    // panels would fail here.
    EXPECT_EQ(QueuedRequests(), change);
}

}  // namespace
}  // namespace apptest
