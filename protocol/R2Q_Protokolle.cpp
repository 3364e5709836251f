// SPDX-License-Identifier: GPL-3.0-or-later
// Requests, data writes, commands and the hello frame; the handlers that judge their answers and
// the main panel's feedback on every exchange.
#include "R2Q_Protokolle.h"
#include "R2Q_Reply.h"
#include "tr.h"

#include <array>
#include <cstring>

int COM_Port = 1;

int PanHdlMain = 0;
int PanHdlMux = 0;
int PanHdlFreq = 0;
int PanHdlLevel = 0;
int PanHdlHold = 0;
int PanHdlCom = 0;
int PanHdlInfo = 0;
int PanHdlDirection = 0;
int PanHdlOutTim = 0;
int PanHdlOutMode = 0;
int PanHdlTimer = 0;
int PanHdlAmplitude = 0;
int PanHdlRS485Prot = 0;

namespace {

ProtocolPanels panels;

// Transmissions per job: a request, write or command goes out once; a hello HelloSends times.
constexpr int SendOnce = 1;

// The command frame: start, command, address, checksum, end. Bytes 1 to 3 are filled per call.
constexpr std::array<std::uint8_t, ShortProtLen> CmdTemplate = {ShortProtStart, 0x00, 0x00, 0x00,
                                                                ProtEnd};

HelloAnswerHandler helloAnswer = nullptr;
HelloFailureHandler helloFailure = nullptr;

constexpr std::uint8_t Low(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The address as it goes into the frame and the job's context, or -1 when it is refused.
int ResolveAddress(int address) {
    if (address < 0 || address > SelectedDetector) return -1;
    if (address == SelectedDetector) {
        const int selected = GetAddressFromActivePanel();
        return selected < 1 ? -1 : selected;
    }
    return address;
}

// Whether a long reply names what the request asked. One too short to name its code and
// detector cannot be told apart from the answer, as an acknowledge cannot.
bool NamesWhatWasAsked(const ReplyMatch& match, const std::uint8_t* frame, int length) {
    const DataFrame reply = ReadDataFrame(frame, length);
    if (reply.code < 0 || reply.address < 0) return true;
    if (match.code >= 0 && reply.code != match.code) return false;
    if (match.address >= 0 && reply.address != match.address) return false;
    return true;
}

// What a long reply must name to answer a request of this code to this address: the address
// 0 reaches whichever detector is connected, so any address answers it.
ReplyMatch Expect(int code, int address) {
    return ReplyMatch{code, address == 0 ? -1 : address, NamesWhatWasAsked};
}

int Queue(const std::uint8_t* frame, int length, int sendCount, int context, AnswerHandler onAnswer,
          FailureHandler onFailure, int longestReply, ReplyMatch match) {
    return IniComJob(COM_Port, frame, length, sendCount, context, onAnswer, onFailure, longestReply,
                     match) < 0
               ? -1
               : 0;
}

int QueueCommand(int address, std::uint8_t command, int sendCount, AnswerHandler onAnswer,
                 FailureHandler onFailure, int longestReply) {
    // The short-frame builder fills the template's bytes 1 to 3: one framing rule for the link.
    std::array<std::uint8_t, ShortProtLen> frame = CmdTemplate;
    const int length = BuildShortFrame(command, Low(address), frame.data());
    return Queue(frame.data(), length, sendCount, address, onAnswer, onFailure, longestReply,
                 Expect(-1, address));
}

}  // namespace

int BuildDataFrame(int address, int code, int mask, const std::uint8_t* data, int length,
                   std::array<std::uint8_t, MaxProtLen>& frame) {
    if (length < 0 || length > MaxLongPayload - 3 || (length > 0 && data == nullptr)) return -1;
    std::array<std::uint8_t, MaxLongPayload> payload{};
    payload[0] = Low(code);
    payload[1] = Low(address);
    payload[2] = Low(mask);
    if (length > 0) std::memcpy(payload.data() + 3, data, static_cast<std::size_t>(length));
    return BuildLongFrame(payload.data(), length + 3, frame.data());
}

int ReqDataFromDet(int address, int code, int mask) {
    return ReqDataFromDet(address, code, mask, AnswerFromDet, NoAnswerFromDet);
}

int ReqDataFromDet(int address, int code, int mask, AnswerHandler onAnswer,
                   FailureHandler onFailure) {
    const int resolved = ResolveAddress(address);
    if (resolved < 0) return -1;
    std::array<std::uint8_t, MaxProtLen> frame{};
    const int length = BuildDataFrame(resolved, code, mask, nullptr, 0, frame);
    return Queue(frame.data(), length, SendOnce, resolved, onAnswer, onFailure,
                 LongestDataReply(code, mask), Expect(Low(code), resolved));
}

int SendDataToDet(int address, int code, int mask, const std::uint8_t* data, int length) {
    return SendDataToDet(address, code, mask, data, length, AckFromDet, NoAnswerFromDet);
}

int SendDataToDet(int address, int code, int mask, const std::uint8_t* data, int length,
                  AnswerHandler onAnswer, FailureHandler onFailure) {
    if (length < 0 || length > MaxDataWriteLen || (length > 0 && data == nullptr)) return -1;
    const int resolved = ResolveAddress(address);
    if (resolved < 0) return -1;
    std::array<std::uint8_t, MaxProtLen> frame{};
    const int frameLength = BuildDataFrame(resolved, code, mask, data, length, frame);
    return Queue(frame.data(), frameLength, SendOnce, resolved, onAnswer, onFailure,
                 LongestAckReply, Expect(Low(code), resolved));
}

int SendCmdToDet(int address, int command) {
    const int resolved = ResolveAddress(address);
    if (resolved < 0) return -1;
    return QueueCommand(resolved, Low(command), SendOnce, AckFromDet, NoAnswerFromDet,
                        LongestAckReply);
}

int HelloAddress(int address) {
    const int resolved = ResolveAddress(address);
    if (resolved < 0) return -1;
    return QueueCommand(resolved, Low(CmdHello), HelloSends, helloAnswer, helloFailure,
                        LongestHelloReply);
}

bool HelloAnswered(int address, ReplyKind kind, const std::uint8_t* bytes, int length) {
    switch (kind) {
        case ReplyAck:
            return true;
        case ReplyShort:
            return bytes != nullptr && length >= 3 && bytes[2] == address;
        case ReplyLong:
            return ReadDataFrame(bytes, length).address == address;
    }
    return false;
}

void SetHelloHandlers(HelloAnswerHandler onAnswer, HelloFailureHandler onFailure) {
    helloAnswer = onAnswer;
    helloFailure = onFailure;
}

int MessagesInQue() {
    return NoComJobs(COM_Port);
}

int FlushR2QMessageQue() {
    return FlushComJobs(COM_Port);
}

void SetProtocolPanels(const ProtocolPanels& p) {
    panels = p;
}

int GetAddressFromActivePanel() {
    return panels.chosenDetector ? panels.chosenDetector() : -1;
}

bool AskedOfChosen(int context) {
    const int chosen = GetAddressFromActivePanel();
    return context == 0 || chosen <= 0 || context == chosen;
}

int AckFromDet(int context, ReplyKind kind, const std::uint8_t*, int) {
    // A write or command is good only when the detector acknowledges it; a frame in its place
    // means the detector did not take it.
    if (kind == ReplyAck) {
        CommunicationOk(context);
    } else if (AskedOfChosen(context)) {
        SetFailureReason(ZAN_TR_NOOP("protocol", "answered with a frame, not the acknowledge"));
        CommunicationError(context);
    }
    return 0;
}

int NoAnswerFromDet(int context) {
    if (!AskedOfChosen(context)) return 0;
    SetFailureReason(ZAN_TR_NOOP("protocol", "no answer"));
    CommunicationError(context);
    return 0;
}

int CommunicationOk(int address) {
    if (panels.showGoodExchange) panels.showGoodExchange(address);
    NoteGoodExchange();
    return 0;
}

int CommunicationError(int address) {
    if (panels.showFailedExchange) panels.showFailedExchange(address);
    NoteFailedExchange(address);
    return 0;
}

// --- Service data -----------------------------------------------------------------------------

namespace {
ServiceSampleRoutine serviceSample = nullptr;
}  // namespace

void SetServiceSampleRoutine(ServiceSampleRoutine routine) {
    serviceSample = routine;
}

int ServicedatenVerarbeiten(int, const std::uint8_t* bytes, int length) {
    if (length != ServiceProtLen || !bytes) return 0;
    const int channel = bytes[1] >> 6;
    const int value = (bytes[1] & 0x0F) * 256 + bytes[2];
    if (serviceSample) serviceSample(channel, value);
    return 0;
}
