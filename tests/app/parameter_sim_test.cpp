// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim: on each of the frequency, level, hold time, output timing and
// output mode panels the technician reads the detector's values, changes some, writes them, and
// finds them again both in the detector's next answer and on the panel opened anew.
#include <chrono>
#include <cstdlib>

#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelOutputMode.h"
#include "sim_fixture.h"

namespace apptest {
namespace {

constexpr int kAddress = 17;

class ParametersOnTheSimulator : public SimTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        // Open the port, add the detector, close the interface panel; polling stays off.
        StartAndAdd(WholeAnswers("3,17"), {kAddress});
        if (IsSkipped() || HasFatalFailure()) return;
        UserCommit(PanHdlCom, INTERFACE_CLOSE);
        ASSERT_EQ(GetAddressFromActivePanel(), kAddress);
        ASSERT_TRUE(Settle());
    }

    // The bytes of the last long frame received with the given data code, as the log shows it.
    static Bytes LastReplyOf(int code) {
        const std::string log = MonitorLog();
        Bytes last;
        size_t pos = 0;
        while ((pos = log.find("R:", pos)) != std::string::npos) {
            const size_t end = log.find('\n', pos);
            const size_t bar = log.find("| 02 ", pos);
            if (bar != std::string::npos && bar < end) {
                Bytes b;
                for (size_t i = bar + 2; i + 1 < end; i += 3)
                    b.push_back(
                        static_cast<std::uint8_t>(std::stoi(log.substr(i, 2), nullptr, 16)));
                if (b.size() > 6 && b[4] == code) last = b;
            }
            pos = end;
        }
        return last;
    }
};

using Values = std::vector<std::pair<int, int>>;  // (control, value)

struct RoundTrip {
    const char* what;
    int opener;
    int* panel;
    Values before;  // what the simulated detector holds from the start
    Values typed;   // what the technician enters, in order
    int writeButton;
    const Record& record;
    Bytes written;  // the record the detector then returns
    Values after;   // what the panel shows when it is opened again
};

TEST_F(ParametersOnTheSimulator, WhatIsWrittenIsWhatTheDetectorReturnsAndThePanelShowsAgain) {
    const RoundTrip cases[] = {
        {"individual frequency ranges",
         MAIN_OPENFREQ,
         &PanHdlFreq,
         {{FREQ_MODE, CommonRanges}, {FREQ_COMMON, 2}},
         {{FREQ_MODE, IndividualRanges},
          {FREQ_RANGE1, 1},
          {FREQ_RANGE2, 3},
          {FREQ_RANGE3, 5},
          {FREQ_RANGE4, 7}},
         FREQ_WRITE,
         ParameterBlock::FrequencyRange,
         {1, 3, 5, 7},
         {{FREQ_MODE, IndividualRanges},
          {FREQ_RANGE1, 1},
          {FREQ_RANGE2, 3},
          {FREQ_RANGE3, 5},
          {FREQ_RANGE4, 7}}},
        {"one range for all loops",
         MAIN_OPENFREQ,
         &PanHdlFreq,
         {{FREQ_MODE, IndividualRanges}, {FREQ_RANGE4, 7}},
         {{FREQ_MODE, CommonRanges}, {FREQ_COMMON, 4}},
         FREQ_WRITE,
         ParameterBlock::FrequencyRange,
         {4, 4, 4, 4},
         {{FREQ_MODE, CommonRanges}, {FREQ_COMMON, 4}}},
        {"level and hysteresis",
         MAIN_OPENLEVEL,
         &PanHdlLevel,
         {{LEVEL_LEVEL1, 100}, {LEVEL_LEVEL3, 120}, {LEVEL_HYST1, 5}, {LEVEL_HYST4, 6}},
         {{LEVEL_LEVEL1, 1234}, {LEVEL_LEVEL2, 2}, {LEVEL_HYST3, -7}},
         LEVEL_WRITE,
         ParameterBlock::Sensitivity,
         {123, 0, 12, 12, 5, 5, 0xF9, 6},
         {{LEVEL_LEVEL1, 1230}, {LEVEL_LEVEL2, 4}, {LEVEL_LEVEL3, 120}, {LEVEL_HYST3, -7}}},
        {"hold times",
         MAIN_OPENHOLD,
         &PanHdlHold,
         {{HOLD_HOLD1, 10}, {HOLD_HOLD4, 10}},
         {{HOLD_HOLD2, 55}, {HOLD_HOLD4, -3}},
         HOLD_WRITE,
         ParameterBlock::HoldTime,
         {10, 55, 10, 0xFD},
         {{HOLD_HOLD1, 10}, {HOLD_HOLD2, 55}, {HOLD_HOLD4, -3}}},
        {"output timing",
         MAIN_OPENOUTTIM,
         &PanHdlOutTim,
         {{OUTTIM_ONDELAY1, 0}, {OUTTIM_OFFDELAY1, 200}, {OUTTIM_MINSIGNAL4, 100}},
         {{OUTTIM_ONDELAY1, 1549}, {OUTTIM_MINSIGNAL4, 12700}},
         OUTTIM_WRITE,
         ParameterBlock::OutputTiming,
         {15, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 127},
         {{OUTTIM_ONDELAY1, 1500}, {OUTTIM_OFFDELAY2, 200}, {OUTTIM_MINSIGNAL4, 12700}}},
        {"output modes",
         MAIN_OPENOUTMODE,
         &PanHdlOutMode,
         {{OUTMODE_MODE1, 1}, {OUTMODE_INVERT1, 0}, {OUTMODE_FLAG21, 0}},
         {{OUTMODE_MODE2, 6}, {OUTMODE_INVERT2, 1}, {OUTMODE_FLAG22, 1}, {OUTMODE_FLAG44, 1}},
         OUTMODE_WRITE,
         ParameterBlock::OutputMode,
         {0x01, 0x2E, 0x01, 0x81},
         {{OUTMODE_MODE2, 6},
          {OUTMODE_INVERT2, 1},
          {OUTMODE_FLAG22, 1},
          {OUTMODE_FLAG12, 0},
          {OUTMODE_MODE4, 1},
          {OUTMODE_FLAG44, 1}}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.what);
        UserCommit(PanHdlMain, c.opener);
        ASSERT_TRUE(Settle());
        for (const auto& [control, value] : c.before)
            EXPECT_EQ(Int(*c.panel, control), value) << "read from the detector: " << control;

        for (const auto& [control, value] : c.typed)
            ASSERT_EQ(UserSetValue(*c.panel, control, value), 0) << control;
        UserCommit(*c.panel, c.writeButton);
        ASSERT_TRUE(Settle());
        HidePanel(*c.panel);

        UserCommit(PanHdlMain, c.opener);
        ASSERT_TRUE(Settle());
        const Bytes reply = LastReplyOf(ParameterBlock::Read);
        ASSERT_GE(reply.size(), 7u + static_cast<size_t>(c.record.size)) << MonitorLog();
        EXPECT_EQ(reply[6], c.record.mask);
        EXPECT_EQ(Bytes(reply.begin() + 7, reply.begin() + 7 + c.record.size), c.written);
        for (const auto& [control, value] : c.after)
            EXPECT_EQ(Int(*c.panel, control), value) << "after reopening: " << control;
        HidePanel(*c.panel);
    }
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog();

    // A read-all brings both timing records; the panel keeps showing the one it writes.
    UserCommit(PanHdlMain, MAIN_READALL);
    ASSERT_TRUE(Settle());
    const Bytes all = LastReplyOf(ParameterBlock::Read);
    ASSERT_GE(all.size(), 7u);
    EXPECT_EQ(all[6], AllRecords);
    EXPECT_EQ(Int(PanHdlOutTim, OUTTIM_ONDELAY1), 1500);
    EXPECT_EQ(Int(PanHdlOutTim, OUTTIM_MINSIGNAL4), 12700);
    EXPECT_EQ(Int(PanHdlLevel, LEVEL_LEVEL1), 1230);

    // The current frequency shown is the detector's, from its answer to the opening.
    UserCommit(PanHdlMain, MAIN_OPENFREQ);
    ASSERT_TRUE(Settle());
    const Bytes live = LastReplyOf(LoopDataBlock::Read);
    ASSERT_GE(live.size(), 11u);
    EXPECT_EQ(live[6], LoopDataBlock::Frequency.mask);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Int(PanHdlFreq, akt_Frequ[i]), live[7 + i]) << i;
}

// The same beside the poll cycle's own traffic: the panel's request and write queue up between
// the polls and are answered in turn.
TEST_F(ParametersOnTheSimulator, AWriteBetweenPollsIsReadBackOnReopening) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    for (int box : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                    MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, box, 1);
    UserCommit(PanHdlMain, MAIN_OPENLEVEL);
    ASSERT_TRUE(RunInRealTimeUntil([] { return Int(PanHdlLevel, LEVEL_LEVEL1) == 100; }, 10000));
    ASSERT_EQ(UserSetValue(PanHdlLevel, LEVEL_LEVEL1, 1500), 0);
    UserCommit(PanHdlLevel, LEVEL_WRITE);
    HidePanel(PanHdlLevel);
    UserCommit(PanHdlMain, MAIN_OPENLEVEL);
    EXPECT_EQ(Int(PanHdlLevel, LEVEL_LEVEL1), SmallestLevel);  // the defaults until it answers
    ASSERT_TRUE(RunInRealTimeUntil([] { return Int(PanHdlLevel, LEVEL_LEVEL1) == 1500; }, 10000))
        << MonitorLog();
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog();
    EXPECT_NE(MonitorLog().find("| 02 03 03 02 71 11 "), std::string::npos)
        << "the counters were polled meanwhile";
}

}  // namespace
}  // namespace apptest
