// The detector protocol: data requests, data writes, commands and the hello frame to the
// detectors on the current port, the reply dispatcher that hands every record to its display
// routine, and the main panel's feedback on each exchange (error sign, activity, error count).
//
// All of it runs on the user-interface thread. The operations build their frame, queue it as one
// job on the current port and return at once; answers arrive later through the job's handlers.
#pragma once

#include <cstdint>

#include "zancom.h"

// The current port, 1 to 256; 1 at start. Set by the interface panel when a port is opened.
extern int COM_Port;

// Panel handles of the program's thirteen panels, filled by start-up. They live here because the
// protocol's feedback routines and the address resolution draw on the main and interface panels.
extern int PanHdlMain, PanHdlMux, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlCom, PanHdlInfo,
    PanHdlDirection, PanHdlOutTim, PanHdlOutMode, PanHdlTimer, PanHdlAmplitude, PanHdlRS485Prot;

// Detector addresses: 1 to 255 a bus address, 0 the one detector connected, 256 the detector
// selected in the main panel's address list. Each operation returns -1 (nothing queued) for an
// address outside 0 to 256 or for 256 with no detector selected, else 0.
int ReqDataFromDet(int address, int code, int mask);
int SendDataToDet(int address, int code, int mask, const std::uint8_t* data, int length);
int SendCmdToDet(int address, int command);
int HelloAddress(int address);

int MessagesInQue();              // jobs queued on the current port, or -1 when it is not open
int FlushR2QMessageQue();         // keeps only the job in progress on the current port
int GetAddressFromActivePanel();  // the address selected in the main panel's list, or -1

// Handlers of the queued jobs, and the feedback routines every answer handler reports through.
int AnswerFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int AckFromDet(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int NoAnswerFromDet(int context);
int CommunicationOk(int address);
int CommunicationError(int address);

// Display routines: each gets a pointer to the first byte of its record inside the received
// frame, valid during the call. The dispatcher knows every block's records and sizes; which
// routine shows a record is set by the modules that own the panels, at start-up. A record whose
// routine is not set is stepped over and shows nothing.
using DisplayRoutine = void (*)(const std::uint8_t* record);
// Sets the routine of record `bit` of block `code` (a read code). The three timer blocks 0x5A,
// 0x5B and 0x5C share their routines: setting one sets all three. Returns -1 for a code or bit
// the record table does not have.
int SetDisplayRoutine(int code, int bit, DisplayRoutine routine);
// The size of record `bit` of block `code` in bytes, or -1 when the table has no such record.
int RecordSize(int code, int bit);

// Hooks the address search sets: the handlers of its hello jobs.
using HelloAnswerHandler = int (*)(int context, ReplyKind kind, const std::uint8_t* bytes,
                                   int length);
using HelloFailureHandler = int (*)(int context);
void SetHelloHandlers(HelloAnswerHandler onAnswer, HelloFailureHandler onFailure);
