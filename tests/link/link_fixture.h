// SPDX-License-Identifier: GPL-3.0-or-later
// A port opened on an in-memory device with its real monitor panel, on the virtual clock, and
// the recorders that the link's handlers and application hooks write into.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clock.h"
#include "companel_ids.h"
#include "memory_port.h"
#include "serial.h"
#include "ui.h"
#include "ui_test.h"
#include "wire.h"
#include "zancom.h"

namespace linktest {

using Bytes = std::vector<std::uint8_t>;

struct Answer {
    int context;
    ReplyKind kind;
    Bytes bytes;
};

struct Unrequested {
    int port;
    ReplyKind kind;
    Bytes bytes;
};

// What the handlers saw, in order.
struct Recorder {
    std::vector<Answer> answers;
    std::vector<int> failures;  // contexts
    std::vector<Unrequested> unrequested;
    std::vector<Bytes> serviceFrames;
    int refreshes = 0;
};

inline Recorder rec;

inline int RecordAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    rec.answers.push_back({context, kind, Bytes(bytes, bytes + length)});
    return 0;
}
inline int RecordFailure(int context) {
    rec.failures.push_back(context);
    return 0;
}
inline int RecordUnrequested(int port, ReplyKind kind, const std::uint8_t* bytes, int length) {
    rec.unrequested.push_back({port, kind, Bytes(bytes, bytes + length)});
    return 0;
}
inline int RecordService(int, const std::uint8_t* bytes, int length) {
    rec.serviceFrames.push_back(Bytes(bytes, bytes + length));
    return 0;
}
inline int RecordRefresh() {
    ++rec.refreshes;
    return 0;
}

// 12:00:01.250 on the local clock, moving with the virtual clock.
inline const LocalTime kNoon{12, 0, 1, 250, 2024, 5, 17};

// The lines of a monitor panel's protocol log, oldest first.
inline std::vector<std::string> MonitorLines(int panel) {
    std::vector<std::string> lines;
    int total = 0;
    GetCtrlAttribute(panel, COMPANEL_LOG, AttrTotalLines, total);
    for (int i = 0; i < total; ++i) {
        std::string line;
        GetTextBoxLine(panel, COMPANEL_LOG, i, line);
        lines.push_back(line);
    }
    return lines;
}

class LinkTest : public testing::Test {
  public:
    static constexpr int kPort = 3;

  protected:
    static void SetUpTestSuite() { RegisterZancomCallbacks(); }

    void SetUp() override {
        rec = Recorder{};
        SetReceiveWithoutRequest(RecordUnrequested);
        SetServicedatenVerarbeiten(RecordService);
        SetRefresh(RecordRefresh);
        ClearPopupsAsked();
        SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
        PinLocalTime(&kNoon);
        PortSlots[kPort - 1] = PortSlot{};
        peer = &AttachMemoryPort(kPort);
        peer->RefuseOpen(false);
        peer->RefuseConfig(false);
        panel = OpenComPort(kPort);
        ASSERT_GT(panel, 0);
        peer->TakeWritten();
    }

    void TearDown() override {
        CloseComPort(0);
        SetMonitorLineSink(nullptr);
        SetReceiveWithoutRequest(nullptr);
        SetServicedatenVerarbeiten(nullptr);
        SetRefresh(nullptr);
        PinLocalTime(nullptr);
        SetPopupResponder(nullptr);
        DetachMemoryPort(kPort);
    }

    PortSlot& slot() { return PortSlots[kPort - 1]; }

    // One cycle after a millisecond has passed, as the cycle timer gives them, and the turn of
    // the event loop after it.
    static void Cycle(int count = 1) {
        for (int i = 0; i < count; ++i) {
            AdvanceClockMs(1);
            ComPoll();
            // What the cycle left for the event loop (its messages) runs right after it.
            RunDeferredCalls();
        }
    }

    // Cycles until ms milliseconds have passed.
    static void RunMs(int ms) { Cycle(ms); }

    int Queue(const Bytes& frame, int sendCount = 1, int context = 0) {
        return IniComJob(kPort, frame.data(), static_cast<int>(frame.size()), sendCount, context,
                         RecordAnswer, RecordFailure);
    }

    bool AnswerTimerRunning() const { return TimerEnabled(COMPANEL_ANSWERTIMER); }
    bool TimerEnabled(int control) const {
        int enabled = 0;
        GetCtrlAttribute(panel, control, AttrEnabled, enabled);
        return enabled != 0;
    }
    // Milliseconds of one of the panel's timers.
    int IntervalMs(int control) const {
        double s = 0;
        GetCtrlAttribute(panel, control, AttrInterval, s);
        return static_cast<int>(s * 1000.0 + 0.5);
    }

    std::vector<std::string> LogLines() const { return MonitorLines(panel); }

    MemoryPortPeer* peer = nullptr;
    int panel = 0;
};

inline const Bytes kRequest = {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04};
inline const Bytes kLongReply = {0x02, 0x03, 0x03, 0x02, 0x11, 0x01, 0xFF, 0x11, 0x04};
inline const Bytes kShortFrame = {0x10, 0x05, 0x07, 0x0C, 0x04};
inline const Bytes kAck = {0x06};

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace linktest
