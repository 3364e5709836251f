// SPDX-License-Identifier: GPL-3.0-or-later
// The send box of a port's monitor panel: a frame typed by hand in hexadecimal, kept in its
// form by an input mask while it is typed, completed to a short or long frame by two buttons,
// padded or cut by a length field, and queued as a job on the port, so that it goes out between
// the system's own requests and its reply shows in the protocol log.
//
// The text is a row of byte groups, each two hexadecimal digits (either case) and one blank; the
// last group's blank may be missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zancom.h"

// The send box holds at most this many characters, so at most 85 bytes.
inline constexpr int SendboxMaxChars = 255;
inline constexpr int SendboxMaxBytes = SendboxMaxChars / 3;

// Converts the text into at most capacity bytes. Returns the number of bytes, or -1 when a
// character breaks its place in the groups, the text ends on the first digit of a group, or it
// holds more than capacity bytes. An empty text is 0 bytes. Shows nothing.
int ParseHexProt(std::string_view text, std::uint8_t* bytes, int capacity);
// The same into a buffer of the largest job frame (MaxProtLen bytes). Returns the number of
// bytes, or 0 after the message "Fehler im Sendeprotokoll!" for a malformed text. An empty text
// gives 0 without a message: the frame buttons start from an empty box.
int HexProtToBytes(std::string_view text, std::uint8_t* bytes);
// The bytes as send box text: "%02X " each.
std::string BytesToHexProt(const std::uint8_t* bytes, int count);
// A long frame of length total (9 to MaxProtLen) around the two content bytes a and b: header,
// then the given bytes from position 6 on (those beyond count are 0, those beyond the frame
// dropped), checksum and end byte. Writes total bytes into out and returns total; -1 and
// nothing written for a total outside 9 to MaxProtLen.
int MakeLongProtBytes(const std::uint8_t* given, int count, std::uint8_t a, std::uint8_t b,
                      int total, std::uint8_t* out);

// Callbacks of the send box's controls.
int CheckHexProt(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int TransmitSendbox(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int MakeShortProt(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int MakeLongProt(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int NewLength(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

// Registers the callbacks above with the user-interface layer (RegisterZancomCallbacks does).
void RegisterSendboxCallbacks();
