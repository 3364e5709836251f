// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol monitor: every frame sent and every byte received on a port, as lines of hex
// bytes with a running number and a time stamp, in the log of the port's monitor panel.
#include <cstring>

#include "companel_ids.h"
#include "serial.h"
#include "ui.h"
#include "winfkt.h"
#include "zancom_internal.h"

using namespace zancom;

namespace {

MonitorLineSink lineSink = nullptr;

// A receive line is broken once it holds this many characters, so that it never outgrows
// rxLine; continuation lines start with this many blanks.
constexpr int RxLineBreak = 345;
constexpr int ContinuationIndent = 20;

// Each byte's "%02X " text, padded to four characters so that it is copied as one word.
struct HexText {
    char text[4];
};
constexpr std::array<HexText, 256> MakeHexTable() {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<HexText, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = {{digits[b >> 4], digits[b & 0x0F], ' ', ' '}};
    return t;
}
constexpr std::array<HexText, 256> kHex = MakeHexTable();

// Writes "%02X " for each byte; the destination needs one character to spare beyond the
// 3 * n written.
char* PutHexBytes(char* out, const std::uint8_t* bytes, int n) {
    for (int i = 0; i < n; ++i) {
        std::memcpy(out, kHex[bytes[i]].text, 4);
        out += 3;
    }
    return out;
}

// "00" to "99", so that numbers are written two digits at a time.
constexpr std::array<char, 200> MakeDigitPairs() {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}
constexpr std::array<char, 200> kDigitPairs = MakeDigitPairs();

// Right-aligned in width characters, wider when the number needs it (as "%*d" does).
char* PutNumber(char* out, int value, int width) {
    constexpr int kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    if (value >= 0 && width >= 1 && width <= 7 && value < kPow10[width]) {
        // The usual case: the number fits its field. Digits from the right, blanks before.
        char* p = out + width;
        auto v = static_cast<unsigned>(value);
        while (v >= 100) {
            p -= 2;
            std::memcpy(p, &kDigitPairs[2 * (v % 100)], 2);
            v /= 100;
        }
        if (v >= 10) {
            p -= 2;
            std::memcpy(p, &kDigitPairs[2 * v], 2);
        } else {
            *--p = static_cast<char>('0' + v);
        }
        while (p > out) *--p = ' ';
        return out + width;
    }
    char digits[12];
    int n = 0;
    const bool negative = value < 0;
    unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) digits[n++] = '-';
    for (int i = n; i < width; ++i) *out++ = ' ';
    while (n > 0) *out++ = digits[--n];
    return out;
}

// A text of known length, copied in one go.
template <std::size_t N>
char* PutText(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}

// The time stamp: TimeStrMs always gives "hh:mm:ss.mmm", 12 characters.
char* PutTimeStamp(char* out, const char* stamp = nullptr) {
    std::memcpy(out, stamp ? stamp : TimeStrMs(), 12);
    return out + 12;
}

// Line numbers run on for the life of the program; after the largest int they start again at 1
// instead of overflowing.
int NextCount(int& count) {
    count = count < 0x7FFFFFFF ? count + 1 : 1;
    return count;
}

bool SwitchOn(int panel, int control) {
    int on = 0;
    return GetCtrlVal(panel, control, on) == 0 && on != 0;
}

void FlushRxLine(int port, PortSlot& slot) {
    AppendLogLine(port,
                  std::string_view(slot.rxLine.data(), static_cast<std::size_t>(slot.rxLineLen)));
    slot.rxLineLen = 0;
    slot.rxLine[0] = '\0';
}

}  // namespace

namespace zancom {
void AppendLogLine(int port, std::string_view line) {
    if (lineSink) {
        lineSink(port, line);
        return;
    }
    const int panel = PanelOf(port);
    if (panel != 0) AppendTextBoxLine(panel, COMPANEL_LOG, line);
}

ReceiveScan receiveScan{};

void BeginReceiveScan(int port, int panel) {
    receiveScan.logging = SwitchOn(panel, COMPANEL_LOGSWITCH) && SwitchOn(panel, COMPANEL_RXSWITCH);
    if (receiveScan.logging) std::memcpy(receiveScan.stamp, TimeStrMs(), sizeof receiveScan.stamp);
    receiveScan.port = port;
}
}  // namespace zancom

void SetMonitorLineSink(MonitorLineSink sink) {
    lineSink = sink;
}

void TransmitProt(int port, const std::uint8_t* bytes, int length) {
    const int panel = PanelOf(port);
    if (panel == 0) return;
    if (length < 0) length = 0;
    if (length > MaxProtLen) length = MaxProtLen;
    // The line is written before anything is logged: the log never holds up the link.
    ComWrt(port, bytes, length);
    if (!SwitchOn(panel, COMPANEL_LOGSWITCH) || !SwitchOn(panel, COMPANEL_TXSWITCH)) return;
    PortSlot& slot = Slot(port);
    // "\nT:%6d %s %3d| " and "%02X " per byte: at most 1 + 2 + 11 + 1 + 12 + 1 + 11 + 2 + 300.
    char line[400];
    char* p = line;
    p = PutText(p, "\nT:");
    p = PutNumber(p, NextCount(slot.txCount), 6);
    *p++ = ' ';
    p = PutTimeStamp(p);
    *p++ = ' ';
    p = PutNumber(p, length, 3);
    p = PutText(p, "| ");
    p = PutHexBytes(p, bytes, length);
    AppendLogLine(port, std::string_view(line, static_cast<std::size_t>(p - line)));
}

void ReceiveLog(int port, const std::uint8_t* bytes, int length, bool complete) {
    if (!IsPortNumber(port)) return;
    PortSlot& slot = Slot(port);
    const int panel = IdCompanel[port - 1];
    const bool inScan = receiveScan.port == port;
    const bool logging = inScan ? receiveScan.logging
                                : panel != 0 && SwitchOn(panel, COMPANEL_LOGSWITCH) &&
                                      SwitchOn(panel, COMPANEL_RXSWITCH);
    if (!logging) {
        slot.rxLineLen = 0;
        slot.rxLine[0] = '\0';
        return;
    }
    if (complete && slot.rxLineLen > 0) FlushRxLine(port, slot);
    char* line = slot.rxLine.data();
    if (length > 0 && slot.rxLineLen == 0) {
        // "R:%6d %s %3d| " for a frame, "R:%6d %s    | " for stray bytes.
        char* p = PutText(line, "R:");
        p = PutNumber(p, NextCount(slot.rxCount), 6);
        *p++ = ' ';
        p = PutTimeStamp(p, inScan ? receiveScan.stamp : nullptr);
        *p++ = ' ';
        if (complete) {
            p = PutNumber(p, length, 3);
        } else {
            p = PutText(p, "   ");
        }
        p = PutText(p, "| ");
        slot.rxLineLen = static_cast<int>(p - line);
    }
    int i = 0;
    while (i < length) {
        if (slot.rxLineLen >= RxLineBreak) {
            FlushRxLine(port, slot);
            std::memset(line, ' ', ContinuationIndent);
            slot.rxLineLen = ContinuationIndent;
        }
        // The bytes that still go on this line: each is added while the line is shorter than
        // the break, so it ends at most 3 characters past it, within rxLine.
        int fit = (RxLineBreak - slot.rxLineLen + 2) / 3;
        if (fit > length - i) fit = length - i;
        PutHexBytes(line + slot.rxLineLen, bytes + i, fit);
        slot.rxLineLen += 3 * fit;
        i += fit;
    }
    slot.rxLine[static_cast<std::size_t>(slot.rxLineLen)] = '\0';
    if (complete) FlushRxLine(port, slot);
}

int AppendTextBoxLine(int panel, int control, std::string_view text) {
    int total = 0, visible = 0, extra = 0;
    int r = GetCtrlAttribute(panel, control, AttrTotalLines, total);
    if (r < 0) return r;
    r = GetCtrlAttribute(panel, control, AttrVisibleLines, visible);
    if (r < 0) return r;
    r = GetCtrlAttribute(panel, control, AttrExtraLines, extra);
    if (r < 0) return r;
    if (extra >= 0 && total >= visible + extra) {
        // Full: the oldest line makes room for the new one.
        r = DeleteTextBoxLine(panel, control, 0);
        if (r < 0) return r;
    } else {
        ++total;
    }
    r = InsertTextBoxLine(panel, control, -1, text);
    if (r < 0) return r;
    if (total > visible) {
        r = SetCtrlAttribute(panel, control, AttrFirstVisibleLine, total - visible);
        if (r < 0) return r;
    }
    return 0;
}

int ReceiveReset(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) ResetTextBox(panel, COMPANEL_LOG, "");
    return 0;
}

int DisplayOnOff(int panel, int, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    const int off = SwitchOn(panel, COMPANEL_LOGSWITCH) ? 0 : 1;
    SetCtrlAttribute(panel, COMPANEL_RXSWITCH, AttrDimmed, off);
    SetCtrlAttribute(panel, COMPANEL_TXSWITCH, AttrDimmed, off);
    return 0;
}
