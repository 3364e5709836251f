// SPDX-License-Identifier: GPL-3.0-or-later
// How a port's network address is read: from the settings file as written, into host, port and
// the optional round trip and timeout; what is not an address says why.
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "serial.h"
#include "serial_net.h"
#include "settings.h"

namespace {

// The scheme may be in capitals and decides comPortControl: true for rfc2217, false for tcp.
// Brackets around an IPv6 host are dropped, while a zone such as %eth0 stays part of it.
TEST(NetPortAddress, ReadsTheTable) {
    struct Case {
        const char* text;
        bool comPortControl;
        const char* host;
        int port;
        int roundTripMs;
        int timeoutMs;
    };
    // A round trip of -1 means the address gives none, which differs from an explicit 0; a missing
    // timeout becomes 5000 ms. The two settings may come in either order, and ports 1 and 65535
    // are the ends of the range.
    const Case cases[] = {
        {"tcp://127.0.0.1:4001", false, "127.0.0.1", 4001, -1, 5000},
        {"rfc2217://cabinet-12.example.net:7000", true, "cabinet-12.example.net", 7000, -1, 5000},
        {"TCP://10.0.0.5:1", false, "10.0.0.5", 1, -1, 5000},
        {"RFC2217://[::1]:65535", true, "::1", 65535, -1, 5000},
        {"tcp://[fe80::1%eth0]:4001", false, "fe80::1%eth0", 4001, -1, 5000},
        {"rfc2217://10.1.2.3:7000?roundtrip=150", true, "10.1.2.3", 7000, 150, 5000},
        {"tcp://10.1.2.3:4001?timeout=800&roundtrip=0", false, "10.1.2.3", 4001, 0, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(IsNetPortAddress(c.text));
        // Made anew for each row, so no value from the row before can pass for a parsed one.
        NetPortAddress a;
        std::string reason;
        ASSERT_TRUE(ParseNetPortAddress(c.text, a, reason)) << reason;
        EXPECT_EQ(a.comPortControl, c.comPortControl);
        EXPECT_EQ(a.host, c.host);
        EXPECT_EQ(a.port, c.port);
        EXPECT_EQ(a.roundTripMs, c.roundTripMs);
        EXPECT_EQ(a.timeoutMs, c.timeoutMs);
    }
}

// Every text fails for one reason, and only a telling part of the message is compared, so its
// wording may change around that part.
TEST(NetPortAddress, SaysWhatIsWrong) {
    struct Case {
        const char* text;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"tcp://127.0.0.1", "no port number"},
        {"tcp://127.0.0.1:", "no number from 1 to 65535"},
        {"tcp://127.0.0.1:0", "no number from 1 to 65535"},
        {"tcp://127.0.0.1:65536", "no number from 1 to 65535"},
        {"tcp://127.0.0.1:40x1", "no number from 1 to 65535"},
        {"tcp://127.0.0.1:4001/", "no number from 1 to 65535"},
        {"tcp://:4001", "no host"},
        {"tcp://::1:4001", "in brackets"},
        {"tcp://[::1]4001", "followed by :PORT"},
        {"tcp://[::1", "followed by :PORT"},
        {"tcp://user@host:4001", "no host name"},
        {"rfc2217://host:7000?roundtrip=-5", "roundtrip takes"},
        {"rfc2217://host:7000?roundtrip=60001", "roundtrip takes"},
        {"rfc2217://host:7000?timeout=0", "timeout takes"},
        {"rfc2217://host:7000?timeout", "timeout takes"},
        {"rfc2217://host:7000?baud=9600", "unknown setting \"baud\""},
        {"telnet://host:23", "not a network address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NetPortAddress a;
        // A marker: a failed parse must leave the caller's address as it was.
        a.host = "untouched";
        std::string reason;
        EXPECT_FALSE(ParseNetPortAddress(c.text, a, reason));
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
        EXPECT_EQ(a.host, "untouched");
    }
    // IsNetPortAddress tells addresses from device names by the start of the text; a single slash
    // after the colon is not enough.
    EXPECT_FALSE(IsNetPortAddress("/dev/ttyUSB0"));
    EXPECT_FALSE(IsNetPortAddress("COM3"));
    EXPECT_FALSE(IsNetPortAddress("tcp:/host:1"));
}

// The way out and back, twice over, and the server's gathering time on top.
TEST(NetPortAddress, AnswerAllowanceGrowsWithTheRoundTrip) {
    EXPECT_EQ(NetAnswerAllowanceMs(0), 20);
    EXPECT_EQ(NetAnswerAllowanceMs(0.05), 21);
    EXPECT_EQ(NetAnswerAllowanceMs(40), 100);
    EXPECT_EQ(NetAnswerAllowanceMs(-3), 20);
    EXPECT_EQ(NetAnswerAllowanceMs(1e9), 120020);
}

// The address comes through the settings file unchanged, as the user writes it there.
TEST(NetPortAddress, SettingsFileKeepsTheAddressAsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string saved = SettingsFilePath();
    const QString path = dir.path() + "/zanr2q.conf";
    SetSettingsFile(path.toStdString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[ports]\n"
        "COM5=rfc2217://192.168.10.20:7000?roundtrip=40&timeout=2000\n"
        "COM6 = tcp://[::1]:4001\n");
    // Closing writes out what QFile still buffers, before the settings are read from the same
    // path.
    f.close();
    EXPECT_EQ(ComDeviceName(5), "rfc2217://192.168.10.20:7000?roundtrip=40&timeout=2000");
    EXPECT_EQ(ComDeviceName(6), "tcp://[::1]:4001");
    // The same must hold for an address stored by the program and read back, not only for one
    // typed into the file.
    ASSERT_EQ(SetSetting("ports", "COM7", "rfc2217://127.0.0.1:7001?timeout=300&roundtrip=5"), 0);
    EXPECT_EQ(ComDeviceName(7), "rfc2217://127.0.0.1:7001?timeout=300&roundtrip=5");
    // The settings path is shared by the whole process, and the temporary folder goes away with
    // this test.
    SetSettingsFile(saved);
}

}  // namespace
