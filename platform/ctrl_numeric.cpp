// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric controls: an int or double entry with a range (a spin box), or an indicator that only
// shows the number the program sets (a display that repaints only when its text changes).
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

// Builds a numeric control as one of three bodies: an int spin box, a double spin box or a display
// without input. The type and indicator keys decide which. The other functions find out by
// qobject_cast which body they have, so a cast that yields null simply means another kind of body.
// Values pass as int or double to any of them, rounded where the body or the caller needs whole
// numbers, while limits and precision are refused where they do not fit the body.
bool IsDouble(const ResourceControl& d) {
    return KeyText(d, "type", "int") == "double";
}

// An int numeric takes whole numbers only.
bool CheckKeys(const ResourceControl& d, std::string& error) {
    if (IsDouble(d)) return true;
    // Absent keys pass, as Build has defaults for them. The first key that does not parse ends the
    // check, and the message names it.
    for (const char* key : {"value", "min", "max", "step"}) {
        if (d.Find(key) && !ParseResourceInt(*d.Find(key), nullptr)) {
            error = std::string("'") + key + "' of an int numeric must be a whole number, not '" +
                    *d.Find(key) + "'";
            return false;
        }
    }
    return true;
}

QWidget* Build(Control& c, QWidget* holder) {
    const ResourceControl& d = c.def;
    const int handle = c.panel, id = c.id;
    const bool isDouble = IsDouble(d);
    // This choice lasts as long as the body: a display never turns into a spin box, and
    // AttrCtrlIndicator works on spin boxes only.
    if (KeyInt(d, "indicator", 0)) {
        auto* n = new NumericDisplay(holder);
        n->setWhole(!isDouble);
        // An int display has no decimals, whatever the precision key says.
        n->setDecimals(isDouble ? KeyInt(d, "precision", 2) : 0);
        n->setMinimum(isDouble ? KeyDouble(d, "min", -1e9) : KeyInt(d, "min", -2147483647));
        n->setMaximum(isDouble ? KeyDouble(d, "max", 1e9) : KeyInt(d, "max", 2147483647));
        n->setHex(KeyInt(d, "hex", 0) != 0);
        return n;
    }
    QAbstractSpinBox* box;
    if (isDouble) {
        auto* s = new BoundDoubleSpinBox(holder);
        // The decimals must come before the range, because Qt rounds the limits to the decimals in
        // force: with the box's initial 2 decimals, a min of 0.001 would become 0.
        s->setDecimals(KeyInt(d, "precision", 2));
        s->setRange(KeyDouble(d, "min", -1e9), KeyDouble(d, "max", 1e9));
        s->setSingleStep(KeyDouble(d, "step", 1.0));
        // Typing 125 then raises one change when the entry is finished, instead of one each for 1,
        // 12 and 125.
        s->setKeyboardTracking(false);
        QObject::connect(s, &QDoubleSpinBox::valueChanged,
                         [handle, id] { FireChange(handle, id); });
        box = s;
    } else {
        auto* s = new BoundSpinBox(holder);
        s->setRange(KeyInt(d, "min", -2147483647), KeyInt(d, "max", 2147483647));
        s->setSingleStep(KeyInt(d, "step", 1));
        if (KeyInt(d, "hex", 0)) {
            // Only the display changes: the value stays an int, so 255 shows as ff after the
            // prefix.
            s->setDisplayIntegerBase(16);
            s->setPrefix("0x");
        }
        s->setKeyboardTracking(false);
        QObject::connect(s, &QSpinBox::valueChanged, [handle, id] { FireChange(handle, id); });
        box = s;
    }
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// At most one of the casts matches. The spin boxes clamp to the range set in Build, so with min=10
// and no value the entry starts at 10, not 0.
void SetDefault(Control& c) {
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) n->setValue(KeyDouble(c.def, "value", 0));
    if (auto* s = qobject_cast<QSpinBox*>(c.body)) s->setValue(KeyInt(c.def, "value", 0));
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) s->setValue(KeyDouble(c.def, "value", 0));
}

// Live displays set the same values again and again: a value that does not change the control
// must not cost a repaint.
int SetInt(Control& c, int value) {
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) n->setValue(value);
    if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
        // Compares with the clamped value, as that is what the box would hold: at a maximum of 100
        // and showing 100, a value of 150 changes nothing and is skipped.
        if (s->value() != std::clamp(value, s->minimum(), s->maximum())) s->setValue(value);
    }
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
        if (s->value() != static_cast<double>(value)) s->setValue(value);
    }
    return 0;
}

int SetDouble(Control& c, double value) {
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) n->setValue(value);
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
        // Passes the value through the box's own text to round it as the box does: with 2 decimals
        // 1.234 becomes 1.23, so a box already at 1.23 is left alone.
        if (s->value() != s->valueFromText(s->textFromValue(value))) s->setValue(value);
    }
    if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        int v = static_cast<int>(std::lround(value));
        if (s->value() != std::clamp(v, s->minimum(), s->maximum())) s->setValue(v);
    }
    return 0;
}

// Fractions are rounded, not cut: a double entry at 7.6 reads as 8.
int GetInt(Control& c, int& value) {
    if (auto* n = qobject_cast<NumericDisplay*>(c.body))
        value = static_cast<int>(std::lround(n->value()));
    if (auto* s = qobject_cast<QSpinBox*>(c.body)) value = s->value();
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body))
        value = static_cast<int>(std::lround(s->value()));
    return 0;
}

int GetDouble(Control& c, double& value) {
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
        value = s->value();
        return 0;
    }
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
        value = n->value();
        return 0;
    }
    // Only the int spin box gets this far, and a double holds its value exactly.
    int v = 0;
    int r = GetInt(c, v);
    value = v;
    return r;
}

int SetAttrDouble(Control& c, int attr, double value) {
    if (attr != AttrMinValue && attr != AttrMaxValue) return UiErrBadAttribute;
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
        attr == AttrMinValue ? s->setMinimum(value) : s->setMaximum(value);
        // Called after the new limit is set, so that it sees the range now in force.
        ApplyToolTip(c);
        return 0;
    }
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
        attr == AttrMinValue ? n->setMinimum(value) : n->setMaximum(value);
        return 0;
    }
    // An int spin box ends here: its limits are set as ints, through SetAttr.
    return UiErrBadAttribute;
}

int SetAttr(Control& c, int attr, int value) {
    switch (attr) {
        case AttrMinValue:
        case AttrMaxValue:
            if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
                attr == AttrMinValue ? s->setMinimum(value) : s->setMaximum(value);
                ApplyToolTip(c);
                return 0;
            }
            // The double spin box and the display take the int limit as a double.
            return SetAttrDouble(c, attr, value);
        case AttrPrecision:
            if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                s->setDecimals(value);
                return 0;
            }
            // A whole-number display refuses a precision and so keeps the 0 decimals given in
            // Build.
            if (auto* n = qobject_cast<NumericDisplay*>(c.body); n && !n->whole()) {
                n->setDecimals(value);
                return 0;
            }
            return UiErrBadAttribute;
        case AttrCtrlIndicator:
            // The spin box stays the body and becomes read-only without arrows; 0 gives both back.
            // TakesInput follows this state.
            if (auto* s = qobject_cast<QAbstractSpinBox*>(c.body)) {
                s->setReadOnly(value != 0);
                s->setButtonSymbols(value ? QAbstractSpinBox::NoButtons
                                          : QAbstractSpinBox::UpDownArrows);
                return 0;
            }
            return UiErrBadAttribute;
        default:
            return UiErrBadAttribute;
    }
}

int GetAttr(Control& c, int attr, int& value) {
    switch (attr) {
        case AttrMinValue:
        case AttrMaxValue:
            if (auto* s = qobject_cast<QSpinBox*>(c.body)) {
                value = attr == AttrMinValue ? s->minimum() : s->maximum();
                return 0;
            }
            if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
                // The fraction of a display's limit is cut off: 9.75 reads as 9. GetAttrDouble
                // gives it in full.
                value = static_cast<int>(attr == AttrMinValue ? n->minimum() : n->maximum());
                return 0;
            }
            // A double spin box has no int limits to give; GetAttrDouble answers for it.
            return UiErrBadAttribute;
        case AttrCtrlIndicator:
            if (auto* s = qobject_cast<QAbstractSpinBox*>(c.body)) {
                value = s->isReadOnly() ? 1 : 0;
                return 0;
            }
            value = 1;  // a display
            return 0;
        case AttrPrecision:
            if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
                value = s->decimals();
                return 0;
            }
            if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
                value = n->decimals();
                return 0;
            }
            return UiErrBadAttribute;
        default:
            return UiErrBadAttribute;
    }
}

int GetAttrDouble(Control& c, int attr, double& value) {
    if (attr != AttrMinValue && attr != AttrMaxValue) return UiErrBadAttribute;
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c.body)) {
        value = attr == AttrMinValue ? s->minimum() : s->maximum();
        return 0;
    }
    if (auto* n = qobject_cast<NumericDisplay*>(c.body)) {
        value = attr == AttrMinValue ? n->minimum() : n->maximum();
        return 0;
    }
    // The int spin box is refused here, as GetAttr gives its limits.
    return UiErrBadAttribute;
}

bool TakesInput(const Control& c) {
    auto* s = qobject_cast<QAbstractSpinBox*>(c.body);
    // A display is not a spin box, so the cast gives null and the answer is no. A spin box answers
    // by its present read-only state, which can change while the program runs.
    return s && !s->isReadOnly();
}

}  // namespace

// The text and caption entries are null: a numeric is set and read as a number only.
extern const ControlKind NumericKind = {
    .word = "numeric",
    .width = 90,
    .height = 46,
    .labelPos = "top",
    .flags = 0,
    .checkKeys = CheckKeys,
    .build = Build,
    .setDefault = SetDefault,
    .setInt = SetInt,
    .setDouble = SetDouble,
    .setText = nullptr,
    .getInt = GetInt,
    .getDouble = GetDouble,
    .getText = nullptr,
    .setAttr = SetAttr,
    .setAttrDouble = SetAttrDouble,
    .getAttr = GetAttr,
    .getAttrDouble = GetAttrDouble,
    .setCaption = nullptr,
    .getCaption = nullptr,
    .takesInput = TakesInput,
    .userCommit = nullptr,
    .accessRole = QAccessible::SpinBox,
    .access = AccessValue,
};

}  // namespace ui
