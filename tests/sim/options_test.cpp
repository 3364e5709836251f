// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zansim::Options;
using zansim::ParseOptions;
using zansim::ParseResult;

namespace {

// Runs the simulator's option parser on made-up command lines and checks the resulting Options,
// the kind of result and the texts for the user. Parse puts the program name in front, passes the
// arguments on and hands back the warnings if asked for. The caller's Options is not reset, so a
// second call on the same object starts from what the first one left. Where timing matters,
// ToLineConfig turns the options into the line's own units, milliseconds into microseconds.
ParseResult Parse(std::vector<std::string> args, Options& o, std::string& message,
                  std::vector<std::string>* warnings = nullptr) {
    std::vector<const char*> argv{"zanr2q-sim"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::vector<std::string> w;
    const ParseResult r = ParseOptions(static_cast<int>(argv.size()), argv.data(), o, message, w);
    if (warnings) *warnings = w;
    return r;
}

}  // namespace

TEST(SimOptions, DefaultsPlayOneDetectorOnAPty) {
    Options o;
    std::string message;
    ASSERT_EQ(Parse({}, o, message), ParseResult::Run);
    EXPECT_TRUE(o.pty);
    EXPECT_EQ(o.addresses, std::vector<std::uint8_t>{1});
    EXPECT_EQ(o.baud, 19200);
    EXPECT_EQ(o.hello, zansim::HelloReply::Short);
    EXPECT_EQ(o.serviceRate, 0);
    EXPECT_EQ(o.deliverMs, 0);
    const zansim::LineConfig c = zansim::ToLineConfig(o);
    // The default delay is only held to a range, above zero and under 20 ms, so it can be tuned
    // without touching this test.
    EXPECT_GT(c.replyDelayUs, 0);
    EXPECT_LT(c.replyDelayUs, 20'000);
}

TEST(SimOptions, EveryOptionIsRead) {
    Options o;
    std::string message;
    // Values are given both as the next argument and after an equals sign. In --fault=late=1 only
    // the first equals sign ends the option name; the rest, late=1, is the value.
    ASSERT_EQ(Parse({"--device",    "/dev/ttyUSB0",  "--addresses", "3,17,200",
                     "--baud=9600", "--reply-delay", "2.5",         "--deliver",
                     "1",           "--hello-reply", "long",        "--service-rate",
                     "100",         "--fault",       "drop=0.1",    "--fault=late=1",
                     "--fault",     "drop=0.25",     "--seed",      "18446744073709551615",
                     "--verbose"},
                    o, message),
              ParseResult::Run)
        << message;
    EXPECT_FALSE(o.pty);
    EXPECT_EQ(o.device, "/dev/ttyUSB0");
    EXPECT_EQ(o.addresses, (std::vector<std::uint8_t>{3, 17, 200}));
    EXPECT_EQ(o.baud, 9600);
    // 2.5 ms become 2500 µs, so the fraction has to survive the conversion.
    EXPECT_EQ(zansim::ToLineConfig(o).replyDelayUs, 2500);
    EXPECT_EQ(o.deliverMs, 1.0);
    EXPECT_EQ(o.hello, zansim::HelloReply::Long);
    EXPECT_EQ(o.serviceRate, 100);
    EXPECT_EQ(o.faults.drop, 0.25);  // the last one given counts
    EXPECT_EQ(o.faults.late, 1.0);
    EXPECT_EQ(o.faults.corrupt, 0.0);
    // The largest 64-bit unsigned value: reading the seed as a signed number or a double would not
    // give it back exactly.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.verbose);
}

TEST(SimOptions, HelpAndVersionWinOverEverythingAfterThem) {
    Options o;
    std::string message;
    EXPECT_EQ(Parse({"--help"}, o, message), ParseResult::Help);
    // --bogus alone is an error, so Help as the result shows that reading stops at --help.
    EXPECT_EQ(Parse({"--addresses", "4", "--help", "--bogus"}, o, message), ParseResult::Help);
    EXPECT_EQ(Parse({"--version"}, o, message), ParseResult::Version);
    EXPECT_EQ(Parse({"--seed", "2", "--version", "--bogus"}, o, message), ParseResult::Version);
    // An option that takes no value refuses one.
    EXPECT_EQ(Parse({"--version=1"}, o, message), ParseResult::Error);
    // The help text has to name each of these options and fault kinds, so a renamed one cannot be
    // forgotten there.
    for (const char* word : {"--pty", "--device", "--addresses", "--baud", "--reply-delay",
                             "--deliver", "--hello-reply", "--service-rate", "--fault", "--seed",
                             "--verbose", "--version", "drop", "corrupt", "noise", "split", "late"})
        EXPECT_NE(zansim::HelpText().find(word), std::string::npos) << word;
}

TEST(SimOptions, BadArgumentsAreRefusedWithAReason) {
    // Several of these would slip through a careless check: 256 wraps to 0 in a byte, nan makes
    // each range comparison false, 19200x starts with a good number, and the long seed exceeds 64
    // bits. Baud 20 is refused although 0 is allowed. A missing value, an empty one and a repeated
    // address are errors too.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--pty", "--device", "/dev/ttyS0"},
        {"--device"},
        {"--device", ""},
        {"--addresses", ""},
        {"--addresses", "0"},
        {"--addresses", "256"},
        {"--addresses", "1,,2"},
        {"--addresses", "1,2,"},
        {"--addresses", "3,3"},
        {"--addresses", "x"},
        {"--baud", "-1"},
        {"--baud", "20"},
        {"--baud", "fast"},
        {"--baud", "19200x"},
        {"--reply-delay", "-1"},
        {"--reply-delay", "nan"},
        {"--reply-delay", "70000"},
        {"--deliver", "-1"},
        {"--deliver", "2000"},
        {"--deliver", "soon"},
        {"--hello-reply", "maybe"},
        {"--service-rate", "-5"},
        {"--service-rate", "inf"},
        {"--fault", "drop"},
        {"--fault", "drop=1.5"},
        {"--fault", "drop=-0.1"},
        {"--fault", "flood=0.5"},
        {"--seed", "-3"},
        {"--seed", "99999999999999999999999"},
        {"--verbose=yes"},
        {"--seed"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        // Fresh for each case, so that nothing read earlier can cause or hide an error.
        Options o;
        std::string message;
        EXPECT_EQ(Parse(args, o, message), ParseResult::Error);
        EXPECT_FALSE(message.empty());
    }
}

TEST(SimOptions, ServiceRateAboveTheLineSpeedIsCutWithAWarning) {
    Options o;
    std::string message;
    std::vector<std::string> warnings;
    ASSERT_EQ(Parse({"--baud", "9600", "--service-rate", "1000"}, o, message, &warnings),
              ParseResult::Run);
    // 9600 baud carry 9600 / 30 = 320 three-byte frames a second. The cut value is stored in the
    // options, so the line is set up with what it can really send.
    EXPECT_EQ(o.serviceRate, 320);
    EXPECT_EQ(warnings.size(), 1u);
    // Baud 0 sets no limit, so the same rate stays whole. Parse replaces the old warnings, which
    // is why the list can be empty afterwards.
    ASSERT_EQ(Parse({"--baud", "0", "--service-rate", "1000"}, o, message, &warnings),
              ParseResult::Run);
    EXPECT_EQ(o.serviceRate, 1000);
    EXPECT_TRUE(warnings.empty());
}
