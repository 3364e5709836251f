// SPDX-License-Identifier: GPL-3.0-or-later
// The coding of record fields on controls: what a control shows for a byte, and what byte a
// control's value makes, for every kind of field a parameter panel uses.
#include <gtest/gtest.h>

#include <cstdint>

#include "ParameterRecord.h"

namespace {

// Checks the field coding in both directions from tables: a record byte goes through FieldValue to
// a shown number, and a number goes through PutField into a zeroed byte. The two halves of a row
// are separate, so `byte` and `value` need not belong together. Further tests put several fields
// into one byte, join field lists at compile time, and compare the lowest and highest number a
// coding can show.
struct FieldCase {
    const char* what;
    Coding coding;
    std::uint8_t byte;  // the record byte
    int shown;          // what the control shows for it
    int value;          // a control value
    std::uint8_t put;   // the byte that value makes on its own
};

TEST(ParameterRecord, FieldsShowAndPutTheirBytes) {
    // Byte 0 shows 4 here instead of 0, and 4 goes back to byte 0.
    constexpr Coding Level{.step = 10, .zeroShows = 4};
    const FieldCase cases[] = {
        {"plain", Plain, 0xFF, 255, 255, 0xFF},
        {"plain keeps the low byte", Plain, 0x00, 0, 257, 0x01},
        {"signed", Signed, 0xFF, -1, -1, 0xFF},
        {"signed lowest", Signed, 0x80, -128, -128, 0x80},
        {"signed positive", Signed, 0x7F, 127, 127, 0x7F},
        {"tens", Tens, 200, 2000, 2000, 200},
        {"tens between steps go down", Tens, 12, 120, 125, 12},
        {"tens highest", Tens, 255, 2550, 2550, 255},
        {"smallest value with its own code", Level, 0, 4, 4, 0},
        {"hundreds", Hundreds, 25, 2500, 1200, 12},
        {"signed hundreds", SignedHundreds, 0xFB, -500, -500, 0xFB},
        {"a bit", BitOf(3), 0x08, 1, 1, 0x08},
        {"a bit, other bits set", BitOf(3), 0xF7, 0, 1, 0x08},
        {"bit field", BitsOf(0, 3), 0x0D, 5, 5, 0x05},
        {"bit field keeps its width", BitsOf(0, 3), 0xFF, 7, 9, 0x01},
        {"high nibble", BitsOf(4, 4), 0x53, 5, 15, 0xF0},
        {"two bits of the top", BitsOf(6, 2), 0xC0, 3, 2, 0x80},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The field is the middle byte, between two different neighbours, so that the cases
        // together catch a read from the wrong place.
        const Field f{1, 0, c.coding};
        const std::uint8_t record[3] = {0xAA, c.byte, 0x55};
        EXPECT_EQ(FieldValue(f, record), c.shown);
        std::uint8_t out[3] = {0, 0, 0};
        // The value is scaled or cut to the field's width: 125 in steps of ten makes 12, and 9 in
        // three bits makes 1.
        PutField(f, c.value, out);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[1], c.put);
        EXPECT_EQ(out[2], 0);
    }
}

TEST(ParameterRecord, FieldsOfOneByteShareItAndEachShowsOnlyItsOwnBits) {
    // An output byte: mode in bits 0 to 2, invert in bit 3, four flags above.
    constexpr auto fields =
        Join(std::array<Field, 1>{{{0, 1, BitsOf(0, 3)}}}, std::array<Field, 1>{{{0, 2, BitOf(3)}}},
             std::array<Field, 1>{{{0, 3, BitOf(4)}}}, std::array<Field, 1>{{{0, 4, BitOf(6)}}});
    static_assert(fields.size() == 4);
    const int values[4] = {5, 1, 0, 1};
    std::uint8_t byte = 0;
    // Each put must leave the bits of the earlier ones alone: 0x05, 0x08, nothing for bit 4 and
    // 0x40 add up to 0x4D.
    for (std::size_t i = 0; i < fields.size(); ++i) PutField(fields[i], values[i], &byte);
    EXPECT_EQ(byte, 0x4D);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(FieldValue(fields[i], &byte), values[i]) << i;
}

TEST(ParameterRecord, TableRowsFollowTheirBytesAndControls) {
    constexpr std::array<int, 8> controls = {10, 11, 12, 13, 14, 15, 16, 17};
    // The last argument is the index in `controls` at which the row begins, so byte 4 goes with
    // controls[4], which is 14.
    constexpr auto fields = Join(FourOf(0, controls, Tens), FourOf(4, controls, Signed, 4));
    static_assert(fields.size() == 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(fields[static_cast<std::size_t>(i)].byte, i);
        EXPECT_EQ(fields[static_cast<std::size_t>(i)].control, 10 + i);
    }
    // Index 3 ends the first row and index 4 begins the second: each row keeps its own coding
    // across the join.
    EXPECT_EQ(fields[3].coding.step, 10);
    EXPECT_TRUE(fields[4].coding.isSigned);
}

TEST(ParameterRecord, TheRangeEachCodingCanShow) {
    struct RangeCase {
        Coding coding;
        int lowest, highest;
    };
    // The limits are those of the raw field times the step, as in -128 * 100 = -12800. Where the
    // bits lie does not matter: four bits from bit 4 up still end at 15.
    const RangeCase cases[] = {
        {Plain, 0, 255},
        {Signed, -128, 127},
        {Tens, 0, 2550},
        {Coding{.step = 10, .zeroShows = 4}, 0, 2550},
        {SignedHundreds, -12800, 12700},
        {BitOf(7), 0, 1},
        {BitsOf(4, 4), 0, 15},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(LowestShown(c.coding), c.lowest);
        EXPECT_EQ(HighestShown(c.coding), c.highest);
    }
}

}  // namespace
