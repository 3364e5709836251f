// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the address search on the interface panel against zanr2q-sim on a pseudo-terminal,
// in each of the three forms in which a detector may answer the hello frame.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "awaited_answer.h"
#include "companel_ids.h"
#include "interface_fixture.h"
#include "real_time.h"
#include "settings.h"
#include "sim_process.h"

namespace paneltest {
namespace {

constexpr int kSimPort = 7;

// Runs the program in step with real time until done, except while a detector on the simulated
// line owes an answer: then the program's clock waits for it, and the receive cycle runs at each
// round of the event loop. How late an answer may come is for the tests on the virtual clock to
// show; here the answers cross a real line, and a simulator or program that a loaded machine
// schedules late must not make them late.
bool RunAwaitingAnswers(const std::function<bool()>& done, const std::set<int>& onTheLine,
                        int deadlineMs = 10000) {
    testsupport::AwaitedAnswers answers(kSimPort, onTheLine);
    return RunInRealTimeUntil(
        done, deadlineMs, ComPoll,
        [&] {
            if (answers.Owed()) ComPoll();
        },
        [&] { return answers.Owed(); });
}

// The simulator on a pseudo-terminal that COM7 is mapped to, the receive cycle ticking.
class SearchSimTest : public InterfaceTest {
  protected:
    // Starts the simulator on a pseudo-terminal with `args` and maps COM7 to it.
    void StartSim(const std::vector<std::string>& args) {
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) binary = ZAN_SIM_BINARY;
        std::vector<std::string> all = {"--pty"};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_TRUE(sim.start(binary, all));
        const std::string path = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(SetSetting("ports", "COM7", path), 0);
        tick.setInterval(1);
        tick.start();
    }

    // Opens COM7 on the interface panel, as the user does.
    static void OpenSimPort() {
        SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kSimPort);
        UserCommit(PanHdlCom, INTERFACE_OPENPORT);
        ASSERT_EQ(COM_Port, kSimPort)
            << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
    }

    simtest::SimProcess sim;
    QTimer tick;
};

class SearchOnTheSimulator : public SearchSimTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        if (HasFatalFailure()) return;
        // The port's own line speed, 9600 bit/s, whose answer window (about 0.23 s) leaves room
        // for a loaded machine: the simulator answers in real time.
        StartSim({"--addresses", "2,3,5", "--baud", "9600", "--hello-reply", GetParam()});
    }

    static bool PumpUntil(const std::function<bool()>& done, int deadlineMs = 10000) {
        return RunInRealTimeUntil(done, deadlineMs, ComPoll);
    }
};

TEST_P(SearchOnTheSimulator, FindsTheDetectorsAndReadsTheFirstOnesAddressBack) {
    OpenSimPort();
    if (HasFatalFailure()) return;

    const std::set<int> onTheLine = {2, 3, 5};
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_EQ(Int(INTERFACE_SEARCH), 1);
    // 1 and 4 go unanswered; 6 is under way when the search is stopped.
    ASSERT_TRUE(RunAwaitingAnswers([] { return Int(INTERFACE_SEARCHADDR) == 6; }, onTheLine));
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "2,3,5,");
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(ErrorCount(), 0);

    // The RS-485 block of detector 2 comes back with its own bus address in it.
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, 0);
    ASSERT_TRUE(RunAwaitingAnswers([] { return Int(INTERFACE_RS485ADDR) == 2; }, onTheLine));
    ASSERT_TRUE(RunAwaitingAnswers([] { return NoComJobs(kSimPort) == 0; }, onTheLine));
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), (std::vector<int>{2, 3, 5}));
}

INSTANTIATE_TEST_SUITE_P(HelloForms, SearchOnTheSimulator, testing::Values("ack", "short", "long"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param);
                         });

// Detectors that take 9 ms to answer, on a real line at the slowest and the fastest common speed,
// in every hello form, also the longest: every one is found. That such an answer comes within the
// hello's window is shown on the virtual clock, with the whole reply time and adapter latency.
struct SlowDetectorCase {
    const char* name;
    int baud;
    const char* form;
};

class SearchForSlowDetectors : public SearchSimTest,
                               public testing::WithParamInterface<SlowDetectorCase> {
  protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        if (HasFatalFailure()) return;
        const SlowDetectorCase& c = GetParam();
        StartSim({"--addresses", "1,2,4,5", "--baud", std::to_string(c.baud), "--hello-reply",
                  c.form, "--reply-delay", "9"});
    }
};

TEST_P(SearchForSlowDetectors, FindsEveryDetectorThatAnswersWithinItsReplyTime) {
    OpenSimPort();
    if (HasFatalFailure()) return;
    ASSERT_EQ(UserSetValue(IdCompanel[kSimPort - 1], COMPANEL_BAUDRATE, GetParam().baud), 0);

    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_TRUE(RunAwaitingAnswers([] { return Int(INTERFACE_SEARCHADDR) == 7; }, {1, 2, 4, 5}));
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "1,2,4,5,");
    EXPECT_EQ(ErrorCount(), 0);
}

const SlowDetectorCase kSlowDetectors[] = {
    {"Short9600", 9600, "short"},     {"Long9600", 9600, "long"},     {"Ack9600", 9600, "ack"},
    {"Short115200", 115200, "short"}, {"Long115200", 115200, "long"},
};

INSTANTIATE_TEST_SUITE_P(ReplyTimes, SearchForSlowDetectors, testing::ValuesIn(kSlowDetectors),
                         [](const testing::TestParamInfo<SlowDetectorCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace paneltest
