// SPDX-License-Identifier: GPL-3.0-or-later
// Port slots and the per-port job queue.
#include <cstring>

#include "ui.h"
#include "zancom_internal.h"

std::array<PortSlot, MaxComPorts> PortSlots{};
std::array<int, MaxComPorts> IdCompanel{};

namespace zancom {
std::array<std::uint64_t, MaxComPorts / 64> openPorts{};
}

using namespace zancom;

int IniComJob(int port, const std::uint8_t* frame, int length, int sendCount, int context,
              AnswerHandler onAnswer, FailureHandler onFailure, int longestReply,
              ReplyMatch match) {
    if (PanelOf(port) == 0) return -1;
    if (length < 0 || length > MaxProtLen || (length > 0 && frame == nullptr)) return -1;
    PortSlot& slot = Slot(port);
    if (slot.jobCount >= MaxComJobs) return -1;
    ComJob& job = slot.jobs[slot.jobCount];
    if (length > 0) std::memcpy(job.frame.data(), frame, static_cast<std::size_t>(length));
    job.length = length;
    job.sendsLeft = sendCount;
    job.context = context;
    job.onAnswer = onAnswer;
    job.onFailure = onFailure;
    job.longestReply = longestReply > 0 && longestReply <= MaxProtLen ? longestReply : 0;
    job.match = match;
    ++slot.jobCount;
    // The cycle timer may be asleep when the job is queued from outside any callback. The job
    // goes out at the next turn of the event loop rather than a tick later.
    WakeTimersNow();
    return 0;
}

int NoComJobs(int port) {
    if (PanelOf(port) == 0) return -1;
    return Slot(port).jobCount;
}

int FlushComJobs(int port) {
    if (PanelOf(port) == 0) return -1;
    PortSlot& slot = Slot(port);
    if (slot.jobCount > 1) slot.jobCount = 1;
    return 0;
}

void RemoveComJob(int port) {
    if (!IsPortNumber(port)) return;
    PortSlot& slot = Slot(port);
    if (slot.jobCount <= 0) return;
    for (int i = 1; i < slot.jobCount; ++i) slot.jobs[i - 1] = slot.jobs[i];
    --slot.jobCount;
}

bool ReplyFits(const ReplyMatch& match, ReplyKind kind, const std::uint8_t* bytes, int length) {
    if (kind != ReplyLong || match.fits == nullptr || bytes == nullptr) return true;
    return match.fits(match, bytes, length);
}
