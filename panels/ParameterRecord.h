// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape of every parameter panel: a table that says, for each byte or bit field of a
// record, which control shows it and how it is coded, and the routines that put a record from
// the detector on the controls and build a record from the controls for a write.
//
// A panel module keeps its table beside its own rules:
//
//   constexpr auto LevelFields = Join(FourOf(0, Level, LevelCode), FourOf(4, Hysteresis, Signed));
//   void DisplaySensitivity(const std::uint8_t* r) {
//       ShowRecord(PanHdlLevel, LevelFields, ParameterBlock::Sensitivity, r);
//   }
//   int SetSensitivity(...) { WriteRecord(PanHdlLevel, LevelFields, ParameterBlock::Sensitivity); }
//
// Fields of one table may share a byte (bit fields); a write starts from zero bytes and ORs each
// written field in, so bytes no field names travel as 0.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "R2Q_Records.h"

// How one field is coded. The field is `width` bits of its byte from bit `shift` on, read as an
// unsigned number or, when `isSigned`, as a two's-complement one; the control shows `step` times
// that number. A field of 0 shows `zeroShows` instead when that is not 0 (a smallest value with a
// code of its own). A write takes the control's value divided by `step` (integer division, so a
// value between two steps goes down to the step below) and keeps its low `width` bits.
struct Coding {
    int step = 1;
    bool isSigned = false;
    int shift = 0;
    int width = 8;
    int zeroShows = 0;
    bool shown = true;    // a reply puts the field on its control
    bool written = true;  // a write takes the field from its control
};

inline constexpr Coding Plain{};                                        // a byte, 0 to 255
inline constexpr Coding Signed{.isSigned = true};                       // a byte, -128 to 127
inline constexpr Coding Tens{.step = 10};                               // 10 × a byte, 0 to 2550
inline constexpr Coding Hundreds{.step = 100};                          // 100 × a byte, 0 to 25500
inline constexpr Coding SignedHundreds{.step = 100, .isSigned = true};  // -12800 to 12700

// `width` bits from bit `shift`, unsigned.
constexpr Coding BitsOf(int shift, int width) {
    return Coding{.shift = shift, .width = width};
}
// One bit, for a check box, switch or LED.
constexpr Coding BitOf(int bit) {
    return BitsOf(bit, 1);
}
// A field the write takes from its control and a reply leaves alone on it.
constexpr Coding WrittenOnly(Coding c) {
    c.shown = false;
    return c;
}
// A field a reply shows and a write sends as 0.
constexpr Coding ShownOnly(Coding c) {
    c.written = false;
    return c;
}

// One row of a panel's table: byte `byte` of the record (or a bit field of it) on `control`.
struct Field {
    int byte = 0;
    int control = 0;
    Coding coding{};
};

// Four fields in consecutive bytes from `firstByte`, one per loop or output, on entries `from`
// to `from + 3` of a control table.
template <std::size_t N>
constexpr std::array<Field, 4> FourOf(int firstByte, const std::array<int, N>& controls,
                                      Coding coding, std::size_t from = 0) {
    static_assert(N >= 4);
    std::array<Field, 4> out{};
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = Field{firstByte + static_cast<int>(i), controls[from + i], coding};
    return out;
}

// One table from several parts, in their order.
template <std::size_t... N>
constexpr std::array<Field, (N + ...)> Join(const std::array<Field, N>&... parts) {
    std::array<Field, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

// --- Pure rules -------------------------------------------------------------------------------

// The value the field's control shows for a record (`record` holds at least byte `f.byte`).
int FieldValue(const Field& f, const std::uint8_t* record);
// ORs the field, taken from a control value, into its byte.
void PutField(const Field& f, int value, std::uint8_t* record);
// The lowest and highest values the field's control can be asked to show.
int LowestShown(const Coding& c);
int HighestShown(const Coding& c);

// --- On the controls --------------------------------------------------------------------------

// Puts every shown field of the record on its control of `panel`, visible or not. Fields beyond
// the record's reply size are left alone. A ring that has no item for the value gets one,
// labelled with the code as it travels (unsigned), so the panel shows what the detector holds
// instead of what it showed before.
void ShowRecord(int panel, std::span<const Field> fields, const Record& record,
                const std::uint8_t* bytes);
// Builds a record from the controls: `out` is zeroed, then every written field is ORed in.
// -1 when a control cannot be read (nothing is then to be sent), else 0.
int BuildRecord(int panel, std::span<const Field> fields, std::span<std::uint8_t> out);
// Builds the record's `writeSize` bytes from the controls and queues their write to the
// selected detector with the block's write code and the record's mask. Returns what
// SendDataToDet returns, or -1 when the record is never written or a control cannot be read.
int WriteRecord(int panel, std::span<const Field> fields, const Record& record);
