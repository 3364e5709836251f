// SPDX-License-Identifier: GPL-3.0-or-later
// Real devices through QSerialPort: a pseudo-terminal stands in for the line, the test holds
// its master end and plays the detector. Input reaches a port only while the event loop runs,
// so the tests turn the loop until what they wait for has happened or a deadline has passed.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serial.h"
#include "serial_helpers.h"
#include "settings.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace serialtest;
using Bytes = std::vector<std::uint8_t>;

constexpr int kPort = 40;

// Counts the descriptor notifications the event loop delivers: a device that keeps signalling
// shows up here however its signals are handled.
class NotificationCounter : public QObject {
  public:
    NotificationCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~NotificationCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::SockAct) ++count;
        return false;
    }
    int count = 0;
};

int wakeCalls = 0;
void CountWake() {
    ++wakeCalls;
}

class PtyPortTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = SettingsFilePath();
        SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
        ASSERT_TRUE(pty.ok()) << "no pseudo-terminal: " << std::strerror(errno);
        Map(kPort, pty.path());
    }
    void TearDown() override {
        for (int port = kPort; port < kPort + 4; ++port) CloseCom(port);
        SetComWakeHandler(nullptr);
        SetSettingsFile(saved);
    }
    static void Map(int port, const std::string& path) {
        ASSERT_EQ(SetSetting("ports", "COM" + std::to_string(port), path), 0);
    }
    QTemporaryDir dir;
    std::string saved;
    Pty pty;
};

TEST_F(PtyPortTest, MappedPtyCarriesBytesBothWays) {
    SetComWakeHandler(CountWake);
    wakeCalls = 0;
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(ComDeviceName(kPort), pty.path());
    EXPECT_EQ(GetInQLen(kPort), 0);
    EXPECT_FALSE(ComAnyInput());

    pty.Send("\x10\x5B\x01\x5C\x16");
    ASSERT_TRUE(PumpUntil([] { return wakeCalls > 0; })) << "arriving bytes wake the cycle";
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 5; }));
    EXPECT_TRUE(ComAnyInput());
    EXPECT_EQ(ReadAll(kPort), "\x10\x5B\x01\x5C\x16");
    EXPECT_FALSE(ComAnyInput());

    EXPECT_EQ(Write(kPort, "\x68\x03\x03\x68"), 4);
    std::string got;
    ASSERT_TRUE(PumpUntil([&] { return (got += pty.Received()).size() >= 4; }));
    EXPECT_EQ(got, "\x68\x03\x03\x68");

    // A long burst arrives whole and in order; nothing is dropped on the way in.
    std::string burst;
    for (int i = 0; i < 3000; ++i) burst.push_back(static_cast<char>(i * 7));
    pty.Send(burst);
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 3000; }));
    std::string first(1000, '\0');
    EXPECT_EQ(ComRd(kPort, reinterpret_cast<std::uint8_t*>(first.data()), 1000), 1000);
    EXPECT_EQ(first + ReadAll(kPort), burst);

    EXPECT_EQ(FlushInQ(kPort), SerialOk);
    pty.Send("abc");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 3; }));
    EXPECT_EQ(FlushInQ(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), 0);
}

// A request goes to the system as it is written, without waking the event loop for it.
TEST_F(PtyPortTest, AWriteIsOnTheLineWhenItReturns) {
    ASSERT_EQ(Open(kPort), SerialOk);
    NotificationCounter notifications;
    EXPECT_EQ(Write(kPort, "\x10\x5B\x01\x5C\x16"), 5);
    EXPECT_EQ(Write(kPort, "\x68\x03\x03\x68"), 4);
    EXPECT_EQ(pty.Received(), "\x10\x5B\x01\x5C\x16\x68\x03\x03\x68");
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(notifications.count, 0);
}

TEST_F(PtyPortTest, BytesFromBeforeTheOpenAreNotSeen) {
    pty.Send("stale");
    ASSERT_EQ(Open(kPort), SerialOk);
    pty.Send("fresh");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) >= 5; }));
    // Let anything else that might come arrive too.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(ReadAll(kPort), "fresh");

    // The same for what arrives while the port is closed and the device is kept open by
    // someone else.
    ASSERT_EQ(CloseCom(kPort), SerialOk);
    pty.Send("while closed");
    ASSERT_EQ(Open(kPort), SerialOk);
    pty.Send("again");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) >= 5; }));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(ReadAll(kPort), "again");
}

TEST_F(PtyPortTest, ReconfiguringChangesTheSpeedAndKeepsThePortOpen) {
    ASSERT_EQ(Open(kPort, 9600), SerialOk);
    {
        const termios t = pty.Settings();
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
        EXPECT_EQ(t.c_cflag & (CSIZE | CSTOPB | PARENB | CRTSCTS), static_cast<tcflag_t>(CS8));
    }
    const std::pair<long, speed_t> speeds[] = {
        {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {4800, B4800}};
    for (const auto& [baud, speed] : speeds) {
        SCOPED_TRACE(baud);
        ASSERT_EQ(Open(kPort, baud), SerialOk) << ComErrorText(kPort);
        const termios t = pty.Settings();
        EXPECT_EQ(cfgetospeed(&t), speed);
        EXPECT_EQ(cfgetispeed(&t), speed);
        EXPECT_EQ(t.c_cflag & (CSIZE | CSTOPB | PARENB), static_cast<tcflag_t>(CS8));
    }
    // A rate outside the standard table, as some adapters take.
    EXPECT_EQ(Open(kPort, 250000), SerialOk) << ComErrorText(kPort);

    // Hardware handshake on and off again.
    EXPECT_EQ(SetCTSMode(kPort, 1), SerialOk);
    EXPECT_NE(pty.Settings().c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(SetCTSMode(kPort, 0), SerialOk);
    EXPECT_EQ(pty.Settings().c_cflag & CRTSCTS, 0u);

    pty.Send("ok");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 2; }));
    EXPECT_EQ(ReadAll(kPort), "ok");
}

// A pseudo-terminal keeps no parity: the kernel drops it from the settings without an error.
// Such a setting is refused, and the port goes on as it was.
TEST_F(PtyPortTest, SettingTheDeviceDropsIsRefused) {
    ASSERT_EQ(Open(kPort, 19200), SerialOk);
    struct Case {
        int parity, dataBits;
        const char* reason;
    };
    const Case cases[] = {{ParityOdd, 8, "odd parity refused"},
                          {ParityEven, 8, "even parity refused"},
                          {ParityMark, 8, "mark parity refused"},
                          {ParitySpace, 8, "space parity refused"},
                          {ParityNone, 7, "7 data bits refused"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(OpenComConfig(kPort, "", 38400, c.parity, c.dataBits, 1, 4096, 4096),
                  SerialErrConfig);
        const std::string text = ComErrorText(kPort);
        EXPECT_EQ(text.rfind(pty.path() + ": " + c.reason, 0), 0u) << text;
        const termios t = pty.Settings();
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200)) << "the old settings stay";
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        pty.Send("ok");
        ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 2; }));
        EXPECT_EQ(ReadAll(kPort), "ok");
    }

    // A first opening with such a setting leaves the port closed and the device free.
    ASSERT_EQ(CloseCom(kPort), SerialOk);
    EXPECT_EQ(Open(kPort, 9600, ParityEven), SerialErrConfig);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    EXPECT_EQ(Open(kPort, 9600, ParityNone), SerialOk);
}

TEST_F(PtyPortTest, DeviceThatCannotBeOpenedGivesTheReason) {
    // QSerialPort takes a lock file named after the device before it opens it, so the missing
    // device's name is this process's own: another copy of the test must not hold its lock.
    const std::string missing = "/dev/zanr2q-no-such-device-" + std::to_string(getpid());
    // A missing device whose lock file another port holds. The lock is named after the path with
    // /dev/ left out and each '/' made '_', so a port open on a link at /x/line holds the lock of
    // the missing /dev/_x_line.
    const std::string link = (dir.path() + "/line").toStdString();
    ASSERT_EQ(symlink(pty.path().c_str(), link.c_str()), 0) << std::strerror(errno);
    std::string locked = link;
    std::replace(locked.begin(), locked.end(), '/', '_');
    locked = "/dev/" + locked;
    Map(kPort, link);
    ASSERT_EQ(Open(kPort), SerialOk) << ComErrorText(kPort);

    struct Case {
        int port;
        std::string mapped;  // empty: no key, the system's name for the port
        std::string device;
        const char* reason;  // nullptr: whatever the system says
    };
    const Case cases[] = {
        {kPort + 1, missing, missing, "No such file or directory"},
        {kPort + 3, locked, locked, "No such file or directory"},
        {kPort + 2, "/dev/null", "/dev/null", nullptr},  // there, but not a serial device
        {250, "", "/dev/ttyS249", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        if (!c.mapped.empty()) Map(c.port, c.mapped);
        EXPECT_EQ(Open(c.port), SerialErrOpen);
        const std::string text = ComErrorText(c.port);
        const std::string prefix = c.device + ": ";
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        EXPECT_GT(text.size(), prefix.size()) << "a reason follows the path";
        if (c.reason) {
            EXPECT_EQ(text, prefix + c.reason);
        }
        EXPECT_EQ(GetInQLen(c.port), SerialErrNotOpen);
    }
}

TEST_F(PtyPortTest, RefusedPermissionNamesTheGroup) {
    if (geteuid() == 0) GTEST_SKIP() << "root opens any device";
    ASSERT_EQ(chmod(pty.path().c_str(), 0), 0);
    EXPECT_EQ(Open(kPort), SerialErrOpen);
    const std::string text = ComErrorText(kPort);
    EXPECT_EQ(text.rfind(pty.path() + ": Permission denied", 0), 0u) << text;
    EXPECT_NE(text.find(" group?)"), std::string::npos) << text;
}

TEST_F(PtyPortTest, DeviceHeldByAnotherPortIsRefusedUntilReleased) {
    Map(kPort + 1, pty.path());
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(Open(kPort + 1), SerialErrOpen);
    EXPECT_EQ(ComErrorText(kPort + 1).rfind(pty.path() + ": ", 0), 0u);
    ASSERT_EQ(CloseCom(kPort), SerialOk);
    ASSERT_EQ(Open(kPort + 1), SerialOk);
    pty.Send("x");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort + 1) == 1; }));
}

TEST_F(PtyPortTest, HangupIsReportedOnceAndTheLoopGoesQuiet) {
    SetComWakeHandler(CountWake);
    ASSERT_EQ(Open(kPort), SerialOk);
    wakeCalls = 0;
    NotificationCounter notifications;
    pty.HangUp();
    ASSERT_TRUE(PumpUntil([] { return ComAnyInput(); })) << "the failure is noticed";
    // Left alone, QSerialPort would signal the hang-up again at every turn of the loop.
    notifications.count = 0;
    for (int i = 0; i < 500; ++i) QCoreApplication::processEvents();
    EXPECT_LE(notifications.count, 2);
    EXPECT_EQ(wakeCalls, 1);

    EXPECT_EQ(GetInQLen(kPort), SerialErrDeviceGone);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    std::uint8_t b[4];
    EXPECT_EQ(ComRd(kPort, b, 4), SerialErrNotOpen);
    EXPECT_EQ(ComWrt(kPort, b, 4), SerialErrNotOpen);
    EXPECT_FALSE(ComAnyInput());
    const std::string text = ComErrorText(kPort);
    EXPECT_EQ(text, pty.path() + ": the device hung up");

    // The device comes back under another name; the port opens onto it.
    Pty next;
    ASSERT_TRUE(next.ok());
    Map(kPort, next.path());
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(ComErrorText(kPort), "");
    next.Send("back");
    ASSERT_TRUE(PumpUntil([] { return GetInQLen(kPort) == 4; }));
    EXPECT_EQ(ReadAll(kPort), "back");
}

TEST_F(PtyPortTest, HangupFoundByAWriteIsReportedOnce) {
    ASSERT_EQ(Open(kPort), SerialOk);
    pty.HangUp();
    Write(kPort, "\x10\x40\x01\x41\x16");
    ASSERT_TRUE(PumpUntil([] { return ComAnyInput(); }));
    std::uint8_t b[8];
    EXPECT_EQ(ComRd(kPort, b, 8), SerialErrDeviceGone);
    EXPECT_EQ(ComRd(kPort, b, 8), SerialErrNotOpen);
}

}  // namespace
