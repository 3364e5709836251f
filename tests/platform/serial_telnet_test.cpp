// SPDX-License-Identifier: GPL-3.0-or-later
// The telnet codec of a line with COM port control, fed from tables of what a server sends, in
// the reads it arrives in: the line's bytes must come out whole and in order, every request must
// get its one answer, and the server's reports of its line must be read right.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "telnet.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace telnet;

std::string Hex(const Bytes& b) {
    std::string s;
    char buf[4];
    for (std::uint8_t x : b) {
        std::snprintf(buf, sizeof buf, "%02X ", x);
        s += buf;
    }
    return s;
}

Bytes Out(const Codec& c) {
    return {c.Output().begin(), c.Output().end()};
}

// Feeds the reads one after another with room for each, and gathers the data.
Bytes Feed(Codec& c, const std::vector<Bytes>& reads) {
    Bytes data;
    for (const Bytes& r : reads) {
        Bytes room(r.size());
        const Codec::Decoded d = c.Decode(r, room);
        EXPECT_EQ(d.consumed, r.size());
        data.insert(data.end(), room.begin(), room.begin() + static_cast<long>(d.produced));
    }
    return data;
}

struct Case {
    const char* name;
    std::vector<Bytes> reads;  // what the server sends, read by read
    Bytes data;                // the line's bytes that come out
    Bytes answers;             // what the codec sends back
};

// A long frame with 255 in it, as a detector sends it, and the same doubled on the way.
const Bytes kFrame = {0x02, 0x03, 0x03, 0x02, 0x51, 0xFF, 0x50, 0x04};

const Case kCases[] = {
    {"plain bytes pass", {{0x10, 0x5B, 0x03, 0x5E, 0x16}}, {0x10, 0x5B, 0x03, 0x5E, 0x16}, {}},
    {"a doubled 255 is one byte", {{0x02, Iac, Iac, 0x04}}, {0x02, 0xFF, 0x04}, {}},
    {"a doubled 255 split between two reads",
     {{0x02, 0x03, 0x03, 0x02, 0x51, Iac}, {Iac, 0x50, 0x04}},
     kFrame,
     {}},
    {"each 255 of a run of them", {{Iac, Iac, Iac}, {Iac, Iac}, {Iac}}, {0xFF, 0xFF, 0xFF}, {}},
    {"a request in the middle of a frame leaves the frame whole",
     {{0x02, 0x03, 0x03, Iac, Will, OptEcho, 0x02, 0x51, Iac, Iac, 0x50, 0x04}},
     kFrame,
     {Iac, Dont, OptEcho}},
    {"a request split over three reads in the middle of a frame",
     {{0x02, 0x03, 0x03, 0x02, Iac}, {Do}, {24, 0x51, Iac, Iac, 0x50, 0x04}},
     kFrame,
     {Iac, Wont, 24}},
    {"a report in the middle of a frame",
     {{0x02, 0x03, Iac, Sb, OptComPort, 101, 0x00, 0x00, 0x4B, 0x00, Iac, Se, 0x03, 0x02, 0x51, Iac,
       Iac, 0x50, 0x04}},
     kFrame,
     {}},
    {"the server's greeting is answered, each request once",
     {{Iac, Will, OptSuppressGoAhead,
       Iac, Do,   OptSuppressGoAhead,
       Iac, Will, OptEcho,
       Iac, Dont, OptEcho,
       Iac, Do,   OptBinary,
       Iac, Will, OptBinary,
       Iac, Do,   OptComPort}},
     {},
     {Iac, Do, OptSuppressGoAhead, Iac, Will, OptSuppressGoAhead, Iac, Dont, OptEcho, Iac, Will,
      OptBinary, Iac, Do, OptBinary, Iac, Will, OptComPort}},
    {"a request for what is in force already is not answered again",
     {{Iac, Do, OptBinary}, {Iac, Do, OptBinary, Iac, Will, OptBinary, Iac, Will, OptBinary}},
     {},
     {Iac, Will, OptBinary, Iac, Do, OptBinary}},
    {"a refusal of what was never on is not answered",
     {{Iac, Wont, OptEcho, Iac, Dont, 24}},
     {},
     {}},
    {"switching off what is on is confirmed",
     {{Iac, Will, OptBinary, Iac, Wont, OptBinary, Iac, Do, OptComPort, Iac, Dont, OptComPort}},
     {},
     {Iac, Do, OptBinary, Iac, Dont, OptBinary, Iac, Will, OptComPort, Iac, Wont, OptComPort}},
    {"other commands carry no data",
     {{0x41, Iac, 241, Iac, 249, Iac, 242, Iac, 243, Iac, 244,
       Iac,  245, Iac, 246, Iac, 247, Iac, 248, Iac, Se,  0x42}},
     {0x41, 0x42},
     {}},
    {"a subnegotiation far longer than any report is read to its end",
     {Bytes{Iac, Sb, OptComPort, 100}, Bytes(3000, 'x'), Bytes{Iac, Se, 0x55}},
     {0x55},
     {}},
    {"a subnegotiation broken off by a request: the request counts",
     {{Iac, Sb, OptComPort, 101, 0x00, Iac, Will, OptEcho, 0x66}},
     {0x66},
     {Iac, Dont, OptEcho}},
    {"an end of subnegotiation without a start is nothing", {{Iac, Se, 0x01}}, {0x01}, {}},
    {"a server that says nothing but data", {{0x06}, {0x06, 0x06}}, {0x06, 0x06, 0x06}, {}},
    {"subnegotiations of other options are dropped",
     {{Iac, Sb, 24, 1, Iac, Se, Iac, Sb, Iac, Iac, 1, Iac, Se, 0x07}},
     {0x07},
     {}},
};

TEST(TelnetCodec, DecodesTheTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Codec codec;
        EXPECT_EQ(Hex(Feed(codec, c.reads)), Hex(c.data));
        EXPECT_EQ(Hex(Out(codec)), Hex(c.answers));
    }
}

// The same input cut at every possible place decodes the same.
TEST(TelnetCodec, EveryCutDecodesAlike) {
    const Bytes stream = {0x02, Iac, Iac,        0x03, Iac,  Will, OptEcho, 0x04,
                          Iac,  Sb,  OptComPort, 101,  0x00, 0x00, Iac,     Iac,
                          Iac,  Iac, Iac,        Se,   0x05, Iac,  Iac};
    Codec whole;
    const Bytes expected = Feed(whole, {stream});
    ASSERT_EQ(Hex(expected), Hex({0x02, 0xFF, 0x03, 0x04, 0x05, 0xFF}));
    EXPECT_EQ(whole.Reported(CpSetBaudRate).value, 0x0000FFFFu);
    for (std::size_t a = 0; a <= stream.size(); ++a) {
        for (std::size_t b = a; b <= stream.size(); ++b) {
            Codec codec;
            const Bytes got =
                Feed(codec, {Bytes(stream.begin(), stream.begin() + long(a)),
                             Bytes(stream.begin() + long(a), stream.begin() + long(b)),
                             Bytes(stream.begin() + long(b), stream.end())});
            ASSERT_EQ(Hex(got), Hex(expected)) << "cut at " << a << " and " << b;
            ASSERT_EQ(Hex(Out(codec)), Hex(Out(whole)));
            ASSERT_EQ(codec.Reported(CpSetBaudRate).value, 0x0000FFFFu);
        }
    }
}

TEST(TelnetCodec, DataGoesOutWithEvery255DoubledAndComesBackAsItWas) {
    Codec out;
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    all.push_back(0xFF);
    all.push_back(0xFF);
    out.SendData(all);
    const Bytes wire = Out(out);
    EXPECT_EQ(wire.size(), all.size() + 3);
    Codec in;
    EXPECT_EQ(Feed(in, {wire}), all);
    EXPECT_TRUE(Out(in).empty());
}

TEST(TelnetCodec, OffersAndTheServersAnswers) {
    Codec c;
    c.Start();
    EXPECT_EQ(Hex(Out(c)), Hex({Iac, Will, OptBinary, Iac, Will, OptSuppressGoAhead, Iac, Will,
                                OptComPort, Iac, Do, OptBinary, Iac, Do, OptSuppressGoAhead}));
    c.ClearOutput();
    EXPECT_EQ(c.Ours(OptComPort), OptionState::Asked);

    // A server that answers nothing leaves the offer open, and its data passes all the same.
    EXPECT_EQ(Feed(c, {{0x10, 0x20}}), (Bytes{0x10, 0x20}));
    EXPECT_EQ(c.Ours(OptComPort), OptionState::Asked);

    // The answers to our own offers need no answer back.
    Feed(c, {{Iac, Do, OptComPort, Iac, Will, OptBinary, Iac, Dont, OptSuppressGoAhead}});
    EXPECT_TRUE(Out(c).empty()) << Hex(Out(c));
    EXPECT_EQ(c.Ours(OptComPort), OptionState::Yes);
    EXPECT_EQ(c.Theirs(OptBinary), OptionState::Yes);
    EXPECT_EQ(c.Ours(OptSuppressGoAhead), OptionState::No);

    // Another server refuses COM port control.
    Codec refused;
    refused.Start();
    refused.ClearOutput();
    Feed(refused, {{Iac, Dont, OptComPort}});
    EXPECT_EQ(refused.Ours(OptComPort), OptionState::No);
    EXPECT_TRUE(Out(refused).empty());
}

TEST(TelnetCodec, CommandsCarryTheirValuesHighByteFirstWith255Doubled) {
    Codec c;
    c.SendComPort(CpSetBaudRate, 19200, 4);
    c.SendComPort(CpSetParity, 3, 1);
    c.SendComPort(CpSetBaudRate, 0x00FF00FF, 4);
    EXPECT_EQ(Hex(Out(c)), Hex({Iac, Sb,   OptComPort, 1,   0x00, 0x00, 0x4B, 0x00, Iac, Se,
                                Iac, Sb,   OptComPort, 3,   3,    Iac,  Se,   Iac,  Sb,  OptComPort,
                                1,   0x00, Iac,        Iac, 0x00, Iac,  Iac,  Iac,  Se}));
}

TEST(TelnetCodec, ReportsOfTheServersLine) {
    struct Report {
        const char* name;
        Bytes body;  // between IAC SB 44 and IAC SE
        ComPortCommand command;
        std::uint32_t value;
        std::uint32_t count;
    };
    const Report reports[] = {
        {"baud rate", {101, 0x00, 0x01, 0xC2, 0x00}, CpSetBaudRate, 115200, 1},
        {"baud rate with 255 in it",
         {101, 0x00, 0x00, Iac, Iac, Iac, Iac},
         CpSetBaudRate,
         0xFFFF,
         1},
        {"data size", {102, 8}, CpSetDataSize, 8, 1},
        {"parity", {103, 3}, CpSetParity, 3, 1},
        {"stop size", {104, 1}, CpSetStopSize, 1, 1},
        {"flow control", {105, 1}, CpSetControl, 1, 1},
        {"modem state", {107, 0x30}, CpNotifyModemState, 0x30, 1},
        {"signature", {100, 'a', 'b'}, CpSignature, 0, 1},
        {"a baud rate too short is no report", {101, 0x00, 0x00, 0x4B}, CpSetBaudRate, 0, 0},
        {"a parity without value is no report", {103}, CpSetParity, 0, 0},
        {"a client's command from the server is no report", {3, 3}, CpSetParity, 0, 0},
        {"a code beyond the commands is no report", {113, 1}, CpSetParity, 0, 0},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.name);
        Codec c;
        Bytes in = {Iac, Sb, OptComPort};
        in.insert(in.end(), r.body.begin(), r.body.end());
        in.insert(in.end(), {Iac, Se, 0x42});
        EXPECT_EQ(Feed(c, {in}), Bytes{0x42});
        EXPECT_EQ(c.Reported(r.command).value, r.value);
        EXPECT_EQ(c.Reported(r.command).count, r.count);
    }
    // A report that comes again counts again, and the last value holds.
    Codec c;
    Feed(c, {{Iac, Sb, OptComPort, 103, 1, Iac, Se, Iac, Sb, OptComPort, 103, 3, Iac, Se}});
    EXPECT_EQ(c.Reported(CpSetParity).value, 3u);
    EXPECT_EQ(c.Reported(CpSetParity).count, 2u);
}

// A data span shorter than the input: decoding stops before the byte that would not fit and
// goes on from there with the next call, also inside a doubled 255.
TEST(TelnetCodec, StopsWhereTheDataSpanIsFull) {
    const Bytes in = {0x01, Iac, Will, OptEcho, 0x02, Iac, Iac, 0x03};
    Codec c;
    Bytes data;
    std::size_t at = 0;
    int calls = 0;
    while (at < in.size() && calls < 20) {
        std::uint8_t one = 0;
        const Codec::Decoded d = c.Decode({in.data() + at, in.size() - at}, {&one, 1});
        ASSERT_LE(d.produced, 1u);
        if (d.produced == 1) data.push_back(one);
        at += d.consumed;
        ++calls;
    }
    EXPECT_EQ(at, in.size());
    EXPECT_EQ(data, (Bytes{0x01, 0x02, 0xFF, 0x03}));
    EXPECT_EQ(Hex(Out(c)), Hex({Iac, Dont, OptEcho}));

    // No room at all takes nothing that is data, but a command may still be taken.
    Codec d;
    EXPECT_EQ(d.Decode(Bytes{0x05}, {}).consumed, 0u);
    EXPECT_EQ(d.Decode(Bytes{Iac, Do, 24, 0x05}, {}).consumed, 3u);
}

}  // namespace
