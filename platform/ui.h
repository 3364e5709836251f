// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface part of the platform layer: panels and controls loaded from our own
// declarative resource files, callbacks with their events, popups and the event loop.
//
// Panels and controls are plain ints. A panel handle (> 0) names one loaded copy of a panel; a
// control id names a control inside its panel and is the same in every copy. Every operation
// returns 0 (or a handle) on success and a negative UiError on failure, unless it says otherwise.
// A value or attribute set by the program never raises an event; only the user (or a test that
// acts as the user, see ui_test.h) does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum UiError : int {
    UiOk = 0,
    UiErrBadPanel = -1,      // no such panel handle
    UiErrBadControl = -2,    // no such control on the panel
    UiErrBadAttribute = -3,  // the attribute does not apply to this control kind
    UiErrBadValue = -4,      // value of the wrong type or out of range
    UiErrFile = -5,          // resource file missing or unreadable
    UiErrNoSuchPanel = -6,   // resource file holds no panel with that id
    UiErrSyntax = -7,        // resource file malformed
    UiErrCallback = -8,      // resource names a callback that nobody registered
    UiErrIndex = -9,         // list or text box index out of range
    UiErrNotInitialised = -10,
};

// Events handed to callbacks.
enum UiEvent : int {
    EventCommit = 1,        // the user committed a value, pressed a button, ...
    EventValueChanged = 2,  // the value changed through the user (lists, switches, LEDs, entries)
    EventKeyPress = 3,      // before the key is applied; eventData1 is the key code (UiKey...)
    EventTimerTick = 4,     // a timer control fired
    EventClose = 5,         // panel callback: the window's close box
    EventGotFocus = 6,
    EventLostFocus = 7,
    EventLeftClick = 8,
};

// Key codes for EventKeyPress (eventData1). Printable keys arrive as their character code
// (e.g. 'a', '7'); modifiers are or-ed in.
enum UiKey : int {
    UiKeyBackspace = 0x0800,
    UiKeyDelete = 0x0900,
    UiKeyInsert = 0x0A00,
    UiKeyLeft = 0x0B00,
    UiKeyRight = 0x0C00,
    UiKeyUp = 0x0D00,
    UiKeyDown = 0x0E00,
    UiKeyHome = 0x0F00,
    UiKeyEnd = 0x1000,
    UiKeyEnter = 0x1100,
    UiKeyEscape = 0x1200,
    UiKeyTab = 0x1300,
    UiKeyF1 = 0x2000,  // F1 .. F12 follow as F1 + 0x100 * (n - 1)
    UiKeyModShift = 0x010000,
    UiKeyModCtrl = 0x020000,
    UiKeyModAlt = 0x040000,
    UiKeyVirtualMask = 0x00FF00,  // nonzero for the named keys above
    UiKeyAsciiMask = 0x0000FF,
};

using CtrlCallback = int (*)(int panel, int control, int event, void* callbackData, int eventData1,
                             int eventData2);
using PanelCallback = int (*)(int panel, int event, void* callbackData, int eventData1,
                              int eventData2);

// Callbacks are found by the name the resource file gives them. Register them before loading.
void RegisterCtrlCallback(std::string_view name, CtrlCallback callback);
void RegisterPanelCallback(std::string_view name, PanelCallback callback);

// Attributes. Each says which kinds it applies to; others give UiErrBadAttribute.
enum UiAttr : int {
    AttrDimmed = 1,        // int 0/1, every control
    AttrVisible,           // int 0/1, every control and panels
    AttrEnabled,           // int 0/1, timers: running or stopped
    AttrInterval,          // double seconds, timers
    AttrLabelText,         // text, controls with a label; buttons: their caption
    AttrTitle,             // text, panels
    AttrLeft,              // int pixels, controls and panels
    AttrTop,               // int pixels
    AttrWidth,             // int pixels
    AttrHeight,            // int pixels
    AttrMinValue,          // int or double, numerics
    AttrMaxValue,          // int or double, numerics
    AttrOnColor,           // int 0xRRGGBB, LEDs
    AttrOffColor,          // int 0xRRGGBB, LEDs
    AttrTextColor,         // int 0xRRGGBB, controls showing text
    AttrTextBgColor,       // int 0xRRGGBB, controls showing text
    AttrTotalLines,        // int, text boxes (read only)
    AttrVisibleLines,      // int, text boxes (read only)
    AttrExtraLines,        // int, text boxes: lines kept beyond the visible ones; < 0 no bound
    AttrFirstVisibleLine,  // int, text boxes
    AttrCursorPosition,    // int characters from 0, string entries (text selection start)
    AttrSelectionLength,   // int, string entries
    AttrMaxEntryLength,    // int, string entries
    AttrCtrlIndicator,     // int 0/1, numerics and strings: shown only, not editable
    AttrCallbackData,      // not readable; use SetCtrlCallbackData
    AttrPrecision,         // int digits after the point, double numerics
    AttrPanelParent,       // int panel handle of the parent, 0 for top-level (read only)
    AttrToolTipText,       // text, every control: the hint shown when the mouse rests on it;
                           // numeric entries add their range to it
    AttrFaded,             // int 0/1, every control: drawn faded as a value no longer current;
                           // unlike AttrDimmed it still takes the user's input
};

// Colours as 0xRRGGBB.
enum UiColor : int {
    UiRed = 0xFF0000,
    UiGreen = 0x00C000,
    UiDarkGreen = 0x007000,
    UiYellow = 0xFFD000,
    UiGray = 0xA0A0A0,
    UiDarkGray = 0x606060,
    UiBlack = 0x000000,
    UiWhite = 0xFFFFFF,
    UiBlue = 0x2060E0,
};

// --- Start, loop, end -------------------------------------------------------------------------

// Creates the application object unless one exists. Returns 0, or UiErrNotInitialised when no
// display can be opened.
int InitUserInterface(int& argc, char** argv);
// Runs the event loop until QuitUserInterface. Returns the code given to it.
int RunUserInterface();
int QuitUserInterface(int code);

// --- Panels -----------------------------------------------------------------------------------

// Loads the panel with the given resource id from the resource file. parent 0 makes a top-level
// window, otherwise a child panel shown inside the parent's window over its controls. The file
// name is looked up in the resource folder unless it is a path. Returns a new handle (> 0).
int LoadPanel(int parent, std::string_view file, int panelId);
// Why the last LoadPanel failed, as one line naming the file and, for a fault in it, the line and
// what is wrong ("ZAN R2Q.uir: line 12: ..."); empty after a LoadPanel that succeeded.
const std::string& LoadPanelError();
int DisplayPanel(int panel);  // shows it (and raises a child over its parent's controls)
int HidePanel(int panel);
int DiscardPanel(int panel);  // the panel, its controls and its timers are gone
int DefaultPanel(int panel);  // every control back to its resource default value
int DefaultCtrl(int panel, int control);
int SetPanelAttribute(int panel, int attr, int value);
int SetPanelAttribute(int panel, int attr, std::string_view value);
int GetPanelAttribute(int panel, int attr, int& value);
int GetPanelAttribute(int panel, int attr, std::string& value);
int GetActivePanel();  // handle of the panel holding the input focus, 0 if none
int SetActivePanel(int panel);
int GetActiveCtrl(int panel);  // control id with the focus on that panel, or negative
int SetActiveCtrl(int panel, int control);
bool IsPanelVisible(int panel);

// --- Values -----------------------------------------------------------------------------------

// Numerics, rings (the selected item's value), switches, check boxes, LEDs, toggle buttons: int
// or double. Strings, text messages, text rings: text. A text box's value is all its lines.
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, std::string_view value);
int SetCtrlVal(int panel, int control, const char* value);
int GetCtrlVal(int panel, int control, int& value);
int GetCtrlVal(int panel, int control, double& value);
int GetCtrlVal(int panel, int control, std::string& value);

int SetCtrlAttribute(int panel, int control, int attr, int value);
int SetCtrlAttribute(int panel, int control, int attr, double value);
int SetCtrlAttribute(int panel, int control, int attr, std::string_view value);
int GetCtrlAttribute(int panel, int control, int attr, int& value);
int GetCtrlAttribute(int panel, int control, int attr, double& value);
int GetCtrlAttribute(int panel, int control, int attr, std::string& value);
int SetCtrlCallbackData(int panel, int control, void* data);

// --- Lists (rings and list boxes) -------------------------------------------------------------

int InsertListItem(int panel, int control, int index, std::string_view label,
                   int value);                                     // -1 appends
int DeleteListItem(int panel, int control, int index, int count);  // count -1: to the end
int ClearListCtrl(int panel, int control);
int GetNumListItems(int panel, int control, int& count);
int GetCtrlIndex(int panel, int control, int& index);  // -1 when nothing is selected
int SetCtrlIndex(int panel, int control, int index);
int GetValueFromIndex(int panel, int control, int index, int& value);
int GetLabelFromIndex(int panel, int control, int index, std::string& label);
int GetIndexFromValue(int panel, int control, int& index, int value);
// A note on one item of a ring, shown after the item's label in the ring's drop-down list and as
// the item's hint; faded marks it as the less likely choice. Label and value stay as they are.
int SetListItemNote(int panel, int control, int index, std::string_view note, int faded);

// --- Text boxes -------------------------------------------------------------------------------

int InsertTextBoxLine(int panel, int control, int index, std::string_view text);  // -1 appends
int DeleteTextBoxLine(int panel, int control, int index);
int ResetTextBox(int panel, int control, std::string_view text);  // "" empties it
int GetTextBoxLine(int panel, int control, int index, std::string& text);

// --- Strip charts -----------------------------------------------------------------------------

// How a chart axis finds its range.
enum AxisScaling : int {
    AxisManual = 0,     // the range set last
    AxisAutoScale = 1,  // the range of the points shown
    AxisNoChange = -1,  // SetAxisRange: leave this axis as it is
};
enum ChartAxis : int {
    AxisX = 0,      // the points, oldest on the left
    AxisLeftY = 1,  // the values
};

// Appends count / traces points to every trace of the chart, values holding them trace by
// trace (for four traces: traces 1 to 4 of the first point, then of the next). count must be a
// positive multiple of the chart's trace count, else UiErrBadValue. Appending never draws: the
// chart redraws itself from the event loop a few dozen times a second while points arrive.
int PlotStripChart(int panel, int control, const int* values, int count);
int ClearStripChart(int panel, int control);
// The scaling mode (AxisManual or AxisAutoScale) and the range an axis has now. The x axis of a
// strip chart is always manual over its points.
int GetAxisScalingMode(int panel, int control, int axis, int& mode, double& min, double& max);
// Sets both axes: each AxisNoChange, AxisManual with the range given, or AxisAutoScale (the
// range is then ignored). The x axis takes AxisNoChange only; a manual range needs min < max.
int SetAxisRange(int panel, int control, int xMode, double xMin, double xMax, int yMode,
                 double yMin, double yMax);

// --- Timers -----------------------------------------------------------------------------------

// Restarts the interval of a timer control from now.
int ResetTimer(int panel, int control);

// A periodic timer that has nothing to do may sleep: it stops firing until the next event of any
// control, panel or timer, or until input or a failure arrives on a serial port; then it goes on
// one interval later, or at once for input or a failure. So a cycle that polls for work costs
// nothing while there is none.
int SleepTimer(int panel, int control);
// Wakes every sleeping timer; for code that creates work outside any callback.
void WakeTimers();
// As WakeTimers, but each sleeping timer ticks at once, at the next turn of the event loop.
void WakeTimersNow();

// --- Popups -----------------------------------------------------------------------------------

int MessagePopup(std::string_view title, std::string_view message);  // returns 0
int ConfirmPopup(std::string_view title, std::string_view message);  // 1 yes, 0 no
// Returns 0 with the answer in reply (at most maxLength characters), or -1 when cancelled.
int PromptPopup(std::string_view title, std::string_view message, std::string& reply,
                int maxLength);
// Asks for a file: one to write (forSaving) or an existing one to read, offering names that match
// `filter` ("Settings (*.zans)"). Returns 1 with the chosen path, 0 when cancelled.
int FileSelectPopup(std::string_view title, std::string_view filter, bool forSaving,
                    std::string& path);
// As PromptPopup, for a secret: the typed characters are not shown.
int PasswordPopup(std::string_view title, std::string_view message, std::string& reply,
                  int maxLength);
// A report with a table, in a window that fits the screen however long the table is: the
// message above, the table (its first row the column heads) scrolling where it is long, and
// below it the question with Yes and No, or OK when the question is empty; the buttons are
// always in view and every text can be selected and copied (Ctrl+C copies the table's
// selected cells, or the whole report, as tab-separated lines). Returns 1 for Yes, 0 for No,
// closing the window or OK.
using TableRows = std::vector<std::vector<std::string>>;
int TablePopup(std::string_view title, std::string_view message, const TableRows& table,
               std::string_view question);
// The report of a TablePopup as plain text: the message, the table as lines with its columns
// aligned, and the question, each part followed by a blank line when another follows.
std::string TablePopupText(std::string_view message, const TableRows& table,
                           std::string_view question);

// Work for the event loop: fn runs once the callback that posts it has returned, from the event
// loop itself (in tests, also at the next move of the virtual clock), in the order posted. Work
// posted while posted work runs waits for it to return, so two popups never stand one over the
// other.
void PostDeferredCall(std::function<void()> fn);
// Runs the posted work now, in order (tests; the event loop does it by itself).
void RunDeferredCalls();

// Code that must never lie below a modal event loop (the receive engine and the handlers it
// calls) runs in a section without modal popups. A MessagePopup inside one does not show at
// once: it is posted, in order, and shows from the event loop after the section has closed. A
// question (ConfirmPopup, PromptPopup...) needs its answer to go on, so code in such a section
// posts the part that asks (PostDeferredCall) instead of asking. Sections nest.
void BeginModalFreeSection();
void EndModalFreeSection();
bool InModalFreeSection();
