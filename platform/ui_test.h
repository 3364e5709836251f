// SPDX-License-Identifier: GPL-3.0-or-later
// Test hooks of the user-interface layer: a popup responder, and actions that play the user.
// The actions go through the real widgets, so the events reach the callbacks as they would
// from a person: EventKeyPress before a key is applied, EventValueChanged after, and so on.
#pragma once

#include <functional>
#include <string>
#include <vector>

// File popups record the name filter as their message; the responder answers with the path in
// the reply (0) or cancels (-1).
enum PopupKind : int {
    PopupMessage = 1,
    PopupConfirm = 2,
    PopupPrompt = 3,
    PopupPassword = 4,
    PopupFileSave = 5,
    PopupFileOpen = 6,
    PopupTable = 7,         // a TablePopup with OK only
    PopupTableConfirm = 8,  // a TablePopup with a question: the responder's 1 is Yes
};

// A table popup records its whole report as the message (TablePopupText) and its rows apart.
struct PopupRecord {
    PopupKind kind;
    std::string title;
    std::string message;
    std::vector<std::vector<std::string>> table = {};
};

// While a responder is set, popups never show a dialog: the responder answers them (the result
// of ConfirmPopup / PromptPopup, and for prompts the reply text). Every popup asked is recorded
// in order, with or without a responder.
using PopupResponder = std::function<int(const PopupRecord&, std::string& reply)>;
void SetPopupResponder(PopupResponder responder);
const std::vector<PopupRecord>& PopupsAsked();
void ClearPopupsAsked();

// Playing the user. Each returns 0, or a negative UiError.
int UserCommit(int panel, int control);               // press a button / commit an entry as it is
int UserSetValue(int panel, int control, int value);  // change and commit, events as from a person
int UserSetValue(int panel, int control, double value);
int UserSetText(int panel, int control, const std::string& text);  // type over, then commit
int UserSelectIndex(int panel, int control, int index);            // rings and list boxes
int UserKey(int panel, int control, int key);  // one key press on the control (UiKey / char)
int UserClosePanel(int panel);                 // the window's close box
int UserPressKeyOnPanel(int panel, int key);   // a key while the panel has focus (shortcuts)

// The widget behind a control or panel, for tests that need to look closer (QWidget*).
void* CtrlWidget(int panel, int control);
void* PanelWindow(int panel);
// Layer tests load the real resource files without the higher layers' callbacks: while allowed,
// a callback name nobody registered is left unconnected instead of failing the load.
void AllowUnregisteredCallbacks(bool allow);
// Number of panels currently loaded (all copies).
int LoadedPanelCount();
