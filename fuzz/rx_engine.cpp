// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary chunks of bytes through the receive engine of an open port on an in-memory
// device, with jobs queued, handlers that read every byte handed to them, the real monitor
// panel logging into its text box, and the virtual clock moving so that every link timer fires.
//
// Input: a series of records [control][length][length bytes]. The bytes arrive as one chunk;
// then the clock moves on by (control & 0x1F) ms, one cycle per ms. Control bits:
//   0x20  queue a job built from the chunk (at most 100 bytes), 1 or 2 transmissions
//   0x40  toggle the log switch (0x40 with 0x80: toggle the receive switch instead)
//   0x80  let 250 ms pass afterwards, so that answer timeouts and ends of bursts happen
//   0xC0 with length 255: the chunk is repeated 9 times (more than the receive buffer holds)
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "clock.h"
#include "companel_ids.h"
#include "harness.h"
#include "input.h"
#include "memory_port.h"
#include "open_slot.h"
#include "serial.h"
#include "settings.h"
#include "ui.h"
#include "zancom.h"

namespace {

constexpr int kPort = 1;
// Longer than the answer timer at the panel's default line speed, and than the end of a burst.
constexpr int kLongPauseMs = 250;
constexpr int kQuietMs = 30;
MemoryPortPeer* peer = nullptr;
int panel = 0;
volatile unsigned sink = 0;  // keeps the byte reads below from being optimised away

unsigned Touch(const std::uint8_t* bytes, int length) {
    unsigned sum = 0;
    for (int i = 0; i < length; ++i) sum += bytes[i];
    return sum;
}

int OnAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    sink = sink + Touch(bytes, length) + static_cast<unsigned>(kind);
    // Handlers may queue and flush on their own port.
    if (context % 3 == 0) {
        const std::uint8_t hello[] = {0x10, 0x0A, 0x05, 0x0F, 0x04};
        IniComJob(kPort, hello, 5, 2, context + 1, OnAnswer, nullptr);
    }
    if (context % 5 == 0) FlushComJobs(kPort);
    return 0;
}

int OnFailure(int context) {
    if (context % 2 == 0) FlushComJobs(kPort);
    return 0;
}

int OnUnrequested(int, ReplyKind, const std::uint8_t* bytes, int length) {
    sink = sink + Touch(bytes, length);
    return 0;
}

int OnService(int, const std::uint8_t* bytes, int length) {
    sink = sink + Touch(bytes, length);
    return 0;
}

// Each input starts from the same state, with every kind of line logged.
void ResetPortAndLog() {
    ResetPort(kPort, *peer);
    SetCtrlVal(panel, COMPANEL_LOGSWITCH, 1);
    SetCtrlVal(panel, COMPANEL_RXSWITCH, 1);
    SetCtrlVal(panel, COMPANEL_TXSWITCH, 1);
}

void Toggle(int control) {
    int on = 0;
    GetCtrlVal(panel, control, on);
    SetCtrlVal(panel, control, on ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartLinkHarness(argc, argv);
    SetReceiveWithoutRequest(OnUnrequested);
    SetServicedatenVerarbeiten(OnService);
    peer = &AttachMemoryPort(kPort);
    panel = OpenComPort(kPort);
    if (panel <= 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetPortAndLog();
    static const std::uint8_t request[] = {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04};
    int context = 0;
    FuzzInput input(data, size);
    while (input.Next()) {
        const std::uint8_t control = input.control;
        const std::size_t length = input.length;
        const std::size_t take = input.take;
        std::vector<std::uint8_t> chunk(input.bytes, input.bytes + take);

        // Keep jobs waiting, so that replies have a head to complete.
        while (NoComJobs(kPort) >= 0 && NoComJobs(kPort) < 3) {
            IniComJob(kPort, request, sizeof request, 1 + (context & 1), context, OnAnswer,
                      OnFailure);
            ++context;
        }
        if (control & 0x20) {
            const int n = static_cast<int>(take < MaxProtLen ? take : MaxProtLen);
            IniComJob(kPort, chunk.data(), n, 1 + (control & 1), context++, OnAnswer, OnFailure);
        }
        if ((control & 0xC0) == 0x40) Toggle(COMPANEL_LOGSWITCH);
        if ((control & 0xC0) == 0xC0 && length != 255) Toggle(COMPANEL_RXSWITCH);

        if ((control & 0xC0) == 0xC0 && length == 255) {
            std::vector<std::uint8_t> big;
            for (int r = 0; r < 9; ++r) big.insert(big.end(), chunk.begin(), chunk.end());
            peer->Send(big);
        } else {
            peer->Send(chunk);
        }
        Cycles((control & 0x1F) + 1);
        if (control & 0x80) Cycles(kLongPauseMs);
        peer->TakeWritten();
    }
    // Let the line go quiet so that the end of the burst is logged too.
    Cycles(kQuietMs);
    return 0;
}
