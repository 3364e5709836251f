// SPDX-License-Identifier: GPL-3.0-or-later
// The reply dispatcher: the walk that hands each record of a reply to the routine that shows it,
// over the blocks of the record catalogue.
#include <array>
#include <cstdint>

#include "R2Q_Protokolle.h"
#include "R2Q_Reply.h"
#include "tr.h"

namespace {

// The routine of each record, by block (as DataBlocks orders them) and bit. The sets of a block
// with several share their routines.
std::array<std::array<DisplayRoutine, MaxRecords>, DataBlocks.size()> routines{};

bool HasRecord(int block, int bit) {
    return block >= 0 && bit >= 0 && bit < static_cast<int>(DataBlocks[block].records.size());
}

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
        SetFailureReason(kind == ReplyAck ? ZAN_TR_NOOP("protocol", "acknowledged, no data")
                                          : ZAN_TR_NOOP("protocol", "answered with a short frame"));
        CommunicationError(context);
        return 0;
    }
    CommunicationOk(context);
    // A reply is shown only for the detector it was asked of: one that comes after the user has
    // chosen another detector was meant for the one before, and the monitor's log is all that
    // keeps it. The one detector of a line, asked under address 0, is the chosen one; with no
    // detector chosen there is none to mistake it for.
    if (!AskedOfChosen(context)) return 0;

    // The receive engine hands over exactly the frame that its length byte announces; the view
    // keeps any other caller safe too. A frame too short to carry its mask shows nothing.
    const DataFrame reply = ReadDataFrame(bytes, length);
    const int block = DataBlockIndex(reply.code);
    ForEachRecord(reply, [block](const Record& record, const std::uint8_t* at) {
        if (DisplayRoutine show = routines[block][record.bit]) show(at);
    });
    return 0;
}
