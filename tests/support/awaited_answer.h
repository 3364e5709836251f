// SPDX-License-Identifier: GPL-3.0-or-later
// For tests on a real line: knows when the program waits for an answer that a detector on the
// far side owes it, so that the test can hold the program's clock until the answer has crossed
// the line (RunInRealTimeUntil's holdClock), however late a loaded machine brings it.
#pragma once

#include <cctype>
#include <cstddef>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

#include "companel_ids.h"
#include "wire.h"
#include "zancom.h"

namespace testsupport {

// The detector address of the job under way on the port, or -1 when there is none.
inline int AddressUnderWay(int port) {
    const PortSlot& slot = PortSlots[static_cast<std::size_t>(port - 1)];
    if (slot.jobCount == 0) return -1;
    const ComJob& job = slot.jobs[0];
    if (job.frame[0] == wire::ShortStart && job.length == static_cast<int>(wire::ShortSize))
        return job.frame[2];
    if (job.frame[0] == wire::LongStart && job.length > 5) return job.frame[5];
    return -1;
}

// Watches the lines of the port's protocol monitor, which reach its log as they would without
// it: an answer is owed from each transmission to one of the answering detectors until a whole
// frame has come back. One watch at a time.
class AwaitedAnswers {
  public:
    AwaitedAnswers(int port, std::set<int> answering)
        : port_(port), answering_(std::move(answering)) {
        current_ = this;
        SetMonitorLineSink(&Line);
    }
    ~AwaitedAnswers() {
        SetMonitorLineSink(nullptr);
        current_ = nullptr;
    }
    AwaitedAnswers(const AwaitedAnswers&) = delete;
    AwaitedAnswers& operator=(const AwaitedAnswers&) = delete;

    bool Owed() const { return owed_; }
    // No detector answers any more (the simulator is stopped): nothing more is owed.
    void NoneAnswer() {
        answering_.clear();
        owed_ = false;
    }
    // Sees each monitor line of the port after the watch has.
    std::function<void(std::string_view)> onLine;

  private:
    static void Line(int port, std::string_view line) {
        const int panel = IdCompanel[static_cast<std::size_t>(port - 1)];
        if (panel != 0) AppendTextBoxLine(panel, COMPANEL_LOG, line);
        AwaitedAnswers* self = current_;
        if (self == nullptr || port != self->port_) return;
        if (line.starts_with("\nT:")) {
            // Logged as the head job goes out.
            self->owed_ = self->answering_.count(AddressUnderWay(port)) != 0;
        } else if (line.starts_with("R:")) {
            // A whole frame shows its length before the bar, stray bytes none.
            const std::size_t bar = line.find('|');
            if (bar != std::string_view::npos && bar > 0 &&
                std::isdigit(static_cast<unsigned char>(line[bar - 1])))
                self->owed_ = false;
        }
        if (self->onLine) self->onLine(line);
    }

    static inline AwaitedAnswers* current_ = nullptr;
    int port_;
    std::set<int> answering_;
    bool owed_ = false;
};

}  // namespace testsupport
