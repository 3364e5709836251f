// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the user-interface layer share (private to the platform layer): the loaded
// panels and their controls, and the table of control kinds.
//
// Each control kind is one ControlKind row (ui_kinds.cpp lists them; each kind's file defines
// its row): its resource word, how its widget is built, how its resource default is
// applied, how its value is set and read, and the attributes of its own. What every kind shares
// (geometry, dimming, visibility, colours, the label, callbacks, focus) is done once, in ui.cpp.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resource.h"
#include "ui.h"

class PanelWidget;

struct PopupRecord;  // ui_test.h

namespace ui {

struct ControlKind;
struct Control;

// Puts the control's hint on its widgets; a numeric entry adds its range, so the user knows
// where a typed number will be kept.
void ApplyToolTip(Control& c);

struct Control {
    int panel = 0;  // handle of the panel it belongs to
    int id = 0;
    const ControlKind* kind = nullptr;
    ResourceControl def;
    QWidget* holder = nullptr;  // the control with its label; null for kinds without a widget
    QWidget* body = nullptr;    // the widget that holds the value
    QLabel* label = nullptr;    // null when the kind shows no separate label
    CtrlCallback callback = nullptr;
    void* callbackData = nullptr;
    int timer = -1;        // the scheduler's timer of a timer control, -1 for others
    unsigned follows = 0;  // FollowBits: how it follows the window's extra size
    bool faded = false;    // drawn as a value that is no longer current
    int grid = -1;         // the panel's grid it is a cell of, -1 for none
    std::string tip;       // the hint as the resource or the program gave it
};

// How a control follows a window that is made larger or smaller than its resource size.
enum FollowBit : unsigned {
    FollowX = 1u << 0,  // moves right with the extra width
    FollowY = 1u << 1,  // moves down with the extra height
    FollowW = 1u << 2,  // takes the extra width
    FollowH = 1u << 3,  // takes the extra height
};

struct Panel {
    int handle = 0;
    int parent = 0;
    ResourcePanel def;
    PanelWidget* widget = nullptr;
    PanelCallback callback = nullptr;
    void* callbackData = nullptr;
    std::vector<Control> controls;
    std::vector<int> byId;  // control id -> index in controls, -1 for none
    std::vector<int> children;
    int activeCtrl = -1;
    int laidWidth = 0, laidHeight = 0;  // the window size its controls are placed for
    // Keyboard focus: the controls that can take it, in the order the panel reads (group by
    // group, row by row), and the grids among them. A grid is one stop: Tab lands on the cell
    // that had the focus last, the arrow keys move between its cells.
    std::vector<int> tabOrder;            // control ids
    std::vector<std::vector<int>> grids;  // control ids of each grid's cells
    std::vector<int> gridCurrent;         // per grid: the cell that takes the focus, or -1
    QPointer<QWidget> returnFocus;        // a child panel: where the focus was before it was shown
};

// Properties of a kind that the shared build and layout code asks about.
enum KindFlag : unsigned {
    KindNoWidget = 1u << 0,    // no widget at all (timers): no geometry, label or focus
    KindOwnLabel = 1u << 1,    // the body shows the label text itself (buttons, check boxes)
    KindCompact = 1u << 2,     // a small body that keeps its size beside its label
    KindMiddle = 1u << 3,      // the body stands in the middle of its row
    KindDecoration = 1u << 4,  // drawn under the other controls (frames, pictures)
    KindGroups = 1u << 5,      // a frame: keyboard focus visits the controls inside it together
    KindGridCell = 1u << 6,    // those a person can click in one frame form a grid (LEDs)
};

// What assistive technology (a screen reader, a test robot) can do with a control of the kind.
// Each action is a person's: it reaches a control only when a click could, and raises the same
// events as the mouse and the keyboard. A kind with none keeps Qt's own interface for its widget.
enum AccessFlag : unsigned {
    AccessPress = 1u << 0,   // press: as a click
    AccessToggle = 1u << 1,  // on/off: toggling is a click
    AccessValue = 1u << 2,   // a number within a range, read and set
    AccessItems = 1u << 3,   // items, one of them selected: each item can be selected, and the
                             // chosen one is the selected child and the value text
    AccessText = 1u << 4,    // a text display: the text it shows is its value and its text
};

// The operations of one control kind. A null operation means the kind has none of it; what that
// gives is said at each. The value and attribute operations run with the body's signals blocked
// where a change could raise an event, so a value set by the program raises none.
struct ControlKind {
    const char* word = nullptr;     // the kind's word in resource files
    int width = 0, height = 0;      // default size of the control, its label included
    const char* labelPos = "none";  // default label position: top, left, right or none
    unsigned flags = 0;             // KindFlag bits
    // Its keys are the core's, the same without a screen (FindResourceKind, resource_kinds.cpp);
    // the parser refuses every other key. Rules across keys, checked when the file is read
    // (null: none). Returns false with a message naming the key at fault.
    bool (*checkKeys)(const ResourceControl& def, std::string& error) = nullptr;
    // Creates the body inside holder (null for KindNoWidget) and connects the events a person
    // raises. Reads the kind's keys from c.def; they are valid (the parser checked them).
    QWidget* (*build)(Control& c, QWidget* holder) = nullptr;
    void (*setDefault)(Control& c) = nullptr;  // the value the resource gives, without events
    // Values. setInt null: UiErrBadAttribute (the kind holds no value); setDouble null: the
    // value rounded goes to setInt; setText, getInt and getText null: UiErrBadValue; getDouble
    // null: getInt's value.
    int (*setInt)(Control& c, int value) = nullptr;
    int (*setDouble)(Control& c, double value) = nullptr;
    int (*setText)(Control& c, std::string_view value) = nullptr;
    int (*getInt)(Control& c, int& value) = nullptr;
    int (*getDouble)(Control& c, double& value) = nullptr;
    int (*getText)(Control& c, std::string& value) = nullptr;
    // Attributes of the kind's own. UiErrBadAttribute (or a null operation) passes the attribute
    // on: the double forms to the int forms with the value rounded, the int forms to the
    // attributes every control has.
    int (*setAttr)(Control& c, int attr, int value) = nullptr;
    int (*setAttrDouble)(Control& c, int attr, double value) = nullptr;
    int (*getAttr)(Control& c, int attr, int& value) = nullptr;
    int (*getAttrDouble)(Control& c, int attr, double& value) = nullptr;
    // The label text of a kind whose body shows it (KindOwnLabel and the like), used when the
    // control has no separate label. Null: the label cannot be set, and reads as the resource's.
    int (*setCaption)(Control& c, const QString& text) = nullptr;
    int (*getCaption)(Control& c, std::string& text) = nullptr;
    // Whether a person can change the value now (null: never). The test hooks refuse to type
    // into, pick in or commit a control that takes no input.
    bool (*takesInput)(const Control& c) = nullptr;
    // What a person's commit does (null: the commit event reaches the callback).
    int (*userCommit)(Control& c) = nullptr;
    // How assistive technology sees the control: its role and AccessFlag bits (none: Qt's own
    // interface for the widget, whose changes reach the callbacks through the signals that build
    // connects).
    QAccessible::Role accessRole = QAccessible::NoRole;
    unsigned access = 0;
};

// The row of a kind word, or null for a word no kind has.
const ControlKind* FindKind(std::string_view word);

// Loaded panels by handle (handle 0 is never used) and the lookups on them.
extern std::vector<std::unique_ptr<Panel>> gPanels;
extern int gActivePanel;
extern bool gAllowUnregistered;
Panel* FindPanel(int handle);
Control* FindCtrl(Panel* p, int id);

template <typename T>
int WithControl(int panel, int control, T&& fn) {
    Panel* p = FindPanel(panel);
    if (!p) return UiErrBadPanel;
    Control* c = FindCtrl(p, control);
    if (!c) return UiErrBadControl;
    return fn(*p, *c);
}

// Events. A callback may discard the panel, so nothing of it is used after a call.
int Fire(int panel, int control, int event, int d1 = 0, int d2 = 0);
int FirePanel(int panel, int event, int d1 = 0, int d2 = 0);
void FireChange(int panel, int control);  // a person's change: value changed, then commit

// Resource keys as the build operations read them. Keys were checked when the file was read,
// so a key present holds a valid value of its type; the fallback stands for a missing key.
int KeyInt(const ResourceControl& d, std::string_view key, int fallback);
double KeyDouble(const ResourceControl& d, std::string_view key, double fallback);
std::string KeyText(const ResourceControl& d, std::string_view key, std::string_view fallback = "");
QColor KeyColor(const ResourceControl& d, std::string_view key, QColor fallback);

// Items of rings and list boxes from the resource: "Label:value|..." (a label without a value
// takes its index), or labels alone for text rings (withValues false).
void FillItems(Control& c, bool withValues);

QString Q(std::string_view s);
std::string S(const QString& s);
QColor ColorFromInt(int rgb);
int IntFromColor(const QColor& c);
QFont MonoFont();

// The control a person could act on now (not dimmed, taking input), or the error that says why
// not. Test hooks and assistive technology both act through it.
int PersonReach(int panel, int control, Control*& c);
// A person picks item index of a ring or list box: a change (when it is another item), then a
// commit.
int PersonSelectIndex(int panel, int control, int index);
// Gives a control of a kind with AccessFlag bits the interface assistive technology drives it by.
void RegisterAccess(Control& c);

// Gives the process a private runtime folder when its environment names none (XDG_RUNTIME_DIR),
// before the application object is made: Qt wants one and warns without it. Unix only.
void EnsureRuntimeFolder();

// Records a popup and, while a test has set a responder, has it answered: the responder's
// result, or NoResponder when a person is to answer.
inline constexpr int NoResponder = -1000;
int AnswerByResponder(const ::PopupRecord& popup);

// Shared operations of the kinds whose value is text: a number is the wrong type.
int RefuseNumber(Control& c, int value);
bool AlwaysInput(const Control& c);

// Shared operations of the kinds whose body is a button (check boxes, switches, toggle buttons,
// LEDs; ctrl_buttons.cpp): the value is 1 while it is checked, else 0, and the caption is the
// button's text. KeepCaption: the label stands beside the control, so there is nothing to set.
void SetCheckedDefault(Control& c);
int SetChecked(Control& c, int value);
int GetChecked(Control& c, int& value);
int GetButtonText(Control& c, std::string& text);
int KeepCaption(Control& c, const QString& text);

}  // namespace ui
