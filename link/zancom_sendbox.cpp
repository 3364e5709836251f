// SPDX-License-Identifier: GPL-3.0-or-later
// The send box of a port's monitor panel. The input mask works around the entry's own editing:
// before a key is applied it notes what kind of key it was (and moves the cursor for arrows and
// Insert), and after the entry has applied it, it repairs the groups: a digit overwrites the one
// after it and steps over the blank, a backspace or delete takes its whole group with it.
#include "zancom_sendbox.h"

#include <algorithm>
#include <cstdio>

#include "companel_ids.h"
#include "tr.h"
#include "ui.h"
#include "zancom_internal.h"

namespace {

// The class of the last key pressed in the send box. The entry applies a key between the
// key-press and the value-changed event, so the value-changed handling needs to know which key
// it was. One value serves every monitor panel: only one entry has the keyboard at a time.
enum KeyClass : int {
    KeyNone = 0,
    KeyHexDigit = 1,
    KeyOtherChar = 2,
    KeyBackspace = 3,
    KeyForwardDelete = 4,
};
KeyClass lastKey = KeyNone;

// Groups present in a text: a started group counts.
int GroupCount(const std::string& text) {
    return (static_cast<int>(text.size()) + 2) / 3;
}

std::string SendboxText(int panel) {
    std::string text;
    GetCtrlVal(panel, COMPANEL_SENDBOX, text);
    return text;
}

int CursorOf(int panel) {
    int p = 0;
    GetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrCursorPosition, p);
    return p;
}

void PutCursor(int panel, int p) {
    SetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrCursorPosition, p);
    SetCtrlAttribute(panel, COMPANEL_SENDBOX, AttrSelectionLength, 0);
}

// The length and position fields for a text and cursor.
void ShowCounts(int panel, const std::string& text, int p) {
    SetCtrlVal(panel, COMPANEL_SENDLENGTH, GroupCount(text));
    SetCtrlVal(panel, COMPANEL_SENDPOSITION, (p + 1) / 3);
}

// The value of the group whose first digit is at character i, or -1 when it is no group.
int GroupValue(const std::string& text, std::size_t i) {
    if (i + 1 >= text.size()) return -1;
    const int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
    return high < 0 || low < 0 ? -1 : 16 * high + low;
}

// A short frame's content bytes are its groups 1 and 2, a long frame's its groups 4 and 5.
void ShowContentBytes(int panel, const std::string& text) {
    const int groups = GroupCount(text);
    std::size_t first = 0;
    if (groups == ShortProtLen) {
        first = 3;
    } else if (groups >= 9) {
        first = 12;
    } else {
        return;
    }
    const int a = GroupValue(text, first), b = GroupValue(text, first + 3);
    if (a >= 0) SetCtrlVal(panel, COMPANEL_SENDBYTE1, a);
    if (b >= 0) SetCtrlVal(panel, COMPANEL_SENDBYTE2, b);
}

void SetSendbox(int panel, const std::string& text, int length) {
    SetCtrlVal(panel, COMPANEL_SENDBOX, text);
    SetCtrlVal(panel, COMPANEL_SENDLENGTH, length);
}

KeyClass ClassOf(int key) {
    if (key & (UiKeyModCtrl | UiKeyModAlt)) return KeyNone;
    const int base = key & (UiKeyVirtualMask | UiKeyAsciiMask);
    if (base == UiKeyBackspace) return KeyBackspace;
    if (base == UiKeyDelete) return KeyForwardDelete;
    if (base & UiKeyVirtualMask) return KeyNone;
    if (HexDigitValue(static_cast<char>(base)) >= 0) return KeyHexDigit;
    if (base >= 0x20 && base < 0x7F) return KeyOtherChar;
    return KeyNone;
}

// Before the entry applies the key.
void BeforeKey(int panel, int key, std::string& text, int& p) {
    const int length = static_cast<int>(text.size());
    const int base = key & (UiKeyVirtualMask | UiKeyAsciiMask);
    lastKey = ClassOf(key);
    if (key & (UiKeyModCtrl | UiKeyModAlt | UiKeyModShift)) {
        // Shortcuts and selections get no help from the mask.
    } else if (base == UiKeyRight) {
        // With the entry's own step the cursor lands on the next group's start.
        if (p % 3 == 0 && p < length - 2) p += 2;
    } else if (base == UiKeyLeft) {
        if (p % 3 == 0 && p > 0) p -= 2;
    } else if (base == UiKeyInsert) {
        p -= p % 3;
        // A full text takes no more bytes: the last one would fall off its end unseen.
        if (length + 3 <= SendboxMaxChars) {
            text.insert(static_cast<std::size_t>(p), "00 ");
            SetCtrlVal(panel, COMPANEL_SENDBOX, text);
        }
    } else if (lastKey == KeyHexDigit && p % 3 == 2) {
        // The cursor stands on a group's blank: the digit belongs to the next group, so step
        // over the blank (writing it where the text ends without one) instead of typing into it.
        if (p == length) {
            text += ' ';
            SetCtrlVal(panel, COMPANEL_SENDBOX, text);
        }
        ++p;
    }
    ShowCounts(panel, text, p);
    PutCursor(panel, p);
}

// After the entry has applied the key.
void AfterKey(int panel, std::string& text, int& p) {
    const auto erase = [&text](int at, int count) {
        text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    };
    const auto follow = [&text, &p] { return static_cast<int>(text.size()) - p; };
    switch (lastKey) {
        case KeyOtherChar:
            // Back onto the typed character, which the overwrite below takes away again.
            --p;
            [[fallthrough]];
        case KeyHexDigit:
            if (follow() > 0) erase(p, 1);
            if (p % 3 == 2) {
                ++p;
                if (static_cast<int>(text.size()) < p) text += ' ';
            }
            break;
        case KeyBackspace:
        case KeyForwardDelete:
            // The entry has taken one character; the rest of its group goes with it.
            p -= p % 3;
            if (follow() >= 2) erase(p, 2);
            break;
        case KeyNone:
            break;
    }
    lastKey = KeyNone;
    // A digit typed over a full text was taken in as one character too many; it has replaced
    // the one after it unless it stood at the very end.
    if (static_cast<int>(text.size()) > SendboxMaxChars) text.resize(SendboxMaxChars);
    p = std::min(p, static_cast<int>(text.size()));
    SetCtrlVal(panel, COMPANEL_SENDBOX, text);
    ShowCounts(panel, text, p);
    PutCursor(panel, p);
    ShowContentBytes(panel, text);
}

}  // namespace

int ParseHexProt(std::string_view text, std::uint8_t* bytes, int capacity) {
    int count = 0;
    int value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (i % 3) {
            case 0:
                value = HexDigitValue(c);
                if (value < 0 || count >= capacity) return -1;
                value *= 16;
                break;
            case 1: {
                const int low = HexDigitValue(c);
                if (low < 0) return -1;
                bytes[count++] = static_cast<std::uint8_t>(value + low);
                break;
            }
            default:
                if (c != ' ') return -1;
                break;
        }
    }
    if (text.size() % 3 == 1) return -1;  // ends on a group's first digit
    return count;
}

int HexProtToBytes(std::string_view text, std::uint8_t* bytes) {
    const int count = ParseHexProt(text, bytes, MaxProtLen);
    if (count >= 0) return count;
    MessagePopup(Tr("link", "Error"), Tr("link", "Fehler im Sendeprotokoll!"));
    return 0;
}

std::string BytesToHexProt(const std::uint8_t* bytes, int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(3 * std::max(count, 0)));
    char group[4];
    for (int i = 0; i < count; ++i) {
        std::snprintf(group, sizeof group, "%02X ", bytes[i]);
        text += group;
    }
    return text;
}

int MakeLongProtBytes(const std::uint8_t* given, int count, std::uint8_t a, std::uint8_t b,
                      int total, std::uint8_t* out) {
    if (total < 9 || total > MaxProtLen) return -1;
    std::uint8_t payload[MaxLongPayload] = {};
    const int n = total - LongProtOverhead;
    payload[0] = a;
    payload[1] = b;
    for (int i = 2; i < n; ++i) payload[i] = i + 4 < count ? given[i + 4] : 0;
    return BuildLongFrame(payload, n, out);
}

int CheckHexProt(int panel, int, int event, void*, int eventData1, int) {
    if (event != EventCommit && event != EventKeyPress && event != EventValueChanged) return 0;
    std::string text = SendboxText(panel);
    int p = std::clamp(CursorOf(panel), 0, static_cast<int>(text.size()));
    if (event == EventCommit) {
        lastKey = KeyNone;
    } else if (event == EventKeyPress) {
        BeforeKey(panel, eventData1, text, p);
    } else {
        AfterKey(panel, text, p);
    }
    return 0;
}

int TransmitSendbox(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const int port = zancom::PortOfPanel(panel);
    const std::string text = SendboxText(panel);
    // An empty box has nothing to send.
    if (port == 0 || text.empty()) return 0;
    std::uint8_t bytes[MaxProtLen];
    const int count = HexProtToBytes(text, bytes);
    // A malformed text goes out as an empty job: the log shows that nothing was sent. A full
    // queue drops the frame; the technician sees no transmit line and types it again.
    IniComJob(port, bytes, count, 1, 0, nullptr, nullptr);
    return 0;
}

int MakeShortProt(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    int a = 0, b = 0;
    GetCtrlVal(panel, COMPANEL_SENDBYTE1, a);
    GetCtrlVal(panel, COMPANEL_SENDBYTE2, b);
    std::uint8_t bytes[MaxProtLen];
    HexProtToBytes(SendboxText(panel), bytes);  // only for its message on a malformed text
    std::uint8_t frame[ShortProtLen];
    BuildShortFrame(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), frame);
    SetSendbox(panel, BytesToHexProt(frame, ShortProtLen), ShortProtLen);
    return 0;
}

int MakeLongProt(int panel, int, int event, void*, int, int) {
    if (event != EventCommit && event != EventValueChanged) return 0;
    int a = 0, b = 0, total = 0;
    GetCtrlVal(panel, COMPANEL_SENDBYTE1, a);
    GetCtrlVal(panel, COMPANEL_SENDBYTE2, b);
    GetCtrlVal(panel, COMPANEL_SENDLENGTH, total);
    total = std::clamp(total, 9, SendboxMaxBytes);
    std::uint8_t given[MaxProtLen];
    const int count = HexProtToBytes(SendboxText(panel), given);
    std::uint8_t frame[MaxProtLen];
    MakeLongProtBytes(given, count, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                      total, frame);
    SetSendbox(panel, BytesToHexProt(frame, total), total);
    return 0;
}

int NewLength(int panel, int, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int wanted = 0;
    GetCtrlVal(panel, COMPANEL_SENDLENGTH, wanted);
    wanted = std::clamp(wanted, 0, SendboxMaxBytes);
    std::string text = SendboxText(panel);
    if (wanted < GroupCount(text)) {
        text.resize(static_cast<std::size_t>(3 * wanted));
    } else {
        // An unfinished last group is finished first: a lone digit is read as the value it
        // shows (5 becomes 05), and two digits get their blank.
        if (text.size() % 3 == 1) text.insert(text.size() - 1, "0");
        if (text.size() % 3 == 2) text += ' ';
        while (GroupCount(text) < wanted) text += "00 ";
    }
    SetCtrlVal(panel, COMPANEL_SENDBOX, text);
    return 0;
}

void RegisterSendboxCallbacks() {
    RegisterCtrlCallback("CheckHexProt", CheckHexProt);
    RegisterCtrlCallback("TransmitSendbox", TransmitSendbox);
    RegisterCtrlCallback("MakeShortProt", MakeShortProt);
    RegisterCtrlCallback("MakeLongProt", MakeLongProt);
    RegisterCtrlCallback("NewLength", NewLength);
}
