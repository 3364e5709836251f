// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of zanr2q-cli: what it takes, what it refuses before anything is opened, and
// the file names it makes of port names.
#include <gtest/gtest.h>

#include "Options.h"

namespace {

// Runs ParseOptions and PortFileName on fixed inputs, without opening a port. A Refused row pairs
// an argument list with a piece of the message it must produce, and the parameterized test
// RefusedLine goes through those rows. The CommandLine tests cover accepted lines instead, where
// ParseOptions returns 0 and fills an Options, and the last test is a table of port names and the
// file names made from them.
struct Refused {
    // Arguments only, without a program name in front, so the empty list stands for a call with
    // nothing after the program name.
    std::vector<std::string> args;
    const char* error;  // a part of the message
};

class RefusedLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusedLine, IsAUsageErrorThatNamesTheFault) {
    Options o;
    std::string error;
    // The return value tells a refusal from success: ExitUsage here, 0 in the tests that accept a
    // line.
    EXPECT_EQ(ParseOptions(GetParam().args, o, error), ExitUsage);
    // Only a substring is looked for, so the wording around it may change without breaking the
    // row.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The rows sit at the edges of the rules: addresses 0 and 256 lie just outside 1 to 255, "3x"
// shows that trailing characters are not ignored, and COM1 with com1 shows that case does not make
// a second port. The save row with two ports also gives an address and a file, so only the port
// count is left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLine,
    testing::Values(Refused{{}, "no command"},
                    Refused{{"--port", "COM1", "frobnicate"}, "unknown command"},
                    Refused{{"--port", "COM999", "scan"}, "no such port COM999"},
                    Refused{{"--port", "COM0", "scan"}, "no such port"},
                    Refused{{"--port", "ttyUSB0", "scan"}, "unknown port 'ttyUSB0'"},
                    Refused{{"--port", "COM1", "--port", "com1", "scan"}, "given twice"},
                    Refused{{"--port", "/dev/x", "--port", "/dev/x", "scan"}, "given twice"},
                    Refused{{"scan"}, "needs --port"},
                    Refused{{"--port", "COM1", "version"}, "needs --address"},
                    Refused{{"--port", "COM1", "--address", "0", "version"}, "1 to 255"},
                    Refused{{"--port", "COM1", "--address", "256", "version"}, "1 to 255"},
                    Refused{{"--port", "COM1", "--address", "3x", "version"}, "1 to 255"},
                    Refused{{"--port", "COM1", "--baud", "fast", "scan"}, "--baud"},
                    Refused{{"--port", "COM1", "--parity", "weird", "scan"}, "--parity"},
                    Refused{{"--port", "COM1", "--timeout-scale", "0", "scan"}, "--timeout-scale"},
                    Refused{{"--port", "COM1", "--address", "3", "save"}, "needs one file"},
                    Refused{{"--port", "COM1", "--port", "COM2", "--address", "3", "save", "f"},
                            "works on one port"},
                    Refused{{"--port", "COM1", "save", "--all"}, "needs one folder"},
                    Refused{{"--port", "COM1", "--yes", "scan"}, "belong to restore"},
                    Refused{{"--port", "COM1", "--address", "3", "write"}, "NAME=VALUE"},
                    Refused{{"--port", "COM1", "--bogus", "scan"}, "unknown option --bogus"},
                    Refused{{"--port", "COM1", "scan", "extra"}, "takes no arguments"}));

// COM1 keeps its own number 1 although it comes second. The device path before it therefore gets
// 2, the lowest number left, and the tcp port gets 3.
TEST(CommandLine, PortsGetNumbersThatNoComOfTheLineUses) {
    Options o;
    std::string error;
    ASSERT_EQ(ParseOptions({"--port", "/dev/ttyUSB0", "--port", "COM1", "--port",
                            "tcp://cab-12.example.net:4001", "--baud", "115200", "--parity", "mark",
                            "--json", "scan"},
                           o, error),
              0)
        << error;
    ASSERT_EQ(o.ports.size(), 3u);
    EXPECT_EQ(o.ports[0].port, 2);
    EXPECT_EQ(o.ports[0].device, "/dev/ttyUSB0");
    EXPECT_EQ(o.ports[1].port, 1);
    // A COM name leaves device empty; the number alone identifies the port.
    EXPECT_EQ(o.ports[1].device, "");
    EXPECT_EQ(o.ports[2].port, 3);
    EXPECT_EQ(o.baud, 115200);
    EXPECT_EQ(o.parity, 3);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.command, "scan");
}

// The 257 ports are refused as a whole, and one fewer is accepted.
TEST(CommandLine, TwoHundredFiftySixPortsAreTheLimit) {
    std::vector<std::string> args;
    for (int i = 0; i < 257; ++i) {
        args.push_back("--port");
        args.push_back("tcp://127.0.0.1:" + std::to_string(10000 + i));
    }
    args.push_back("scan");
    Options o;
    std::string error;
    EXPECT_EQ(ParseOptions(args, o, error), ExitUsage);
    // Two elements make one port, the option and its value, so 256 ports and the command remain.
    args.erase(args.begin(), args.begin() + 2);
    // A fresh Options keeps anything the refused parse stored out of the second count.
    Options ok;
    EXPECT_EQ(ParseOptions(args, ok, error), 0) << error;
    EXPECT_EQ(ok.ports.back().port, 256);
}

// Options may follow the command and its file; rs485Protocol stays false because its option is not
// on the line.
TEST(CommandLine, CommandOptionsGoWithTheirCommand) {
    Options o;
    std::string error;
    ASSERT_EQ(ParseOptions({"--port", "COM2", "--address", "17", "restore", "f.zans",
                            "--bus-address", "--rs485-interface", "--yes"},
                           o, error),
              0)
        << error;
    EXPECT_TRUE(o.busAddress && o.rs485Interface && o.yes && !o.rs485Protocol);
    // Only the file name counts as an argument: neither the command word nor the options after it
    // end up in args.
    EXPECT_EQ(o.args, std::vector<std::string>{"f.zans"});
    Options w;
    ASSERT_EQ(ParseOptions({"--port", "COM2", "--address", "17", "watch", "--interval", "0.5",
                            "--count", "3"},
                           w, error),
              0)
        << error;
    EXPECT_DOUBLE_EQ(w.interval, 0.5);
    EXPECT_EQ(w.count, 3);
}

TEST(PortFileName, IsOneSafeWordOfThePortsName) {
    // A run of unsuitable characters becomes one underscore, as "://" does in the tcp name, and
    // separators and dots at the front are dropped. A second dot in a row turns into an
    // underscore, so "a..b" gives "a._b" and no ".." survives. When nothing is left, the name is
    // "port".
    const std::pair<const char*, const char*> cases[] = {
        {"COM3", "COM3"},
        {"/dev/ttyUSB0", "dev_ttyUSB0"},
        {"tcp://cab-12.example.net:4001", "tcp_cab-12.example.net_4001"},
        {"rfc2217://[fd00::12]:7000", "rfc2217_fd00_12_7000"},
        {"/dev/serial/by-id/usb-FTDI_A1-if00", "dev_serial_by-id_usb-FTDI_A1-if00"},
        {"../../etc/passwd", "etc_passwd"},
        {"..", "port"},
        {"///", "port"},
        {".hidden", "hidden"},
        {"a..b", "a._b"},
    };
    for (const auto& [port, name] : cases) EXPECT_EQ(PortFileName(port), name) << port;
}

}  // namespace
