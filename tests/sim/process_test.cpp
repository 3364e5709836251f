// SPDX-License-Identifier: GPL-3.0-or-later
// The real zanr2q-sim binary on a real pseudo-terminal.
#include <gtest/gtest.h>

#include <pty.h>

#include <algorithm>
#include <csignal>

#include "sim_process.h"
#include "test_util.h"

using simtest::Clock;
using simtest::Hex;
using simtest::Request;
using simtest::SimProcess;

namespace {

// Starts the simulator as a child process and talks to it over a pseudo-terminal, checking
// answers, output and exit codes. In pty mode the first line on standard output is the path of the
// terminal, so a test starts the process, reads that line, opens the path and only then sends.
// Most tests end with a signal and expect exit code 0. Each wait gets its own deadline from In, so
// a hanging simulator fails the test instead of blocking it.
const std::string kBinary = ZAN_SIM_BINARY;

// The deadline is a fixed moment counted from this call, so it has to be made anew for each step;
// one kept in a variable would be shared by all steps after it.
Clock::time_point In(int ms) {
    return Clock::now() + std::chrono::milliseconds(ms);
}

}  // namespace

TEST(SimProcess, ServesARequestOnAPtyAndStopsOnSigterm) {
    SimProcess sim;
    ASSERT_TRUE(sim.start(kBinary, {"--pty", "--addresses", "3,17", "--baud", "115200"}));
    const std::string path = sim.firstLine(In(10'000));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with /dev/.
    ASSERT_EQ(path.rfind("/dev/", 0), 0u) << path;
    ASSERT_TRUE(sim.openLine(path));

    ASSERT_TRUE(sim.send(Request(0x12, 17, 0x02)));
    // Address 17 is 0x11, and the checksum follows: 12 + 11 + 02 + 11 + 00 = 36.
    EXPECT_EQ(Hex(sim.receive(11, In(10'000))), "02 05 05 02 12 11 02 11 00 36 04");

    ASSERT_TRUE(sim.send(simtest::Command(0x0A, 3)));
    EXPECT_EQ(Hex(sim.receive(5, In(10'000))), "10 0A 03 0D 04");

    EXPECT_EQ(sim.stop(SIGTERM, In(10'000)), 0);
}

// Behind an adapter that holds the bytes back, the answer still comes whole and in order.
TEST(SimProcess, AnAdaptersLatencyDelaysButKeepsTheAnswer) {
    SimProcess sim;
    ASSERT_TRUE(sim.start(kBinary, {"--addresses", "17", "--baud", "115200", "--deliver", "16"}));
    const std::string path = sim.firstLine(In(10'000));
    ASSERT_TRUE(sim.openLine(path));
    ASSERT_TRUE(sim.send(Request(0x12, 17, 0x02)));
    EXPECT_EQ(Hex(sim.receive(11, In(10'000))), "02 05 05 02 12 11 02 11 00 36 04");
    // Sent only after the first answer is complete, so a byte left over from it would show up at
    // the front of this one.
    ASSERT_TRUE(sim.send(simtest::Command(0x0A, 17)));
    EXPECT_EQ(Hex(sim.receive(5, In(10'000))), "10 0A 11 1B 04");
    EXPECT_EQ(sim.stop(SIGTERM, In(10'000)), 0);
}

TEST(SimProcess, StopsOnSigintToo) {
    SimProcess sim;
    ASSERT_TRUE(sim.start(kBinary, {"--service-rate", "500"}));
    const std::string path = sim.firstLine(In(10'000));
    ASSERT_TRUE(sim.openLine(path));
    // The stream is flowing: three frames, each with its mark.
    const auto frames = sim.receive(9, In(10'000));
    ASSERT_GE(frames.size(), 9u);
    // The stream is still running when the signal comes, so the simulator has to stop in the
    // middle of its work.
    EXPECT_EQ(sim.stop(SIGINT, In(10'000)), 0);
}

TEST(SimProcess, GarbageOnTheLineDoesNotStopIt) {
    SimProcess sim;
    ASSERT_TRUE(sim.start(kBinary, {"--baud", "0", "--reply-delay", "0", "--fault", "noise=0.5"}));
    ASSERT_TRUE(sim.openLine(sim.firstLine(In(10'000))));
    // The fixed seed gives the same junk on each run.
    zansim::Random random(77);
    std::vector<std::uint8_t> junk(20'000);
    for (auto& b : junk) b = static_cast<std::uint8_t>(random.between(0, 255));
    ASSERT_TRUE(sim.send(junk));
    // Whatever the junk brought about, a real request behind it is answered.
    ASSERT_TRUE(sim.send(Request(0x51, 1, 0x40)));
    // The first seven bytes of the answer; what follows depends on the simulated traffic. The junk
    // may have drawn answers and noise of its own, so the test searches for this start and does
    // not expect it at the front.
    const std::string expected = "02 04 04 02 51 01 40 ";
    const std::string got = simtest::ReadUntil(sim.lineFd(), In(10'000), [&](const std::string& g) {
        const std::string hex = Hex({g.begin(), g.end()});
        const auto at = hex.find(expected);
        // Ten bytes are 29 characters in hex, as the last has no space behind it. Stopping as soon
        // as the start is found could cut off the end byte.
        return at != std::string::npos && hex.size() >= at + 3 * 10 - 1;
    });
    const std::string hex = Hex({got.begin(), got.end()});
    const auto at = hex.find(expected);
    ASSERT_NE(at, std::string::npos);
    // Byte 9 of the answer, 27 characters on, is the end mark.
    EXPECT_EQ(hex.substr(at + 3 * 9, 2), "04");
    EXPECT_EQ(sim.stop(SIGTERM, In(10'000)), 0);
}

TEST(SimProcess, ServesAnExistingDevice) {
    // The test holds both ends of a pseudo-terminal and hands the simulator the slave as device.
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios t{};
    tcgetattr(slave, &t);
    // Raw mode keeps the terminal from echoing or interpreting bytes. Otherwise the 04 that ends a
    // frame would be taken as end of input and never reach the reader.
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    // ttyname returns a buffer that a later call may overwrite, so the path is copied.
    const std::string path = ttyname(slave);
    SimProcess sim;
    ASSERT_TRUE(sim.start(kBinary, {"--device", path, "--addresses", "9", "--baud", "0"}));
    // A request to address 0 is answered too, and the detector puts its own address, 09, into the
    // answer.
    const auto request = Request(0x51, 0, 0x40);
    ASSERT_EQ(write(master, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    const std::string got =
        simtest::ReadUntil(master, In(10'000), [](const std::string& g) { return g.size() >= 10; });
    // Compares at most seven bytes, since the last three depend on the traffic. The minimum keeps
    // the range inside the data if the deadline passed with fewer.
    EXPECT_EQ(Hex({got.begin(), got.begin() + std::min<std::ptrdiff_t>(
                                                  7, static_cast<std::ptrdiff_t>(got.size()))}),
              "02 04 04 02 51 09 40");
    EXPECT_EQ(sim.stop(SIGTERM, In(10'000)), 0);
    // The slave stays open until the simulator has gone: on Linux, reading the master fails once
    // no slave is open.
    close(slave);
    close(master);
}

TEST(SimProcess, HelpAndBadArguments) {
    {
        SimProcess sim;
        ASSERT_TRUE(sim.start(kBinary, {"--help"}));
        EXPECT_EQ(sim.wait(In(10'000)), 0);
        EXPECT_NE(sim.allOutput(In(1000)).find("Usage: zanr2q-sim"), std::string::npos);
    }
    {
        SimProcess sim;
        ASSERT_TRUE(sim.start(kBinary, {"--addresses", "0"}));
        // Exit code 2 stands for bad arguments and 1, below, for a device that cannot be opened.
        // The reason goes to standard error, and standard output stays empty, where a reader would
        // expect the path.
        EXPECT_EQ(sim.wait(In(10'000)), 2);
        EXPECT_TRUE(sim.allOutput(In(1000)).empty());
        EXPECT_NE(sim.allErrors(In(1000)).find("--addresses"), std::string::npos);
    }
    {
        SimProcess sim;
        ASSERT_TRUE(sim.start(kBinary, {"--device", "/nonexistent/tty"}));
        EXPECT_EQ(sim.wait(In(10'000)), 1);
        EXPECT_NE(sim.allErrors(In(1000)).find("/nonexistent/tty"), std::string::npos);
    }
}
