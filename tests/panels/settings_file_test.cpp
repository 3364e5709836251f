// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what is written reads back the same, byte for byte, and every kind of bad
// file is refused with its line named.
#include <gtest/gtest.h>

#include <string>

#include "SettingsFile.h"

namespace {

SettingsSnapshot Sample() {
    SettingsSnapshot s;
    s.version = " ZAN R2Q-A V1.02b  01.02.03\x01\\";  // a stray control byte and a backslash
    s.address = 3;
    s.savedAt = "2026-12-18T14:05:09Z";
    int n = 0;
    for (const SettingsRecord& e : SettingsRecords()) {
        SavedRecord r{e.block, e.record->bit, {}, {}};
        for (int i = 0; i < e.record->size; ++i) r.bytes.push_back(static_cast<std::uint8_t>(n++));
        // n is already past this record's bytes, so the first record says 2 and the second 6.
        // Decoded lines that end up with the wrong record are noticed by that.
        r.decoded = {"Value a = " + std::to_string(n), "Value b = -1"};
        s.records.push_back(r);
    }
    return s;
}

// Changes the first match only. If `from` is missing, the test fails with that string named and
// the text comes back unchanged, so a case that no longer fits the format is reported as such.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSameByteForByte) {
    const SettingsSnapshot s = Sample();
    const std::string text = FormatSettings(s);
    std::string error;
    const auto back = ParseSettings(text, error);
    // Has to stop the test on failure, because the lines below dereference `back`.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->version, s.version);
    EXPECT_EQ(back->address, 3);
    EXPECT_EQ(back->savedAt, s.savedAt);
    // Has to hold before the loop, which indexes both lists by the length of s.records; the sample
    // made that one equal to SettingsRecords.
    ASSERT_EQ(back->records.size(), SettingsRecords().size());
    for (size_t i = 0; i < s.records.size(); ++i) {
        EXPECT_EQ(back->records[i].bytes, s.records[i].bytes) << i;
        EXPECT_EQ(back->records[i].decoded, s.records[i].decoded) << i;
    }
    // Formatting the result again also covers what is not compared above, such as the block each
    // record belongs to.
    EXPECT_EQ(FormatSettings(*back), text);
    // One line per fact: the version line's control byte does not break it.
    EXPECT_NE(text.find("version  ZAN R2Q-A V1.02b  01.02.03\\x01\\x5C\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("record 11.1 frequency-range 02 03 04 05\n"), std::string::npos) << text;
    EXPECT_NE(text.find("record 12.2 rs485-protocol "), std::string::npos) << text;
}

TEST(SettingsFile, TheSettingsCoverEveryWrittenParameterRecord) {
    // A mask has one bit for each record that is saved: 8 + 3 + 1 + 3 give the 15 that the end
    // line counts. Loop data has no bit set, so its block is absent from the list below, whose
    // order is checked too.
    EXPECT_EQ(SettingsMask(ParameterBlock::Read), 0xFF);
    EXPECT_EQ(SettingsMask(RS485Block::Read), 0x07);
    EXPECT_EQ(SettingsMask(CrossingBlock::Read), 0x01);
    EXPECT_EQ(SettingsMask(MatrixBlock::Read), 0x07);
    EXPECT_EQ(SettingsMask(LoopDataBlock::Read), 0);
    EXPECT_EQ(SettingsBlocks(), (std::vector<int>{ParameterBlock::Read, RS485Block::Read,
                                                  CrossingBlock::Read, MatrixBlock::Read}));
}

TEST(SettingsFile, BadFilesAreRefusedWithTheirLine) {
    const std::string good = FormatSettings(Sample());
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"a newer format version", Replace(good, "format 1", "format 2"),
         "line 1: format version 2 is not the one this program reads (1)"},
        {"an older format version", Replace(good, "format 1", "format 0"),
         "line 1: format version 0"},
        {"not a settings file", "hello\n", "line 1: not a ZAN R2Q settings file"},
        {"an empty file", "", "line 1: the file is empty"},
        {"a record of the wrong size",
         Replace(good, "record 11.1 frequency-range 02 03 04 05",
                 "record 11.1 frequency-range 04 05 06"),
         "line 8: frequency-range has 3 bytes, not 4"},
        {"a block unknown here",
         Replace(good, "record 11.1 frequency-range", "record 51.1 frequency-range"),
         "line 8: block 51 record 1 is not a setting this program knows"},
        {"a record beyond its block", Replace(good, "record 14.0 crossing", "record 14.1 crossing"),
         "is not a setting this program knows"},
        {"a wrong record name", Replace(good, "11.1 frequency-range", "11.1 sensitivity"),
         "line 8: record 11.1 should be named frequency-range"},
        {"bad hex", Replace(good, "02 03 04 05", "02 0G 04 05"),
         "line 8: '0G' is not a byte in hex"},
        // Two characters that a number parser takes, but that are no pair of hex digits.
        {"a signed byte", Replace(good, "02 03 04 05", "02 -1 04 05"),
         "line 8: '-1' is not a byte in hex"},
        {"a signed escape", Replace(good, "\\x01", "\\x-1"), "line 2: a damaged escape"},
        {"a record twice", Replace(good, "record 11.2 sensitivity", "record 11.1 frequency-range"),
         "line 11: record 11.1 twice"},
        {"cut off", good.substr(0, good.find("record 12.0")),
         "the file ends without its end line (cut off?)"},
        {"a count that does not match", Replace(good, "end 15", "end 14"),
         "the end line counts 14 records, the file has 15"},
        {"a garbled line", Replace(good, "address 3", "adress 3"),
         "line 3: 'adress' is not a line of a settings file"},
        {"an address out of range", Replace(good, "address 3", "address 300"),
         "line 3: the bus address is not a number from 1 to 255"},
        {"a damaged escape", Replace(good, "\\x01", "\\q1"), "line 2: a damaged escape"},
        {"text after the end", good + "record 11.0 multiplex-mode 00 00\n",
         "text after the end line"},
        {"an empty line", Replace(good, "saved ", "\nsaved "), "line 4: an empty line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(ParseSettings(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Holds for the cases whose expected text leaves the line out as well, such as the file
        // that is cut off.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
}

TEST(SettingsFile, CarriageReturnsOfAnotherSystemAreRead) {
    std::string text = FormatSettings(Sample());
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string error;
    const auto back = ParseSettings(crlf, error);
    ASSERT_TRUE(back) << error;
    // Equality with the text that has plain line feeds shows that no carriage return stayed at the
    // end of the version, the time or a decoded value, from where it would be written out again.
    EXPECT_EQ(FormatSettings(*back), text);
}

}  // namespace
