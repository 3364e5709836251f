// The reply dispatcher: the walk that hands each record of a reply to the routine that shows it,
// over the blocks of the record catalogue.
#include <array>
#include <cstdint>

#include "R2Q_Protokolle.h"

namespace {

// The routine of each record, by block (as DataBlocks orders them) and bit. The sets of a block
// with several share their routines.
std::array<std::array<DisplayRoutine, MaxRecords>, DataBlocks.size()> routines{};

bool HasRecord(int block, int bit) {
    return block >= 0 && bit >= 0 && bit < static_cast<int>(DataBlocks[block].records.size());
}

// Frame offsets of a reply: start, length twice, start again, then the payload of code,
// address and mask followed by the records; checksum and end byte close it.
constexpr int CodeOffset = 4;
constexpr int MaskOffset = 6;
constexpr int RecordsOffset = 7;
constexpr int LengthOffset = 1;
constexpr int Trailer = 2;  // checksum and end byte

}  // namespace

int SetDisplayRoutine(int code, int bit, DisplayRoutine routine) {
    const int block = DataBlockIndex(code);
    if (!HasRecord(block, bit)) return -1;
    routines[block][bit] = routine;
    return 0;
}

int SetDisplayRoutine(const Record& record, DisplayRoutine routine) {
    return SetDisplayRoutine(record.code, record.bit, routine);
}

int RecordSize(int code, int bit) {
    const int block = DataBlockIndex(code);
    return HasRecord(block, bit) ? DataBlocks[block].records[bit].size : -1;
}

int AnswerFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    // A data request must be answered with data; an acknowledge or short frame means the
    // detector did not serve it.
    if (kind != ReplyLong) {
        if (!AskedOfChosen(context)) return 0;
        SetFailureReason(kind == ReplyAck ? "acknowledged, no data"
                                          : "answered with a short frame");
        CommunicationError(context);
        return 0;
    }
    CommunicationOk(context);
    // A reply is shown only for the detector it was asked of: one that comes after the user has
    // chosen another detector was meant for the one before, and the monitor's log is all that
    // keeps it. The one detector of a line, asked under address 0, is the chosen one; with no
    // detector chosen there is none to mistake it for.
    if (!AskedOfChosen(context)) return 0;

    // The records end before the checksum. The receive engine hands over exactly the frame that
    // its length byte announces; the smaller of the two bounds keeps any other caller safe too.
    if (bytes == nullptr || length < RecordsOffset + Trailer) return 0;
    int end = length - Trailer;
    const int announced = LongProtOverhead - Trailer + bytes[LengthOffset];
    if (announced < end) end = announced;
    if (end < RecordsOffset) return 0;  // too short to carry code, address and mask

    // The reply is decoded by the code and mask it carries, whatever was asked for.
    const int block = DataBlockIndex(bytes[CodeOffset]);
    if (block < 0) return 0;
    const int mask = bytes[MaskOffset];
    int cursor = RecordsOffset;
    for (const Record& record : DataBlocks[block].records) {
        if ((mask & record.mask) == 0) continue;
        const int size = record.size;
        // A mask that announces more than the payload holds: what follows cannot fit either.
        if (cursor + size > end) break;
        if (DisplayRoutine show = routines[block][record.bit]) show(bytes + cursor);
        cursor += size;
    }
    return 0;
}
