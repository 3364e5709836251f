// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim on a pseudo-terminal: the address search when the event loop
// stalls while a slow detector answers, and when the simulator goes away (its end of the line
// closes) in the middle of the search.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "companel_ids.h"
#include "interface_fixture.h"
#include "real_time.h"
#include "settings.h"
#include "sim_process.h"

namespace paneltest {
namespace {

constexpr int kSimPort = 7;

class SearchFaultsOnTheSimulator : public InterfaceTest {
  protected:
    void Start(const std::vector<std::string>& args) {
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) binary = ZAN_SIM_BINARY;
        ASSERT_TRUE(sim.start(binary, args));
        const std::string path = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(SetSetting("ports", "COM7", path), 0);
        tick.setInterval(1);
        tick.start();
        SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kSimPort);
        UserCommit(PanHdlCom, INTERFACE_OPENPORT);
        ASSERT_EQ(COM_Port, kSimPort)
            << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
    }

    static bool PumpUntil(const std::function<bool()>& done, int deadlineMs = 15000) {
        return RunInRealTimeUntil(done, deadlineMs, ComPoll);
    }

    static int IntervalMs(int control) {
        double s = 0;
        GetCtrlAttribute(IdCompanel[kSimPort - 1], control, AttrInterval, s);
        return static_cast<int>(s * 1000.0 + 0.5);
    }

    simtest::SimProcess sim;
    QTimer tick;
};

TEST_F(SearchFaultsOnTheSimulator, AStallDuringAHelloListsNoDetectorThatIsNotThere) {
    // Detectors at 3 and 4, none at 5; each acknowledges a hello a little later than the send
    // gap.
    ASSERT_NO_FATAL_FAILURE(Start({"--pty", "--addresses", "3,4", "--baud", "9600", "--reply-delay",
                                   "8", "--hello-reply", "ack"}));
    ASSERT_GT(8, IntervalMs(COMPANEL_SENDTIMER));
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    // The hello for 3 is queued and written when the field shows 3; a few milliseconds of the
    // event loop put it on the line, well before the detector's answer can be back.
    ASSERT_TRUE(PumpUntil([] { return Int(INTERFACE_SEARCHADDR) == 3; }));
    PumpUntil([] { return false; }, 3);
    // The event loop stalls (this thread is held up, as by a slow repaint) while the detector
    // answers; when it runs again, the answer timer has run out with the answer on the line.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    AdvanceClockMs(IntervalMs(COMPANEL_ANSWERTIMER) + 1);
    ASSERT_TRUE(PumpUntil([] { return Int(INTERFACE_SEARCHADDR) >= 8; }));
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "3,4,");
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), (std::vector<int>{3, 4}));
}

TEST_F(SearchFaultsOnTheSimulator, TheLineClosingDuringASearchEndsItWithOneMessage) {
    ASSERT_NO_FATAL_FAILURE(Start({"--pty", "--addresses", "2", "--baud", "9600"}));
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_TRUE(PumpUntil([] { return Int(INTERFACE_SEARCHADDR) == 4; }));
    const int monitor = IdCompanel[kSimPort - 1];
    // The simulator goes away: its end of the pseudo-terminal closes.
    EXPECT_EQ(sim.stop(SIGTERM, simtest::Clock::now() + std::chrono::seconds(5)), 0);
    ASSERT_TRUE(PumpUntil([] { return Int(INTERFACE_SEARCH) == 0; }));
    PumpUntil([] { return false; }, 300);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "2,");
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    EXPECT_FALSE(Dimmed(INTERFACE_COMPORT));
    EXPECT_EQ(IdCompanel[kSimPort - 1], 0);
    // The monitor of the failed port is still there to read.
    int lines = 0;
    EXPECT_EQ(GetCtrlAttribute(monitor, COMPANEL_LOG, AttrTotalLines, lines), 0);
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace paneltest
