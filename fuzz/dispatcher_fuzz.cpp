// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the receive engine of an open port on an in-memory device while
// data requests queued with ReqDataFromDet wait at the head, so that every long frame received
// reaches the reply dispatcher. Every record of the catalogue has a display routine that reads all
// of its bytes; while the dispatcher runs, the receive buffer behind the frame is poisoned, so
// reading one byte past the received frame is a finding. Each chunk is also handed to the
// dispatcher directly, as exactly that many bytes on the heap, with whatever length byte it has.
//
// Input: a series of records [control][length][length bytes]. Control bits:
//   0x40  the chunk is sent wrapped as the payload of a valid long frame (at most 94 bytes)
//   0x20  a data write is queued first (its answer is judged by the acknowledge handler)
//   0x80  let 250 ms pass afterwards, so that answer timeouts and ends of bursts happen
//   low nibble: milliseconds of cycles after the chunk arrives, minus one
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_Feedback.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "companel_ids.h"
#include "harness.h"
#include "input.h"
#include "memory_port.h"
#include "open_slot.h"
#include "serial.h"
#include "settings.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

constexpr int kPort = 1;
constexpr int kLongPauseMs = 250;
constexpr int kQuietMs = 30;
MemoryPortPeer* peer = nullptr;
volatile unsigned sink = 0;  // keeps the byte reads from being optimised away

template <int Code, int Bit>
void ReadRecord(const std::uint8_t* record) {
    const int size = RecordSize(Code, Bit);
    unsigned sum = 0;
    for (int i = 0; i < size; ++i) sum += record[i];
    sink = sink + sum;
}

// A reader on each bit of block `Block` of the catalogue; the bits it has no record for refuse
// it.
template <std::size_t Block, int... Bits>
void SetReaders(std::integer_sequence<int, Bits...>) {
    constexpr int code = DataBlocks[Block].read;
    (SetDisplayRoutine(code, Bits, &ReadRecord<code, Bits>), ...);
}

template <std::size_t... Blocks>
void SetAllReaders(std::index_sequence<Blocks...>) {
    (SetReaders<Blocks>(std::make_integer_sequence<int, MaxRecords>{}), ...);
}

// The dispatcher with the rest of the receive buffer behind the frame made unreadable.
int GuardedAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    PortSlot& slot = PortSlots[kPort - 1];
    const std::uint8_t* bufferEnd = slot.rxBuffer.data() + RxBufferSize;
    const std::uint8_t* frameEnd = bytes + length;
    const bool inBuffer = bytes >= slot.rxBuffer.data() && frameEnd <= bufferEnd;
    if (inBuffer)
        ASAN_POISON_MEMORY_REGION(frameEnd, static_cast<std::size_t>(bufferEnd - frameEnd));
    AnswerFromDet(context, kind, bytes, length);
    if (inBuffer)
        ASAN_UNPOISON_MEMORY_REGION(frameEnd, static_cast<std::size_t>(bufferEnd - frameEnd));
    return 0;
}

// Queues a data request the way the program does and guards its dispatcher.
void QueueRequest(int address, int code, int mask) {
    if (ReqDataFromDet(address, code, mask) != 0) return;
    PortSlot& slot = PortSlots[kPort - 1];
    ComJob& job = slot.jobs[slot.jobCount - 1];
    // A data request must be answered by the dispatcher.
    if (job.onAnswer != AnswerFromDet || job.onFailure != NoAnswerFromDet) std::abort();
    job.onAnswer = GuardedAnswer;
}

// The output state asks for more, as a panel's routine may: the request goes behind.
template <>
void ReadRecord<LoopDataBlock::Read, LoopDataBlock::Outputs.bit>(const std::uint8_t* record) {
    sink = sink + record[0];
    if (record[0] & 0x01) QueueRequest(record[0] >> 1, CounterBlock::Read, AllRecords);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartLinkHarness(argc, argv);
    // The program's callbacks are not registered here; the main panel's feedback still runs.
    RegisterProtocolPanels();
    AllowUnregisteredCallbacks(true);
    PanHdlMain = LoadPanel(0, ZanR2qUir, MAIN);
    PanHdlCom = LoadPanel(PanHdlMain, ZanR2qUir, INTERFACE);
    if (PanHdlMain <= 0 || PanHdlCom <= 0) std::abort();
    InsertListItem(PanHdlMain, MAIN_ADDRESSLIST, -1, "5", 5);

    SetAllReaders(std::make_index_sequence<DataBlocks.size()>{});

    peer = &AttachMemoryPort(kPort);
    if (OpenComPort(kPort) <= 0) std::abort();
    COM_Port = kPort;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetPort(kPort, *peer);
    int requests = 0;
    FuzzInput input(data, size);
    while (input.Next()) {
        const std::uint8_t control = input.control;
        const std::size_t take = input.take;
        const std::vector<std::uint8_t> chunk(input.bytes, input.bytes + take);

        if (control & 0x20) {
            SendDataToDet(SelectedDetector, LoopDataBlock::Write, LoopDataBlock::Outputs.mask,
                          chunk.data(), static_cast<int>(take < 12 ? take : 12));
        }
        // Keep requests waiting, so that replies have a dispatcher to reach.
        for (int k = 0; k < 3 && MessagesInQue() >= 0 && MessagesInQue() < 3; ++k) {
            QueueRequest(requests % 2 ? SelectedDetector : requests % 256, LoopDataBlock::Read,
                         AllRecords);
            ++requests;
        }

        if (control & 0x40) {
            std::vector<std::uint8_t> frame(take + LongProtOverhead);
            const int n = static_cast<int>(take < MaxLongPayload ? take : MaxLongPayload);
            frame.resize(static_cast<std::size_t>(BuildLongFrame(chunk.data(), n, frame.data())));
            peer->Send(frame);
        } else {
            peer->Send(chunk);
        }
        Cycles((control & 0x0F) + 1);
        if (control & 0x80) Cycles(kLongPauseMs);
        peer->TakeWritten();

        // The same bytes straight to the dispatcher, exactly as many as there are.
        const std::vector<std::uint8_t> exact(chunk);
        AnswerFromDet(0, ReplyLong, exact.empty() ? nullptr : exact.data(),
                      static_cast<int>(exact.size()));
    }
    Cycles(kQuietMs);
    return 0;
}
