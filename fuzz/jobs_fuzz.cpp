// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps its own account of every job queued on an open port and checks that each one ends
// exactly once: through its answer handler while it is the head, or through its failure handler
// after all its transmissions (or when its port closes), and never when it was flushed away. A
// job is never on the line more often than its send count allows, and never twice within one
// answer interval. Bytes arrive at once, one at a time with a cycle after each, or held by the
// system while the clock jumps (the line stalling at every byte, timers running out between
// chunks); handlers queue and flush; the port closes and opens again.
//
// Input: a series of records [control][length][length bytes]. Control bits:
//   0x03  how the chunk arrives: 0 at once, 1 a byte per cycle, 2 each byte held through a
//         stall of (length & 0x3F) ms, 3 the whole chunk held through such a stall
//   0x04  queue a job first, with (control >> 3) % 3 transmissions
//   0x20  flush the queue afterwards (with 0x40 and 0x80 too: close and reopen the port)
//   0xC0  without 0x20: the device hangs up afterwards; the port is opened again
//   0x80  let (length & 0x0F) * 20 ms of cycles pass afterwards
#include <QEvent>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "clock.h"
#include "companel_ids.h"
#include "harness.h"
#include "input.h"
#include "memory_port.h"
#include "serial.h"
#include "settings.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

constexpr int kPort = 1;
constexpr int kMaxJobs = 8192;

struct Account {
    int sendCount = 0;
    int writes = 0;
    std::int64_t lastWriteUs = 0;
    bool dropped = false;
    bool closing = false;  // its port closed while it was queued
    int ends = 0;
};

std::array<Account, kMaxJobs> jobs;
int nextId = 0;
std::deque<int> queue;  // our own picture of the port's queue, head first
MemoryPortPeer* peer = nullptr;
std::int64_t answerUs = 0;

[[noreturn]] void Fault(const char* what, int id) {
    std::fprintf(stderr, "job accounting: %s (job %d)\n", what, id);
    std::abort();
}

int OnAnswer(int id, ReplyKind, const std::uint8_t*, int);
int OnFailure(int id);

void QueueJob(int sendCount) {
    if (nextId >= kMaxJobs) return;
    const int id = nextId;
    std::uint8_t frame[ShortProtLen];
    BuildShortFrame(static_cast<std::uint8_t>(id & 0x7F), static_cast<std::uint8_t>(id >> 7),
                    frame);
    if (IniComJob(kPort, frame, ShortProtLen, sendCount, id, OnAnswer, OnFailure) < 0) return;
    ++nextId;
    jobs[id] = Account{};
    jobs[id].sendCount = sendCount;
    queue.push_back(id);
}

void Flush() {
    if (FlushComJobs(kPort) < 0) return;
    while (queue.size() > 1) {
        jobs[queue.back()].dropped = true;
        queue.pop_back();
    }
}

void Ended(int id) {
    if (id < 0 || id >= nextId) Fault("a handler for a job never queued", id);
    if (jobs[id].dropped) Fault("a flushed job ended", id);
    if (++jobs[id].ends != 1) Fault("a job ended twice", id);
}

int OnAnswer(int id, ReplyKind, const std::uint8_t*, int) {
    Ended(id);
    if (queue.empty() || queue.front() != id) Fault("an answer for a job not at the head", id);
    // Handlers may queue and flush on their own port; the finishing job stays the head.
    if (id % 7 == 3) QueueJob(1 + id % 2);
    if (id % 11 == 5) Flush();
    queue.pop_front();
    return 0;
}

int OnFailure(int id) {
    Ended(id);
    if (jobs[id].closing) {
        if (jobs[id].writes > jobs[id].sendCount) Fault("more writes than transmissions", id);
        return 0;
    }
    if (queue.empty() || queue.front() != id) Fault("a failure for a job not at the head", id);
    if (jobs[id].writes != jobs[id].sendCount) Fault("gave up before its transmissions", id);
    if (id % 5 == 2) QueueJob(2);
    queue.pop_front();
    return 0;
}

void Written(MemoryPortPeer&, const std::uint8_t* bytes, int count, void*) {
    if (count != ShortProtLen) Fault("a write that is not one job's frame", count);
    const int id = bytes[1] | (bytes[2] << 7);
    if (id >= nextId) Fault("a frame of no job written", id);
    Account& a = jobs[id];
    if (a.ends != 0 || a.dropped) Fault("an ended job written", id);
    const std::int64_t now = ClockNowUs();
    if (a.writes > 0 && now - a.lastWriteUs < answerUs)
        Fault("sent again within its answer time", id);
    if (++a.writes > a.sendCount) Fault("sent more often than its send count", id);
    a.lastWriteUs = now;
}

int Panel() {
    return IdCompanel[kPort - 1];
}

void CloseAndReopen() {
    for (int id : queue) jobs[id].closing = true;
    queue.clear();
    CloseComPort(kPort);
    for (int id = 0; id < nextId; ++id) {
        if (jobs[id].closing && jobs[id].ends != 1 && !jobs[id].dropped)
            Fault("a job of a closed port did not end", id);
    }
    if (OpenComPort(kPort) <= 0) std::abort();
}

void HangUpAndReopen() {
    for (int id : queue) jobs[id].closing = true;
    queue.clear();
    peer->Hangup();
    Cycles(1);
    if (Panel() != 0) Fault("the port of a failed device stayed open", 0);
    for (int id = 0; id < nextId; ++id) {
        if (jobs[id].closing && jobs[id].ends != 1 && !jobs[id].dropped)
            Fault("a job of a failed device did not end", id);
    }
    if (OpenComPort(kPort) <= 0) std::abort();
}

// Each input starts from the same state: an open port, empty buffers and queue, timers idle.
void Reset() {
    if (Panel() == 0 && OpenComPort(kPort) <= 0) std::abort();
    // What the event loop would have done meanwhile: held bytes delivered, discarded monitors
    // deleted. Then the line starts empty.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FlushInQ(kPort);
    PortSlot& slot = PortSlots[kPort - 1];
    slot.rxFill = 0;
    slot.inSync = true;
    slot.jobCount = 0;
    slot.answerTimedOut = false;
    slot.rxLineLen = 0;
    slot.rxLine[0] = '\0';
    for (int timer : {COMPANEL_ANSWERTIMER, COMPANEL_SENDTIMER, COMPANEL_ENDTIMER})
        SetCtrlAttribute(Panel(), timer, AttrEnabled, 0);
    ResetTextBox(Panel(), COMPANEL_LOG, "");
    nextId = 0;
    queue.clear();
    // Long past every timer of the input before.
    AdvanceClockMs(1000);
}

void Deliver(int mode, const std::vector<std::uint8_t>& chunk, int stallMs) {
    switch (mode) {
        case 0:
            peer->Send(chunk);
            Cycles(1);
            break;
        case 1:
            for (std::uint8_t b : chunk) {
                peer->Send({b});
                Cycles(1);
            }
            break;
        case 2:
            for (std::uint8_t b : chunk) {
                peer->SendHeld({b});
                AdvanceClockMs(stallMs);
                Cycles(1);
            }
            break;
        default:
            peer->SendHeld(chunk);
            AdvanceClockMs(stallMs);
            Cycles(2);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartLinkHarness(argc, argv);
    // The message of a failed device is answered at once.
    SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
    peer = &AttachMemoryPort(kPort);
    peer->SetWriteHook(Written, nullptr);
    if (OpenComPort(kPort) <= 0) std::abort();
    double interval = 0;
    GetCtrlAttribute(Panel(), COMPANEL_ANSWERTIMER, AttrInterval, interval);
    // The answer timer fires on the clock; a resend comes at the next cycle at the earliest.
    answerUs = static_cast<std::int64_t>(interval * 1e6) - 1000;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reset();
    FuzzInput input(data, size);
    while (input.Next()) {
        const std::uint8_t control = input.control;
        const std::uint8_t length = input.length;
        const std::size_t take = input.take;
        const std::vector<std::uint8_t> chunk(input.bytes, input.bytes + take);

        if (queue.empty()) QueueJob(2);
        if (control & 0x04) QueueJob((control >> 3) % 3);
        Deliver(control & 0x03, chunk, length & 0x3F);
        if ((control & 0xE0) == 0xE0)
            CloseAndReopen();
        else if ((control & 0xE0) == 0xC0)
            HangUpAndReopen();
        else if (control & 0x20)
            Flush();
        if (control & 0x80) Cycles((length & 0x0F) * 20);
    }
    // Let every job still queued run its course: answered by nothing more, each fails after its
    // transmissions.
    for (int round = 0; round < 4000 && !queue.empty(); ++round) {
        AdvanceClockMs(25);
        ComPoll();
        ComPoll();
    }
    if (!queue.empty()) Fault("a job never ended", queue.front());
    for (int id = 0; id < nextId; ++id) {
        if (!jobs[id].dropped && jobs[id].ends != 1) Fault("a job did not end once", id);
        if (jobs[id].dropped && jobs[id].ends != 0) Fault("a flushed job ended", id);
    }
    return 0;
}
