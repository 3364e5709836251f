// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the last good and the last failed exchange, and requests named in words.
#include <cstdio>

#include "R2Q_Protokolle.h"
#include "R2Q_Reply.h"
#include "clock.h"
#include "tr.h"
#include "winfkt.h"

namespace {

ExchangeRecord record{};
ExchangeObserver observer = nullptr;

// How the job at hand went wrong; the handler that judges it says so before it reports. Held as
// the source text and translated when the failure is noted.
const char* const kFailed = ZAN_TR_NOOP("protocol", "failed");
const char* failureReason = kFailed;

const char* CommandName(int command) {
    switch (command) {
        case CmdResetDetector:
            return Tr("protocol", "detector reset");
        case CmdFactoryReset:
            return Tr("protocol", "factory reset");
        case CmdResetCounters:
            return Tr("protocol", "counter reset");
        case CmdHello:
            return Tr("protocol", "hello");
        default:
            return nullptr;
    }
}

int Clip(int n, int size) {
    if (n < 0) return 0;
    return n < size ? n : size - 1;
}

// The job the feedback is about: the head job of the current port, when it is the one whose
// handler runs now (a job of this context with the protocol's failure handler). A job that a
// closing port ended is no longer there; then only its address is known.
const ComJob* JobAtHand(int address) {
    if (COM_Port < 1 || COM_Port > MaxComPorts) return nullptr;
    const PortSlot& slot = PortSlots[static_cast<std::size_t>(COM_Port - 1)];
    if (slot.jobCount < 1) return nullptr;
    const ComJob& head = slot.jobs[0];
    if (head.context != address || head.onFailure == nullptr) return nullptr;
    return &head;
}

}  // namespace

const ExchangeRecord& LastExchanges() {
    return record;
}

void SetExchangeObserver(ExchangeObserver o) {
    observer = o;
}

void SetFailureReason(const char* reason) {
    failureReason = reason;
}

bool BlockName(int code, char* out, int size) {
    if (size <= 0) return false;
    out[0] = '\0';
    const int index = DataBlockIndex(code);
    if (index < 0) return false;
    const DataBlock& block = DataBlocks[static_cast<std::size_t>(index)];
    if (block.sets > 1)
        std::snprintf(out, static_cast<std::size_t>(size), "%s %d", Tr("protocol", block.name),
                      code - block.read + 1);
    else
        std::snprintf(out, static_cast<std::size_t>(size), "%s", Tr("protocol", block.name));
    return true;
}

int DescribeRequest(const std::uint8_t* frame, int length, char* out, int size) {
    if (size <= 0) return 0;
    out[0] = '\0';
    if (frame == nullptr) return 0;
    const DataFrame request = ReadDataFrame(frame, length);
    if (request.mask >= 0 && frame[0] == LongProtStart) {
        const int code = request.code;
        const int address = request.address;
        const int mask = request.mask;
        char name[40];
        bool named = BlockName(code, name, sizeof name);
        bool write = false;
        if (!named && code >= WriteCodeOffset) {
            const int read = code - WriteCodeOffset;
            const int block = DataBlockIndex(read);
            if (block >= 0 && DataBlocks[static_cast<std::size_t>(block)].write == code) {
                named = BlockName(read, name, sizeof name);
                write = true;
            }
        }
        const char* format =
            !named  ? Tr("protocol", "data code 0x%02X, mask 0x%02X, to detector %d")
            : write ? Tr("protocol", "write %s (0x%02X, mask 0x%02X) to detector %d")
                    : Tr("protocol", "request %s (0x%02X, mask 0x%02X) to detector %d");
        const int n =
            named ? std::snprintf(out, static_cast<std::size_t>(size), format, name, code, mask,
                                  address)
                  : std::snprintf(out, static_cast<std::size_t>(size), format, code, mask, address);
        return Clip(n, size);
    }
    if (length >= ShortProtLen && frame[0] == ShortProtStart) {
        const char* name = CommandName(frame[1]);
        const int n = name ? std::snprintf(out, static_cast<std::size_t>(size),
                                           Tr("protocol", "command %s (0x%02X) to detector %d"),
                                           name, frame[1], frame[2])
                           : std::snprintf(out, static_cast<std::size_t>(size),
                                           Tr("protocol", "command 0x%02X to detector %d"),
                                           frame[1], frame[2]);
        return Clip(n, size);
    }
    return 0;
}

void NoteGoodExchange() {
    record.anyGood = true;
    record.lastGoodUs = ClockNowUs();
    if (observer) observer();
}

void NoteFailedExchange(int address) {
    record.anyFailure = true;
    record.lastFailureUs = ClockNowUs();
    std::snprintf(record.failureTime, sizeof record.failureTime, "%s", TimeStrMs());
    char what[120];
    const ComJob* job = JobAtHand(address);
    if (job == nullptr || DescribeRequest(job->frame.data(), job->length, what, sizeof what) == 0)
        std::snprintf(what, sizeof what, Tr("protocol", "a job for detector %d"), address);
    // A job that a closing port ended was given up, not left unanswered.
    if (job == nullptr && (COM_Port < 1 || COM_Port > MaxComPorts ||
                           IdCompanel[static_cast<std::size_t>(COM_Port - 1)] == 0))
        failureReason = ZAN_TR_NOOP("protocol", "ended, the port closed");
    std::snprintf(record.failure, sizeof record.failure, "%s: %s", what,
                  Tr("protocol", failureReason));
    failureReason = kFailed;
    if (observer) observer();
}
