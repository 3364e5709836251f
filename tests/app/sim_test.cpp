// End to end against zanr2q-sim on a pseudo-terminal: the technician's first minute. Open the
// port on the interface panel, add the detectors, close the panel, and the main panel fills with
// live data at once and stays current.
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>

#include "app_fixture.h"
#include "companel_ids.h"
#include "settings.h"
#include "sim_process.h"

namespace apptest {
namespace {

constexpr int kSimPort = 7;

class OnTheSimulator : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) GTEST_SKIP() << "ZAN_SIM names no simulator";
        ASSERT_TRUE(sim.start(binary, {"--pty", "--addresses", "3,17,200", "--baud", "115200"}));
        const std::string path = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(SetSetting("ports", "COM7", path), 0);
    }

    void TearDown() override {
        AppTest::TearDown();
        COM_Port = kPort;
    }

    // Runs the event loop, with the virtual clock following real time, until `done` or the
    // deadline; the clock drives the program's own timers (cycle and poll). Serial input only
    // arrives through the event loop, so the clock moves at most 2 ms per round of it: a stall
    // of the loop (the first paint of the panels) is not made up in one burst of clock time,
    // which would expire answer timers on answers that are already on the line.
    template <typename Done>
    static bool PumpUntil(Done done, int deadlineMs = 10000) {
        using std::chrono::steady_clock;
        const auto start = steady_clock::now();
        auto last = start;
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            const auto now = steady_clock::now();
            if (now - start > std::chrono::milliseconds(deadlineMs)) return false;
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
            if (ms < 1) continue;
            last = now;
            AdvanceClockMs(ms < 2 ? ms : 2);
        }
        return true;
    }

    // The port's protocol log, for a failure message.
    static std::string MonitorLog() {
        const int monitor = IdCompanel[kSimPort - 1];
        int total = 0;
        GetCtrlAttribute(monitor, COMPANEL_LOG, AttrTotalLines, total);
        std::string all;
        for (int i = 0; i < total; ++i) {
            std::string line;
            GetTextBoxLine(monitor, COMPANEL_LOG, i, line);
            all += line + "\n";
        }
        return all;
    }

    static void AddAddress(int address) {
        SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
        UserCommit(PanHdlCom, INTERFACE_ADDADDR);
    }

    simtest::SimProcess sim;
};

TEST_F(OnTheSimulator, OpenAddCloseAndTheMainPanelShowsLiveData) {
    DisplayPanelInterface();
    UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, kSimPort - 1);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    ASSERT_EQ(COM_Port, kSimPort) << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
    UserSetValue(IdCompanel[kSimPort - 1], COMPANEL_BAUDRATE, 115200);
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
    int last = Int(PanHdlMain, MAIN_ACTIVITY);
    int changes = 0;
    ASSERT_TRUE(PumpUntil([&] {
        const int now = Int(PanHdlMain, MAIN_ACTIVITY);
        if (now != last) ++changes;
        last = now;
        return changes >= 8;
    })) << "polling does not keep the exchanges going";
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog();
    EXPECT_FALSE(Visible(PanHdlMain, MAIN_COMERROR));

    // Choosing the other detector: its version arrives, nothing fails.
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); }));
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

}  // namespace
}  // namespace apptest
