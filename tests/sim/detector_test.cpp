// SPDX-License-Identifier: GPL-3.0-or-later
#include "detector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "test_util.h"

using simtest::Be16;
using simtest::Bytes;
using simtest::Hex;
using zansim::Detector;

namespace {

// Reads one block and fails the test if the detector refuses it. The failure does not stop the
// test, so a refused read still hands back whatever was put into the buffer. Tests that expect a
// refusal call Detector::read themselves.
std::vector<std::uint8_t> Read(Detector& d, std::uint8_t code, std::uint8_t mask,
                               std::uint8_t* replyMask = nullptr) {
    std::vector<std::uint8_t> out;
    std::uint8_t m = 0;
    EXPECT_TRUE(d.read(code, mask, m, out)) << "code " << int(code);
    // Callers that pass a pointer learn which records came back, which can be fewer than the mask
    // asked for.
    if (replyMask) *replyMask = m;
    return out;
}

// Runs a detector through a stretch of traffic and gathers what a technician would watch.
struct Watched {
    // Starts at 0 and only grows, so an amplitude below zero leaves no trace here and a loop that
    // never rises keeps 0.
    std::array<int, 4> maxAmplitude{};
    std::array<bool, 4> sawCovered{};
    std::array<bool, 4> sawFree{};
    // Every output that was on at one sample or more; it does not tell whether two were on
    // together.
    std::uint8_t outputsSeen = 0;
};

// Advances the detector itself and samples it every 20 ms, so anything shorter than a step can
// fall between two samples. The stretch must not begin before the detector's own time, because
// advanceTo ignores the past.
Watched Watch(Detector& d, std::int64_t fromMs, std::int64_t toMs) {
    Watched w;
    for (std::int64_t t = fromMs; t <= toMs; t += 20) {
        d.advanceTo(t);
        for (int i = 0; i < 4; ++i) {
            w.maxAmplitude[i] = std::max<int>(w.maxAmplitude[i], d.amplitude(i));
            const std::uint8_t s = d.loopStatus(i);
            // Bits 4 and 5 carry the state and the others are masked away: a status of 0x21 counts
            // as 0x20.
            if ((s & 0x30) == zansim::kStateCovered) w.sawCovered[i] = true;
            if ((s & 0x30) == zansim::kStateFree) w.sawFree[i] = true;
        }
        w.outputsSeen |= d.outputs();
    }
    return w;
}

}  // namespace

TEST(SimDetector, RepliesCarryTheNamedRecordsWithTheirSizes) {
    struct Case {
        std::uint8_t code;
        std::uint8_t mask;
        std::uint8_t replyMask;
        std::size_t bytes;
    };
    // The reply mask is the asked mask cut down to the records the block has. Block 0x12 asked
    // with 0xFF answers 0x07 and 1 + 2 + 2 = 5 bytes. A mask that names no existing record, such
    // as 0x80 of block 0x51, is still a successful read, with mask 0 and no bytes.
    const Case cases[] = {
        {0x11, 0xFF, 0xFF, 48}, {0x11, 0xC0, 0xC0, 24}, {0x11, 0x01, 0x01, 2},
        {0x12, 0xFF, 0x07, 5},  {0x12, 0x02, 0x02, 2},  {0x13, 0xFF, 0x07, 5},
        {0x14, 0xFF, 0x01, 4},  {0x31, 0xFF, 0x07, 12}, {0x51, 0xFF, 0x7F, 41},
        {0x51, 0x80, 0x00, 0},  {0x51, 0x06, 0x06, 12}, {0x51, 0x40, 0x40, 1},
        {0x5A, 0xFF, 0x3F, 38}, {0x5B, 0x02, 0x02, 2},  {0x5C, 0x3C, 0x3C, 32},
        {0x71, 0xFF, 0x0F, 20}, {0x71, 0x0A, 0x0A, 8},  {0xE2, 0xFF, 0x3F, 48},
        {0x11, 0x00, 0x00, 0},
    };
    Detector d(1, 7);
    d.advanceTo(30'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code) << " mask " << int(c.mask));
        std::uint8_t replyMask = 0;
        EXPECT_EQ(Read(d, c.code, c.mask, &replyMask).size(), c.bytes);
        EXPECT_EQ(replyMask, c.replyMask);
    }
}

TEST(SimDetector, UnknownBlocksAreNotRead) {
    Detector d(1, 7);
    // 0x21 and 0x61 are the write codes of blocks 0x11 and 0x51; they must not work as read codes.
    for (std::uint8_t code : std::vector<std::uint8_t>{0x00, 0x10, 0x21, 0x61, 0xE1, 0xE3, 0xFF}) {
        std::vector<std::uint8_t> out;
        std::uint8_t mask = 0;
        EXPECT_FALSE(d.read(code, 0xFF, mask, out)) << int(code);
        EXPECT_TRUE(out.empty());
    }
}

TEST(SimDetector, WrittenRecordsReadBack) {
    struct Case {
        std::uint8_t writeCode;
        std::uint8_t mask;
        const char* data;
        const char* readBack;  // what a read of the same record returns
    };
    const Case cases[] = {
        {0x21, 0x01, "05 44", "05 44"},
        {0x21, 0x02, "01 02 03 04", "01 02 03 04"},
        {0x21, 0x04, "00 FF 14 C8 01 02 03 04", "00 FF 14 C8 01 02 03 04"},
        {0x21, 0x08, "0A 00 7F 80", "0A 00 7F 80"},
        {0x21, 0x10, "0D 50 FF 00", "0D 50 FF 00"},
        {0x21, 0x20, "53 F0", "53 F0"},
        {0x21, 0x40, "01 02 03 04 05 06 07 08 09 0A 0B 0C", "01 02 03 04 05 06 07 08 09 0A 0B 0C"},
        {0x21, 0x80, "0C 0B 0A 09 08 07 06 05 04 03 02 01", "0C 0B 0A 09 08 07 06 05 04 03 02 01"},
        {0x22, 0x01, "25", "25"},
        {0x22, 0x02, "11 03", "11 03"},
        // The bus protocol travels with two bytes more than its record holds.
        {0x22, 0x04, "03 05 00 00", "03 05"},
        {0x24, 0x01, "0C FF 00 00", "0C FF 00 00"},
        {0x41, 0x01, "01 02 94 08", "01 02 94 08"},
        {0x41, 0x02, "0F 00 F0 81", "0F 00 F0 81"},
        {0x41, 0x04, "01 02 03 04", "01 02 03 04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.writeCode) << " mask " << int(c.mask));
        // A new detector for each case, so that a value left by an earlier write cannot pass for
        // this one.
        Detector d(1, 7);
        EXPECT_TRUE(d.write(c.writeCode, c.mask, Bytes(c.data)));
        // A block is read under its write code less 0x10: what went in with 0x21 comes back with
        // 0x11.
        EXPECT_EQ(Hex(Read(d, static_cast<std::uint8_t>(c.writeCode - 0x10), c.mask)), c.readBack);
    }
}

TEST(SimDetector, WriteOfSeveralRecordsStoresEachInBitOrder) {
    Detector d(1, 7);
    // Mask 0x0A names bits 1 and 3. The data carries no separators, so the lowest bit takes its
    // record first: four bytes for bit 1, then four for bit 3.
    EXPECT_TRUE(d.write(0x21, 0x0A, Bytes("01 02 03 04 0A 0B 0C 0D")));
    EXPECT_EQ(Hex(Read(d, 0x11, 0x02)), "01 02 03 04");
    EXPECT_EQ(Hex(Read(d, 0x11, 0x08)), "0A 0B 0C 0D");
    EXPECT_EQ(Hex(Read(d, 0x11, 0x0A)), "01 02 03 04 0A 0B 0C 0D");
}

TEST(SimDetector, RefusedWritesChangeNothing) {
    struct Case {
        std::uint8_t writeCode;
        std::uint8_t mask;
        const char* data;
    };
    // A write is taken whole or not at all. Mask 0x06 needs 4 + 8 bytes; with five given, the
    // first record is complete and still must not be stored.
    const Case cases[] = {
        {0x21, 0x02, "01 02 03"},        // shorter than the record
        {0x21, 0x06, "01 02 03 04 05"},  // second record cut short
        {0x23, 0x01, "05"},              // the CAN block cannot be written
        {0x6A, 0x02, "00 10"},           // nor the timer sets
        {0x81, 0x01, "00 00 00 00 00 00 00 00"},
        {0xF2, 0x20, "01 00 00 00 00 00 00 00"},
        {0x61, 0x01, "10 20 30 40"},  // of the live block only loop states and outputs
        {0x61, 0x44, "00 00 81 00"},  // the output byte is missing
        {0x05, 0x01, "00"},
        {0x31, 0x01, "01 02 04 08"},  // a read code is no write code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.writeCode) << " mask " << int(c.mask));
        Detector d(1, 7);
        // The yardstick has the same address and seed, and neither detector is advanced, so even
        // the live block 0x51 must match byte for byte.
        Detector untouched(1, 7);
        EXPECT_FALSE(d.write(c.writeCode, c.mask, Bytes(c.data)));
        for (std::uint8_t code : std::vector<std::uint8_t>{0x11, 0x12, 0x13, 0x14, 0x31, 0x51})
            EXPECT_EQ(Hex(Read(d, code, 0xFF)), Hex(Read(untouched, code, 0xFF)));
    }
}

TEST(SimDetector, LoopStatusWriteHoldsALoopCoveredAndFreesIt) {
    Detector d(1, 7);
    d.advanceTo(100);  // before the first vehicle
    // The rest of the test counts on all four loops being free here; a vehicle already on loop 3
    // would upset both the status and the count.
    ASSERT_EQ(Hex(Read(d, 0x51, 0x04)), "10 10 10 10");
    ASSERT_EQ(Read(d, 0x51, 0x40)[0], 0x00);

    // One byte for each loop. Bit 7 says that the byte applies, and bit 0 then chooses: 0x81 holds
    // the loop covered, 0x80 frees it. No time passes between write and read, so the change must
    // show at once.
    EXPECT_TRUE(d.write(0x61, 0x04, Bytes("00 00 81 00")));
    EXPECT_EQ(Hex(Read(d, 0x51, 0x04)), "10 10 21 10");
    EXPECT_EQ(Read(d, 0x51, 0x40)[0], 0x04);  // loop 3 drives output 3
    // Holding a loop by hand counts as a presence, just as a vehicle would.
    EXPECT_EQ(d.presenceCount(2), 1);

    // Bytes without bit 7 leave their loops alone.
    EXPECT_TRUE(d.write(0x61, 0x04, Bytes("00 00 00 00")));
    EXPECT_EQ(Hex(Read(d, 0x51, 0x04)), "10 10 21 10");

    EXPECT_TRUE(d.write(0x61, 0x04, Bytes("00 00 80 00")));
    EXPECT_EQ(Hex(Read(d, 0x51, 0x04)), "10 10 10 10");
    EXPECT_EQ(Read(d, 0x51, 0x40)[0], 0x00);
}

TEST(SimDetector, OutputWriteSetsOutputsByHand) {
    struct Case {
        const char* written;
        std::uint8_t read;
    };
    // The upper four bits take outputs 1 to 4 by hand and the lower four switch them on. In 21 the
    // upper half names output 2 and the lower half output 1, so nothing is on and 0x20 reads back.
    const Case cases[] = {
        {"FF", 0xFF},  // all by hand, all on
        {"F0", 0xF0},  // all by hand, all off
        {"21", 0x20},  // output 2 by hand and off; output 1's on bit means nothing without its hand
                       // bit
        {"11", 0x11},
        {"00", 0x00},  // all back to the detector, which has nothing to show yet
    };
    // One detector serves all cases in turn, so each write must also undo the one before it: the
    // closing 00 has to release what 11 had taken.
    Detector d(1, 7);
    d.advanceTo(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_TRUE(d.write(0x61, 0x40, Bytes(c.written)));
        EXPECT_EQ(Read(d, 0x51, 0x40)[0], c.read);
    }
}

TEST(SimDetector, OutputsFollowPresenceMatrixAndInvert) {
    Detector d(1, 7);
    d.advanceTo(100);
    // Loop 1 stays held through the rest of the test, so each later change of the outputs comes
    // from the parameters alone.
    ASSERT_TRUE(d.write(0x61, 0x04, Bytes("81 00 00 00")));
    EXPECT_EQ(d.outputs(), 0x01);
    // Row 1 now drives outputs 2 and 4 instead of output 1.
    ASSERT_TRUE(d.write(0x41, 0x01, Bytes("A1 02 04 08")));
    // The upper half of A1 is 1010, which appears here as outputs 2 and 4. The other three loops
    // are free and add nothing.
    EXPECT_EQ(d.outputs(), 0x0A);
    // An inverted output is active while its loops are free.
    ASSERT_TRUE(d.write(0x21, 0x10, Bytes("01 01 09 01")));
    // The third byte, 09, differs from its neighbours in bit 3, which inverts output 3. Loop 3 is
    // free, so 0x04 joins the 0x0A from before.
    EXPECT_EQ(d.outputs(), 0x0E);
}

TEST(SimDetector, MultiplexModeTakesLoopsOutOfUse) {
    Detector d(1, 7);
    ASSERT_TRUE(d.write(0x21, 0x01, Bytes("05 44")));  // loops 1 and 2 in turn
    const Watched w = Watch(d, 0, 60'000);
    for (int i : {0, 1}) EXPECT_TRUE(w.sawCovered[i]) << i;
    for (int i : {2, 3}) {
        EXPECT_EQ(d.loopStatus(i), zansim::kStatusUnused);
        EXPECT_EQ(w.maxAmplitude[i], 0);
        EXPECT_EQ(d.presenceCount(i), 0);
    }
    // Each byte takes three characters in the hex text, so skipping six leaves loops 3 and 4.
    EXPECT_EQ(Hex(Read(d, 0x51, 0x04)).substr(6), "08 08");
}

TEST(SimDetector, LiveDataMovesWithTheTraffic) {
    Detector d(1, 7);
    const auto countersBefore = Read(d, 0x71, 0x0F);
    const Watched w = Watch(d, 0, 90'000);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(w.sawCovered[i]);
        EXPECT_TRUE(w.sawFree[i]);
        EXPECT_GT(w.maxAmplitude[i], 200);
        EXPECT_GT(d.presenceCount(i), 3);
    }
    EXPECT_EQ(w.outputsSeen & 0x0F, 0x0F);

    const auto counters = Read(d, 0x71, 0x0F);
    EXPECT_NE(Hex(counters), Hex(countersBefore));
    // The block opens with four 16-bit loop counters, high byte first, at bytes 0, 2, 4 and 6.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Be16(counters, 2 * i), d.presenceCount(i));
    // Each vehicle that passed both loops of its lane counts once per lane and once in the total.
    const unsigned lane1 = Be16(counters, 8) + Be16(counters, 10);
    const unsigned lane2 = Be16(counters, 12) + Be16(counters, 14);
    EXPECT_GT(lane1, 0u);
    EXPECT_GT(lane2, 0u);
    // Only sums are compared, so the test does not depend on how passages are split between the
    // two counters of a pair.
    EXPECT_EQ(Be16(counters, 16) + Be16(counters, 18), lane1 + lane2);

    // Maximum amplitudes hold the peaks seen, as signed numbers high byte first.
    const auto live = Read(d, 0x51, 0x12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(Be16(live, 2 * i)), d.amplitude(i));
        // Not an equality, because the detector can pass its peak between two samples of Watch.
        EXPECT_GE(static_cast<int>(Be16(live, 8 + 2 * i)), w.maxAmplitude[i]);
    }
}

TEST(SimDetector, TimerSetsHoldTheLastThreePassages) {
    Detector d(1, 7);
    // Long enough for every loop to have had at least three passages, which the comparisons
    // between the sets need.
    d.advanceTo(120'000);
    const auto newest = Read(d, 0x5A, 0x3F);
    const auto older = Read(d, 0x5B, 0x3F);
    const auto oldest = Read(d, 0x5C, 0x3F);
    EXPECT_EQ(Be16(newest, 4), 10u);  // time base
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each quantity is a row of four 16-bit numbers, one for each loop. Loop 3 (i = 2) has its
        // start at byte 10, stop at 18, busy time at 26 and gap at 34.
        const std::size_t start = 6 + 2 * i, stop = 14 + 2 * i, busy = 22 + 2 * i, gap = 30 + 2 * i;
        for (const auto* set : {&newest, &older, &oldest}) {
            // Plain comparisons and differences work here only as long as the 16-bit times have
            // not wrapped round.
            EXPECT_GT(Be16(*set, stop), Be16(*set, start));
            EXPECT_EQ(Be16(*set, busy), Be16(*set, stop) - Be16(*set, start));
        }
        EXPECT_GT(Be16(newest, start), Be16(older, stop));
        // The gap belongs to the passage it precedes: from the end of the older one to the start
        // of the newest.
        EXPECT_EQ(Be16(newest, gap), Be16(newest, start) - Be16(older, stop));
        EXPECT_GT(Be16(older, start), Be16(oldest, stop));
    }
}

TEST(SimDetector, CommandsResetWhatTheySay) {
    Detector d(4, 7);
    d.advanceTo(60'000);
    // Every kind of state is moved off its start value first, so that each command below shows
    // both what it clears and what it leaves.
    ASSERT_TRUE(d.write(0x21, 0x02, Bytes("05 05 05 05")));
    ASSERT_TRUE(d.write(0x22, 0x02, Bytes("09 01")));
    ASSERT_TRUE(d.write(0x61, 0x40, Bytes("F3")));
    ASSERT_TRUE(d.write(0x61, 0x04, Bytes("81 81 81 81")));
    ASSERT_EQ(d.address(), 9);
    ASSERT_GT(d.presenceCount(0), 0);

    // Counter reset: counters only.
    EXPECT_TRUE(d.command(zansim::kCmdCounterReset));
    EXPECT_EQ(Hex(Read(d, 0x71, 0x0F)), Hex(std::vector<std::uint8_t>(20, 0)));
    // All four outputs are still held by hand, with 1 and 2 on.
    EXPECT_EQ(d.outputs(), 0xF3);

    // Reset: outputs and loops back to the detector, maxima cleared, parameters kept.
    EXPECT_TRUE(d.command(zansim::kCmdReset));
    // Only the upper half is checked: once released, the lower half follows the traffic and may
    // have outputs on.
    EXPECT_EQ(d.outputs() & 0xF0, 0x00);
    // Rules out just the held status 0x21; a loop need not be free after sixty seconds of traffic.
    for (int i = 0; i < 4; ++i) EXPECT_NE(d.loopStatus(i), 0x21) << i;
    EXPECT_EQ(Hex(Read(d, 0x11, 0x02)), "05 05 05 05");
    EXPECT_EQ(d.address(), 9);

    // Factory reset: every parameter as it was at the start, the bus address too.
    Detector fresh(4, 7);
    // The comparison with the new detector covers parameter blocks only, since live data and
    // counters also depend on the time that has run.
    EXPECT_TRUE(d.command(zansim::kCmdFactoryReset));
    for (std::uint8_t code : std::vector<std::uint8_t>{0x11, 0x12, 0x13, 0x14, 0x31})
        EXPECT_EQ(Hex(Read(d, code, 0xFF)), Hex(Read(fresh, code, 0xFF))) << int(code);
    EXPECT_EQ(d.address(), 4);

    EXPECT_FALSE(d.command(0x04));
    // 0x0A is the hello code, which the bus does answer, although the detector refuses it as a
    // command.
    EXPECT_FALSE(d.command(0x0A));
}

TEST(SimDetector, BusAddressFollowsItsRecord) {
    Detector d(3, 7);
    EXPECT_EQ(Hex(Read(d, 0x12, 0x02)), "03 00");
    ASSERT_TRUE(d.write(0x22, 0x02, Bytes("11 03")));
    // The first byte of the record is the address, 0x11 = 17; the second, 03, has no part in it.
    EXPECT_EQ(d.address(), 17);
    // An address 0 in the record leaves the detector where it was.
    ASSERT_TRUE(d.write(0x22, 0x02, Bytes("00 00")));
    // The start address 3 is back, not the 17 of the write before.
    EXPECT_EQ(d.address(), 3);
}

TEST(SimDetector, VersionAndServiceValuesArePlausible) {
    Detector d(1, 7);
    const auto v = Read(d, 0x51, 0x20);
    // Stops the test on a short record, since the checks below index up to byte 7.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_LE(v[0], 99);                   // year
    EXPECT_TRUE(v[1] >= 1 && v[1] <= 12);  // month
    EXPECT_TRUE(v[2] >= 1 && v[2] <= 31);  // day
    EXPECT_TRUE(std::isupper(v[3]));
    EXPECT_TRUE(std::islower(v[6]));
    EXPECT_EQ(v[7], 0);

    EXPECT_EQ(Read(d, 0xE2, 0x20)[0] & 0x01, 0);
    d.setServiceMode(true);
    // Service mode shows in bit 0 of the first byte, with no need to advance the detector.
    EXPECT_EQ(Read(d, 0xE2, 0x20)[0] & 0x01, 1);

    const auto s = Read(d, 0xE2, 0x1F);
    for (int i = 0; i < 4; ++i) {
        // Four rows of four 16-bit numbers: for loop 2 (i = 1) they lie at bytes 2, 10, 18 and 26.
        // The limits must enclose the actual value even on a detector that has not run yet.
        const unsigned base = Be16(s, 2 * i), actual = Be16(s, 8 + 2 * i), lo = Be16(s, 16 + 2 * i),
                       hi = Be16(s, 24 + 2 * i);
        EXPECT_GT(base, 0u);
        EXPECT_LE(lo, actual);
        EXPECT_GE(hi, actual);
    }
}

TEST(SimDetector, ServiceSamplesFollowTheAmplitude) {
    Detector d(1, 7);
    int peak = 0;
    for (std::int64_t t = 0; t <= 30'000; t += 5) {
        d.advanceTo(t);
        for (int i = 0; i < 4; ++i) {
            const std::uint16_t s = d.serviceSample(i);
            // A sample stays within twelve bits, 0 to 4095.
            ASSERT_LE(s, 4095);
            peak = std::max<int>(peak, s);
            if (d.amplitude(i) > 100) {
                EXPECT_GT(s, 100);
            }
        }
    }
    // Shows that traffic did pass; on a silent line the conditional check above would never run
    // and the test would prove nothing.
    EXPECT_GT(peak, 300);
}

TEST(SimDetector, SameSeedSameTraffic) {
    // Same address throughout, so that c differs from the other two in its seed alone.
    Detector a(1, 99), b(1, 99), c(1, 100);
    for (Detector* d : {&a, &b, &c}) d->advanceTo(60'000);
    EXPECT_EQ(Hex(Read(a, 0x51, 0x7F)), Hex(Read(b, 0x51, 0x7F)));
    EXPECT_EQ(Hex(Read(a, 0x71, 0x0F)), Hex(Read(b, 0x71, 0x0F)));
    // Compares passage times rather than counters, because two different streams of traffic could
    // well reach the same counts.
    EXPECT_NE(Hex(Read(a, 0x5A, 0x3F)), Hex(Read(c, 0x5A, 0x3F)));
}

TEST(SimDetector, LongIdleIsCaughtUpWithinBounds) {
    Detector d(1, 7);
    d.advanceTo(10LL * 3600 * 1000);  // ten hours left alone
    // The clock arrives at the full ten hours even though most of the traffic in between is
    // skipped.
    EXPECT_EQ(d.now(), 10LL * 3600 * 1000);
    int total = 0;
    for (int i = 0; i < 4; ++i) total += d.presenceCount(i);
    EXPECT_GT(total, 0);
    // Allows 200 presences on each of the four loops, far fewer than ten hours of traffic would
    // bring.
    EXPECT_LT(total, 4 * 200);  // only the last two minutes were simulated
    d.advanceTo(5);             // the past is ignored
    EXPECT_EQ(d.now(), 10LL * 3600 * 1000);
}
