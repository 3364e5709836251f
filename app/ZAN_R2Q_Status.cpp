// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's status line and the look of values that are no longer current.
#include "ZAN_R2Q_Status.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "companel_ids.h"
#include "serial.h"
#include "tr.h"
#include "ui.h"
#include "winfkt.h"

namespace {

constexpr int MaxGroupControls = 12;

struct Group {
    std::array<int, MaxGroupControls> controls;
    int count;
    std::array<int, 2> boxes;  // the poll boxes that ask for it; 0 for none
};

// LEDs and numbers of each group, and which poll box asks for its record.
const std::array<Group, LiveGroups> Groups = [] {
    std::array<Group, LiveGroups> g{};
    auto add = [](Group& group, const int* ids, int n) {
        for (int i = 0; i < n; ++i)
            group.controls[static_cast<std::size_t>(group.count++)] = ids[i];
    };
    add(g[LiveLoopStatus], IdLedStatus.data(), 4);
    add(g[LiveLoopStatus], IdLedLoop.data(), 4);
    add(g[LiveLoopStatus], IdTextLoop.data(), 4);
    g[LiveLoopStatus].boxes = {MAIN_POLLSTATUS, MAIN_POLLSTATUS2};
    add(g[LiveActAmplitude], Amplituden.data(), 4);
    g[LiveActAmplitude].boxes = {MAIN_POLLAMPLITUDE, 0};
    add(g[LiveMaxAmplitude], Amplituden.data() + 4, 4);
    g[LiveMaxAmplitude].boxes = {MAIN_POLLAMPLITUDE, 0};
    add(g[LiveBusyTime], Busytime.data(), 4);
    g[LiveBusyTime].boxes = {MAIN_POLLBUSYTIME, 0};
    add(g[LiveOutputs], IdLedOutput.data(), 4);
    g[LiveOutputs].boxes = {MAIN_POLLOUTPUTS, 0};
    add(g[LivePresenceCounter], CounterPresenceSignals.data(), 4);
    g[LivePresenceCounter].boxes = {MAIN_POLLPRESENCE, 0};
    add(g[LiveDirectionCounter1], CounterMatrixLogic.data(), 2);
    add(g[LiveDirectionCounter2], CounterMatrixLogic.data() + 2, 2);
    add(g[LiveDirectionCounterP], CounterMatrixLogic.data() + 4, 2);
    for (LiveGroup d : {LiveDirectionCounter1, LiveDirectionCounter2, LiveDirectionCounterP})
        g[d].boxes = {MAIN_POLLDIRECTION, 0};
    const int serviceBit = MAIN_SERVICEBIT;
    add(g[LiveServiceBit], &serviceBit, 1);  // asked for while it is shown
    return g;
}();

// Why a group is not current, worst first; Current when it is.
enum Staleness : int { Current, NoValueYet, PortClosed, PollingOff, NotPolled, NoNewValue };

struct GroupState {
    bool hasValue = false;
    std::int64_t lastUs = 0;
    char lastTime[13] = "";
    Staleness shown = Current;      // what the controls show now
    bool started = false;           // shown at least once
    std::int64_t staleSinceUs = 0;  // when it last stopped being current
};
std::array<GroupState, LiveGroups> states{};

// The hints the resource gives the live displays, read once at start.
std::array<std::array<std::string, MaxGroupControls>, LiveGroups> baseTips;

bool started = false;
int shownPortOpen = -1;  // the open state the status line last showed, -1 before the first
int shownPort = 0;
char deviceName[128] = "";
char shownText[512] = "";
std::int64_t shownFailureUs = -1;
bool shownRecentAnswer = false;  // the line says the last good answer is under a second old

int Int(int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, v);
    return v;
}

bool Visible(int panel, int control) {
    int v = 0;
    GetCtrlAttribute(panel, control, AttrVisible, v);
    return v != 0;
}

int CurrentPortPanel() {
    if (COM_Port < 1 || COM_Port > MaxComPorts) return 0;
    return IdCompanel[static_cast<std::size_t>(COM_Port - 1)];
}

Staleness StalenessOf(LiveGroup g, std::int64_t now) {
    const GroupState& s = states[static_cast<std::size_t>(g)];
    if (CurrentPortPanel() == 0) return s.hasValue ? PortClosed : NoValueYet;
    if (Int(PanHdlMain, MAIN_POLL) == 0) return s.hasValue ? PollingOff : NoValueYet;
    bool polled = false;
    if (g == LiveServiceBit) {
        polled = Visible(PanHdlMain, MAIN_SERVICEBIT);
    } else {
        for (int box : Groups[static_cast<std::size_t>(g)].boxes)
            if (box != 0 && Int(PanHdlMain, box) != 0) polled = true;
    }
    if (!polled) return s.hasValue ? NotPolled : NoValueYet;
    if (!s.hasValue) return NoValueYet;
    if (now - s.lastUs > LiveValueMaxAgeUs) return NoNewValue;
    // Once not current, only a value that came after that makes it current again.
    if (s.started && s.shown != Current && s.lastUs <= s.staleSinceUs) return NoNewValue;
    return Current;
}

const char* ReasonText(Staleness s) {
    switch (s) {
        case NoValueYet:
            return Tr("app", "Not current: no value received yet");
        case PortClosed:
            return Tr("app", "Not current: the port is closed");
        case PollingOff:
            return Tr("app", "Not current: polling is off");
        case NotPolled:
            return Tr("app", "Not current: not polled (its box under Polling is unticked)");
        case NoNewValue:
            return Tr("app", "Not current: no new value from the detector yet");
        default:
            return "";
    }
}

void ShowGroup(LiveGroup g, Staleness now) {
    GroupState& s = states[static_cast<std::size_t>(g)];
    if (s.started && s.shown == now) return;
    if (now != Current && (!s.started || s.shown == Current)) s.staleSinceUs = ClockNowUs();
    s.started = true;
    s.shown = now;
    const Group& group = Groups[static_cast<std::size_t>(g)];
    char extra[320] = "";
    if (now != Current) {
        if (s.hasValue)
            std::snprintf(extra, sizeof extra, Tr("app", "%s; last value at %s"), ReasonText(now),
                          s.lastTime);
        else
            std::snprintf(extra, sizeof extra, "%s", ReasonText(now));
    }
    for (int i = 0; i < group.count; ++i) {
        const int control = group.controls[static_cast<std::size_t>(i)];
        SetCtrlAttribute(PanHdlMain, control, AttrFaded, now == Current ? 0 : 1);
        const std::string& base =
            baseTips[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
        if (now == Current) {
            SetCtrlAttribute(PanHdlMain, control, AttrToolTipText, base);
        } else {
            std::string tip = base.empty() ? std::string(extra) : base + "\n" + extra;
            SetCtrlAttribute(PanHdlMain, control, AttrToolTipText, tip);
        }
    }
}

const char* ParityText(int parity) {
    switch (parity) {
        case ParityNone:
            return Tr("app", "no parity");
        case ParityOdd:
            return Tr("app", "odd parity");
        case ParityEven:
            return Tr("app", "even parity");
        case ParityMark:
            return Tr("app", "mark parity");
        case ParitySpace:
            return Tr("app", "space parity");
        default:
            return Tr("app", "parity ?");
    }
}

// Appends to the line at pos, never beyond its end; returns the new position.
#if defined(__GNUC__)
int Put(char* line, int size, int pos, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
#endif
int Put(char* line, int size, int pos, const char* format, ...) {
    if (pos >= size - 1) return pos;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line + pos, static_cast<std::size_t>(size - pos), format, args);
    va_end(args);
    if (n < 0) return pos;
    return pos + n < size ? pos + n : size - 1;
}

void ShowStatusText(std::int64_t now) {
    const int panel = CurrentPortPanel();
    if (panel != shownPortOpen || COM_Port != shownPort) {
        // The device a port maps to can change in the settings file between two openings; it
        // is read again whenever the port opens or closes.
        std::snprintf(deviceName, sizeof deviceName, "%s", ComDeviceName(COM_Port).c_str());
        shownPortOpen = panel;
        shownPort = COM_Port;
    }
    char line[sizeof shownText];
    // The parts are told apart by a middle dot, in every language.
    constexpr const char* Sep = "  ·  ";
    int pos = Put(line, sizeof line, 0, "COM%d  %s", COM_Port, deviceName);
    pos = Put(line, sizeof line, pos, "%s", Sep);
    if (panel != 0) {
        pos = Put(line, sizeof line, pos, Tr("app", "%d bit/s, %s"), Int(panel, COMPANEL_BAUDRATE),
                  ParityText(Int(panel, COMPANEL_PARITY)));
        pos = Put(line, sizeof line, pos, "%s%s", Sep, Tr("app", "open"));
    } else {
        pos = Put(line, sizeof line, pos, "%s", Tr("app", "closed"));
    }
    pos = Put(line, sizeof line, pos, "%s%s", Sep,
              Int(PanHdlMain, MAIN_POLL) ? Tr("app", "polling on") : Tr("app", "polling off"));
    pos = Put(line, sizeof line, pos, "%s", Sep);
    const ExchangeRecord& r = LastExchanges();
    shownRecentAnswer = r.anyGood && now - r.lastGoodUs < 1000000;
    if (!r.anyGood) {
        pos = Put(line, sizeof line, pos, "%s", Tr("app", "no good answer yet"));
    } else {
        const std::int64_t age = (now - r.lastGoodUs) / 1000000;
        if (age < 1)
            pos = Put(line, sizeof line, pos, "%s", Tr("app", "last good answer < 1 s ago"));
        else if (age < 120)
            pos = Put(line, sizeof line, pos, Tr("app", "last good answer %lld s ago"),
                      static_cast<long long>(age));
        else
            pos = Put(line, sizeof line, pos, Tr("app", "last good answer %lld min ago"),
                      static_cast<long long>(age / 60));
    }
    const int errors = Int(PanHdlMain, MAIN_ERRORCOUNT);
    pos = Put(line, sizeof line, pos, "%s", Sep);
    pos = Put(line, sizeof line, pos, errors == 1 ? Tr("app", "%d error") : Tr("app", "%d errors"),
              errors);
    if (r.anyFailure && errors > 0)
        Put(line, sizeof line, pos, Tr("app", ", last at %s: %s"), r.failureTime, r.failure);
    if (std::strcmp(line, shownText) != 0) {
        std::memcpy(shownText, line, sizeof line);
        SetCtrlVal(PanHdlMain, MAIN_STATUSLINE, line);
    }
    if (r.anyFailure && r.lastFailureUs != shownFailureUs) {
        shownFailureUs = r.lastFailureUs;
        char tip[320];
        std::snprintf(tip, sizeof tip, Tr("app", "Last failure at %s:\n%s"), r.failureTime,
                      r.failure);
        SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrToolTipText, tip);
    }
}

// A failure shows at once, and so does the first good answer after a quiet spell; while the
// answers come steadily the line already says so, and the timer moves the age on, so a busy
// line costs nothing more here. A good answer makes its values current by itself
// (NoteLiveValues).
void OnExchange() {
    const ExchangeRecord& r = LastExchanges();
    if ((r.anyFailure && r.lastFailureUs != shownFailureUs) || (r.anyGood && !shownRecentAnswer))
        UpdateStatusLine();
}

}  // namespace

void NoteLiveValues(LiveGroup group) {
    if (group < 0 || group >= LiveGroups) return;
    GroupState& s = states[static_cast<std::size_t>(group)];
    s.hasValue = true;
    s.lastUs = ClockNowUs();
    std::memcpy(s.lastTime, TimeStrMs(), sizeof s.lastTime - 1);
    s.lastTime[sizeof s.lastTime - 1] = '\0';
    if (started && s.shown != Current) ShowGroup(group, StalenessOf(group, s.lastUs));
}

void RegisterStatusLine() {
    RegisterCtrlCallback("StatusTimer", StatusTimer);
    RegisterCtrlCallback("PollSelectionChanged", PollSelectionChanged);
    SetExchangeObserver(OnExchange);
}

void StartStatusLine() {
    // The hints as the resource gives them; later ones carry the state added here.
    static bool tipsRead = false;
    for (int g = 0; g < LiveGroups; ++g) {
        const Group& group = Groups[static_cast<std::size_t>(g)];
        for (int i = 0; !tipsRead && i < group.count; ++i)
            GetCtrlAttribute(PanHdlMain, group.controls[static_cast<std::size_t>(i)],
                             AttrToolTipText,
                             baseTips[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)]);
        states[static_cast<std::size_t>(g)].started = false;
    }
    tipsRead = true;
    shownPortOpen = -1;
    shownText[0] = '\0';
    started = true;
    UpdateStatusLine();
}

void UpdateStatusLine() {
    if (!started || PanHdlMain <= 0) return;
    const std::int64_t now = ClockNowUs();
    for (int g = 0; g < LiveGroups; ++g)
        ShowGroup(static_cast<LiveGroup>(g), StalenessOf(static_cast<LiveGroup>(g), now));
    ShowStatusText(now);
}

void CheckStatusLinePort() {
    if (started && (CurrentPortPanel() != shownPortOpen || COM_Port != shownPort))
        UpdateStatusLine();
}

int StatusTimer(int, int, int event, void*, int, int) {
    if (event == EventTimerTick) UpdateStatusLine();
    return 0;
}

int PollSelectionChanged(int, int, int event, void*, int, int) {
    if (event == EventValueChanged) UpdateStatusLine();
    return 0;
}
