// SPDX-License-Identifier: GPL-3.0-or-later
// Test hooks that play the user. Each acts as a person can: nothing reaches a dimmed control,
// and a control that takes no input (an indicator, a text message, a progress bar) cannot be
// typed into, picked in or committed. The events then come as a person's would.
#include <QCoreApplication>
#include <QKeyEvent>

#include "ui_internal.h"
#include "ui_test.h"
#include "widgets.h"

using namespace ui;

namespace {

// Reach is checked before the value is touched, and a failed set returns its code before
// FireChange runs, so a non-zero result from either means that no change events were fired from
// here.
template <typename T>
int SetAndCommit(int panel, int control, T value) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    int r = SetCtrlVal(panel, control, value);
    if (r != 0) return r;
    FireChange(panel, control);
    return 0;
}

}  // namespace

// The flag is global and keeps its value until the next call, so a test that allows this affects
// later panel loads in the same process.
void AllowUnregisteredCallbacks(bool allow) {
    gAllowUnregistered = allow;
}

int UserCommit(int panel, int control) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    // A kind with its own userCommit takes over completely: its result is returned and the plain
    // EventCommit below is not fired from here.
    if (c->kind->userCommit) return c->kind->userCommit(*c);
    Fire(panel, control, EventCommit);
    return 0;
}

int UserSetValue(int panel, int control, int value) {
    return SetAndCommit(panel, control, value);
}

int UserSetValue(int panel, int control, double value) {
    return SetAndCommit(panel, control, value);
}

int UserSetText(int panel, int control, const std::string& text) {
    return SetAndCommit(panel, control, std::string_view(text));
}

int UserSelectIndex(int panel, int control, int index) {
    return PersonSelectIndex(panel, control, index);
}

namespace {

// Roughly the inverse of UiKeyFromEvent, so a new named key needs a case in both. Named keys leave
// the text empty, as they are recognised by key code alone.
void KeyToQt(int key, int& qtKey, Qt::KeyboardModifiers& mods, QString& text) {
    mods = Qt::NoModifier;
    if (key & UiKeyModShift) mods |= Qt::ShiftModifier;
    if (key & UiKeyModCtrl) mods |= Qt::ControlModifier;
    if (key & UiKeyModAlt) mods |= Qt::AltModifier;
    int base = key & (UiKeyVirtualMask | UiKeyAsciiMask);
    text.clear();
    switch (base) {
        case UiKeyBackspace:
            qtKey = Qt::Key_Backspace;
            return;
        case UiKeyDelete:
            qtKey = Qt::Key_Delete;
            return;
        case UiKeyInsert:
            qtKey = Qt::Key_Insert;
            return;
        case UiKeyLeft:
            qtKey = Qt::Key_Left;
            return;
        case UiKeyRight:
            qtKey = Qt::Key_Right;
            return;
        case UiKeyUp:
            qtKey = Qt::Key_Up;
            return;
        case UiKeyDown:
            qtKey = Qt::Key_Down;
            return;
        case UiKeyHome:
            qtKey = Qt::Key_Home;
            return;
        case UiKeyEnd:
            qtKey = Qt::Key_End;
            return;
        case UiKeyEnter:
            qtKey = Qt::Key_Return;
            return;
        case UiKeyEscape:
            qtKey = Qt::Key_Escape;
            return;
        case UiKeyTab:
            qtKey = Qt::Key_Tab;
            return;
        default:
            break;
    }
    // Function keys lie 0x100 apart: UiKeyF1 + 0x200 gives Qt::Key_F1 + 2, which is F3. The low
    // byte must be zero, or the code carries a character.
    if (base >= UiKeyF1 && base <= UiKeyF1 + 11 * 0x100 && (base & 0xFF) == 0) {
        qtKey = Qt::Key_F1 + (base - UiKeyF1) / 0x100;
        return;
    }
    // Qt numbers letter keys by their capitals, so 'a' becomes Qt::Key_A with the text "a". Shift
    // does not alter the text: a caller who wants "A" passes 'A'.
    QChar ch(base & 0xFF);
    qtKey = ch.toUpper().unicode();
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) text = ch;
}

}  // namespace

int UserKey(int panel, int control, int key) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    int qtKey;
    Qt::KeyboardModifiers mods;
    QString text;
    KeyToQt(key, qtKey, mods, text);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // No key release follows, and 0 does not mean that the widget used the key.
    QCoreApplication::sendEvent(c->body, &press);
    return 0;
}

int UserClosePanel(int panel) {
    if (!FindPanel(panel)) return UiErrBadPanel;
    FirePanel(panel, EventClose);
    return 0;
}

// The code goes straight to the panel's callback without a QKeyEvent, so
// PanelWidget::keyPressEvent and its Escape handling do not run.
int UserPressKeyOnPanel(int panel, int key) {
    if (!FindPanel(panel)) return UiErrBadPanel;
    FirePanel(panel, EventKeyPress, key);
    return 0;
}

void* CtrlWidget(int panel, int control) {
    Control* c = FindCtrl(FindPanel(panel), control);
    return c ? c->body : nullptr;
}

void* PanelWindow(int panel) {
    Panel* p = FindPanel(panel);
    // Converted to QWidget* before the type is lost, because a void* must be cast back to the same
    // pointer type.
    return p ? static_cast<QWidget*>(p->widget) : nullptr;
}

int LoadedPanelCount() {
    int n = 0;
    // Slots can be empty, so the size of gPanels may exceed the count.
    for (const auto& p : gPanels)
        if (p) ++n;
    return n;
}
