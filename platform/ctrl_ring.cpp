// SPDX-License-Identifier: GPL-3.0-or-later
// Rings: a choice of items, each a label with an int value (ring), or labels alone whose value is
// the text (text ring). An indicator ring shows a state; a person cannot change it.
#include <QComboBox>

#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

QComboBox* Combo(const Control& c) {
    return static_cast<QComboBox*>(c.body);
}

QWidget* BuildCombo(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    QComboBox* combo = KeyInt(c.def, "indicator", 0)
                           ? static_cast<QComboBox*>(new RingDisplay(holder))
                           : new RingBox(holder);
    // A pick of another item is a change and a commit; picking the item already chosen only
    // commits. Program changes are made with signals blocked and raise neither.
    QObject::connect(combo, &QComboBox::currentIndexChanged,
                     [handle, id] { Fire(handle, id, EventValueChanged); });
    QObject::connect(combo, &QComboBox::activated, [handle, id] { Fire(handle, id, EventCommit); });
    return combo;
}

QWidget* BuildRing(Control& c, QWidget* holder) {
    QWidget* body = BuildCombo(c, holder);
    c.body = body;
    FillItems(c, true);
    return body;
}

QWidget* BuildTextRing(Control& c, QWidget* holder) {
    QWidget* body = BuildCombo(c, holder);
    c.body = body;
    FillItems(c, false);
    return body;
}

void SetRingDefault(Control& c) {
    if (!c.def.Find("value")) return;
    int i = Combo(c)->findData(KeyInt(c.def, "value", 0));
    if (i >= 0) Combo(c)->setCurrentIndex(i);
}

void SetTextRingDefault(Control& c) {
    if (!c.def.Find("value")) return;
    int i = Combo(c)->findText(Q(KeyText(c.def, "value")));
    if (i >= 0) Combo(c)->setCurrentIndex(i);
}

int SetRingInt(Control& c, int value) {
    // Live indicators are set to the state they show again and again: the item chosen already
    // holds the value unless an item before it does too.
    QComboBox* combo = Combo(c);
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemData(current) == QVariant(value)) {
        bool earlier = false;
        for (int k = 0; k < current && !earlier; ++k)
            earlier = combo->itemData(k) == QVariant(value);
        if (!earlier) return 0;
    }
    int i = combo->findData(value);
    if (i < 0) return UiErrBadValue;
    combo->setCurrentIndex(i);
    return 0;
}

int GetRingInt(Control& c, int& value) {
    if (Combo(c)->currentIndex() < 0) return UiErrIndex;
    value = Combo(c)->currentData().toInt();
    return 0;
}

// A text ring's number is the index of its item.
int GetTextRingInt(Control& c, int& value) {
    value = Combo(c)->currentIndex();
    return 0;
}

int SetTextRingText(Control& c, std::string_view value) {
    int i = Combo(c)->findText(Q(value));
    if (i < 0) return UiErrBadValue;
    Combo(c)->setCurrentIndex(i);
    return 0;
}

int GetTextRingText(Control& c, std::string& value) {
    value = S(Combo(c)->currentText());
    return 0;
}

bool TakesInput(const Control& c) {
    return !qobject_cast<RingDisplay*>(c.body);
}

}  // namespace

extern const ControlKind RingKind = {
    .word = "ring",
    .width = 120,
    .height = 46,
    .labelPos = "top",
    .build = BuildRing,
    .setDefault = SetRingDefault,
    .setInt = SetRingInt,
    .getInt = GetRingInt,
    .takesInput = TakesInput,
    .accessRole = QAccessible::ComboBox,
    .access = AccessItems,
};

extern const ControlKind TextRingKind = {
    .word = "textring",
    .width = 120,
    .height = 46,
    .labelPos = "top",
    .build = BuildTextRing,
    .setDefault = SetTextRingDefault,
    .setInt = RefuseNumber,
    .setText = SetTextRingText,
    .getInt = GetTextRingInt,
    .getText = GetTextRingText,
    .takesInput = TakesInput,
    .accessRole = QAccessible::ComboBox,
    .access = AccessItems,
};

}  // namespace ui
