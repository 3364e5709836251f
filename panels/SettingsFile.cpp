// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "tr.h"
#include "zancom.h"

namespace {

// Turns a settings snapshot into text and parses such text back, with this constant table as the
// reference for both directions. Formatting takes the record names from it; parsing looks up each
// record line in it and refuses a block and bit it lacks, another name or another byte count. The
// lookup helpers walk the same rows, so row order is also the order in which SettingsBlocks lists
// the blocks. Parsing is one forward pass that stops at the first bad line and hands out a
// snapshot only after a matching end line.
constexpr std::array<SettingsRecord, 15> kRecords = {{
    {ParameterBlock::Read, &ParameterBlock::MuxMode, "multiplex-mode"},
    {ParameterBlock::Read, &ParameterBlock::FrequencyRange, "frequency-range"},
    {ParameterBlock::Read, &ParameterBlock::Sensitivity, "sensitivity"},
    {ParameterBlock::Read, &ParameterBlock::HoldTime, "hold-time"},
    {ParameterBlock::Read, &ParameterBlock::OutputMode, "output-mode"},
    {ParameterBlock::Read, &ParameterBlock::DirectionLogic, "direction-logic"},
    {ParameterBlock::Read, &ParameterBlock::OutputTiming, "output-timing"},
    {ParameterBlock::Read, &ParameterBlock::OutputTiming2, "output-timing-2"},
    {RS485Block::Read, &RS485Block::Para, "rs485-interface"},
    {RS485Block::Read, &RS485Block::Address, "bus-address"},
    {RS485Block::Read, &RS485Block::Protocol, "rs485-protocol"},
    {CrossingBlock::Read, &CrossingBlock::Parameter, "crossing"},
    {MatrixBlock::Read, &MatrixBlock::Presence, "presence-matrix"},
    {MatrixBlock::Read, &MatrixBlock::Direction, "direction-matrix"},
    {MatrixBlock::Read, &MatrixBlock::Classification, "classification-matrix"},
}};

// The trailing space belongs to the header: the parser reads everything after this prefix as the
// version number, and ParseInt accepts no leading space.
constexpr std::string_view kHeader = "ZAN R2Q settings format ";

// Only the low byte is printed, so the result has two digits for any int; the buffer holds them
// and the terminator.
std::string Hex2(int v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

std::string EscapeLine(std::string_view s) {
    std::string out;
    for (char ch : s) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, compare
        // below 0x20 and be escaped. As it is, UTF-8 text passes through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped too, as \x5C, so each backslash in the output starts an escape
        // and UnescapeLine can reverse the text exactly.
        if (c < 0x20 || c == 0x7F || c == '\\')
            out += "\\x" + Hex2(c);
        else
            out += ch;
    }
    return out;
}

// Two hex digits, nothing else (no sign, no prefix): the byte, or -1.
int HexByte(std::string_view s) {
    if (s.size() != 2) return -1;
    const int hi = HexDigitValue(s[0]), lo = HexDigitValue(s[1]);
    // "1F" gives 1 * 16 + 15 = 31.
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Reverses EscapeLine. On false, `out` holds the part decoded up to the damaged escape.
bool UnescapeLine(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // An escape takes four characters, and i + 3 is the index of its last hex digit; a line
        // that ends sooner is refused before substr reads it.
        if (i + 3 >= s.size() || s[i + 1] != 'x') return false;
        const int byte = HexByte(s.substr(i + 2, 2));
        if (byte < 0) return false;
        out += static_cast<char>(byte);
        // Skips three characters; the loop's own increment skips the fourth.
        i += 3;
    }
    return true;
}

// The whole text must be the number: "12x" fails because from_chars stops at the x, and a value
// too large for int fails through r.ec. A minus sign is accepted, so callers check the range
// themselves.
bool ParseInt(std::string_view s, int base, int& value) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, base);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// The words are views into `line` and stay valid only as long as its text does. Runs of spaces
// count as one separator; a tab does not separate.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

std::span<const SettingsRecord> SettingsRecords() {
    return kRecords;
}

const SettingsRecord* FindSettingsRecord(int block, int bit) {
    for (const auto& r : kRecords)
        if (r.block == block && r.record->bit == bit) return &r;
    return nullptr;
}

// Keeps the first appearance of each block. The settings job reads the blocks in this order, and
// its saved records follow it.
std::vector<int> SettingsBlocks() {
    std::vector<int> blocks;
    for (const auto& r : kRecords)
        if (std::find(blocks.begin(), blocks.end(), r.block) == blocks.end())
            blocks.push_back(r.block);
    return blocks;
}

// Returns 0 for a block without a row in the table.
int SettingsMask(int block) {
    int mask = 0;
    for (const auto& r : kRecords)
        if (r.block == block) mask |= r.record->mask;
    return mask;
}

// The pointer leads into `records`, so adding or removing records can invalidate it. Null when the
// snapshot lacks the record.
const SavedRecord* SettingsSnapshot::Find(int block, int bit) const {
    for (const auto& r : records)
        if (r.block == block && r.bit == bit) return &r;
    return nullptr;
}

std::string FormatSettings(const SettingsSnapshot& s) {
    std::string out;
    out += std::string(kHeader) + std::to_string(SettingsFormatVersion) + "\n";
    out += "version " + EscapeLine(s.version) + "\n";
    out += "address " + std::to_string(s.address) + "\n";
    out += "saved " + EscapeLine(s.savedAt) + "\n";
    for (const auto& r : s.records) {
        // A record missing from the table is still written, under the name "unknown";
        // ParseSettings refuses such a line.
        const SettingsRecord* known = FindSettingsRecord(r.block, r.bit);
        out += "record " + Hex2(r.block) + "." + std::to_string(r.bit) + " " +
               std::string(known ? known->name : "unknown");
        for (std::uint8_t b : r.bytes) out += " " + Hex2(b);
        out += "\n";
        // The two leading spaces are what the parser recognises a decoded line by.
        for (const auto& d : r.decoded) out += "  " + EscapeLine(d) + "\n";
    }
    out += "end " + std::to_string(s.records.size()) + "\n";
    return out;
}

std::optional<SettingsSnapshot> ParseSettings(std::string_view text, std::string& error) {
    SettingsSnapshot s;
    int lineNo = 0;
    bool ended = false;
    bool haveVersion = false, haveAddress = false, haveSaved = false;
    // Captures lineNo by reference, so the message carries the line reached at the time of the
    // call. The nullopt it returns converts to the function's empty result.
    auto fail = [&](const std::string& why) {
        error = TrArgs(Tr("panels", "line %1: %2"), {std::to_string(lineNo), why});
        return std::nullopt;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a line break is still read; pos then passes the end of the text and
        // the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Lets a file with CR LF line ends read like one with LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (lineNo == 1) {
            if (!line.starts_with(kHeader))
                return fail(Tr("panels", "not a ZAN R2Q settings file"));
            int version = 0;
            if (!ParseInt(line.substr(kHeader.size()), 10, version))
                return fail(Tr("panels", "the format version is not a number"));
            if (version != SettingsFormatVersion)
                return fail(
                    TrArgs(Tr("panels",
                              "format version %1 is not the one this program "
                              "reads (%2)"),
                           {std::to_string(version), std::to_string(SettingsFormatVersion)}));
            continue;
        }
        if (ended) {
            if (line.find_first_not_of(' ') == std::string_view::npos) continue;
            return fail(Tr("panels", "text after the end line"));
        }
        // Tested before the split into key and rest, since an indented line would give an empty
        // key. Such a line belongs to the latest record.
        if (line.starts_with("  ")) {
            if (s.records.empty()) return fail(Tr("panels", "a decoded value outside a record"));
            std::string decoded;
            if (!UnescapeLine(line.substr(2), decoded))
                return fail(Tr("panels", "a damaged escape"));
            s.records.back().decoded.push_back(decoded);
            continue;
        }
        if (line.empty()) return fail(Tr("panels", "an empty line"));
        const size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        // A repeated line, or one after the first record, fails this condition and falls through
        // to the last branch, which refuses it. The address and saved lines work the same way.
        if (key == "version" && !haveVersion && s.records.empty()) {
            if (!UnescapeLine(rest, s.version)) return fail(Tr("panels", "a damaged escape"));
            haveVersion = true;
        } else if (key == "address" && !haveAddress && s.records.empty()) {
            if (!ParseInt(rest, 10, s.address) || s.address < 1 || s.address > 255)
                return fail(Tr("panels", "the bus address is not a number from 1 to 255"));
            haveAddress = true;
        } else if (key == "saved" && !haveSaved && s.records.empty()) {
            if (!UnescapeLine(rest, s.savedAt)) return fail(Tr("panels", "a damaged escape"));
            haveSaved = true;
        } else if (key == "record") {
            if (!haveVersion || !haveAddress || !haveSaved)
                return fail(Tr("panels", "a record before the version, address and saved lines"));
            const auto words = Words(rest);
            if (words.size() < 2) return fail(Tr("panels", "a record line without block and name"));
            const size_t dot = words[0].find('.');
            int block = 0, bit = 0;
            // The block is hex and the bit decimal: "11.1" is block 17, bit 1.
            if (dot == std::string_view::npos || !ParseInt(words[0].substr(0, dot), 16, block) ||
                !ParseInt(words[0].substr(dot + 1), 10, bit))
                return fail(Tr("panels", "the record is not named as block.record"));
            const SettingsRecord* known = FindSettingsRecord(block, bit);
            if (!known)
                return fail(TrArgs(Tr("panels",
                                      "block %1 record %2 is not a setting this program "
                                      "knows"),
                                   {Hex2(block), std::to_string(bit)}));
            if (words[1] != known->name)
                return fail(
                    TrArgs(Tr("panels", "record %1 should be named %2"), {words[0], known->name}));
            if (s.Find(block, bit))
                return fail(TrArgs(Tr("panels", "record %1 twice"), {words[0]}));
            SavedRecord r{block, bit, {}, {}};
            for (size_t i = 2; i < words.size(); ++i) {
                const int byte = HexByte(words[i]);
                if (byte < 0)
                    return fail(TrArgs(Tr("panels", "'%1' is not a byte in hex"), {words[i]}));
                r.bytes.push_back(static_cast<std::uint8_t>(byte));
            }
            // Later code relies on this size: the decoder gets only a pointer to the bytes,
            // without a length.
            if (static_cast<int>(r.bytes.size()) != known->record->size)
                return fail(TrArgs(Tr("panels", "%1 has %2 bytes, not %3"),
                                   {known->name, std::to_string(r.bytes.size()),
                                    std::to_string(known->record->size)}));
            s.records.push_back(std::move(r));
        } else if (key == "end") {
            int count = 0;
            if (!ParseInt(rest, 10, count) || count != static_cast<int>(s.records.size()))
                return fail(TrArgs(Tr("panels", "the end line counts %1 records, the file has %2"),
                                   {rest, std::to_string(s.records.size())}));
            // The record branch makes the same check, but a file with "end 0" never goes through
            // it.
            if (!haveVersion || !haveAddress || !haveSaved)
                return fail(Tr("panels", "the version, address or saved line is missing"));
            ended = true;
        } else {
            return fail(TrArgs(Tr("panels", "'%1' is not a line of a settings file"), {key}));
        }
    }
    if (lineNo == 0) {
        lineNo = 1;
        return fail(Tr("panels", "the file is empty"));
    }
    if (!ended) {
        ++lineNo;
        return fail(Tr("panels", "the file ends without its end line (cut off?)"));
    }
    return s;
}
