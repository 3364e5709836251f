// SPDX-License-Identifier: GPL-3.0-or-later
// A detector's settings as a text file: which records it holds, how they are written out and how
// a file is read back. Plain text, one line per fact, so a person can read it and a version
// control system can show what changed:
//
//   ZAN R2Q settings format 1
//   version  ZAN R2Q-A V1.02b  01.02.03
//   address 3
//   saved 2026-12-18T14:05:09Z
//   record 11.1 frequency-range 03 03 03 03
//     Frequency range loop 1 = 3
//     ...
//   end 15
//
// A record line names the block by its read code (hex), the record by its bit, the record's
// name and its bytes as the detector sent them, in hex. The indented lines after it are the
// decoded values, written for people; reading keeps them as they are but takes the values from
// the bytes. `end` gives the number of records, so a cut-off file is noticed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "R2Q_Records.h"

inline constexpr int SettingsFormatVersion = 1;

// One record the settings consist of: its block's read code, the record, and its name in files.
struct SettingsRecord {
    int block;
    const Record* record;
    std::string_view name;
};

// Every record of a detector's settings, in the order of the file: the detector parameters, the
// RS-485 interface, the crossing parameters and the IO matrices.
std::span<const SettingsRecord> SettingsRecords();
// The entry for a block and bit, or null when the settings do not include it.
const SettingsRecord* FindSettingsRecord(int block, int bit);
// The blocks the settings read, each once, in file order.
std::vector<int> SettingsBlocks();
// The mask that asks a block for every settings record it holds.
int SettingsMask(int block);

struct SavedRecord {
    int block = 0;
    int bit = 0;
    std::vector<std::uint8_t> bytes;   // exactly the record's reply size
    std::vector<std::string> decoded;  // "name = value" lines for people
};

struct SettingsSnapshot {
    std::string version;  // the detector's version line; no line breaks
    int address = 0;      // bus address, 1 to 255
    std::string savedAt;  // time of saving, ISO 8601 UTC
    std::vector<SavedRecord> records;

    const SavedRecord* Find(int block, int bit) const;
};

// The file's text. Characters below 0x20 and the backslash in the version line are written as
// \xHH, so the line stays one line and reads back the same.
std::string FormatSettings(const SettingsSnapshot& snapshot);

// Reads a file's text. On success returns the snapshot; otherwise nothing, with `error` naming
// the line ("line 7: ..."). Refused: another format version, a damaged or missing header, a
// block or record the settings do not hold, a record of the wrong size, a record given twice,
// bad hex, and a count at the end that does not match (or no end at all).
std::optional<SettingsSnapshot> ParseSettings(std::string_view text, std::string& error);
