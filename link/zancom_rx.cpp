// SPDX-License-Identifier: GPL-3.0-or-later
// The receive engine and send scheduler: one cycle over all open ports every millisecond, and
// the three link timers of each port.
//
// The head job of a port's queue goes through these states; the port's slot and its monitor
// panel's timers hold them:
//
//   queued      at the head, not yet on the line. The next cycle sends it when neither the
//               answer timer nor the send-gap timer runs; while the send gap runs, its tick
//               sends it instead, so that it goes out exactly once.
//   sent        written to the line, sendsLeft decremented, the answer timer running. The first
//               reply recognised on the port that fits its request completes it (a long reply
//               names its data code and detector; one naming another request's is not its
//               answer and goes on as a reply without request).
//   answered    its answer handler has run (handlerRunning while it does) and it is removed;
//               the send-gap timer runs, and the next job waits in `queued` for its tick.
//   timed out   the answer timer ran out without a reply (answerTimedOut). Before anything else
//               the cycle takes a last look at the line: bytes the system already holds (after a
//               stall of the event loop) are read and scanned there and then, and a frame they
//               complete answers it.
//   sent again  nothing came and a transmission is left: back to `sent`.
//   given up    nothing came and none is left: its failure handler runs (handlerRunning while
//               it does), then it is removed and the next job is sent in the same cycle.
//
// A port that closes takes its queued jobs out of these states; each of them ends through its
// failure handler once no cycle runs (zancom_ports.cpp).
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "companel_ids.h"
#include "serial.h"
#include "tr.h"
#include "ui.h"
#include "zancom_internal.h"

namespace zancom {

namespace {
int NoReceiveWithoutRequest(int, ReplyKind, const std::uint8_t*, int) {
    return 0;
}
int NoRefresh() {
    return 0;
}
int NoServicedaten(int, const std::uint8_t*, int) {
    return 0;
}

// Set while ComPoll runs. Nothing modal runs inside it, but an in-memory device tells of input
// from inside the write that a cycle makes; that input waits for the next cycle instead of
// starting a second one over the same buffers.
bool cycleRunning = false;

// Failure handlers of the jobs of closed ports, and the notes that a port has closed, waiting
// for the end of the cycle. At most every job of every port at once; a handler that reopens,
// fills and closes a port again adds more behind, and the front is reused once run.
struct PendingEnd {
    int port;  // nonzero: the note that this port has closed
    int context;
    FailureHandler onFailure;
};
std::array<PendingEnd, MaxComPorts * MaxComJobs + MaxComPorts> pending{};
std::size_t pendingFirst = 0;
std::size_t pendingCount = 0;
bool pendingRunning = false;

void AddPending(const PendingEnd& end) {
    if (pendingCount == pending.size()) {
        if (pendingFirst == 0) return;  // cannot happen: more than every job of every port
        std::memmove(pending.data(), pending.data() + pendingFirst,
                     (pendingCount - pendingFirst) * sizeof(PendingEnd));
        pendingCount -= pendingFirst;
        pendingFirst = 0;
    }
    pending[pendingCount++] = end;
}

void NoPortClosed(int) {}
PortClosedFn portClosed = NoPortClosed;
}  // namespace

void AddPendingFailure(int context, FailureHandler onFailure) {
    if (onFailure != nullptr) AddPending({0, context, onFailure});
}

void AddPendingClose(int port) {
    AddPending({port, 0, nullptr});
}

void RunPendingFailures() {
    // A handler that closes another port adds to the list; the loop below runs that too.
    if (cycleRunning || pendingRunning) return;
    pendingRunning = true;
    // The handlers are the link's, as inside the cycle: what they tell the user shows after.
    BeginModalFreeSection();
    while (pendingFirst < pendingCount) {
        const PendingEnd end = pending[pendingFirst++];
        if (end.port != 0)
            portClosed(end.port);
        else
            end.onFailure(end.context);
    }
    pendingFirst = pendingCount = 0;
    EndModalFreeSection();
    pendingRunning = false;
}

ReceiveWithoutRequestFn receiveWithoutRequest = NoReceiveWithoutRequest;
RefreshFn refresh = NoRefresh;
ServicedatenVerarbeitenFn servicedatenVerarbeiten = NoServicedaten;

int PortOfPanel(int panel) {
    int port = 0;
    if (panel <= 0 || GetCtrlVal(panel, COMPANEL_PORT, port) < 0) return 0;
    return PanelOf(port) == panel ? port : 0;
}

void StartTimer(int panel, int control) {
    SetCtrlAttribute(panel, control, AttrEnabled, 1);
    ResetTimer(panel, control);
}

void StopTimer(int panel, int control) {
    SetCtrlAttribute(panel, control, AttrEnabled, 0);
}

bool TimerRunning(int panel, int control) {
    int enabled = 0;
    return GetCtrlAttribute(panel, control, AttrEnabled, enabled) == 0 && enabled != 0;
}

}  // namespace zancom

using namespace zancom;

void SetReceiveWithoutRequest(ReceiveWithoutRequestFn fn) {
    receiveWithoutRequest = fn ? fn : NoReceiveWithoutRequest;
}
void SetRefresh(RefreshFn fn) {
    refresh = fn ? fn : NoRefresh;
}
void SetServicedatenVerarbeiten(ServicedatenVerarbeitenFn fn) {
    servicedatenVerarbeiten = fn ? fn : NoServicedaten;
}
void SetPortClosed(PortClosedFn fn) {
    portClosed = fn ? fn : NoPortClosed;
}

namespace {

// A character on the line: start bit, 8 data bits, the parity bit if any, 1 stop bit.
double CharTime(long baudRate, int parity) {
    if (baudRate <= 0) baudRate = 9600;
    const double bitsPerChar = parity != ParityNone ? 11.0 : 10.0;
    return bitsPerChar / static_cast<double>(baudRate);
}

// What an answer window allows beyond the bytes on the wire: the detector takes up to about
// 10 ms to start its answer, and a USB serial adapter then holds the last bytes back for up to
// its latency timer (16 ms by default on the common parts), so 15 ms more on top of the 10 ms.
constexpr double ReplyTimeAllowance = 0.010;
constexpr double AdapterLatencyAllowance = 0.015;

// The cycle runs about once a millisecond, so finer intervals buy nothing; round up.
double WholeMs(double s) {
    return static_cast<double>(static_cast<long>(s * 1000.0 + 0.999)) / 1000.0;
}

double WindowFor(double charTime, int requestLength, int longestReply) {
    if (longestReply <= 0 || longestReply > MaxProtLen) {
        requestLength = MaxProtLen;
        longestReply = MaxProtLen;
    }
    if (requestLength < 0 || requestLength > MaxProtLen) requestLength = MaxProtLen;
    return WholeMs((requestLength + longestReply) * charTime + ReplyTimeAllowance +
                   AdapterLatencyAllowance);
}

}  // namespace

double ComAnswerWindow(long baudRate, int parity, int requestLength, int longestReply) {
    return WindowFor(CharTime(baudRate, parity), requestLength, longestReply);
}

namespace zancom {

void SetLineTiming(int port, long baudRate, int parity) {
    if (!IsPortNumber(port)) return;
    Slot(port).charTime = CharTime(baudRate, parity);
    Slot(port).answerWindow = 0;  // set afresh at the next transmission
}

}  // namespace zancom

ComTimerIntervals ComTimerIntervalsFor(long baudRate, int parity) {
    const double charTime = CharTime(baudRate, parity);
    ComTimerIntervals t{};
    // Answer timer: the whole exchange must fit, for a job whose answer is not known the longest
    // request (100 bytes) and the longest reply (100 bytes), with the allowances above.
    // 9600 bit/s without parity: 208 ms on the wire, 234 ms in all; 115200 bit/s: 43 ms. A job
    // that knows its longest reply gets a window of its own (ComAnswerWindow): a hello at 9600
    // bit/s waits 40 ms instead.
    t.answer = WindowFor(charTime, MaxProtLen, MaxProtLen);
    // Send gap: after a reply the detector's RS-485 transceiver must release the bus before we
    // drive it. A few character times plus 2 ms covers the turnaround; it stays well below the
    // answer timer at every speed (5 ms at 9600 bit/s, 2.3 ms at 115200 bit/s).
    t.sendGap = 3.0 * charTime + 0.002;
    // End of burst: longer than any pause inside one frame. A detector sends a frame without
    // pausing, so the pauses we see are the adapter's: it delivers what it holds in chunks, at
    // the latest when its 16 ms latency timer runs out. Three character times plus 20 ms keeps
    // a frame that arrives in two chunks together (23 ms at 9600 bit/s, 20.3 ms at 115200).
    t.endOfBurst = 3.0 * charTime + 0.020;
    t.sendGap = WholeMs(t.sendGap);
    t.endOfBurst = WholeMs(t.endOfBurst);
    return t;
}

int Zyklus1ms(int panel, int control, int event, void*, int, int) {
    if (event != EventTimerTick) return 0;
    ComPoll();
    // With nothing to read and every queue either empty or waiting on its answer timer, the next
    // cycles would find nothing to do: let the cycle timer sleep until input, a failure, a timer
    // tick or a user action wakes it.
    if (ComIdle()) SleepTimer(panel, control);
    return 0;
}

namespace {
// A cycle of its own, now rather than at the next tick. Inside a cycle (input that an in-memory
// device tells of from inside a write) or while the jobs of closed ports end, the work waits for
// the next cycle, which the wake brings at once.
void CycleNow() {
    if (cycleRunning || pendingRunning) {
        WakeTimersNow();
        return;
    }
    ComPoll();
    // The cycle timer may be asleep: wake it if this cycle left work for the next.
    if (!ComIdle()) WakeTimers();
}
}  // namespace

void ComInputArrived() {
    CycleNow();
}

bool ComIdle() {
    if (ComAnyInput()) return false;
    for (int port = NextOpenPort(0); port != 0; port = NextOpenPort(port)) {
        const int panel = IdCompanel[port - 1];
        if (panel == 0 || PortSlots[port - 1].jobCount == 0) continue;
        // A running answer or send-gap timer wakes the cycle with its tick.
        if (!TimerRunning(panel, COMPANEL_ANSWERTIMER) && !TimerRunning(panel, COMPANEL_SENDTIMER))
            return false;
    }
    return true;
}

namespace {

// Shows the one message for a port whose reads fail. Returns after the user has seen it.
void ReportReadError(int port) {
    char title[16];
    std::snprintf(title, sizeof title, "COM%d", port);
    std::string text = Tr("link", "Fehler beim Lesen auf COM");
    const std::string reason = ComErrorText(port);
    if (!reason.empty()) text += "\n" + reason;
    MessagePopup(title, text);
}

// Hands on every frame held in the port's receive buffer and keeps the rest, a frame still
// arriving, at the buffer's start. False when a handler closed the port.
bool ScanReceived(int port, int panel) {
    PortSlot& slot = Slot(port);
    // Frames are recognised in place; a handler runs before the rest is scanned.
    BeginReceiveScan(port, panel);
    bool open = true;
    int pos = 0;
    while (pos < slot.rxFill) {
        const FrameMatch m =
            RecogniseFrame(slot.rxBuffer.data() + pos, slot.rxFill - pos, slot.inSync);
        if (m.outcome == FrameIncomplete) break;
        if (m.outcome == FrameStray) {
            ReceiveStrayByte(port, pos);
            slot.inSync = false;
            ++pos;
            continue;
        }
        switch (m.kind) {
            case FrameAck:
                ReceiveAck(port, pos);
                break;
            case FrameShort:
                ReceiveShortProt(port, pos);
                break;
            case FrameLong:
                ReceiveLongProt(port, pos);
                break;
            case FrameService:
                ReceiveServiceProt(port, pos);
                break;
        }
        pos += m.length;
        if (IdCompanel[port - 1] != panel) {
            // A handler closed the port; what is left of its bytes is of no use any more.
            open = false;
            break;
        }
    }
    EndReceiveScan();
    const int rest = open ? slot.rxFill - pos : 0;
    if (rest > 0 && pos > 0)
        std::memmove(slot.rxBuffer.data(), slot.rxBuffer.data() + pos,
                     static_cast<std::size_t>(rest));
    slot.rxFill = rest;
    return open;
}

// Reads the waiting bytes of an open port and hands on every frame in them. After a stall of
// the event loop more may wait than the buffer holds: they are read in pieces that fit behind
// the bytes kept, each piece scanned before the next is read, until all that waited is taken.
// What is kept between pieces is less than one frame, so the buffer always has room for more.
// Returns false when the read failed, which ends the cycle; true otherwise. Sets serve to
// whether the port's queue is served afterwards.
bool ReceivePort(int port, int panel, int waiting, bool& serve) {
    PortSlot& slot = Slot(port);
    serve = true;
    StartTimer(panel, COMPANEL_ENDTIMER);
    int left = waiting;
    while (left > 0) {
        if (slot.rxFill >= RxBufferSize) {
            // Cannot happen with frames of at most 100 bytes; never read past the buffer.
            slot.rxFill = 0;
            slot.inSync = false;
        }
        const int room = RxBufferSize - slot.rxFill;
        const int want = left < room ? left : room;
        const int got = ComRd(port, slot.rxBuffer.data() + slot.rxFill, want);
        if (got < 0) return false;
        if (got == 0) break;
        slot.rxFill += got < want ? got : want;
        left -= got;
        if (!ScanReceived(port, panel)) {
            serve = false;
            break;
        }
    }
    return true;
}

}  // namespace

namespace {
// Set when a read inside the serving of a queue failed; the cycle reports it as its own.
int lateReadFailure = 0;
}  // namespace

int ComPoll() {
    if (cycleRunning) return 0;
    cycleRunning = true;
    // Nothing inside the cycle opens a modal loop: the link's own messages and whatever a
    // handler tells the user show after it, from the event loop, in the order they were given.
    BeginModalFreeSection();
    int failedPort = 0;
    // The platform tells us cheaply whether any port has bytes or a failure waiting; when none
    // has, a quiet port costs only the look at its queue.
    const bool anyInput = ComAnyInput();
    // Only open ports are visited, in ascending order; the set is read afresh at every step, so
    // a port that a handler opens or closes is seen as the plain loop over all slots would.
    for (int port = NextOpenPort(0); port != 0; port = NextOpenPort(port)) {
        const int panel = IdCompanel[port - 1];
        if (panel == 0) continue;
        const int waiting = anyInput ? GetInQLen(port) : 0;
        bool serve = true;
        if (waiting < 0 || (waiting > 0 && !ReceivePort(port, panel, waiting, serve))) {
            failedPort = port;
            break;
        }
        if (serve && IdCompanel[port - 1] == panel) ServeComJobs(port);
        if (lateReadFailure != 0) {
            // The last look at the line before a job's decision found the device failed.
            failedPort = lateReadFailure;
            lateReadFailure = 0;
            ReportReadError(failedPort);
            break;
        }
    }
    // A port whose reads fail is closed once its frames are handled, and before the message:
    // the platform has closed the device already, so the screen says "closed" while the user
    // reads why. This frees the slot and keeps the monitor with its log for reading what
    // happened last; the user can open the port again once the device is back. Its jobs end
    // after the cycle, behind the message.
    if (failedPort != 0) ClosePortAfterFailure(failedPort);
    refresh();
    if (failedPort != 0) ReportReadError(failedPort);
    cycleRunning = false;
    // Jobs of ports closed during the cycle end now, each through its failure handler.
    RunPendingFailures();
    EndModalFreeSection();
    return 0;
}

void ServeComJobs(int port) {
    const int panel = PanelOf(port);
    if (panel == 0) return;
    PortSlot& slot = Slot(port);
    if (slot.jobCount == 0 || TimerRunning(panel, COMPANEL_ANSWERTIMER)) return;
    // After a reply the next job waits for the send gap, and the gap's tick sends it: sending it
    // here too would put it on the line twice.
    if (TimerRunning(panel, COMPANEL_SENDTIMER)) return;
    if (slot.answerTimedOut) {
        slot.answerTimedOut = false;
        // The answer window has just run out. After a stall of the event loop the answer may
        // be on the line already, held by the system because the loop has not yet taken it in:
        // take it in and read it now, so that a frame it completes answers the job before the
        // job is sent again or given up.
        const int held = ComTakeInput(port);
        if (held < 0) return;  // the device failed; the next cycle reports it
        if (held > 0) {
            bool serve = true;
            if (!ReceivePort(port, panel, held, serve)) {
                lateReadFailure = port;
                return;
            }
            if (!serve || PanelOf(port) != panel) return;
            if (slot.jobCount == 0 || TimerRunning(panel, COMPANEL_SENDTIMER)) return;
        }
    }
    if (slot.jobs[0].sendsLeft <= 0) {
        // No transmission left and no reply: the job gives up. As on the answer path, the head
        // is removed only when its port is still the one it was queued on.
        const ComJob& head = slot.jobs[0];
        if (head.onFailure) {
            slot.handlerRunning = true;
            head.onFailure(head.context);
            slot.handlerRunning = false;
        }
        if (PanelOf(port) != panel) return;
        RemoveComJob(port);
    }
    SendComJob(port);
}

void SendComJob(int port) {
    const int panel = PanelOf(port);
    if (panel == 0) return;
    PortSlot& slot = Slot(port);
    if (slot.jobCount == 0 || slot.jobs[0].sendsLeft <= 0) return;
    ComJob& head = slot.jobs[0];
    --head.sendsLeft;
    // The answer window fits what can answer this job; it is set before the frame goes out, so
    // that a reply handled at once finds the timer as it will run.
    // A port on a network serial server waits for the network as well.
    const double window = slot.charTime > 0
                              ? WindowFor(slot.charTime, head.length, head.longestReply) +
                                    ComAnswerAllowanceMs(port) / 1000.0
                              : 0;
    if (window > 0 && window != slot.answerWindow) {
        SetCtrlAttribute(panel, COMPANEL_ANSWERTIMER, AttrInterval, window);
        slot.answerWindow = window;
    }
    TransmitProt(port, head.frame.data(), head.length);
    // What follows our own transmission is the answer to it: trust the alignment again.
    slot.inSync = true;
    slot.answerTimedOut = false;
    StartTimer(panel, COMPANEL_ANSWERTIMER);
}

void AnswerComJob(int port, ReplyKind kind, const std::uint8_t* bytes, int length) {
    const int panel = PanelOf(port);
    if (panel == 0) return;
    PortSlot& slot = Slot(port);
    if (slot.jobCount == 0) {
        // A reply while the queue is empty belongs to no job.
        receiveWithoutRequest(port, kind, bytes, length);
        return;
    }
    // A long reply names its data code and its detector; one that names another request's is
    // not this job's answer, however early it comes (a late reply to a job given up before):
    // it goes on as a reply without request, and the job waits on for its own. Any other reply
    // completes the head job; judging it is the answer handler's business.
    const ComJob& head = slot.jobs[0];
    if (!ReplyFits(head.match, kind, bytes, length)) {
        receiveWithoutRequest(port, kind, bytes, length);
        return;
    }
    if (head.onAnswer) {
        slot.handlerRunning = true;
        head.onAnswer(head.context, kind, bytes, length);
        slot.handlerRunning = false;
    }
    if (PanelOf(port) != panel) return;
    slot.answerTimedOut = false;  // that was the head's; the next job starts afresh
    RemoveComJob(port);
    StartTimer(panel, COMPANEL_SENDTIMER);
}

void ReceiveStrayByte(int port, int pos) {
    ReceiveLog(port, Slot(port).rxBuffer.data() + pos, 1, false);
}

void ReceiveAck(int port, int pos) {
    const std::uint8_t* frame = Slot(port).rxBuffer.data() + pos;
    ReceiveLog(port, frame, 1, true);
    AnswerComJob(port, ReplyAck, frame, 1);
}

void ReceiveShortProt(int port, int pos) {
    const std::uint8_t* frame = Slot(port).rxBuffer.data() + pos;
    ReceiveLog(port, frame, ShortProtLen, true);
    AnswerComJob(port, ReplyShort, frame, ShortProtLen);
}

void ReceiveLongProt(int port, int pos) {
    const std::uint8_t* frame = Slot(port).rxBuffer.data() + pos;
    const int length = frame[1] + LongProtOverhead;
    ReceiveLog(port, frame, length, true);
    AnswerComJob(port, ReplyLong, frame, length);
}

void ReceiveServiceProt(int port, int pos) {
    const std::uint8_t* frame = Slot(port).rxBuffer.data() + pos;
    ReceiveLog(port, frame, ServiceProtLen, true);
    servicedatenVerarbeiten(port, frame, ServiceProtLen);
}

int ReceiveTimeout(int panel, int control, int event, void*, int, int) {
    if (event != EventTimerTick) return 0;
    StopTimer(panel, control);
    if (const int port = PortOfPanel(panel); port != 0) {
        Slot(port).answerTimedOut = true;
        // The job is sent again or given up now: a search asks hundreds of addresses in turn,
        // and waiting for the cycle's next tick would add a millisecond to each.
        CycleNow();
    }
    return 0;
}

int SendTimer(int panel, int control, int event, void*, int, int) {
    if (event != EventTimerTick) return 0;
    StopTimer(panel, control);
    const int port = PortOfPanel(panel);
    if (port != 0) SendComJob(port);
    return 0;
}

int ReceiveEnd(int panel, int control, int event, void*, int, int) {
    if (event != EventTimerTick) return 0;
    StopTimer(panel, control);
    const int port = PortOfPanel(panel);
    if (port == 0) return 0;
    PortSlot& slot = Slot(port);
    if (slot.rxFill > 0 && ComTakeInput(port) > 0) {
        // The event loop stalled while a frame was arriving: the rest of it may be on the line
        // already, held by the system. Read it now; the quiet starts again with it.
        StartTimer(panel, control);
        CycleNow();
        return 0;
    }
    // The line has been quiet: what is left can never become a frame. Log it and let it go.
    if (slot.rxFill > 0) {
        ReceiveLog(port, slot.rxBuffer.data(), slot.rxFill, false);
        slot.rxFill = 0;
    }
    ReceiveLog(port, nullptr, 0, true);
    return 0;
}
