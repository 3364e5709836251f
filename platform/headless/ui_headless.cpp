// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of ui.h without a screen: each control is a record of its value, its items or
// lines and its attributes, loaded from the same resource files as on the desktop.
#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless.h"
#include "resource.h"
#include "scheduler.h"
#include "serial.h"
#include "tr.h"
#include "ui.h"
#include "ui_backend.h"

namespace {

// How each kind of the resource files (FindResourceKind: its keys, the same as on the desktop)
// keeps its value here.
enum class Kind {
    Numeric,
    // Rings and list boxes are set and read by the number of the selected item, text rings by its
    // label.
    Ring,
    ListBox,
    TextRing,
    Flag,  // check box, switch, toggle button, LED: 0 or 1
    Button,
    TextMsg,
    String,
    TextBox,
    Timer,
    StripChart,
    Decoration,
    Progress,
};

struct KindRow {
    const char* word;
    Kind kind;
};

// clang-format off
constexpr KindRow kKinds[] = {
    {"numeric", Kind::Numeric},
    {"ring", Kind::Ring},
    {"listbox", Kind::ListBox},
    {"textring", Kind::TextRing},
    {"checkbox", Kind::Flag},
    {"switch", Kind::Flag},
    {"toggle", Kind::Flag},
    {"button", Kind::Button},
    {"led", Kind::Flag},
    {"textmsg", Kind::TextMsg},
    {"string", Kind::String},
    {"textbox", Kind::TextBox},
    {"timer", Kind::Timer},
    {"frame", Kind::Decoration},
    {"picture", Kind::Decoration},
    {"stripchart", Kind::StripChart},
    {"progress", Kind::Progress},
};
// clang-format on

const KindRow* FindRow(std::string_view word) {
    for (const KindRow& k : kKinds)
        if (word == k.word) return &k;
    return nullptr;
}

struct Item {
    std::string label;
    int value;
};

// One record serves all kinds, and kind decides which fields count: value, min and max for
// numbers, items and index for lists, lines for text boxes, text for strings and messages. The
// definition is kept because defaults and unset attributes are read from it later.
struct Control {
    int panel = 0;
    int id = 0;
    Kind kind = Kind::Decoration;
    ResourceControl def;
    double value = 0;  // numerics, rings' and flags' values, progress
    bool isDouble = false;
    // Wide enough to act as no limit until ApplyDefault sets the bounds of a numeric or a progress
    // bar.
    double min = -1e300, max = 1e300;
    std::string text;  // strings, text messages
    std::vector<Item> items;
    // An index into items, or -1 for no selection. Code that inserts or removes items must move it
    // along, as InsertListItem and DeleteListItem do.
    int index = -1;  // the selected item of rings and list boxes
    std::vector<std::string> lines;
    std::map<int, int> ints;  // attributes kept as they were set
    std::map<int, double> doubles;
    std::map<int, std::string> texts;
    CtrlCallback callback = nullptr;
    void* callbackData = nullptr;
    // The scheduler's number for a timer control. It stays -1 for other kinds, which is how
    // ResetTimer and SleepTimer tell them apart.
    int timer = -1;
};

struct Panel {
    int handle = 0;
    int parent = 0;
    ResourcePanel def;
    bool visible = false;
    PanelCallback callback = nullptr;
    void* callbackData = nullptr;
    std::vector<Control> controls;
    // Maps a control's id to its position in controls. Positions stay right because controls is
    // filled once, in LoadPanel, and never reordered.
    std::map<int, std::size_t> byId;
    std::map<int, int> ints;
    std::map<int, std::string> texts;
    std::vector<int> children;
    int activeCtrl = -1;
};

// The handle is the index. Slot 0 is filled with null from the start, so handle 0 can stand for
// "no panel" and the first panel gets 1. Discarded panels leave a null behind and new ones are
// appended, so a handle is never given out twice and an old one is refused instead of reaching
// another panel.
std::vector<std::unique_ptr<Panel>> gPanels(1);
std::map<std::string, CtrlCallback, std::less<>> gCtrlCallbacks;
std::map<std::string, PanelCallback, std::less<>> gPanelCallbacks;
// Parsed files by path. An entry is not dropped or read again while the program runs, so a file
// edited on disk meanwhile has no effect once it is here.
std::map<std::string, ResourceFile, std::less<>> gResourceCache;
std::string gLoadError;
int gActivePanel = 0;
bool gInitDone = false;

bool gConfirmYes = false;
std::string gScaledTimer;
double gTimerScale = 1.0;
std::string gFilePath;
HeadlessPopupSink gPopupSink = nullptr;

Panel* FindPanel(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(gPanels.size())) return nullptr;
    return gPanels[static_cast<std::size_t>(handle)].get();
}

// Accepts a null panel, so FindPanel's result can be passed straight in. The pointer leads into
// the panel's own vector and is valid only while the panel exists.
Control* FindCtrl(Panel* p, int id) {
    if (!p) return nullptr;
    auto it = p->byId.find(id);
    return it == p->byId.end() ? nullptr : &p->controls[it->second];
}

// The common way in for operations on a control: an unknown panel and an unknown control give
// different errors, and fn runs only when both exist. Its result is returned unchanged, so a
// lambda chooses its own error code.
template <typename T>
int WithControl(int panel, int control, T&& fn) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    Control* c = FindCtrl(p, control);
    if (!c) return UiErrBadControl;
    return fn(*c);
}

const std::string* Key(const ResourceControl& d, std::string_view key) {
    return d.Find(key);
}

// The result starts as the fallback, which is what a missing key gives.
double KeyNumber(const ResourceControl& d, std::string_view key, double fallback) {
    const std::string* v = Key(d, key);
    double out = fallback;
    if (v) ParseResourceNumber(*v, &out);
    return out;
}

std::string KeyText(const ResourceControl& d, std::string_view key, std::string_view fallback) {
    const std::string* v = Key(d, key);
    return v ? *v : std::string(fallback);
}

void Fire(int panel, int control, int event) {
    if (event != EventTimerTick) sched::WakeAll();
    Control* c = FindCtrl(FindPanel(panel), control);
    // The control is looked up when the event arrives, so a tick for a discarded panel finds null
    // and ends quietly. Nothing may use c after the callback, since the callback can discard the
    // panel that holds it.
    if (c && c->callback) c->callback(panel, control, event, c->callbackData, 0, 0);
}

// The interval a timer control runs at: what the program sets, stretched for the timer the
// program asked to scale.
std::int64_t TimerUs(const Control& c, double seconds) {
    // The scale applies to the one timer whose resource name matches. With a scale of 3, an
    // interval of 0.5 seconds becomes 1500000 microseconds.
    const double scale = c.def.name == gScaledTimer ? gTimerScale : 1.0;
    return std::llround(seconds * scale * 1e6);
}

void OnTimer(int panel, int control) {
    Fire(panel, control, EventTimerTick);
}

// Called from both start functions and from LoadPanel, so the scheduler has its handler before a
// panel's timers are created, whichever the program calls first. The flag makes the later calls do
// nothing.
void EnsureInit() {
    if (gInitDone) return;
    gInitDone = true;
    sched::SetFireHandler(OnTimer);
    SetComWakeHandler(sched::WakeAllNow);
}

// Splits the items key at each bar. With values, the text behind an item's last colon is its
// number, and an item without a colon gets its position: "Low:10|High" gives Low with 10 and High
// with 1. Text rings pass false, so a colon stays part of their label.
void FillItems(Control& c, bool withValues) {
    const std::string items = KeyText(c.def, "items", "");
    if (items.empty()) return;
    std::size_t start = 0;
    int n = 0;
    // The comparison includes the end of the string so that a trailing bar yields a last, empty
    // item: "a|" has length 2, and the second round starts at 2. After the last item start is size
    // + 1, which ends the loop.
    while (start <= items.size()) {
        std::size_t end = items.find('|', start);
        if (end == std::string::npos) end = items.size();
        std::string part = items.substr(start, end - start);
        int value = n;
        if (withValues) {
            const auto colon = part.rfind(':');
            // Searching from the right lets a label hold colons itself: "a:b:3" becomes the label
            // "a:b" with the value 3.
            if (colon != std::string::npos) {
                ParseResourceInt(part.substr(colon + 1), &value);
                part.resize(colon);
            }
        }
        c.items.push_back(Item{part, value});
        ++n;
        start = end + 1;
    }
}

// The first item with the value wins when several share it. Without a match the selection stays as
// it was.
int SelectValue(Control& c, int value) {
    for (std::size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i].value == value) {
            c.index = static_cast<int>(i);
            return 0;
        }
    return UiErrBadValue;
}

// Used both on loading and by DefaultPanel and DefaultCtrl. It puts back the value, the bounds and
// the selection, but not the list items, nor attributes stored in the maps. On loading, FillItems
// must come first, because the selection is looked up among the items.
void ApplyDefault(Control& c) {
    const ResourceControl& d = c.def;
    switch (c.kind) {
        case Kind::Numeric:
            c.isDouble = KeyText(d, "type", "int") == "double";
            // The fallback bounds depend on the type read just above: an int numeric is held to
            // what an int can carry, a double one is practically unbounded.
            c.min = KeyNumber(d, "min", c.isDouble ? -1e300 : INT_MIN);
            c.max = KeyNumber(d, "max", c.isDouble ? 1e300 : INT_MAX);
            c.value = std::clamp(KeyNumber(d, "value", 0), c.min, c.max);
            if (!c.isDouble) c.value = std::round(c.value);
            break;
        case Kind::Ring:
        case Kind::ListBox:
            // The first item is selected to begin with. A value key that matches no item leaves it
            // so, because SelectValue changes nothing on failure and its result is not used here.
            c.index = c.items.empty() ? -1 : 0;
            if (Key(d, "value")) SelectValue(c, static_cast<int>(KeyNumber(d, "value", 0)));
            break;
        case Kind::TextRing: {
            c.index = c.items.empty() ? -1 : 0;
            const std::string v = KeyText(d, "value", "");
            for (std::size_t i = 0; i < c.items.size(); ++i)
                if (c.items[i].label == v) c.index = static_cast<int>(i);
            break;
        }
        case Kind::Flag:
            c.value = KeyNumber(d, "value", 0) != 0 ? 1 : 0;
            break;
        case Kind::Progress:
            c.min = KeyNumber(d, "min", 0);
            c.max = KeyNumber(d, "max", 100);
            c.value = std::clamp(KeyNumber(d, "value", 0), c.min, c.max);
            break;
        case Kind::TextMsg:
        case Kind::String:
            c.text = KeyText(d, "value", "");
            break;
        case Kind::TextBox: {
            c.lines.clear();
            const std::string v = KeyText(d, "value", "");
            // An empty value leaves a box with no lines, not with one empty line.
            if (!v.empty()) c.lines.push_back(v);
            break;
        }
        default:
            break;
    }
}

int SetNumber(Control& c, double value) {
    switch (c.kind) {
        case Kind::Numeric:
        case Kind::Progress:
            // isDouble is set only for numerics of type double, so a progress bar is rounded like
            // an int numeric: 2.6 becomes 3. A value beyond a bound is not an error but is moved
            // to the bound.
            c.value = std::clamp(c.isDouble ? value : std::round(value), c.min, c.max);
            return 0;
        case Kind::Flag:
            c.value = value != 0 ? 1 : 0;
            return 0;
        case Kind::Ring:
        case Kind::ListBox:
            return SelectValue(c, static_cast<int>(std::lround(value)));
        // Kinds that hold text refuse a number as a bad value, while kinds with no value at all,
        // such as buttons and timers, fall to the default and report a bad attribute. SetCtrlVal
        // for strings draws the same line.
        case Kind::TextMsg:
        case Kind::String:
        case Kind::TextRing:
        case Kind::TextBox:
            return UiErrBadValue;
        default:
            return UiErrBadAttribute;
    }
}

int GetNumber(Control& c, double& value) {
    switch (c.kind) {
        case Kind::Numeric:
        case Kind::Progress:
        case Kind::Flag:
            value = c.value;
            return 0;
        case Kind::Ring:
        case Kind::ListBox:
            // With nothing selected there is no item to read, and -1 cast to an unsigned index
            // would reach far outside the vector.
            if (c.index < 0) return UiErrBadValue;
            value = c.items[static_cast<std::size_t>(c.index)].value;
            return 0;
        default:
            return UiErrBadValue;
    }
}

bool IsList(const Control& c) {
    return c.kind == Kind::Ring || c.kind == Kind::ListBox || c.kind == Kind::TextRing;
}

// Lines the desktop's text box shows at its height, for the log's bound on its lines.
int VisibleLines(const Control& c) {
    // Counts 16 pixels to a line and drops the remainder: a height of 200 gives 12 lines. A box
    // lower than 16 still reports one.
    return std::max(1, static_cast<int>(KeyNumber(c.def, "height", 100)) / 16);
}

// Removes a panel with everything below it, children first. Timers must be destroyed explicitly,
// since the record holds only their number and the scheduler would keep them running.
void Discard(int handle) {
    Panel* p = FindPanel(handle);
    if (!p) return;
    // Runs over a copy, because each child erases itself from this panel's list during its own
    // Discard, which would invalidate the loop's iterators.
    for (int child : std::vector<int>(p->children)) Discard(child);
    for (Control& c : p->controls)
        if (c.timer >= 0) sched::Destroy(c.timer);
    if (Panel* parent = FindPanel(p->parent)) std::erase(parent->children, handle);
    // Unlike HidePanel, which passes the active state to the parent, discarding leaves no panel
    // active.
    if (gActivePanel == handle) gActivePanel = 0;
    // The slot stays, now null, so the handles of other panels keep their meaning. It comes last,
    // as p is dangling from here on.
    gPanels[static_cast<std::size_t>(handle)].reset();
}

}  // namespace

void SetHeadlessConfirmAnswer(bool yes) {
    gConfirmYes = yes;
}

void SetHeadlessFilePath(std::string path) {
    gFilePath = std::move(path);
}

void SetHeadlessTimerScale(std::string_view timerName, double scale) {
    gScaledTimer = std::string(timerName);
    gTimerScale = scale;
}

void SetHeadlessPopupSink(HeadlessPopupSink sink) {
    gPopupSink = sink;
}

// --- What the core asks of a back end ---------------------------------------------------------

// The desktop's rules across keys (an int numeric's whole numbers, a strip chart's range) are
// its own: none here.
bool BuildsResourceKind(std::string_view word, ResourceKeysCheck& check) {
    check = nullptr;
    return FindRow(word) != nullptr;
}

void ShowBusy(bool) {}

int AskForFolder(std::string_view, std::string&) {
    return -1;
}

// --- Start, loop, end -------------------------------------------------------------------------

void RegisterCtrlCallback(std::string_view name, CtrlCallback callback) {
    // LoadPanel turns names into pointers as it builds controls, so a callback must be registered
    // before the first panel that names it. Registering the name again affects only panels loaded
    // later.
    gCtrlCallbacks[std::string(name)] = callback;
}

void RegisterPanelCallback(std::string_view name, PanelCallback callback) {
    gPanelCallbacks[std::string(name)] = callback;
}

int InitUserInterface(int& argc, char** argv) {
    if (!QCoreApplication::instance()) {
        // Qt keeps the reference to argc, so the caller's variable must live as long as the
        // application. The object is never deleted, and an application that already exists is used
        // as it is.
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        (void)app;
    }
    EnsureInit();
    return 0;
}

int RunUserInterface() {
    EnsureInit();
    return QCoreApplication::exec();
}

int QuitUserInterface(int code) {
    // This ends a loop that is running; Qt ignores it when none is, so calling it before
    // RunUserInterface does not prevent the loop from starting.
    QCoreApplication::exit(code);
    return 0;
}

// --- Panels -----------------------------------------------------------------------------------

int LoadPanel(int parent, std::string_view file, int panelId) {
    // Builds a panel in two stages: first everything that can be refused, on a record nobody else
    // sees, then the handle, the timers and the link to the parent. Failures return from the first
    // stage, so there are no timers or table entries to undo.
    EnsureInit();
    gLoadError.clear();
    if (parent != 0 && !FindPanel(parent)) return UiErrBadPanel;
    const std::string path = ResourcePath(file);
    auto cached = gResourceCache.find(path);
    if (cached == gResourceCache.end()) {
        ResourceFile parsed;
        std::string error;
        // Only a successful parse reaches the cache, so after an error the next call reads the
        // file again.
        if (int r = ParseResourceFile(path, parsed, error); r != UiOk) {
            gLoadError = error;
            return r;
        }
        cached = gResourceCache.emplace(path, std::move(parsed)).first;
    }
    const ResourcePanel* def = cached->second.FindPanel(panelId);
    if (!def) {
        gLoadError =
            TrArgs(Tr("platform", "%1: no panel with id %2"), {path, std::to_string(panelId)});
        return UiErrNoSuchPanel;
    }
    // The file is kept as written; each panel loaded takes the texts of the language of now.
    ResourcePanel translated = *def;
    TranslateResourcePanel(translated);
    // From here on def points to the translated copy, not into the cache. The copy ends with this
    // call, which is why the panel and its controls store definitions of their own.
    def = &translated;
    auto p = std::make_unique<Panel>();
    p->parent = parent;
    p->def = *def;
    if (const std::string* cb = def->Find("callback")) {
        auto it = gPanelCallbacks.find(*cb);
        // A name that was not registered refuses the whole panel, so a misspelt callback shows on
        // loading and not as a control that silently does nothing.
        if (it == gPanelCallbacks.end()) {
            gLoadError =
                TrArgs(Tr("platform", "%1: panel %2: no callback '%3'"), {path, def->name, *cb});
            return UiErrCallback;
        }
        p->callback = it->second;
    }
    for (const ResourceControl& rc : def->controls) {
        Control c;
        c.id = rc.id;
        c.def = rc;
        // FindRow gives null for a word outside kKinds, so this line depends on the kind having
        // been accepted before, through BuildsResourceKind.
        c.kind = FindRow(rc.kind)->kind;
        if (const std::string* cb = rc.Find("callback")) {
            auto it = gCtrlCallbacks.find(*cb);
            if (it == gCtrlCallbacks.end()) {
                gLoadError = TrArgs(Tr("platform", "%1: %2 %3: no callback '%4'"),
                                    {path, rc.kind, rc.name, *cb});
                return UiErrCallback;
            }
            c.callback = it->second;
        }
        if (c.kind == Kind::Ring || c.kind == Kind::ListBox) FillItems(c, true);
        if (c.kind == Kind::TextRing) FillItems(c, false);
        ApplyDefault(c);
        p->controls.push_back(std::move(c));
    }
    // The next free index becomes the handle, and it must equal the position that push_back gives
    // the panel below. Nothing may be added to gPanels in between.
    const int handle = static_cast<int>(gPanels.size());
    p->handle = handle;
    for (std::size_t i = 0; i < p->controls.size(); ++i) {
        Control& c = p->controls[i];
        c.panel = handle;
        // Done only after controls is complete, when its positions are final.
        p->byId[c.id] = i;
        if (c.kind == Kind::Timer) {
            c.timer =
                sched::Create(handle, c.id, std::llround(KeyNumber(c.def, "interval", 0.1) * 1e6));
            // Slack and interval are both given in seconds and handed over in microseconds.
            // Enabling comes last, so the timer starts with both in place; a timer is enabled
            // unless its key says 0.
            sched::SetSlack(c.timer, std::llround(KeyNumber(c.def, "slack", 0) * 1e6));
            if (KeyNumber(c.def, "enabled", 1) != 0) sched::Enable(c.timer, true);
        }
    }
    gPanels.push_back(std::move(p));
    if (Panel* parentPanel = FindPanel(parent)) parentPanel->children.push_back(handle);
    return handle;
}

const std::string& LoadPanelError() {
    return gLoadError;
}

int DisplayPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    p->visible = true;
    // Showing a panel also makes it the active one.
    gActivePanel = panel;
    return 0;
}

int HidePanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    p->visible = false;
    // The active state goes to the parent, or to 0 for a panel without one. Child panels keep
    // their own visible flag, and IsPanelVisible looks at that flag alone.
    if (gActivePanel == panel) gActivePanel = p->parent;
    return 0;
}

int DiscardPanel(int panel) {
    if (!FindPanel(panel)) return UiErrBadPanel;
    Discard(panel);
    return 0;
}

int DefaultPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    for (Control& c : p->controls) ApplyDefault(c);
    return 0;
}

int DefaultCtrl(int panel, int control) {
    return WithControl(panel, control, [](Control& c) {
        ApplyDefault(c);
        return 0;
    });
}

int SetPanelAttribute(int panel, int attr, int value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    // Visibility goes through the two functions so that the active panel follows. The parent is
    // fixed when the panel is loaded. Other attributes are just stored for GetPanelAttribute to
    // return.
    if (attr == AttrVisible) return value ? DisplayPanel(panel) : HidePanel(panel);
    if (attr == AttrPanelParent) return UiErrBadAttribute;
    p->ints[attr] = value;
    return 0;
}

int SetPanelAttribute(int panel, int attr, std::string_view value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    p->texts[attr] = std::string(value);
    return 0;
}

int GetPanelAttribute(int panel, int attr, int& value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (attr == AttrVisible) {
        value = p->visible ? 1 : 0;
    } else if (attr == AttrPanelParent) {
        value = p->parent;
    } else if (auto it = p->ints.find(attr); it != p->ints.end()) {
        value = it->second;
    } else {
        const char* key = attr == AttrWidth    ? "width"
                          : attr == AttrHeight ? "height"
                          : attr == AttrLeft   ? "x"
                          : attr == AttrTop    ? "y"
                                               : nullptr;
        if (!key) return UiErrBadAttribute;
        // A known attribute that the resource leaves out reads as 0 with success; only an
        // attribute that was never set and has no key is an error.
        value = 0;
        if (const std::string* v = p->def.Find(key)) ParseResourceInt(*v, &value);
    }
    return 0;
}

int GetPanelAttribute(int panel, int attr, std::string& value) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (attr != AttrTitle) return UiErrBadAttribute;
    auto it = p->texts.find(attr);
    if (it != p->texts.end())
        value = it->second;
    else
        value = p->def.Find("title") ? *p->def.Find("title") : "";
    return 0;
}

int GetActivePanel() {
    return gActivePanel;
}

int SetActivePanel(int panel) {
    if (!FindPanel(panel)) return UiErrBadPanel;
    gActivePanel = panel;
    return 0;
}

int GetActiveCtrl(int panel) {
    Panel* p = FindPanel(panel);
    // One int carries both answers: a control's id or -1 for none, and the error code when the
    // panel is unknown.
    return p ? p->activeCtrl : UiErrBadPanel;
}

int SetActiveCtrl(int panel, int control) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    if (!FindCtrl(p, control)) return UiErrBadControl;
    p->activeCtrl = control;
    return 0;
}

bool IsPanelVisible(int panel) {
    Panel* p = FindPanel(panel);
    return p && p->visible;
}

// --- Values -----------------------------------------------------------------------------------

int SetCtrlVal(int panel, int control, int value) {
    // An int fits exactly into a double, so both numeric overloads share SetNumber without loss.
    return WithControl(panel, control, [&](Control& c) { return SetNumber(c, value); });
}

int SetCtrlVal(int panel, int control, double value) {
    return WithControl(panel, control, [&](Control& c) { return SetNumber(c, value); });
}

int SetCtrlVal(int panel, int control, std::string_view value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        switch (c.kind) {
            case Kind::TextMsg:
            case Kind::String:
                c.text = std::string(value);
                return 0;
            case Kind::TextRing:
                // Labels are compared exactly and the first match is selected. An unknown label is
                // refused and the old selection stays.
                for (std::size_t i = 0; i < c.items.size(); ++i)
                    if (c.items[i].label == value) {
                        c.index = static_cast<int>(i);
                        return 0;
                    }
                return UiErrBadValue;
            case Kind::TextBox:
                c.lines.clear();
                if (!value.empty()) c.lines.emplace_back(value);
                return 0;
            case Kind::Button:
            case Kind::Timer:
            case Kind::Decoration:
            case Kind::StripChart:
                return UiErrBadAttribute;
            default:
                return UiErrBadValue;
        }
    });
}

int SetCtrlVal(int panel, int control, const char* value) {
    // A string_view must not be built from a null pointer, so null is taken as the empty string.
    return SetCtrlVal(panel, control, std::string_view(value ? value : ""));
}

int GetCtrlVal(int panel, int control, int& value) {
    return WithControl(panel, control, [&](Control& c) {
        double v = 0;
        const int r = GetNumber(c, v);
        // Rounds to the nearest whole number, so a double numeric at 2.6 reads as 3. On an error
        // the caller's variable is left alone.
        if (r == 0) value = static_cast<int>(std::lround(v));
        return r;
    });
}

int GetCtrlVal(int panel, int control, double& value) {
    return WithControl(panel, control, [&](Control& c) { return GetNumber(c, value); });
}

int GetCtrlVal(int panel, int control, std::string& value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        switch (c.kind) {
            case Kind::TextMsg:
            case Kind::String:
                value = c.text;
                return 0;
            case Kind::TextRing:
                // A text ring with no selection reads as an empty string with success, whereas a
                // ring or list box read as a number reports an error.
                value = c.index < 0 ? "" : c.items[static_cast<std::size_t>(c.index)].label;
                return 0;
            case Kind::TextBox:
                value.clear();
                // Each line, the last one too, is followed by a newline: the lines "a" and "b"
                // read as "a\nb\n".
                for (const std::string& line : c.lines) value += line + "\n";
                return 0;
            default:
                return UiErrBadValue;
        }
    });
}

int SetCtrlAttribute(int panel, int control, int attr, int value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        // Timers come first and accept just these two attributes; a timer never stores anything in
        // the attribute maps.
        if (c.kind == Kind::Timer) {
            if (attr == AttrEnabled) {
                sched::Enable(c.timer, value != 0);
                return 0;
            }
            if (attr == AttrInterval) {
                sched::SetInterval(c.timer, TimerUs(c, value));
                return 0;
            }
            return UiErrBadAttribute;
        }
        // Line counts follow from the box itself and the parent from the loading, so storing a
        // value for them would only mislead a later read.
        if (attr == AttrTotalLines || attr == AttrVisibleLines || attr == AttrPanelParent)
            return UiErrBadAttribute;
        if ((attr == AttrMinValue || attr == AttrMaxValue) &&
            (c.kind == Kind::Numeric || c.kind == Kind::Progress)) {
            (attr == AttrMinValue ? c.min : c.max) = value;
            // The program may set the two bounds one after the other, so min can stand above max
            // for a moment, and std::clamp requires them in order. From 0 to 10 with the value 5,
            // setting min to 20 clamps to 10..20 and gives 10; setting max to 30 then clamps to
            // 20..30 and gives 20.
            c.value = std::clamp(c.value, std::min(c.min, c.max), std::max(c.min, c.max));
            return 0;
        }
        c.ints[attr] = value;
        return 0;
    });
}

int SetCtrlAttribute(int panel, int control, int attr, double value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind == Kind::Timer && attr == AttrInterval) {
            sched::SetInterval(c.timer, TimerUs(c, value));
            return 0;
        }
        // Only numerics take fractional bounds here. A progress bar's go on to the int overload
        // and are rounded there.
        if ((attr == AttrMinValue || attr == AttrMaxValue) && c.kind == Kind::Numeric) {
            (attr == AttrMinValue ? c.min : c.max) = value;
            c.value = std::clamp(c.value, std::min(c.min, c.max), std::max(c.min, c.max));
            return 0;
        }
        // Everything else is handled by the int overload, which looks the control up again and
        // makes the remaining checks, so the rules stand in one place.
        return SetCtrlAttribute(panel, control, attr, static_cast<int>(std::lround(value)));
    });
}

int SetCtrlAttribute(int panel, int control, int attr, std::string_view value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (attr != AttrLabelText && attr != AttrToolTipText) return UiErrBadAttribute;
        c.texts[attr] = std::string(value);
        return 0;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, int& value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        // Attributes with a source of their own return inside the switch. Those the program may
        // override read the resource while nothing is stored, and break out to the stored value
        // once something is.
        switch (attr) {
            case AttrEnabled:
                if (c.kind != Kind::Timer) break;
                value = sched::Enabled(c.timer) ? 1 : 0;
                return 0;
            case AttrTotalLines:
                if (c.kind != Kind::TextBox) return UiErrBadAttribute;
                value = static_cast<int>(c.lines.size());
                return 0;
            case AttrVisibleLines:
                if (c.kind != Kind::TextBox) return UiErrBadAttribute;
                value = VisibleLines(c);
                return 0;
            case AttrExtraLines:
                if (c.kind != Kind::TextBox) return UiErrBadAttribute;
                // The map tells "never set" from "set to 0", so count is asked and not the value.
                if (!c.ints.count(attr)) {
                    value = static_cast<int>(KeyNumber(c.def, "extralines", 0));
                    return 0;
                }
                break;
            case AttrMinValue:
            case AttrMaxValue:
                if (c.kind != Kind::Numeric && c.kind != Kind::Progress) return UiErrBadAttribute;
                // Converting a double outside the range of int is undefined, and an unbounded
                // double numeric holds 1e300. Limiting it first makes that maximum read as
                // INT_MAX.
                value = static_cast<int>(attr == AttrMinValue ? std::max(c.min, double(INT_MIN))
                                                              : std::min(c.max, double(INT_MAX)));
                return 0;
            case AttrDimmed:
                if (!c.ints.count(attr)) {
                    value = static_cast<int>(KeyNumber(c.def, "dimmed", 0));
                    return 0;
                }
                break;
            case AttrVisible:
                if (!c.ints.count(attr)) {
                    value = static_cast<int>(KeyNumber(c.def, "visible", 1));
                    return 0;
                }
                break;
            case AttrLeft:
            case AttrTop:
            case AttrWidth:
            case AttrHeight:
                if (!c.ints.count(attr)) {
                    const char* key = attr == AttrLeft    ? "x"
                                      : attr == AttrTop   ? "y"
                                      : attr == AttrWidth ? "width"
                                                          : "height";
                    value = static_cast<int>(KeyNumber(c.def, key, 0));
                    return 0;
                }
                break;
            default:
                break;
        }
        auto it = c.ints.find(attr);
        // An attribute that was never set and has no case above reads as 0 with success, not as an
        // error.
        value = it == c.ints.end() ? 0 : it->second;
        return 0;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, double& value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind == Kind::Timer && attr == AttrInterval) {
            value = static_cast<double>(sched::Interval(c.timer)) / 1e6;
            return 0;
        }
        if ((attr == AttrMinValue || attr == AttrMaxValue) && c.kind == Kind::Numeric) {
            value = attr == AttrMinValue ? c.min : c.max;
            return 0;
        }
        // The int overload writes into an int, so its answer needs this variable on the way to the
        // caller's double.
        int v = 0;
        const int r = GetCtrlAttribute(panel, control, attr, v);
        value = v;
        return r;
    });
}

int GetCtrlAttribute(int panel, int control, int attr, std::string& value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (attr != AttrLabelText && attr != AttrToolTipText) return UiErrBadAttribute;
        auto it = c.texts.find(attr);
        // A text the program set goes before the resource's label or tooltip, and with neither the
        // result is empty.
        value = it != c.texts.end()
                    ? it->second
                    : KeyText(c.def, attr == AttrLabelText ? "label" : "tooltip", "");
        return 0;
    });
}

int SetCtrlCallbackData(int panel, int control, void* data) {
    return WithControl(panel, control, [&](Control& c) {
        c.callbackData = data;
        return 0;
    });
}

// --- Lists ------------------------------------------------------------------------------------

int InsertListItem(int panel, int control, int index, std::string_view label, int value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        const int n = static_cast<int>(c.items.size());
        if (index < -1 || index > n) return UiErrIndex;
        // The index -1 appends, and so does an index equal to the count.
        const int at = index < 0 ? n : index;
        c.items.insert(c.items.begin() + at, Item{std::string(label), value});
        // A ring must show an item as soon as it has one, so its first item is selected at once; a
        // list box may stay without a selection. Otherwise the selection follows its item: with
        // index 2 selected, inserting at 1 makes it 3, and inserting at 3 leaves it.
        if (c.index < 0 && c.kind != Kind::ListBox)
            c.index = 0;
        else if (c.index >= at && n > 0)
            ++c.index;
        return 0;
    });
}

int DeleteListItem(int panel, int control, int index, int count) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        const int n = static_cast<int>(c.items.size());
        if (index < 0 || index >= n) return UiErrIndex;
        // One past the last item to go. A negative count means through to the end, and a count
        // that reaches beyond the end is cut there.
        const int last = count < 0 ? n : std::min(n, index + count);
        c.items.erase(c.items.begin() + index, c.items.begin() + last);
        // A selection behind the deleted range moves up with its item: deleting 2 of 5 items from
        // index 1 turns selection 4 into 2. A selected item that was deleted hands over to the one
        // now in its place, or to the last if the end was cut off. An empty list has none.
        if (c.index >= last)
            c.index -= last - index;
        else if (c.index >= index)
            c.index = c.items.empty() ? -1 : std::min(index, static_cast<int>(c.items.size()) - 1);
        return 0;
    });
}

int ClearListCtrl(int panel, int control) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        c.items.clear();
        // The selection must go with the items, since other code uses any index that is not
        // negative to reach into the vector.
        c.index = -1;
        return 0;
    });
}

int GetNumListItems(int panel, int control, int& count) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        count = static_cast<int>(c.items.size());
        return 0;
    });
}

int GetCtrlIndex(int panel, int control, int& index) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        index = c.index;
        return 0;
    });
}

int SetCtrlIndex(int panel, int control, int index) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        if (index < 0 || index >= static_cast<int>(c.items.size())) return UiErrIndex;
        c.index = index;
        return 0;
    });
}

int GetValueFromIndex(int panel, int control, int index, int& value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        if (index < 0 || index >= static_cast<int>(c.items.size())) return UiErrIndex;
        value = c.items[static_cast<std::size_t>(index)].value;
        return 0;
    });
}

int GetLabelFromIndex(int panel, int control, int index, std::string& label) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        if (index < 0 || index >= static_cast<int>(c.items.size())) return UiErrIndex;
        label = c.items[static_cast<std::size_t>(index)].label;
        return 0;
    });
}

int GetIndexFromValue(int panel, int control, int& index, int value) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        // Set before the search, so a value that is not in the list leaves -1 in index as well as
        // returning an error. The first of several equal values is reported.
        index = -1;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            if (c.items[i].value == value) {
                index = static_cast<int>(i);
                return 0;
            }
        return UiErrBadValue;
    });
}

int SetListItemNote(int panel, int control, int index, std::string_view, int) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (!IsList(c)) return UiErrBadAttribute;
        // There is nowhere to show a note, so the call only checks its target, and a wrong index
        // is still reported to the program.
        if (index < 0 || index >= static_cast<int>(c.items.size())) return UiErrIndex;
        return 0;
    });
}

// --- Text boxes -------------------------------------------------------------------------------

int InsertTextBoxLine(int panel, int control, int index, std::string_view text) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::TextBox) return UiErrBadAttribute;
        const int n = static_cast<int>(c.lines.size());
        if (index < -1 || index > n) return UiErrIndex;
        // Any index from 0 to the number of lines inserts before that position, and -1 appends.
        // Nothing limits the number of lines, so a log that grows must be trimmed by the program
        // through DeleteTextBoxLine.
        c.lines.insert(c.lines.begin() + (index < 0 ? n : index), std::string(text));
        return 0;
    });
}

int DeleteTextBoxLine(int panel, int control, int index) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::TextBox) return UiErrBadAttribute;
        if (index < 0 || index >= static_cast<int>(c.lines.size())) return UiErrIndex;
        c.lines.erase(c.lines.begin() + index);
        return 0;
    });
}

int ResetTextBox(int panel, int control, std::string_view text) {
    return SetCtrlVal(panel, control, text);
}

int GetTextBoxLine(int panel, int control, int index, std::string& text) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::TextBox) return UiErrBadAttribute;
        if (index < 0 || index >= static_cast<int>(c.lines.size())) return UiErrIndex;
        text = c.lines[static_cast<std::size_t>(index)];
        return 0;
    });
}

// --- Strip charts: nothing is drawn, so points are only checked -----------------------------

int PlotStripChart(int panel, int control, const int* values, int count) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::StripChart) return UiErrBadAttribute;
        // BuildsResourceKind hands back no check across keys, so traces could be 0 here; raising
        // it to 1 keeps the modulo below from dividing by zero.
        const int traces = std::max(1, static_cast<int>(KeyNumber(c.def, "traces", 1)));
        // The count must divide evenly among the traces: for 2 traces, 4 values pass and 5 are
        // refused.
        if (!values || count <= 0 || count % traces != 0) return UiErrBadValue;
        return 0;
    });
}

int ClearStripChart(int panel, int control) {
    return WithControl(panel, control, [&](Control& c) {
        return c.kind == Kind::StripChart ? 0 : UiErrBadAttribute;
    });
}

int GetAxisScalingMode(int panel, int control, int axis, int& mode, double& min, double& max) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::StripChart) return UiErrBadAttribute;
        // The answer is taken from the resource alone, because SetAxisRange checks its arguments
        // and keeps none of them.
        mode = AxisManual;
        if (axis == AxisX) {
            min = -KeyNumber(c.def, "points", 100);
            max = 0;
        } else {
            min = KeyNumber(c.def, "ymin", 0);
            max = KeyNumber(c.def, "ymax", 100);
        }
        return 0;
    });
}

int SetAxisRange(int panel, int control, int xMode, double, double, int yMode, double yMin,
                 double yMax) {
    return WithControl(panel, control, [&](Control& c) -> int {
        if (c.kind != Kind::StripChart) return UiErrBadAttribute;
        if (xMode != AxisNoChange) return UiErrBadValue;
        // The negated comparison also refuses NaN. In other modes the two limits are not looked
        // at.
        if (yMode == AxisManual && !(yMin < yMax)) return UiErrBadValue;
        return 0;
    });
}

// --- Timers -----------------------------------------------------------------------------------

int ResetTimer(int panel, int control) {
    return WithControl(panel, control, [](Control& c) {
        // The cast gives both returns the type int; without it the lambda's return type could not
        // be deduced from an enumerator and a plain 0.
        if (c.timer < 0) return static_cast<int>(UiErrBadAttribute);
        sched::Restart(c.timer);
        return 0;
    });
}

int SleepTimer(int panel, int control) {
    return WithControl(panel, control, [](Control& c) {
        if (c.timer < 0) return static_cast<int>(UiErrBadAttribute);
        sched::Sleep(c.timer);
        return 0;
    });
}

void WakeTimers() {
    sched::WakeAll();
}

void WakeTimersNow() {
    sched::WakeAllNow();
}

// --- Popups -----------------------------------------------------------------------------------

namespace {

void Tell(std::string_view title, std::string_view message) {
    if (gPopupSink) {
        gPopupSink(title, message);
        return;
    }
    // A string_view need not end in a null character, so the lengths are passed along with the
    // pointers.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

int MessagePopup(std::string_view title, std::string_view message) {
    Tell(title, message);
    return 0;
}

int ConfirmPopup(std::string_view title, std::string_view message) {
    Tell(title, message);
    // The question is reported before it is answered, so the output shows what the program's
    // policy decided on.
    return gConfirmYes ? 1 : 0;
}

int PromptPopup(std::string_view title, std::string_view message, std::string&, int) {
    Tell(title, message);
    // Reports a cancelled prompt and leaves the caller's text as it was, just as PasswordPopup
    // does.
    return -1;
}

int FileSelectPopup(std::string_view, std::string_view, bool, std::string& path) {
    // Without a path set the popup counts as cancelled and path stays untouched. Unlike the other
    // popups, this one writes nothing out.
    if (gFilePath.empty()) return 0;
    path = gFilePath;
    return 1;
}

int PasswordPopup(std::string_view title, std::string_view message, std::string&, int) {
    Tell(title, message);
    return -1;
}

int TablePopup(std::string_view title, std::string_view message, const TableRows& table,
               std::string_view question) {
    Tell(title, TablePopupText(message, table, question));
    // A table without a question is only a message and returns 0, even when the program was told
    // to answer yes.
    return !question.empty() && gConfirmYes ? 1 : 0;
}
