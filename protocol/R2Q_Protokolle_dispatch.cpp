// The reply dispatcher: the record table of every data block and the walk that hands each record
// of a reply to the routine that shows it.
#include <array>
#include <cstdint>

#include "R2Q_Protokolle.h"

namespace {

constexpr int MaxRecords = 8;  // one per bit of a record mask

// One data block: its read code and the size in bytes of each of its records, bit 0 first.
// Bits beyond `records` carry nothing and are not looked at.
struct Block {
    std::uint8_t code;
    int records;
    std::array<int, MaxRecords> sizes;
};

// The three timer blocks share one row: they are decoded alike and shown by the same routines.
constexpr std::uint8_t TimerCodes[] = {0x5A, 0x5B, 0x5C};

constexpr std::array<Block, 9> Blocks = {{
    // Detector parameters: multiplex mode, frequency range, sensitivity, hold time, output
    // mode, direction logic, and two output timing records shown on the same controls.
    {0x11, 8, {2, 4, 8, 4, 4, 2, 12, 12}},
    // RS-485 interface: interface parameters, bus address and offset, bus protocol.
    {0x12, 3, {1, 2, 2}},
    // CAN interface: parameters, address, protocol.
    {0x13, 3, {1, 2, 2}},
    // Crossing parameters.
    {0x14, 1, {4}},
    // Presence, direction and classification matrices.
    {0x31, 3, {4, 4, 4}},
    // Live loop data: frequency, amplitude, loop status, busy time, maximum amplitude, version,
    // outputs. Bit 7 names no record.
    {0x51, 7, {4, 8, 4, 8, 8, 8, 1}},
    // Timer data: loop state, time base, start, stop, busy and gap times.
    {0x5A, 6, {4, 2, 8, 8, 8, 8}},
    // Counters: presence counters and three pairs of direction counters.
    {0x71, 4, {8, 4, 4, 4}},
    // Service values: base, actual, minimum, maximum and period values, miscellaneous bits.
    {0xE2, 6, {8, 8, 8, 8, 8, 8}},
}};

std::array<std::array<DisplayRoutine, MaxRecords>, Blocks.size()> routines{};

// Index of the block in Blocks, or -1 for a code that carries no records we decode.
int FindBlock(int code) {
    for (std::uint8_t timer : TimerCodes) {
        if (code == timer) code = TimerCodes[0];
    }
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        if (Blocks[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

bool HasRecord(int block, int bit) {
    return block >= 0 && bit >= 0 && bit < Blocks[block].records;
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
    const int block = FindBlock(code);
    if (!HasRecord(block, bit)) return -1;
    routines[block][bit] = routine;
    return 0;
}

int RecordSize(int code, int bit) {
    const int block = FindBlock(code);
    return HasRecord(block, bit) ? Blocks[block].sizes[bit] : -1;
}

int AnswerFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    // A data request must be answered with data; an acknowledge or short frame means the
    // detector did not serve it.
    if (kind != ReplyLong) {
        CommunicationError(context);
        return 0;
    }
    CommunicationOk(context);
    // A reply is shown only for the detector it was asked of: one that comes after the user has
    // chosen another detector was meant for the one before, and the monitor's log is all that
    // keeps it. The one detector of a line, asked under address 0, is the chosen one; with no
    // detector chosen there is none to mistake it for.
    const int chosen = GetAddressFromActivePanel();
    if (context != 0 && chosen > 0 && context != chosen) return 0;

    // The records end before the checksum. The receive engine hands over exactly the frame that
    // its length byte announces; the smaller of the two bounds keeps any other caller safe too.
    if (bytes == nullptr || length < RecordsOffset + Trailer) return 0;
    int end = length - Trailer;
    const int announced = LongProtOverhead - Trailer + bytes[LengthOffset];
    if (announced < end) end = announced;
    if (end < RecordsOffset) return 0;  // too short to carry code, address and mask

    // The reply is decoded by the code and mask it carries, whatever was asked for.
    const int block = FindBlock(bytes[CodeOffset]);
    if (block < 0) return 0;
    const int mask = bytes[MaskOffset];
    int cursor = RecordsOffset;
    for (int bit = 0; bit < Blocks[block].records; ++bit) {
        if ((mask & (1 << bit)) == 0) continue;
        const int size = Blocks[block].sizes[bit];
        // A mask that announces more than the payload holds: what follows cannot fit either.
        if (cursor + size > end) break;
        if (DisplayRoutine show = routines[block][bit]) show(bytes + cursor);
        cursor += size;
    }
    return 0;
}
