// SPDX-License-Identifier: GPL-3.0-or-later
// The serial link: frames on the wire, the per-port job queue, the receive engine and send
// scheduler, opening and closing ports with their protocol monitor panels, and the protocol log.
//
// Everything runs on the user-interface thread; nothing is locked and nothing here allocates
// memory at run time: the 256 port slots with their buffers and queues are one static table.
// Operations return 0 on success and -1 on a refused argument (bad port, port not open, full
// queue), unless they say otherwise.
//
// The link calls three functions of the application: ReceiveWithoutRequest (a reply that no job
// was waiting for), Refresh (once at the end of every cycle) and ServicedatenVerarbeiten (each
// service frame). They live in higher layers, so the link only holds a pointer to each, set with
// SetReceiveWithoutRequest, SetRefresh and SetServicedatenVerarbeiten; until set, each does
// nothing. The program sets them once at start-up, before any port is opened.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

// --- Frames -----------------------------------------------------------------------------------

inline constexpr std::uint8_t ShortProtStart = 0x10;
inline constexpr std::uint8_t LongProtStart = 0x02;
inline constexpr std::uint8_t ProtEnd = 0x04;
inline constexpr std::uint8_t AckByte = 0x06;
inline constexpr std::uint8_t ServiceProtMark = 0xA0;  // high nibble of a service frame's byte 0

inline constexpr int ShortProtLen = 5;
inline constexpr int ServiceProtLen = 3;
inline constexpr int LongProtOverhead = 6;  // start, length twice, start again, checksum, end
inline constexpr int MaxLongPayload = 94;
inline constexpr int MaxProtLen = MaxLongPayload + LongProtOverhead;  // 100, the largest frame

enum FrameKind : int { FrameShort = 1, FrameLong = 2, FrameAck = 3, FrameService = 4 };
enum FrameOutcome : int { FrameComplete = 0, FrameIncomplete = 1, FrameStray = 2 };

struct FrameMatch {
    FrameOutcome outcome;
    FrameKind kind;  // for FrameComplete only
    int length;      // for FrameComplete only: the frame's total length in bytes
};

// Decides what starts at bytes[0] (count >= 1 bytes available): a complete valid frame, the
// plausible beginning of one (wait for more), or a stray byte (exactly bytes[0] is given up).
// Short and long frames are recognised whatever inSync says, and set it. The acknowledge byte is
// only taken while in sync; a service frame only in sync and when what follows it could start a
// frame, or out of sync after three service marks in a row at frame spacing (which sets inSync).
// The caller clears inSync on a stray byte.
// Inline: the receive engine applies it to every position of its buffer.
inline FrameMatch RecogniseFrame(const std::uint8_t* bytes, int count, bool& inSync);

// The value of one hex digit (either case) as frames are written for people, or -1.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Builds a short frame from its two content bytes into out (5 bytes). Returns 5.
int BuildShortFrame(std::uint8_t first, std::uint8_t second, std::uint8_t* out);
// Builds a long frame around n payload bytes into out (n + 6 bytes). Returns n + 6, or -1 (and
// writes nothing) when n is outside 0 to 94.
int BuildLongFrame(const std::uint8_t* payload, int n, std::uint8_t* out);

namespace zancom_detail {

constexpr bool IsServiceMark(std::uint8_t b) {
    return (b & 0xF0) == ServiceProtMark;
}

// What a byte can start, looked up in one step: the receive engine asks this at every position.
enum StartClass : std::uint8_t { StartNone, StartLong, StartShort, StartService, StartAck };
constexpr std::array<std::uint8_t, 256> MakeStartClasses() {
    std::array<std::uint8_t, 256> t{};
    t[LongProtStart] = StartLong;
    t[ShortProtStart] = StartShort;
    t[AckByte] = StartAck;
    for (int b = ServiceProtMark; b <= (ServiceProtMark | 0x0F); ++b) t[b] = StartService;
    return t;
}
inline constexpr std::array<std::uint8_t, 256> kStartClass = MakeStartClasses();

// Sum of n bytes modulo 256, eight at a time: four 16-bit lanes gather the even and the odd
// bytes of each word; 94 bytes cannot overflow a lane.
inline std::uint8_t SumBytes(const std::uint8_t* bytes, int n) {
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
    std::uint64_t lanes = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i, sizeof w);
        lanes += (w & kLanes) + ((w >> 8) & kLanes);
    }
    lanes += lanes >> 32;
    lanes += lanes >> 16;
    unsigned sum = static_cast<unsigned>(lanes);
    for (; i < n; ++i) sum += bytes[i];
    return static_cast<std::uint8_t>(sum);
}

constexpr FrameMatch kIncomplete{FrameIncomplete, FrameShort, 0};
constexpr FrameMatch kStray{FrameStray, FrameShort, 0};

}  // namespace zancom_detail

inline FrameMatch RecogniseFrame(const std::uint8_t* b, int count, bool& inSync) {
    using namespace zancom_detail;
    switch (kStartClass[b[0]]) {
        case StartLong: {
            if (count < 4) return kIncomplete;
            // The length byte is unsigned; 95 and above cannot fit a frame of 100 bytes.
            if (b[1] != b[2] || b[3] != LongProtStart || b[1] > MaxLongPayload) return kStray;
            const int total = b[1] + LongProtOverhead;
            if (count < total) return kIncomplete;
            if (b[total - 1] == ProtEnd && b[total - 2] == SumBytes(b + 4, b[1])) {
                inSync = true;
                return {FrameComplete, FrameLong, total};
            }
            return kStray;
        }
        case StartShort:
            if (count < ShortProtLen) return kIncomplete;
            if (b[4] == ProtEnd && b[3] == static_cast<std::uint8_t>(b[1] + b[2])) {
                inSync = true;
                return {FrameComplete, FrameShort, ShortProtLen};
            }
            return kStray;
        case StartService:
            if (!inSync) {
                // Out of sync a lone mark proves nothing: demand three marks in a row at frame
                // spacing before trusting the alignment again.
                if (count < 3 * ServiceProtLen) return kIncomplete;
                if (!IsServiceMark(b[ServiceProtLen]) || !IsServiceMark(b[2 * ServiceProtLen])) {
                    return kStray;
                }
                inSync = true;
            }
            if (count < ServiceProtLen) return kIncomplete;
            // A service frame carries no checksum: the only evidence that the alignment holds is
            // that the next frame starts where this one ends (or nothing follows yet).
            if (count == ServiceProtLen || kStartClass[b[ServiceProtLen]] != StartNone) {
                return {FrameComplete, FrameService, ServiceProtLen};
            }
            return kStray;
        case StartAck:
            if (inSync) return {FrameComplete, FrameAck, 1};
            return kStray;
        default:
            return kStray;
    }
}

// --- Port slots and job queue -----------------------------------------------------------------

inline constexpr int MaxComPorts = 256;
inline constexpr int RxBufferSize = 2048;
inline constexpr int MaxComJobs = 20;
inline constexpr int RxLineSize = 350;

enum ReplyKind : int { ReplyAck = 1, ReplyShort = 2, ReplyLong = 3 };

// The reply's bytes are valid only during the call. The result is ignored by the link.
using AnswerHandler = int (*)(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
using FailureHandler = int (*)(int context);

// What a job's request asked, by which a long reply is told to be its answer or not. The link
// does not read a reply's payload: the protocol that queued the job hands `fits` with it, which
// reads the data code and the detector the reply names and compares them. code -1 takes any
// code, address -1 any detector (a request to address 0 reaches whichever detector is
// connected). Without `fits`, and for acknowledges and short frames, which name neither, every
// reply fits.
struct ReplyMatch {
    int code = -1;
    int address = -1;
    bool (*fits)(const ReplyMatch& match, const std::uint8_t* frame, int length) = nullptr;
};
inline constexpr ReplyMatch AnyReply{};
// Whether a reply of this kind can be the answer to a request that asked what match says.
bool ReplyFits(const ReplyMatch& match, ReplyKind kind, const std::uint8_t* bytes, int length);

struct ComJob {
    std::array<std::uint8_t, MaxProtLen> frame;  // the exact bytes to write
    int length;                                  // how many bytes of frame are sent
    int sendsLeft;             // transmissions still allowed; decremented at each transmission
    int context;               // handed back unchanged to both handlers
    AnswerHandler onAnswer;    // may be null
    FailureHandler onFailure;  // may be null
    int longestReply;          // bytes of the longest frame that can answer it; 0 if not known
    ReplyMatch match;          // what a long reply must name to be its answer
};

// One per port; the slot of port n is PortSlots[n - 1]. The port's monitor panel handle, nonzero
// exactly while the port is open, is IdCompanel[n - 1].
struct PortSlot {
    std::array<std::uint8_t, RxBufferSize> rxBuffer;  // received, not yet recognised; from 0 on
    int rxFill;                                       // bytes held in rxBuffer
    bool inSync;                                      // whether the byte alignment is trusted
    std::array<ComJob, MaxComJobs> jobs;              // jobs[0] is the head, the job in progress
    int jobCount;
    int txCount;                          // transmit lines logged, never reset
    int rxCount;                          // receive lines started, never reset
    std::array<char, RxLineSize> rxLine;  // receive log line being assembled, NUL-terminated
    int rxLineLen;                        // characters in rxLine
    bool answerTimedOut;  // the answer timer ran out; the line gets a last look before serving
    bool handlerRunning;  // the head job's handler runs; it stays the head until it returns
    double charTime;      // seconds per character at the port's line settings
    double answerWindow;  // the answer timer's interval as last set, in seconds
};

extern std::array<PortSlot, MaxComPorts> PortSlots;
extern std::array<int, MaxComPorts> IdCompanel;

// Queues a job at the tail: copies length bytes of frame (length 0 to 100). -1, and nothing
// queued, for a port outside 1 to 256 or not open, a full queue or a length outside 0 to 100.
// longestReply, when known, is the length of the longest frame that can answer the job (up to
// 100); its answer window is then sized for the request and that reply instead of for the
// longest frames each way. 0 leaves the window for the longest frames. match says what a long
// reply must name to answer the job; one that names something else goes on as a reply without
// request while the job waits on.
int IniComJob(int port, const std::uint8_t* frame, int length, int sendCount, int context,
              AnswerHandler onAnswer, FailureHandler onFailure, int longestReply = 0,
              ReplyMatch match = AnyReply);
// The number of queued jobs, the one in progress included; -1 when the port is not open.
int NoComJobs(int port);
// Keeps the head job (which may be in progress) and drops all others without handler calls.
int FlushComJobs(int port);
// Drops the head job and moves the others forward, order kept. Nothing on an empty queue.
void RemoveComJob(int port);

// --- Receive engine and send scheduler --------------------------------------------------------

// Tick callback of the application's cycle timer: runs ComPoll on EventTimerTick.
int Zyklus1ms(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// One cycle over all open ports: read, recognise, hand on, log, then serve each port's queue.
int ComPoll();
// True when a cycle now would have nothing to do: no bytes or failures waiting on any port, and
// every open port's queue empty or waiting for its answer timer. Zyklus1ms then lets the cycle
// timer sleep; it wakes on input, on any timer tick or user event, and when a job is queued.
bool ComIdle();
// The input handler of the serial ports: bytes that a device took in through the event loop are
// received there and then, in a cycle of their own, rather than at the next tick.
void ComInputArrived();
// Tick callbacks of the three timers on each monitor panel.
int ReceiveTimeout(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int SendTimer(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int ReceiveEnd(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);

void SendComJob(int port);
void ServeComJobs(int port);
void AnswerComJob(int port, ReplyKind kind, const std::uint8_t* bytes, int length);

// One per outcome of RecogniseFrame; pos is the offset in the port's rxBuffer.
void ReceiveStrayByte(int port, int pos);
void ReceiveAck(int port, int pos);
void ReceiveShortProt(int port, int pos);
void ReceiveLongProt(int port, int pos);
void ReceiveServiceProt(int port, int pos);

using ReceiveWithoutRequestFn = int (*)(int port, ReplyKind kind, const std::uint8_t* bytes,
                                        int length);
using RefreshFn = int (*)();
using ServicedatenVerarbeitenFn = int (*)(int port, const std::uint8_t* bytes, int length);
// nullptr restores the default, which does nothing.
void SetReceiveWithoutRequest(ReceiveWithoutRequestFn fn);
void SetRefresh(RefreshFn fn);
void SetServicedatenVerarbeiten(ServicedatenVerarbeitenFn fn);

// Timer intervals in seconds for a line speed and parity (0 none, else a parity bit), as
// ConfigComPort sets them on the monitor panel.
struct ComTimerIntervals {
    double answer;
    double sendGap;
    double endOfBurst;
};
ComTimerIntervals ComTimerIntervalsFor(long baudRate, int parity);
// The answer window of one job in seconds: its request of requestLength bytes goes out and a
// reply of at most longestReply bytes comes back, with the same allowances for the detector's
// reply time and the adapter's latency as the answer timer of ComTimerIntervalsFor, whose
// interval it is when longestReply is not known (0 or below) or above 100.
double ComAnswerWindow(long baudRate, int parity, int requestLength, int longestReply);

// --- Ports ------------------------------------------------------------------------------------

// The monitor panel's resource file.
inline constexpr std::string_view CompanelFile = "companel.uir";

// Registers the monitor panel's callbacks with the user-interface layer. Call once before any
// panel of companel.uir is loaded.
void RegisterZancomCallbacks();

// Opens the port with a fresh monitor panel (hidden). Returns the panel handle (> 0), the
// existing handle when the port is open already, or -1 after telling the user why.
int OpenComPort(int port);
// Configures the serial port named by the panel's port number from its baud rate and parity.
int ConfigComPort(int panel);
// Callback of the baud rate and parity controls: reconfigures on commit.
int SetCom(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Opens the port if needed and shows its monitor. -1 for a port outside 1 to 256, else 0.
int DisplayPanelCom(int port);
// Panel callback of the monitor: the close box hides the panel; the port stays open.
int ComPanel(int panel, int event, void* callbackData, int eventData1, int eventData2);
// Closes one port (-1 when it is not open), or every open port with 0. Every job still queued
// on a closed port ends through its failure handler, once, as soon as no cycle runs: at once
// when called from outside the cycle, at the end of the cycle otherwise.
int CloseComPort(int port);
// Closes every open port at the program's end: the queued jobs are dropped without their
// handlers, and the monitors of ports whose device failed go too.
void CloseComPortsAtQuit();

// Called after a port has closed, by the user or by a device failure (not at quit), once its
// jobs' failure handlers have run; nullptr restores the default, which does nothing.
using PortClosedFn = void (*)(int port);
void SetPortClosed(PortClosedFn fn);

// --- Protocol monitor -------------------------------------------------------------------------

// Writes the bytes to the port and logs them as a transmit line when logging is on.
void TransmitProt(int port, const std::uint8_t* bytes, int length);
// Adds received bytes to the log: complete for a whole frame and for closing a burst.
void ReceiveLog(int port, const std::uint8_t* bytes, int length, bool complete);
// Appends one line to a text box, bounding its lines and scrolling to the end. 0 or the first
// error of the text-box calls.
int AppendTextBoxLine(int panel, int control, std::string_view text);
// Callback of the clear button.
int ReceiveReset(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Callback of the log switch: dims the receive and transmit switches while it is off.
int DisplayOnOff(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

// Where finished log lines go. By default (nullptr) into the monitor panel's log text box; a sink
// takes them instead, with the switches still deciding what is logged. For measuring the link
// without the text box widget, and for tools that want the log elsewhere.
using MonitorLineSink = void (*)(int port, std::string_view line);
void SetMonitorLineSink(MonitorLineSink sink);
