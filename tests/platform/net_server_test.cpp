// SPDX-License-Identifier: GPL-3.0-or-later
// End to end through a network serial server: the whole program against zanr2q-sim on a
// pseudo-terminal behind ser2net, the port mapped to its raw accepter or to its telnet accepter
// with COM port control. The technician's work is the same as on a cable: open the port, search
// the bus, poll; a baud rate chosen on the monitor reaches the simulator's line; a server that
// goes away is one message, and the port opens again once it is back.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <string>

#include "app_fixture.h"
#include "companel_ids.h"
#include "fake_comport_server.h"
#include "real_time.h"
#include "ser2net_process.h"
#include "serial.h"
#include "settings.h"
#include "sim_process.h"

namespace apptest {
namespace {

constexpr int kNetPort = 7;

enum class Access { Raw, Telnet };

std::string Name(const testing::TestParamInfo<Access>& info) {
    return info.param == Access::Raw ? "RawTcp" : "Rfc2217";
}

class NetServerTest : public AppTest {
  protected:
    void TearDown() override {
        AppTest::TearDown();
        COM_Port = kPort;
    }

    template <typename Done>
    static bool PumpUntil(Done done, int deadlineMs = 10000) {
        return RunInRealTimeUntil(done, deadlineMs);
    }

    static void Map(const std::string& value) {
        ASSERT_EQ(SetSetting("ports", "COM" + std::to_string(kNetPort), value), 0);
    }

    // Opens the port on the interface panel, as the technician does.
    static void OpenOnInterfacePanel() {
        DisplayPanelInterface();
        UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, kNetPort - 1);
        UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    }

    static int Monitor() { return IdCompanel[kNetPort - 1]; }

    static double AnswerInterval() {
        double s = 0;
        GetCtrlAttribute(Monitor(), COMPANEL_ANSWERTIMER, AttrInterval, s);
        return s;
    }

    static std::string LastPopup() {
        return PopupsAsked().empty() ? std::string() : PopupsAsked().back().message;
    }

    static void AddAddress(int address) {
        SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
        UserCommit(PanHdlCom, INTERFACE_ADDADDR);
    }
};

class OnSer2net : public NetServerTest, public testing::WithParamInterface<Access> {
  protected:
    void SetUp() override {
        NetServerTest::SetUp();
        if (HasFatalFailure()) return;
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) GTEST_SKIP() << "ZAN_SIM names no simulator";
        ASSERT_TRUE(sim.start(binary, {"--pty", "--addresses", "3,17,200", "--baud", "115200",
                                       "--reply-delay", "1"}));
        simLine = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(simLine.empty());
        // Held open from before the server opens it, to look at its line settings.
        lineFd = open(simLine.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(lineFd, 0);
        ASSERT_TRUE(server.start(simLine, simLine)) << server.error();
        Map(GetParam() == Access::Raw ? server.rawAddress() : server.telnetAddress());
        AddressArray.fill(0);
        AddressCount = 0;
    }

    void TearDown() override {
        NetServerTest::TearDown();
        server.stop();
        if (lineFd >= 0) close(lineFd);
    }

    speed_t SimLineSpeed() const {
        termios t{};
        tcgetattr(lineFd, &t);
        return cfgetospeed(&t);
    }

    simtest::SimProcess sim;
    std::string simLine;
    int lineFd = -1;
    nettest::Ser2net server;
};

TEST_P(OnSer2net, OpenSearchAndPollAsOnACable) {
    OpenOnInterfacePanel();
    ASSERT_EQ(COM_Port, kNetPort) << LastPopup();
    UserSetValue(Monitor(), COMPANEL_BAUDRATE, 115200);
    EXPECT_TRUE(PopupsAsked().empty()) << LastPopup();
    // The answer timer waits for the network as well.
    EXPECT_GE(ComAnswerAllowanceMs(kNetPort), 20);
    EXPECT_NEAR(AnswerInterval(),
                ComTimerIntervalsFor(115200, 0).answer + ComAnswerAllowanceMs(kNetPort) / 1000.0,
                1e-9);

    // 254 addresses twice each, most of them answer timeouts: about 35 s on a quiet machine,
    // longer on a loaded one, where stalls of the event loop slow the clock down.
    SetActivePanel(PanHdlCom);
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_TRUE(PumpUntil([] { return Int(PanHdlCom, INTERFACE_SEARCH) == 0; }, 240000))
        << "the search did not end";
    EXPECT_EQ(Text(PanHdlCom, INTERFACE_FOUNDADDR), "3,17,200,");
    ASSERT_TRUE(PumpUntil([] { return NoComJobs(kNetPort) == 0; }));

    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); }))
        << "no version from the detector";
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION).rfind(" ZAN R2Q-", 0), 0u);
    ASSERT_TRUE(PumpUntil(ActivityChanged(8))) << "polling does not keep the exchanges going";
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
    EXPECT_TRUE(PopupsAsked().empty()) << LastPopup();
}

TEST_P(OnSer2net, ServerStoppedMidPollIsOneMessageAndThePortOpensAgain) {
    OpenOnInterfacePanel();
    ASSERT_EQ(COM_Port, kNetPort) << LastPopup();
    AddAddress(3);
    for (int box : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS})
        SetCtrlVal(PanHdlMain, box, 1);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_TRUE(PumpUntil([changed = ActivityChanged(4)]() mutable {
        return changed() && NoComJobs(kNetPort) > 0;
    })) << "no polling with jobs queued";
    ASSERT_TRUE(PopupsAsked().empty()) << LastPopup();

    server.stop();
    ASSERT_TRUE(PumpUntil([] { return IdCompanel[kNetPort - 1] == 0; }))
        << "the port is not closed after the server went away";
    // Polling goes on for a while on a port that is gone: still the one message.
    const std::int64_t until = ClockNowUs() + 500000;
    ASSERT_TRUE(PumpUntil([&] { return ClockNowUs() >= until; }));
    ASSERT_EQ(PopupsAsked().size(), 1u) << LastPopup();
    EXPECT_EQ(PopupsAsked()[0].title, "COM7");
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_NE(LastPopup().find("the server closed the connection"), std::string::npos)
        << LastPopup();
    EXPECT_EQ(PortSlots[kNetPort - 1].jobCount, 0) << "queued jobs are left";

    // The server is back: the port opens again and the detector answers.
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    ClearPopupsAsked();
    ASSERT_TRUE(server.start(simLine, simLine)) << server.error();
    OpenOnInterfacePanel();
    ASSERT_NE(Monitor(), 0) << LastPopup();
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); })) << LastPopup();
    EXPECT_TRUE(PopupsAsked().empty()) << LastPopup();
}

INSTANTIATE_TEST_SUITE_P(BothAccessors, OnSer2net, testing::Values(Access::Raw, Access::Telnet),
                         Name);

class OnSer2netTelnet : public OnSer2net {};

TEST_P(OnSer2netTelnet, BaudRateOnTheMonitorReachesTheSimulatorsLine) {
    OpenOnInterfacePanel();
    ASSERT_EQ(COM_Port, kNetPort) << LastPopup();
    EXPECT_EQ(SimLineSpeed(), B9600);
    for (int baud : {19200, 115200, 38400}) {
        UserSetValue(Monitor(), COMPANEL_BAUDRATE, baud);
        ASSERT_TRUE(PopupsAsked().empty()) << LastPopup();
        EXPECT_EQ(SimLineSpeed(), baud == 19200 ? B19200 : baud == 115200 ? B115200 : B38400);
        EXPECT_NEAR(AnswerInterval(),
                    ComTimerIntervalsFor(baud, 0).answer + ComAnswerAllowanceMs(kNetPort) / 1000.0,
                    1e-9);
    }
    // The detector still answers at the new speed.
    AddAddress(17);
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_TRUE(PumpUntil([] { return !Text(PanHdlMain, MAIN_VERSION).empty(); }));
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

INSTANTIATE_TEST_SUITE_P(Telnet, OnSer2netTelnet, testing::Values(Access::Telnet), Name);

TEST_F(NetServerTest, AServerThatIsNotThereIsTheOpenFailureWithTheReason) {
    const std::string address = "tcp://127.0.0.1:" + std::to_string(nettest::FreeLoopbackPort());
    Map(address);
    EXPECT_EQ(OpenComPort(kNetPort), -1);
    ASSERT_FALSE(PopupsAsked().empty());
    EXPECT_EQ(PopupsAsked()[0].message,
              "Schnittstelle COM7 lässt sich nicht öffnen! \n"
              "Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, oder von einer "
              "anderen Anwendung belegt.\n" +
                  address + ": Connection refused");
    EXPECT_EQ(Monitor(), 0);
}

TEST_F(NetServerTest, ABaudRateTheServerRefusesStaysOffTheMonitor) {
    nettest::FakeComPortServer fake(nettest::FakeComPortServer::Mode::Normal);
    fake.Refuse({38400});
    Map(fake.address("?roundtrip=100"));
    ASSERT_GT(OpenComPort(kNetPort), 0) << LastPopup();
    // The round trip set by hand: twice over, and the server's gathering time.
    EXPECT_EQ(ComAnswerAllowanceMs(kNetPort), 220);
    EXPECT_NEAR(AnswerInterval(), ComTimerIntervalsFor(9600, 0).answer + 0.220, 1e-9);

    UserSetValue(Monitor(), COMPANEL_BAUDRATE, 19200);
    EXPECT_TRUE(PopupsAsked().empty()) << LastPopup();
    UserSetValue(Monitor(), COMPANEL_BAUDRATE, 38400);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Schnittstelle COM7 lässt sich nicht öffnen!", 0), 0u);
    EXPECT_NE(LastPopup().find("baud rate 38400 refused (the server reports 19200)"),
              std::string::npos)
        << LastPopup();
    EXPECT_EQ(Int(Monitor(), COMPANEL_BAUDRATE), 19200);
    EXPECT_NEAR(AnswerInterval(), ComTimerIntervalsFor(19200, 0).answer + 0.220, 1e-9);
    EXPECT_EQ(fake.BaudsAsked(), (std::vector<std::uint32_t>{9600, 19200, 38400, 19200}));
}

}  // namespace
}  // namespace apptest
