// SPDX-License-Identifier: GPL-3.0-or-later
#include "line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_util.h"

using simtest::Bytes;
using simtest::Command;
using simtest::Hex;
using simtest::Request;
using zansim::Bus;
using zansim::Line;
using zansim::LineConfig;

namespace {

// Drives a simulated serial line on a made-up clock and checks which bytes come out and when.
// LineRig owns a Bus and the Line on it: send hands bytes over at the current time, runTo and
// runFor poll the line up to a later time, and take returns what went out since the previous take.
// Parse sorts that stream into service frames and replies, and ChecksumOk judges the long ones.
// Sending moves no time, so a test has to run the clock before it takes. At baud 0 the bytes of an
// answer leave together.
struct TimedByte {
    std::int64_t us;
    std::uint8_t byte;
};

// A line on a made-up clock: the test says when bytes arrive and runs the clock forward, event
// by event, collecting every byte sent with the moment it was sent.
class LineRig {
  public:
    // Members are built in the order they are declared, so addresses_ is filled before bus_ reads
    // it, and bus_ exists before line_ gets it. Reordering the fields would break this.
    explicit LineRig(LineConfig config, std::vector<std::uint8_t> addresses = {1},
                     zansim::HelloReply hello = zansim::HelloReply::Short)
        : addresses_(std::move(addresses)), bus_(addresses_, hello, 1), line_(bus_, config, 0) {}

    void send(const std::vector<std::uint8_t>& bytes) { line_.receive(bytes, now_); }

    // Events that fall exactly on us are still handled. us must not lie before now_, because the
    // clock would then be set back.
    void runTo(std::int64_t us) {
        for (;;) {
            // An event that is already overdue is handled at now_ instead of turning the clock
            // back, and one beyond us is cut to us, so the last poll happens exactly at the
            // requested time.
            const std::int64_t next = std::min(std::max(line_.nextEventUs(), now_), us);
            now_ = next;
            std::vector<std::uint8_t> out;
            line_.poll(now_, out);
            for (std::uint8_t b : out) sent_.push_back({now_, b});
            // Reaching us is not enough: a poll may leave another event due at the same moment, so
            // the loop goes on until the next one lies beyond us. An idle line therefore has to
            // report a time later than us.
            if (now_ >= us && line_.nextEventUs() > us) return;
        }
    }

    void runFor(std::int64_t us) { runTo(now_ + us); }
    std::int64_t now() const { return now_; }
    Line& line() { return line_; }
    Bus& bus() { return bus_; }

    // Everything sent since the last call.
    std::vector<TimedByte> take() {
        // sent_ keeps the whole history and only the index moves, so the copy starts at the first
        // byte not yet handed out.
        std::vector<TimedByte> out(sent_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                   sent_.end());
        taken_ = sent_.size();
        return out;
    }

    static std::vector<std::uint8_t> bytes(const std::vector<TimedByte>& t) {
        std::vector<std::uint8_t> out;
        for (const TimedByte& b : t) out.push_back(b.byte);
        return out;
    }

  private:
    // Declaration order matters here: addresses_, then bus_, then line_, as each is used to build
    // the next.
    std::vector<std::uint8_t> addresses_;
    Bus bus_;
    Line line_;
    std::int64_t now_ = 0;
    std::vector<TimedByte> sent_;
    std::size_t taken_ = 0;
};

LineConfig Config(int baud, std::int64_t delayUs, double serviceRate = 0) {
    LineConfig c;
    c.baud = baud;
    c.replyDelayUs = delayUs;
    c.serviceRate = serviceRate;
    return c;
}

// What the stream sent holds, taken apart by the receiving side's rules: service frames,
// long frames, short frames and acknowledges. Anything else is counted as stray.
struct Parsed {
    std::vector<std::vector<std::uint8_t>> service;
    std::vector<std::vector<std::uint8_t>> replies;
    std::size_t stray = 0;
};

// Splits by first byte and length alone and checks no checksum, so a damaged long frame still
// lands in replies. A frame cut off by the end of the data is left out and not counted as stray,
// since the rest may still be on its way.
Parsed Parse(const std::vector<std::uint8_t>& b) {
    Parsed p;
    std::size_t i = 0;
    while (i < b.size()) {
        std::size_t len = 0;
        if ((b[i] & 0xF0) == 0xA0) {
            len = 3;
            if (i + len > b.size()) break;
            p.service.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i),
                                   b.begin() + static_cast<std::ptrdiff_t>(i + len));
        } else if (b[i] == 0x02 && i + 1 < b.size()) {
            // The length byte counts the content; four header bytes, the checksum and the end byte
            // make the other six. 02 05 ... is thus 11 bytes long.
            len = b[i + 1] + 6u;
            if (i + len > b.size()) break;
            p.replies.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i),
                                   b.begin() + static_cast<std::ptrdiff_t>(i + len));
        } else if (b[i] == 0x10) {
            len = 5;
            if (i + len > b.size()) break;
            p.replies.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i),
                                   b.begin() + static_cast<std::ptrdiff_t>(i + len));
        } else if (b[i] == 0x06) {
            len = 1;
            p.replies.push_back({0x06});
        } else {
            // Skipping a single byte lets the scan find its footing again at the next frame start.
            ++p.stray;
            len = 1;
        }
        i += len;
    }
    return p;
}

// For long frames only: an acknowledge or a five-byte short frame is too short and gives false. In
// 02 05 05 02 12 01 02 01 00 16 04 the sum runs from index 4 up to the checksum: 12 + 01 + 02 + 01
// + 00 = 16. The header is not looked at.
bool ChecksumOk(const std::vector<std::uint8_t>& f) {
    if (f.size() < 6) return false;
    unsigned sum = 0;
    for (std::size_t i = 4; i + 2 < f.size(); ++i) sum += f[i];
    return f[f.size() - 2] == (sum & 0xFF) && f.back() == 0x04;
}

}  // namespace

TEST(SimLine, AnswerStartsAfterTheReplyDelay) {
    LineRig rig(Config(0, 5000));
    rig.runTo(1000);
    rig.send(Request(0x12, 1, 0x02));
    // The request came in at 1000, so with a delay of 5000 the answer is due at 6000, and one
    // microsecond earlier nothing may be out.
    rig.runTo(5999);
    EXPECT_TRUE(rig.take().empty());
    rig.runTo(6000);
    const auto got = rig.take();
    ASSERT_EQ(got.size(), 11u);
    for (const TimedByte& b : got) EXPECT_EQ(b.us, 6000);
    EXPECT_EQ(Hex(LineRig::bytes(got)), "02 05 05 02 12 01 02 01 00 16 04");
}

TEST(SimLine, BytesGoOutAtTheLineSpeed) {
    for (int baud : {1200, 9600, 19200, 115200}) {
        SCOPED_TRACE(baud);
        const double byteUs = 1e7 / baud;  // ten bits a byte
        LineRig rig(Config(baud, 5000));
        rig.send(Request(0x11, 1, 0xFF));
        rig.runFor(1'000'000);
        const auto got = rig.take();
        ASSERT_EQ(got.size(), 57u);
        // The 1 µs tolerance holds for the last byte as well, so rounding must not add up. At
        // 19200 baud a byte takes 520.83 µs; rounding each to 521 would put byte 56 almost 10 µs
        // off.
        for (std::size_t k = 0; k < got.size(); ++k) {
            // Byte k is on the line completely after k + 1 byte times.
            EXPECT_NEAR(static_cast<double>(got[k].us), 5000 + static_cast<double>(k + 1) * byteUs,
                        1.0)
                << k;
        }
    }
}

TEST(SimLine, AnswersFollowOneAnotherInOrder) {
    LineRig rig(Config(19200, 2000));
    // All four arrive at time 0. The answers are 10, 1 and 5 bytes long, and the request to
    // address 2 leaves no gap.
    rig.send(Request(0x51, 1, 0x40));
    rig.send(Command(0x03, 1));
    rig.send(Request(0x12, 2, 0x02));  // nobody there
    rig.send(Command(0x0A, 1));
    rig.runFor(100'000);
    const auto got = rig.take();
    const auto p = Parse(LineRig::bytes(got));
    ASSERT_EQ(p.replies.size(), 3u);
    EXPECT_EQ(Hex(LineRig::bytes(got)).substr(0, 20), "02 04 04 02 51 01 40");
    // Hex takes three characters a byte, so offset 30 is byte 10, right behind the first answer.
    EXPECT_EQ(Hex(LineRig::bytes(got)).substr(30), "06 10 0A 01 0B 04");
    // Back to back: each byte one byte time after the one before.
    for (std::size_t k = 1; k < got.size(); ++k)
        EXPECT_NEAR(static_cast<double>(got[k].us - got[k - 1].us), 520.8, 1.0);
}

TEST(SimLine, ServiceStreamRunsAtItsRateWithChannelsInTurn) {
    LineRig rig(Config(19200, 5000, 200));
    rig.runTo(10'000'000);
    const auto got = rig.take();
    const auto p = Parse(LineRig::bytes(got));
    EXPECT_EQ(p.stray, 0u);
    EXPECT_TRUE(p.replies.empty());
    // 200 frames a second for 10 seconds make 2000; the margin covers the frames at either end.
    EXPECT_NEAR(static_cast<double>(p.service.size()), 2000.0, 2.0);
    for (std::size_t i = 0; i < p.service.size(); ++i) {
        const auto& f = p.service[i];
        ASSERT_EQ(f[0] & 0xF0, 0xA0);
        EXPECT_EQ(f[1] >> 6, static_cast<int>(i % 4));
        EXPECT_EQ(f[1] & 0x30, 0);
    }
    // Frames 5 ms apart.
    EXPECT_NEAR(static_cast<double>(got[3 * 100].us - got[0].us), 100 * 5000.0, 2.0);
    // The last frame may still be on its way.
    EXPECT_NEAR(static_cast<double>(rig.line().stats().serviceFrames),
                static_cast<double>(p.service.size()), 1.0);
}

TEST(SimLine, ServiceSamplesShowPassingVehicles) {
    LineRig rig(Config(19200, 5000, 400));
    rig.runTo(30'000'000);
    const auto p = Parse(LineRig::bytes(rig.take()));
    // Both start at the opposite end of the 12-bit range, so the first sample of a channel
    // replaces them.
    std::array<int, 4> peak{}, low{4095, 4095, 4095, 4095};
    for (std::size_t i = 0; i < p.service.size(); ++i) {
        // Puts the sample together again: the low four bits of the second byte above the eight
        // bits of the third.
        const int v = ((p.service[i][1] & 0x0F) << 8) | p.service[i][2];
        peak[i % 4] = std::max(peak[i % 4], v);
        low[i % 4] = std::min(low[i % 4], v);
    }
    for (int c = 0; c < 4; ++c) {
        EXPECT_GT(peak[c], 300) << c;
        EXPECT_LT(low[c], 100) << c;
    }
}

TEST(SimLine, ServiceRateIsHeldToWhatTheLineCarries) {
    struct Case {
        int baud;
        double asked;
        double got;
    };
    // At ten bits a byte and three bytes a frame, 19200 baud carries 19200 / 30 = 640 frames a
    // second and 9600 carries 320. Baud 0 sets no limit.
    const Case cases[] = {
        {19200, 10'000, 640}, {9600, 320, 320}, {9600, 100, 100}, {0, 5000, 5000}};
    for (const Case& c : cases) {
        Bus bus(std::vector<std::uint8_t>{1}, zansim::HelloReply::Short, 1);
        Line line(bus, Config(c.baud, 0, c.asked), 0);
        EXPECT_DOUBLE_EQ(line.serviceRate(), c.got) << c.baud;
    }
    // A line full of service frames still gets the answers through, whole.
    LineRig rig(Config(19200, 1000, 640));
    for (int i = 0; i < 50; ++i) {
        rig.send(Request(0x51, 1, 0x7F));
        rig.runFor(40'000);
    }
    const auto p = Parse(LineRig::bytes(rig.take()));
    EXPECT_EQ(p.stray, 0u);
    EXPECT_EQ(p.replies.size(), 50u);
    for (const auto& r : p.replies) EXPECT_TRUE(ChecksumOk(r));
    // Two seconds hold 1280 service frames at the full rate. Answers take their share of the line,
    // but they must not starve the stream.
    EXPECT_GT(p.service.size(), 300u);
}

TEST(SimLine, ServiceFramesNeverBreakIntoAnAnswer) {
    LineRig rig(Config(19200, 0, 300));
    for (int i = 0; i < 200; ++i) {
        rig.send(i % 2 ? Request(0x11, 1, 0xFF) : Command(0x0A, 1));
        // The wait changes from 35 to 41.6 ms, so requests meet the stream, with its period of 3.3
        // ms, at different points. A 57-byte answer takes 29.7 ms and still fits into the shortest
        // wait.
        rig.runFor(35'000 + 1'100 * (i % 7));
    }
    rig.runFor(100'000);
    const auto p = Parse(LineRig::bytes(rig.take()));
    EXPECT_EQ(p.stray, 0u);
    std::size_t longs = 0;
    // A service frame inside an answer would shift its bytes and spoil the checksum, so counting
    // intact long frames shows that none broke in.
    for (const auto& r : p.replies) longs += r[0] == 0x02 && ChecksumOk(r);
    EXPECT_EQ(longs, 100u);
    EXPECT_GT(p.service.size(), 100u);
}

TEST(SimLine, FaultsAtFullRate) {
    struct Case {
        const char* kind;
        zansim::FaultRates rates;
    };
    // One fault at a time at rate 1, so each answer must show it and the outcome does not depend
    // on the seed.
    zansim::FaultRates drop, corrupt, noise, split, late;
    drop.drop = 1;
    corrupt.corrupt = 1;
    noise.noise = 1;
    split.split = 1;
    late.late = 1;
    const Case cases[] = {
        {"drop", drop}, {"corrupt", corrupt}, {"noise", noise}, {"split", split}, {"late", late}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        LineConfig config = Config(0, 5000);
        config.faults = c.rates;
        LineRig rig(config);
        for (int i = 0; i < 20; ++i) {
            const std::int64_t sentAt = rig.now();
            rig.send(i % 2 ? Request(0x51, 1, 0x27) : Command(0x03, 1));
            rig.runFor(50'000);
            const auto got = rig.take();
            if (kind == "drop") {
                EXPECT_TRUE(got.empty());
                continue;
            }
            ASSERT_FALSE(got.empty());
            const auto bytes = LineRig::bytes(got);
            // Even rounds send a command and get a one-byte acknowledge, odd rounds get a long
            // answer of 33 bytes. Some faults show differently on the two.
            const bool isAck = i % 2 == 0;
            const std::size_t answerLen = isAck ? 1 : 3 + 4 + 8 + 4 + 8 + 6;
            if (kind == "corrupt") {
                // Corruption changes bytes but neither adds nor removes them.
                ASSERT_EQ(bytes.size(), answerLen);
                if (isAck)
                    EXPECT_NE(bytes[0], 0x06);
                else
                    EXPECT_FALSE(ChecksumOk(bytes));
            } else if (kind == "noise") {
                ASSERT_GT(bytes.size(), answerLen);
                ASSERT_LE(bytes.size(), answerLen + 4);
                const std::vector<std::uint8_t> answer(
                    bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(answerLen));
                EXPECT_TRUE(isAck ? answer[0] == 0x06 : ChecksumOk(answer));
                // One to four noise bytes follow the intact answer. None may look like the start
                // of a reply, an acknowledge or a service frame, or a receiver would take noise
                // for data.
                for (std::size_t k = answerLen; k < bytes.size(); ++k) {
                    const std::uint8_t b = bytes[k];
                    EXPECT_TRUE(b != 0x02 && b != 0x06 && b != 0x10 && (b & 0xF0) != 0xA0)
                        << int(b);
                }
            } else if (kind == "split") {
                ASSERT_EQ(bytes.size(), answerLen);
                // A single acknowledge byte has no place for a pause, so only long answers are
                // checked.
                if (!isAck) {
                    EXPECT_TRUE(ChecksumOk(bytes));
                    int pauses = 0;
                    for (std::size_t k = 1; k < got.size(); ++k)
                        if (got[k].us - got[k - 1].us >= Line::kSplitPauseUs) ++pauses;
                    EXPECT_GE(pauses, 1);
                    EXPECT_LE(pauses, 2);
                    // Splitting delays later parts, not the first byte.
                    EXPECT_EQ(got[0].us, sentAt + 5000);
                }
            } else if (kind == "late") {
                // Late means 10 ms after the request here, where the configured delay is 5 ms.
                EXPECT_EQ(got[0].us, sentAt + 10'000);
                EXPECT_EQ(bytes.size(), answerLen);
            }
        }
        if (kind == "drop") {
            EXPECT_EQ(rig.line().stats().dropped, 20u);
        }
    }
}

TEST(SimLine, FaultsAtPartRateAreReproducible) {
    // Returns one character a round: '-' for no answer, 'o' for an intact one, 'x' for a damaged
    // one. Equal strings mean that the same faults hit the same rounds.
    auto run = [](std::uint64_t seed) {
        LineConfig config = Config(0, 1000);
        config.faults.drop = 0.3;
        config.faults.corrupt = 0.3;
        config.seed = seed;
        LineRig rig(config);
        std::string trace;
        int answered = 0, good = 0;
        for (int i = 0; i < 200; ++i) {
            rig.send(Request(0x12, 1, 0x07));
            rig.runFor(5'000);
            const auto bytes = LineRig::bytes(rig.take());
            answered += !bytes.empty();
            good += ChecksumOk(bytes);
            trace += bytes.empty() ? '-' : ChecksumOk(bytes) ? 'o' : 'x';
        }
        // With both rates at 0.3, about 140 of 200 rounds should be answered and about 98 of those
        // intact. The bounds are wide enough for chance but still catch a rate that is ignored.
        EXPECT_GT(answered, 110);
        EXPECT_LT(answered, 170);
        EXPECT_GT(good, answered / 2);
        EXPECT_LT(good, answered);
        return trace;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST(SimLine, NoFaultsAtRateZero) {
    LineConfig config = Config(0, 1000);
    LineRig rig(config);
    for (int i = 0; i < 100; ++i) {
        rig.send(Request(0x71, 1, 0x0F));
        rig.runFor(3'000);
        EXPECT_TRUE(ChecksumOk(LineRig::bytes(rig.take())));
    }
    EXPECT_EQ(rig.line().stats().dropped, 0u);
}

TEST(SimLine, WhateverArrivesTheLineKeepsServing) {
    // A fixed seed makes the junk the same on each run, so a failure can be repeated.
    zansim::Random random(1234);
    LineConfig config = Config(19200, 2000, 100);
    config.faults.noise = 0.2;
    config.faults.split = 0.2;
    LineRig rig(config, {1, 2, 3});
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> junk(static_cast<std::size_t>(random.between(0, 120)));
        for (auto& b : junk) {
            // Plenty of frame starts and length bytes, so that false headers are common.
            const int pick = random.between(0, 9);
            b = pick < 3   ? 0x02
                : pick < 4 ? 0x10
                           : static_cast<std::uint8_t>(random.between(0, 255));
        }
        rig.send(junk);
        rig.runFor(random.between(0, 80'000));
    }
    rig.runFor(200'000);  // anything half-received is given up
    // Throws away whatever the junk provoked, so that the replies below belong to the request.
    rig.take();
    rig.send(Request(0x12, 2, 0x02));
    rig.runFor(100'000);
    const auto p = Parse(LineRig::bytes(rig.take()));
    ASSERT_FALSE(p.replies.empty());
    // Noise and split are still on, but neither changes the bytes of an answer, and noise never
    // starts a reply, so the last one must match exactly.
    EXPECT_EQ(Hex(p.replies.back()), "02 05 05 02 12 02 02 02 00 18 04");
}

TEST(SimLine, HalfAFrameIsGivenUpAndTheNextOneAnswered) {
    LineRig rig(Config(0, 0));
    std::vector<std::string> lines;
    rig.line().setLog([&](const std::string& l) { lines.push_back(l); });
    rig.send(Bytes("02 03 03 02 51"));
    // One microsecond past the timeout, so the five waiting bytes are given up before the next
    // request comes in.
    rig.runFor(zansim::FrameReceiver::kPartialTimeoutUs + 1);
    rig.send(Request(0x51, 1, 0x40));
    rig.runFor(1000);
    EXPECT_EQ(LineRig::bytes(rig.take()).size(), 10u);
    EXPECT_EQ(rig.line().stats().strayBytes, 5u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "rx 5 byte(s) of an unfinished frame given up");
}

TEST(SimLine, PeerThatNeverListensDoesNotPileUpAnswers) {
    LineRig rig(Config(19200, 0));
    // The clock stands still during the loop, so no answer can leave and the queue has to fill up:
    // 36 more than it holds.
    for (std::size_t i = 0; i < Line::kMaxWaitingAnswers + 36; ++i) rig.send(Command(0x03, 1));
    rig.runFor(1'000'000);
    // An acknowledge is one byte, so the number of bytes sent equals the number of answers kept.
    EXPECT_EQ(rig.take().size(), Line::kMaxWaitingAnswers);
    EXPECT_EQ(rig.line().stats().dropped, 36u);
}

TEST(SimLine, VerboseLogHasOneLinePerFrameAndAnswer) {
    std::vector<std::string> lines;
    LineConfig config = Config(0, 0);
    config.faults.late = 1;
    LineRig rig(config);
    rig.line().setLog([&](const std::string& l) { lines.push_back(l); });
    rig.send(Bytes("55 10 03 01 04 04 10 03 02 05 04"));
    rig.runFor(1000);
    // Address 2 does not exist, so its frame is logged without a tx line. The acknowledge is
    // logged before the next frame, although both frames came in one call.
    const std::vector<std::string> expected{"rx 1 stray byte(s) ignored", "rx 10 03 01 04 04",
                                            "tx 06 (late)", "rx 10 03 02 05 04"};
    EXPECT_EQ(lines, expected);
}
