// SPDX-License-Identifier: GPL-3.0-or-later
// Ports on a network serial server, against ser2net in front of a pseudo-terminal that the test
// holds, and against a scripted server for what ser2net will not do on request. Input arrives
// only while the event loop runs, so the tests turn it until what they wait for has happened or
// a deadline has passed.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_comport_server.h"
#include "ser2net_process.h"
#include "serial.h"
#include "serial_helpers.h"
#include "settings.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace serialtest;

constexpr int kRaw = 41;
constexpr int kTelnet = 42;
constexpr int kOther = 43;

// Every byte value, and runs of 255 among them: what the line must carry unchanged.
std::string AllBytes(int repeat) {
    std::string s;
    for (int r = 0; r < repeat; ++r) {
        for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
        s.append(r % 3 + 1, '\xFF');
    }
    return s;
}

// The line behind the server.
using Line = Pty;

class NetPortTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = SettingsFilePath();
        SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
        ASSERT_TRUE(line.ok() && telnetLine.ok()) << "no pseudo-terminal: " << std::strerror(errno);
    }
    void TearDown() override {
        for (int port : {kRaw, kTelnet, kOther}) CloseCom(port);
        server.stop();
        SetSettingsFile(saved);
    }
    void StartServer() {
        ASSERT_TRUE(server.start(line.path(), telnetLine.path())) << server.error();
        Map(kRaw, server.rawAddress());
        Map(kTelnet, server.telnetAddress());
    }
    static void Map(int port, const std::string& value) {
        ASSERT_EQ(SetSetting("ports", "COM" + std::to_string(port), value), 0);
    }
    // Sends from the line until the port has it all, then reads it.
    std::string ThroughToPort(int port, const std::string& s) {
        LineOf(port).Send(s);
        EXPECT_TRUE(PumpUntil([&] { return GetInQLen(port) >= static_cast<int>(s.size()); }))
            << GetInQLen(port) << " of " << s.size();
        return ReadAll(port);
    }
    std::string ThroughToLine(int port, const std::string& s) {
        EXPECT_EQ(Write(port, s), static_cast<int>(s.size()));
        std::string got;
        EXPECT_TRUE(PumpUntil([&] { return (got += LineOf(port).Received()).size() >= s.size(); }))
            << got.size() << " of " << s.size();
        return got;
    }

    Line& LineOf(int port) { return port == kRaw ? line : telnetLine; }

    QTemporaryDir dir;
    std::string saved;
    Line line;        // behind the raw accepter
    Line telnetLine;  // behind the telnet accepter
    nettest::Ser2net server;
};

TEST_F(NetPortTest, BothAccessorsCarryEveryByteUnchangedBothWays) {
    StartServer();
    for (int port : {kRaw, kTelnet}) {
        SCOPED_TRACE(port == kRaw ? "raw" : "telnet");
        ASSERT_EQ(Open(port), SerialOk) << ComErrorText(port);
        EXPECT_EQ(GetInQLen(port), 0);
        EXPECT_GE(ComAnswerAllowanceMs(port), 20);
        EXPECT_EQ(SetCTSMode(port, 0), SerialOk);

        // A short frame with 255 in it, then long bursts of every value.
        const std::string frame = "\x02\x03\x03\x02\x51\xFF\x50\x04";
        EXPECT_EQ(ThroughToPort(port, frame), frame);
        EXPECT_EQ(ThroughToLine(port, frame), frame);
        const std::string burst = AllBytes(12);
        EXPECT_TRUE(ThroughToPort(port, burst) == burst);
        EXPECT_TRUE(ThroughToLine(port, burst) == burst);
        EXPECT_FALSE(ComAnyInput());

        // Flushing drops what has come, and the line goes on.
        LineOf(port).Send("old");
        ASSERT_TRUE(PumpUntil([&] { return GetInQLen(port) == 3; }));
        EXPECT_EQ(FlushInQ(port), SerialOk);
        EXPECT_EQ(GetInQLen(port), 0);
        EXPECT_EQ(ThroughToPort(port, "new"), "new");
        EXPECT_EQ(CloseCom(port), SerialOk);
        EXPECT_EQ(GetInQLen(port), SerialErrNotOpen);
        EXPECT_EQ(ComAnswerAllowanceMs(port), 0);
    }
}

TEST_F(NetPortTest, TelnetSetsTheServersLineRawLeavesItAlone) {
    StartServer();
    ASSERT_EQ(Open(kTelnet, 19200), SerialOk) << ComErrorText(kTelnet);
    EXPECT_EQ(telnetLine.Speed(), B19200);
    ASSERT_EQ(Open(kTelnet, 115200), SerialOk) << ComErrorText(kTelnet);
    EXPECT_EQ(telnetLine.Speed(), B115200);
    EXPECT_EQ(ThroughToPort(kTelnet, "after"), "after");
    ASSERT_EQ(CloseCom(kTelnet), SerialOk);

    // The raw line takes any setting and the server's own stays.
    ASSERT_EQ(Open(kRaw, 57600, ParityEven), SerialOk) << ComErrorText(kRaw);
    const speed_t serversOwn = line.Speed();
    EXPECT_NE(serversOwn, B57600);
    EXPECT_EQ(Open(kRaw, 1200), SerialOk);
    EXPECT_EQ(line.Speed(), serversOwn);
    // A hardware handshake cannot be had on it.
    EXPECT_EQ(SetCTSMode(kRaw, 1), SerialErrConfig);
}

TEST_F(NetPortTest, ServerGoneWhileOpenIsADeviceThatFailedAndTheLineComesBack) {
    StartServer();
    for (int port : {kRaw, kTelnet}) {
        SCOPED_TRACE(port == kRaw ? "raw" : "telnet");
        if (!server.running()) {
            ASSERT_TRUE(server.start(line.path(), telnetLine.path())) << server.error();
        }
        ASSERT_EQ(Open(port), SerialOk) << ComErrorText(port);
        EXPECT_EQ(ThroughToPort(port, "x"), "x");
        server.stop();
        ASSERT_TRUE(PumpUntil([&] { return ComAnyInput(); })) << "the loss is not noticed";
        EXPECT_EQ(Write(port, "y"), SerialErrDeviceGone);
        EXPECT_EQ(GetInQLen(port), SerialErrDeviceGone);
        EXPECT_EQ(GetInQLen(port), SerialErrNotOpen);
        EXPECT_NE(
            ComErrorText(port).find(port == kRaw ? server.rawAddress() : server.telnetAddress()),
            std::string::npos);
        EXPECT_NE(ComErrorText(port).find("the server closed the connection"), std::string::npos)
            << ComErrorText(port);
        EXPECT_FALSE(ComAnyInput());

        // The server is back on the same port: the port opens again.
        ASSERT_TRUE(server.start(line.path(), telnetLine.path())) << server.error();
        ASSERT_EQ(Open(port), SerialOk) << ComErrorText(port);
        EXPECT_EQ(ThroughToPort(port, "back"), "back");
        EXPECT_EQ(CloseCom(port), SerialOk);
    }
}

TEST_F(NetPortTest, NobodyListeningGivesTheSystemsReasonWithTheAddress) {
    const int free = nettest::FreeLoopbackPort();
    for (const std::string scheme : {"tcp", "rfc2217"}) {
        const std::string address = scheme + "://127.0.0.1:" + std::to_string(free);
        Map(kOther, address);
        EXPECT_EQ(Open(kOther), SerialErrOpen);
        EXPECT_EQ(ComErrorText(kOther), address + ": Connection refused");
        EXPECT_EQ(GetInQLen(kOther), SerialErrNotOpen);
    }
    Map(kOther, "tcp://127.0.0.1");
    EXPECT_EQ(Open(kOther), SerialErrOpen);
    EXPECT_NE(ComErrorText(kOther).find("no port number"), std::string::npos);
}

// A listening socket whose queue of connections is full takes no more: a connection to it
// hangs until the timeout.
class FullListener {
  public:
    FullListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 0);
        for (int& f : fillers_) {
            f = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
    }
    ~FullListener() {
        for (int f : fillers_) close(f);
        close(fd_);
    }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    int fillers_[3] = {-1, -1, -1};
};

TEST_F(NetPortTest, ConnectingTimesOutWhileTheEventLoopGoesOn) {
    FullListener full;
    Map(kOther, "tcp://127.0.0.1:" + std::to_string(full.port()) + "?timeout=300");
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    EXPECT_EQ(Open(kOther), SerialErrOpen);
    EXPECT_EQ(ComErrorText(kOther), "tcp://127.0.0.1:" + std::to_string(full.port()) +
                                        "?timeout=300: no connection within 300 ms");
    EXPECT_GE(ticks, 5) << "the event loop stood still while connecting";
}

TEST_F(NetPortTest, AServerThatSaysNothingOrRefusesComPortControlIsNoPort) {
    using nettest::FakeComPortServer;
    {
        FakeComPortServer silent(FakeComPortServer::Mode::Silent);
        Map(kOther, silent.address("?timeout=200"));
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(10);
        EXPECT_EQ(Open(kOther), SerialErrConfig);
        EXPECT_NE(ComErrorText(kOther).find(
                      "the server did not take up COM port control (RFC 2217) within 200 ms"),
                  std::string::npos)
            << ComErrorText(kOther);
        EXPECT_GE(ticks, 3);
    }
    {
        FakeComPortServer refusing(FakeComPortServer::Mode::RefuseComPort);
        Map(kOther, refusing.address());
        EXPECT_EQ(Open(kOther), SerialErrConfig);
        EXPECT_NE(ComErrorText(kOther).find("the server refuses COM port control"),
                  std::string::npos)
            << ComErrorText(kOther);
    }
    EXPECT_EQ(GetInQLen(kOther), SerialErrNotOpen);
}

TEST_F(NetPortTest, ARefusedBaudRateLeavesThePortAsItWas) {
    using nettest::FakeComPortServer;
    FakeComPortServer fake(FakeComPortServer::Mode::Normal);
    fake.Refuse({14400, 4800});
    Map(kOther, fake.address("?timeout=500"));

    // Refused at the open: the port stays closed.
    EXPECT_EQ(Open(kOther, 4800), SerialErrConfig);
    EXPECT_NE(ComErrorText(kOther).find("baud rate 4800 refused (the server reports 9600)"),
              std::string::npos)
        << ComErrorText(kOther);
    EXPECT_EQ(GetInQLen(kOther), SerialErrNotOpen);

    ASSERT_EQ(Open(kOther, 19200), SerialOk) << ComErrorText(kOther);
    fake.ClearBaudsAsked();
    EXPECT_EQ(Open(kOther, 14400), SerialErrConfig);
    EXPECT_NE(ComErrorText(kOther).find("baud rate 14400 refused (the server reports 19200)"),
              std::string::npos)
        << ComErrorText(kOther);
    // The settings that worked are sent again, and the port goes on.
    EXPECT_EQ(fake.BaudsAsked(), (std::vector<std::uint32_t>{14400, 19200}));
    fake.Send({0x06, 0xFF, 0x06});
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kOther) == 3; }));
    EXPECT_EQ(ReadAll(kOther), std::string("\x06\xFF\x06"));
    EXPECT_EQ(Write(kOther, "\xFF"), 1);
    ASSERT_TRUE(PumpUntil([&] { return !fake.Data().empty(); }));
    EXPECT_EQ(fake.Data(), (std::vector<std::uint8_t>{0xFF}));

    // A server that stops answering settings holds the change at most for the timeout.
    fake.answerSettings = false;
    EXPECT_EQ(Open(kOther, 38400), SerialErrConfig);
    EXPECT_NE(ComErrorText(kOther).find("did not report its line settings within 500 ms"),
              std::string::npos)
        << ComErrorText(kOther);
    EXPECT_EQ(GetInQLen(kOther), 0) << "the port is still open";

    // The server hangs up: reported once, as for a device that went away.
    fake.Hangup();
    ASSERT_TRUE(PumpUntil([] { return ComAnyInput(); }));
    EXPECT_EQ(ComRd(kOther, nullptr, 0), SerialErrDeviceGone);
    EXPECT_EQ(ComRd(kOther, nullptr, 0), SerialErrNotOpen);
}

}  // namespace
