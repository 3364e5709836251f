// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the parameter panels on their controls and back.
#include "ParameterRecord.h"

#include <string>

#include "R2Q_Protokolle.h"
#include "ui.h"

namespace {

// Converts between packed record bytes and panel controls, driven by field tables. A reply runs
// through ShowRecord, which extracts, scales and shows each field; a write runs through
// WriteRecord, which has BuildRecord gather the controls into a zeroed buffer and queues it only
// if that succeeds. Both directions share the same mask and coding rules.
constexpr int FieldMask(const Coding& c) {
    // Shifting 1 by 31 and subtracting 1 would overflow an int, so such widths take every bit.
    return c.width >= 31 ? -1 : (1 << c.width) - 1;
}

// The field's number as the record holds it.
int RawOf(const Field& f, const std::uint8_t* record) {
    const Coding& c = f.coding;
    int raw = (record[f.byte] >> c.shift) & FieldMask(c);
    // Sign extension: byte 0xF6 reads as 246, its top bit is set, and 246 - 256 gives -10.
    if (c.isSigned && c.width > 0 && (raw & (1 << (c.width - 1)))) raw -= 1 << c.width;
    return raw;
}

// A ring shows the value among its items; a value it has no item for gets one, labelled with
// the field's bits as an unsigned number, as the code travels. Other controls take the value as
// it is.
void Show(int panel, int control, int value, unsigned code) {
    if (SetCtrlVal(panel, control, value) != UiErrBadValue) return;
    if (InsertListItem(panel, control, -1, std::to_string(code), value) == 0)
        SetCtrlVal(panel, control, value);
}

}  // namespace

int FieldValue(const Field& f, const std::uint8_t* record) {
    const int raw = RawOf(f, record);
    if (raw == 0 && f.coding.zeroShows != 0) return f.coding.zeroShows;
    return raw * f.coding.step;
}

// Only ORs, so the field's bits must be 0 beforehand. Division truncates toward zero: at step 100,
// 1250 is stored as 12. The mask turns -10 into 0xF6 and drops bits that would spill into
// neighbouring fields.
void PutField(const Field& f, int value, std::uint8_t* record) {
    const Coding& c = f.coding;
    const int raw = (c.step > 1 ? value / c.step : value) & FieldMask(c);
    record[f.byte] = static_cast<std::uint8_t>(record[f.byte] | (raw << c.shift));
}

// Signed with step 100 and width 8 gives -128 * 100 = -12800; zeroShows counts only if it lies
// below that.
int LowestShown(const Coding& c) {
    const int low = c.isSigned ? -(1 << (c.width - 1)) : 0;
    const int lowest = low * c.step;
    return c.zeroShows != 0 && c.zeroShows < lowest ? c.zeroShows : lowest;
}

int HighestShown(const Coding& c) {
    const int high = c.isSigned ? (1 << (c.width - 1)) - 1 : FieldMask(c);
    const int highest = high * c.step;
    return c.zeroShows > highest ? c.zeroShows : highest;
}

void ShowRecord(int panel, std::span<const Field> fields, const Record& record,
                const std::uint8_t* bytes) {
    if (bytes == nullptr) return;
    for (const Field& f : fields) {
        if (!f.coding.shown || f.byte < 0 || f.byte >= record.size) continue;
        // Taken before sign and step are applied, so a signed byte shown as -10 would be labelled
        // 246.
        const auto code =
            static_cast<unsigned>((bytes[f.byte] >> f.coding.shift) & FieldMask(f.coding));
        Show(panel, f.control, FieldValue(f, bytes), code);
    }
}

int BuildRecord(int panel, std::span<const Field> fields, std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    for (const Field& f : fields) {
        if (!f.coding.written) continue;
        // Unlike ShowRecord, which skips a field outside the record, a write fails here; fields
        // that are not written were passed over before this check.
        if (f.byte < 0 || f.byte >= static_cast<int>(out.size())) return -1;
        int value = 0;
        if (GetCtrlVal(panel, f.control, value) != 0) return -1;
        PutField(f, value, out.data());
    }
    return 0;
}

int WriteRecord(int panel, std::span<const Field> fields, const Record& record) {
    const int block = DataBlockIndex(record.code);
    if (block < 0 || DataBlocks[static_cast<std::size_t>(block)].write == NoWriteCode) return -1;
    if (record.writeSize <= 0 || record.writeSize > MaxDataWriteLen) return -1;
    std::array<std::uint8_t, MaxDataWriteLen> data{};
    // Limits the view to writeSize, the length BuildRecord checks field bytes against.
    const auto bytes =
        std::span<std::uint8_t>(data).first(static_cast<std::size_t>(record.writeSize));
    if (BuildRecord(panel, fields, bytes) != 0) return -1;
    return SendDataToDet(SelectedDetector, DataBlocks[static_cast<std::size_t>(block)].write,
                         record.mask, data.data(), record.writeSize);
}
