// SPDX-License-Identifier: GPL-3.0-or-later
// The program against zanr2q-sim on a pseudo-terminal, for the end-to-end tests of the app: the
// simulator started and stopped by the test, COM7 mapped to it, the port opened on the interface
// panel at 115200 bit/s, and the program's timers run in step with real time.
#pragma once

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "companel_ids.h"
#include "real_time.h"
#include "settings.h"
#include "sim_process.h"

namespace apptest {

inline constexpr int kSimPort = 7;

// The simulator writes each answer whole (--baud 0): paced byte by byte, a simulator that the
// machine's load holds up can pause inside a frame for longer than the end of a burst, which no
// detector does. It answers after 1 ms; the port runs at 115200 bit/s, so the answer windows
// stay short.
inline std::vector<std::string> WholeAnswers(const std::string& addresses) {
    return {"--addresses", addresses, "--baud", "0", "--reply-delay", "1"};
}

class SimTest : public AppTest {
  protected:
    void TearDown() override {
        AppTest::TearDown();
        COM_Port = kPort;
    }

    // Starts the simulator with `args` on a pseudo-terminal and maps COM7 to it; the address
    // list starts empty. Skips the test when ZAN_SIM names no simulator (the caller returns when
    // IsSkipped() or HasFatalFailure()).
    void StartSim(const std::vector<std::string>& args) {
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) GTEST_SKIP() << "ZAN_SIM names no simulator";
        std::vector<std::string> all = {"--pty"};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_TRUE(sim.start(binary, all));
        const std::string path = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(SetSetting("ports", "COM7", path), 0);
        AddressArray.fill(0);
        AddressCount = 0;
    }

    // Opens COM7 on the interface panel, as the user does; the line stays at the port's own
    // 9600 bit/s.
    static void OpenSimPortAtItsOwnSpeed() {
        DisplayPanelInterface();
        UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, kSimPort - 1);
        UserCommit(PanHdlCom, INTERFACE_OPENPORT);
        ASSERT_EQ(COM_Port, kSimPort)
            << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
    }

    // Opens COM7 as above and sets its line to 115200 bit/s on its monitor.
    static void OpenSimPort() {
        OpenSimPortAtItsOwnSpeed();
        if (HasFatalFailure()) return;
        UserSetValue(IdCompanel[kSimPort - 1], COMPANEL_BAUDRATE, 115200);
    }

    // Starts the simulator with `args`, opens its port and adds `addresses` on the interface
    // panel, which stays open (the caller returns when IsSkipped() or HasFatalFailure()).
    void StartAndAdd(const std::vector<std::string>& args, std::initializer_list<int> addresses) {
        StartSim(args);
        if (IsSkipped() || HasFatalFailure()) return;
        OpenSimPort();
        if (HasFatalFailure()) return;
        for (int address : addresses) AddAddress(address);
    }

    // Adds an address on the interface panel by hand.
    static void AddAddress(int address) {
        SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
        UserCommit(PanHdlCom, INTERFACE_ADDADDR);
    }

    // The program's own timers (cycle and poll) run on the virtual clock, which follows real
    // time while the event loop brings the line's input.
    template <typename Done>
    static bool PumpUntil(Done done, int deadlineMs = 10000) {
        return RunInRealTimeUntil(done, deadlineMs);
    }

    // Every queued exchange on the simulator's port done.
    static bool Settle() {
        return RunInRealTimeUntil([] { return NoComJobs(kSimPort) == 0; }, 10000);
    }

    // The port's protocol log, for a failure message and for the frames on the wire.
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

    simtest::SimProcess sim;
};

}  // namespace apptest
