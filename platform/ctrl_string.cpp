// SPDX-License-Identifier: GPL-3.0-or-later
// String entries: one line of text. Each key a person presses reaches the callback before the
// entry applies it (EventKeyPress, which may swallow it by returning nonzero); the change follows
// as EventValueChanged, Enter commits.
#include <QKeyEvent>
#include <QPointer>

#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

// Builds a one-line text entry and reports a person's edits. For a key, beforeKey asks the
// callback first and its result tells whether the entry applies the key; afterKey then reports the
// change. Text that changes outside a key is reported from textChanged. The inKey flag keeps the
// two paths apart, so that one edit is not reported twice.
KeyLineEdit* Entry(const Control& c) {
    return static_cast<KeyLineEdit*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    const ResourceControl& d = c.def;
    const int handle = c.panel, id = c.id;
    auto* e = new KeyLineEdit(holder);
    // Without the key, Qt's own length limit stays.
    if (d.Find("maxlen")) e->setMaxLength(KeyInt(d, "maxlen", 255));
    if (KeyInt(d, "mono", 0)) e->setFont(MonoFont());
    if (KeyInt(d, "indicator", 0)) {
        e->setReadOnly(true);
        // A read-only entry could still take the focus, so that is turned off separately.
        e->setFocusPolicy(Qt::NoFocus);
    }
    e->beforeKey = [e, handle, id](QKeyEvent* ev) {
        int key = UiKeyFromEvent(ev);
        // A key without a code skips the callback and leaves inKey alone, so a text change it
        // makes is reported from textChanged.
        if (key == 0) return true;
        e->inKey = true;
        // The callback may delete the entry, for instance with its panel; the pointer is then null
        // and the flag is not touched.
        QPointer<KeyLineEdit> alive(e);
        const bool apply = Fire(handle, id, EventKeyPress, key, 0) == 0;
        // A swallowed key changes nothing, so the flag is cleared here; left set, it would silence
        // the report of a later paste.
        if (alive && !apply) e->inKey = false;
        return apply;
    };
    e->afterKey = [e, handle, id] {
        // Cleared before the callback runs, as the entry may be gone afterwards.
        e->inKey = false;
        Fire(handle, id, EventValueChanged);
    };
    // Every change the program does not make is a person's: typing and pasting, and text set
    // through assistive technology (program changes are made with signals blocked).
    QObject::connect(e, &QLineEdit::textChanged, [e, handle, id] {
        if (!e->inKey) Fire(handle, id, EventValueChanged);
    });
    QObject::connect(e, &QLineEdit::returnPressed, [handle, id] { Fire(handle, id, EventCommit); });
    return e;
}

void SetDefault(Control& c) {
    Entry(c)->setText(Q(KeyText(c.def, "value")));
}

int SetText(Control& c, std::string_view value) {
    Entry(c)->setText(Q(value));
    return 0;
}

int GetText(Control& c, std::string& value) {
    value = S(Entry(c)->text());
    return 0;
}

int SetAttr(Control& c, int attr, int value) {
    KeyLineEdit* e = Entry(c);
    switch (attr) {
        case AttrCursorPosition:
            e->setCursorPosition(value);
            return 0;
        case AttrSelectionLength: {
            // Qt leaves the cursor at the end of a selection, so a new length counts from the
            // selection's start. In "hello" with the cursor at 1, length 3 selects "ell"; length 2
            // then selects "el".
            int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            if (value <= 0) {
                e->deselect();
                e->setCursorPosition(start);
            } else {
                e->setSelection(start, value);
            }
            return 0;
        }
        case AttrMaxEntryLength:
            // Qt cuts text that is already longer than the new limit.
            e->setMaxLength(value);
            return 0;
        case AttrCtrlIndicator:
            e->setReadOnly(value != 0);
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

int GetAttr(Control& c, int attr, int& value) {
    KeyLineEdit* e = Entry(c);
    switch (attr) {
        case AttrCursorPosition:
            // Gives the same start that AttrSelectionLength counts from: 1 for "ell" above, though
            // the cursor is at 4.
            value = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            return 0;
        case AttrSelectionLength:
            value = static_cast<int>(e->selectedText().size());
            return 0;
        case AttrMaxEntryLength:
            value = e->maxLength();
            return 0;
        case AttrCtrlIndicator:
            value = e->isReadOnly() ? 1 : 0;
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

bool TakesInput(const Control& c) {
    return !Entry(c)->isReadOnly();
}

}  // namespace

extern const ControlKind StringKind = {
    .word = "string",
    .width = 200,
    .height = 46,
    .labelPos = "top",
    .build = Build,
    .setDefault = SetDefault,
    .setInt = RefuseNumber,
    .setText = SetText,
    .getText = GetText,
    .setAttr = SetAttr,
    .getAttr = GetAttr,
    .takesInput = TakesInput,
};

}  // namespace ui
