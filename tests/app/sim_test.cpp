// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim on a pseudo-terminal: the technician's first minute. Open the
// port on the interface panel, add the detectors, close the panel, and the main panel fills with
// live data at once and stays current.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "sim_fixture.h"

namespace apptest {
namespace {

class OnTheSimulator : public SimTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        // Each test builds its own list of detectors.
        StartSim(WholeAnswers("3,17,200"));
    }
};

TEST_F(OnTheSimulator, OpenAddCloseAndTheMainPanelShowsLiveData) {
    OpenSimPort();
    if (HasFatalFailure()) return;
    AddAddress(3);
    AddAddress(17);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_FALSE(IsPanelVisible(PanHdlCom));
    ASSERT_EQ(GetAddressFromActivePanel(), 3);

    // The refresh of closing the panel brings the version; polling goes on behind it.
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); }))
        << "no version from the detector";
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION).rfind(" ZAN R2Q-", 0), 0u)
        << Text(PanHdlMain, MAIN_VERSION);
    ASSERT_TRUE(PumpUntil(ActivityChanged(8))) << "polling does not keep the exchanges going";
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog();
    EXPECT_FALSE(Visible(PanHdlMain, MAIN_COMERROR));

    // Choosing the other detector: its version arrives, nothing fails.
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); }));
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

// The transmit lines of the port's log, oldest first, as the bytes they carry ("02 03 ...").
std::vector<std::string> SentFrames(const std::string& log) {
    std::vector<std::string> frames;
    size_t pos = 0;
    while ((pos = log.find("T:", pos)) != std::string::npos) {
        const size_t bar = log.find("| ", pos);
        const size_t end = log.find('\n', bar);
        frames.push_back(log.substr(bar + 2, end - bar - 2));
        pos = end;
    }
    return frames;
}

// The bytes of the last receive line of the log that carries a long frame of the given code.
std::vector<int> LastReplyOf(const std::string& log, int code) {
    char head[16];
    std::snprintf(head, sizeof head, "| 02 ");
    std::vector<int> bytes;
    size_t pos = 0;
    while ((pos = log.find("R:", pos)) != std::string::npos) {
        const size_t bar = log.find(head, pos);
        const size_t end = log.find('\n', pos);
        if (bar != std::string::npos && bar < end) {
            std::vector<int> b;
            for (size_t i = bar + 2; i + 1 < end; i += 3)
                b.push_back(std::stoi(log.substr(i, 2), nullptr, 16));
            if (b.size() > 6 && b[4] == code) bytes = b;
        }
        pos = end;
    }
    return bytes;
}

TEST_F(OnTheSimulator, SearchFindsExactlyTheBusThenAsksTheFirstDetectorForItsRS485Block) {
    OpenSimPort();
    if (HasFatalFailure()) return;
    SetActivePanel(PanHdlCom);
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    // 254 addresses at 115200 bit/s: about 22 s, most of it answer timeouts of absent ones.
    ASSERT_TRUE(PumpUntil([] { return Int(PanHdlCom, INTERFACE_SEARCH) == 0; }, 60000))
        << "the search did not end";
    EXPECT_EQ(Text(PanHdlCom, INTERFACE_FOUNDADDR), "3,17,200,");
    std::vector<int> listed;
    int n = 0;
    GetNumListItems(PanHdlMain, MAIN_ADDRESSLIST, n);
    for (int i = 0; i < n; ++i) {
        int v = 0;
        GetValueFromIndex(PanHdlMain, MAIN_ADDRESSLIST, i, v);
        listed.push_back(v);
    }
    EXPECT_EQ(listed, (std::vector<int>{3, 17, 200}));
    ASSERT_TRUE(PumpUntil([] { return NoComJobs(kSimPort) == 0; }));
    const std::vector<std::string> sent = SentFrames(MonitorLog());
    ASSERT_FALSE(sent.empty());
    // Every address 1 to 254 was greeted, and the last frame asks detector 3 for its whole
    // RS-485 block.
    EXPECT_EQ(sent.back(), "02 03 03 02 12 03 FF 14 04 ");
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_RS485ADDR), 3);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

TEST_F(OnTheSimulator, PollingShowsTheSimulatorsValuesOnTheMainPanel) {
    // The port stays at its own 9600 bit/s: a wide answer window for a loaded machine.
    OpenSimPortAtItsOwnSpeed();
    if (HasFatalFailure()) return;
    AddAddress(200);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    for (int box : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                    MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, box, 1);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    // Let a few poll rounds go by, then stop polling and let the last exchange finish, so the
    // panel shows exactly the last reply in the log.
    const std::int64_t until = ClockNowUs() + 1000000;
    ASSERT_TRUE(PumpUntil([&] { return ClockNowUs() >= until; }));
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    ASSERT_TRUE(PumpUntil([] { return NoComJobs(kSimPort) == 0; }));
    const std::string log = MonitorLog();
    const std::vector<int> live = LastReplyOf(log, LoopDataBlock::Read);
    ASSERT_GT(live.size(), 7u) << log;
    EXPECT_EQ(live[5], 200);  // the selected detector answered
    // The records follow the mask in ascending bit order: actual amplitude (bit 1), loop status
    // (bit 2), busy time (bit 3), maximum amplitude (bit 4), outputs (bit 6).
    const int mask = live[6];
    size_t at = 7;
    auto wordOf = [&](const std::vector<int>& b, size_t i) {
        return b[at + 2 * i] << 8 | b[at + 2 * i + 1];
    };
    auto word = [&](size_t i) { return wordOf(live, i); };
    if (mask & LoopDataBlock::Frequency.mask) at += 4;
    if (mask & LoopDataBlock::ActAmplitude.mask) {
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Int(PanHdlMain, Amplituden[i]), static_cast<std::int16_t>(word(i))) << i;
        at += 8;
    }
    if (mask & LoopDataBlock::LoopStatus.mask) at += 4;
    if (mask & LoopDataBlock::BusyTime.mask) {
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Int(PanHdlMain, Busytime[i]), word(i)) << i;
        at += 8;
    }
    if (mask & LoopDataBlock::MaxAmplitude.mask) {
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Int(PanHdlMain, Amplituden[4 + i]), static_cast<std::int16_t>(word(i))) << i;
        at += 8;
    }
    constexpr int polled = LoopDataBlock::ActAmplitude.mask | LoopDataBlock::BusyTime.mask |
                           LoopDataBlock::MaxAmplitude.mask;
    EXPECT_EQ(mask & polled, polled) << "the poll asks for amplitudes and busy times";
    const std::vector<int> counters = LastReplyOf(log, CounterBlock::Read);
    ASSERT_GT(counters.size(), 15u);
    at = 7;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Int(PanHdlMain, CounterPresenceSignals[i]), wordOf(counters, i)) << i;
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

TEST_F(OnTheSimulator, ChoosingAnotherDetectorSendsEveryLaterFrameToIt) {
    // The port stays at its own 9600 bit/s: a wide answer window for a loaded machine.
    OpenSimPortAtItsOwnSpeed();
    if (HasFatalFailure()) return;
    AddAddress(3);
    AddAddress(17);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);  // queues the refresh of detector 3: five requests
    ASSERT_GE(NoComJobs(kSimPort), 3);
    const size_t before = SentFrames(MonitorLog()).size();
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    ASSERT_EQ(GetAddressFromActivePanel(), 17);
    const std::int64_t until = ClockNowUs() + 800000;
    ASSERT_TRUE(PumpUntil([&] { return ClockNowUs() >= until; }));
    const std::vector<std::string> sent = SentFrames(MonitorLog());
    ASSERT_GT(sent.size(), before + 2);
    // The frame under way when the choice changed may still go to 3; every one after goes to 17
    // (a request's address is its sixth byte).
    for (size_t i = before + 1; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].substr(15, 2), "11") << sent[i];
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

TEST_F(OnTheSimulator, ADetectorThatStopsAnsweringShowsTheErrorSignAndCounts) {
    // A second line whose only detector has gone silent.
    simtest::SimProcess silent;
    ASSERT_TRUE(
        silent.start(std::getenv("ZAN_SIM"), {"--pty", "--addresses", "5", "--fault", "drop=1"}));
    const std::string path = silent.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(SetSetting("ports", "COM8", path), 0);
    DisplayPanelInterface();
    UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, 8 - 1);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    ASSERT_EQ(COM_Port, 8);
    UserSetValue(IdCompanel[8 - 1], COMPANEL_BAUDRATE, 115200);
    AddAddress(5);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_TRUE(PumpUntil([] { return Int(PanHdlMain, MAIN_ERRORCOUNT) >= 3; }));
    EXPECT_TRUE(Visible(PanHdlMain, MAIN_COMERROR));
    // No answer is ever shown as one: the version line stays empty.
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    CloseComPort(8);
    COM_Port = kPort;
}

TEST_F(OnTheSimulator, QuitAnsweredYesClosesEveryPort) {
    DisplayPanelInterface();
    UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, kSimPort - 1);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    ASSERT_GT(IdCompanel[kSimPort - 1], 0);
    ASSERT_GT(OpenComPort(kPort), 0);  // and a second port, the fixture's in-memory one
    AddAddress(3);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    answer = 1;
    // Quit from inside the running event loop, as the user does.
    QTimer::singleShot(0, [] { UserCommit(PanHdlMain, MAIN_QUIT); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop did not end on Yes";
    for (int port = 1; port <= MaxComPorts; ++port) EXPECT_EQ(IdCompanel[port - 1], 0) << port;
    ASSERT_FALSE(PopupsAsked().empty());
    EXPECT_EQ(PopupsAsked().back().message, "program end - are you sure?");
}

}  // namespace
}  // namespace apptest
