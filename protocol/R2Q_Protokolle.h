// SPDX-License-Identifier: GPL-3.0-or-later
// The detector protocol: data requests, data writes, commands and the hello frame to the
// detectors on the current port, the reply dispatcher that hands every record to its display
// routine, and the main panel's feedback on each exchange (error sign, activity, error count).
//
// All of it runs on the user-interface thread. The operations build their frame, queue it as one
// job on the current port and return at once; answers arrive later through the job's handlers.
#pragma once

#include <array>
#include <cstdint>

#include "R2Q_Records.h"
#include "zancom.h"

// The current port, 1 to 256; 1 at start. Set by the interface panel when a port is opened.
extern int COM_Port;

// Panel handles of the program's thirteen panels, filled by start-up (0 until then). They are
// defined here, below every module that names them; the protocol itself reaches no panel.
extern int PanHdlMain, PanHdlMux, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlCom, PanHdlInfo,
    PanHdlDirection, PanHdlOutTim, PanHdlOutMode, PanHdlTimer, PanHdlAmplitude, PanHdlRS485Prot;

// The address that stands for the detector selected in the main panel's address list.
inline constexpr int SelectedDetector = 256;
// The most data bytes one data write carries: with its nine bytes of framing it fills a job.
inline constexpr int MaxDataWriteLen = MaxProtLen - 9;

// Detector addresses: 1 to 255 a bus address, 0 the one detector connected, 256 the detector
// selected in the main panel's address list. Code, mask and command go into the frame as their
// low byte. Each operation returns 0 once its frame is queued on the current port, and -1 with
// nothing queued when the address is outside 0 to 256, when it is 256 and no detector is
// selected, or when the queue refuses the frame (port not open, 20 jobs waiting).
// Builds the long frame of a request (no data) or a data write to `address` into frame: data
// code, address, record mask, then `length` bytes of records. Its length, or -1 when the records
// do not fit.
int BuildDataFrame(int address, int code, int mask, const std::uint8_t* data, int length,
                   std::array<std::uint8_t, MaxProtLen>& frame);
int ReqDataFromDet(int address, int code, int mask);
// length 0 to MaxDataWriteLen bytes from data (which may be null when length is 0); any other
// length is refused with -1.
int SendDataToDet(int address, int code, int mask, const std::uint8_t* data, int length);
// The same with handlers of the caller's own, for a job that follows its exchanges one by one;
// they should report through AnswerFromDet / AckFromDet / NoAnswerFromDet as the usual ones do.
int ReqDataFromDet(int address, int code, int mask, AnswerHandler onAnswer,
                   FailureHandler onFailure);
int SendDataToDet(int address, int code, int mask, const std::uint8_t* data, int length,
                  AnswerHandler onAnswer, FailureHandler onFailure);
int SendCmdToDet(int address, int command);
// Sent twice if the first goes unanswered; its handlers are those set with SetHelloHandlers.
int HelloAddress(int address);
// How often a hello goes out: once more when the first goes unanswered, so that one lost frame
// on a busy bus does not hide a detector from the search.
inline constexpr int HelloSends = 2;
// Whether a reply to the hello for `address` says a detector is there: the acknowledge byte, or
// a frame that carries the address (byte 2 of a short frame, the address of a long one; a long
// frame too short to hold an address names none).
bool HelloAnswered(int address, ReplyKind kind, const std::uint8_t* bytes, int length);

// The longest frame that can answer a job, from which its answer window is sized. A data
// request is answered with the records its mask asks for (a code the catalogue does not hold:
// not known, 0), or with a short frame in their place; a write or command with the acknowledge
// byte or a short frame in its place; a hello with the acknowledge byte, the short frame or a
// long frame that names the address (code, address, mask: 9 bytes).
constexpr int LongestAckReply = ShortProtLen;
constexpr int LongestHelloReply = LongProtOverhead + 3;
constexpr int LongestDataReply(int code, int mask) {
    const int index = DataBlockIndex(code);
    if (index < 0) return 0;
    int length = LongProtOverhead + 3;  // code, address, mask
    for (const Record& record : DataBlocks[static_cast<std::size_t>(index)].records)
        if ((mask & record.mask) != 0) length += record.size;
    return length > ShortProtLen ? length : ShortProtLen;
}

// What the protocol needs of the application's panels, which it does not know: the detector
// chosen in the main panel's address list, and the feedback on each exchange there. The
// application hands it over once at start-up, before any request (tests hand their own). A
// routine left null does nothing; with no chosenDetector, no detector is chosen.
struct ProtocolPanels {
    int (*chosenDetector)() = nullptr;                  // the address chosen, or -1
    void (*showGoodExchange)(int address) = nullptr;    // the exchange with `address` went well
    void (*showFailedExchange)(int address) = nullptr;  // it failed
};
void SetProtocolPanels(const ProtocolPanels& panels);

int MessagesInQue();              // jobs queued on the current port, or -1 when it is not open
int FlushR2QMessageQue();         // keeps only the job in progress on the current port; -1 if
                                  // the port is not open
int GetAddressFromActivePanel();  // the address chosen in the main panel's list, or -1

// Handlers of the queued jobs, and the feedback routines every answer handler reports through.
// AnswerFromDet judges a reply to a data request and hands its records to the display routines;
// AckFromDet judges the reply to a write or command (only the acknowledge byte is good);
// NoAnswerFromDet counts a job that got no reply. All return 0. A failure of a job asked of
// another detector than the chosen one counts nowhere on the main panel, as a late reply of it
// is not shown there (AskedOfChosen).
int AnswerFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int AckFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int NoAnswerFromDet(int context);
// Whether a job with this context speaks for the detector chosen in the main panel's list: the
// chosen one itself, the one detector of a line (0), or any while none is chosen.
bool AskedOfChosen(int context);
// A good exchange: shown through the application's showGoodExchange (the main panel hides its
// error sign and moves its activity indicator on) and noted for LastExchanges.
int CommunicationOk(int address);
// A failed exchange: shown through showFailedExchange (the error sign, one more error counted)
// and noted.
int CommunicationError(int address);

// Display routines: each gets a pointer to the first byte of its record inside the received
// frame, valid during the call, and the record's `size` bytes are there to read. The dispatcher
// decodes every block of the record catalogue (R2Q_Records.h); which routine shows a record is
// set by the modules that own the panels, at start-up. A record whose routine is not set is
// stepped over and shows nothing. A reply whose mask announces more than its payload holds shows
// the records that fit completely and none after them.
using DisplayRoutine = void (*)(const std::uint8_t* record);
// Sets the routine of a record of the catalogue; nullptr clears it. The sets of the timer block
// share their routines: setting one sets all three.
int SetDisplayRoutine(const Record& record, DisplayRoutine routine);
// The same by read code (any set code of the timer block) and bit. Returns -1 for a code or bit
// the catalogue does not have, else 0.
int SetDisplayRoutine(int code, int bit, DisplayRoutine routine);
// The size of record `bit` of block `code` in a reply, or -1 when the catalogue has no such
// record.
int RecordSize(int code, int bit);

// Hooks the address search sets: the handlers of its hello jobs (nullptr: none).
using HelloAnswerHandler = int (*)(int context, ReplyKind kind, const std::uint8_t* bytes,
                                   int length);
using HelloFailureHandler = int (*)(int context);
void SetHelloHandlers(HelloAnswerHandler onAnswer, HelloFailureHandler onFailure);

// Service data. A detector in its service mode streams service frames without being asked, each
// one amplitude sample of one of its four channels. ServicedatenVerarbeiten takes one frame from
// the receive engine (any port: every port feeds the one diagram), decodes channel (the top two
// bits of byte 1) and the 12-bit value (the low four bits of byte 1, then byte 2) and hands them
// to the sample routine. A frame of any length but ServiceProtLen is ignored. Returns 0.
using ServiceSampleRoutine = int (*)(int channel, int value);
void SetServiceSampleRoutine(ServiceSampleRoutine routine);  // nullptr: samples are dropped
int ServicedatenVerarbeiten(int port, const std::uint8_t* bytes, int length);
// --- What the exchanges on the line came to -------------------------------------------------

// The last good exchange and the last failed one, as the feedback routines saw them: for the
// main panel's status line and the error sign's hint.
struct ExchangeRecord {
    bool anyGood;             // a good exchange since the start
    std::int64_t lastGoodUs;  // when (ClockNowUs) the last good exchange ended
    bool anyFailure;          // a failed exchange since the start
    std::int64_t lastFailureUs;
    char failureTime[13];  // the time of day of the last failure, "hh:mm:ss.mmm"
    char failure[160];     // what failed and how: "request live loop data (0x51, mask 0x12)
                           // to detector 17: no answer"
};
const ExchangeRecord& LastExchanges();
// Called after every good or failed exchange was noted (nullptr: nobody).
using ExchangeObserver = void (*)();
void SetExchangeObserver(ExchangeObserver observer);
// The request a frame carries, in words: "request live loop data (0x51, mask 0x12) to detector
// 17", "write RS-485 settings (0x22, mask 0x01) to detector 9", "command detector reset (0x01)
// to detector 3", in the user's language. Writes at most size bytes, NUL-terminated; returns the
// length written.
int DescribeRequest(const std::uint8_t* frame, int length, char* out, int size);
// The feedback routines' own: CommunicationOk and CommunicationError note each exchange; a
// handler that judges an answer names what was wrong with it first ("no answer"). The reason is
// a literal that outlives the call, best a source text marked ZAN_TR_NOOP("protocol", ...): it
// goes through Tr("protocol", ...) when the failure is noted, so that the record, like the request
// named in words, is in the user's language.
void NoteGoodExchange();
void NoteFailedExchange(int address);
void SetFailureReason(const char* reason);
