// SPDX-License-Identifier: GPL-3.0-or-later
// LEDs: a lamp with an on and an off colour, value 0 or 1. An indicator unless the resource says
// indicator=0; then a click toggles it, as a person's change. The lamp is a button: its value and
// label are kept as a check box keeps them (ctrl_buttons.cpp).
#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

LedWidget* Led(const Control& c) {
    return static_cast<LedWidget*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    auto* led = new LedWidget(holder);
    led->setColors(KeyColor(c.def, "oncolor", QColor(0x00, 0xC0, 0x00)),
                   KeyColor(c.def, "offcolor", QColor(0x40, 0x50, 0x40)));
    led->setFixedSize(20, 20);
    if (KeyInt(c.def, "indicator", 1)) {
        led->setAttribute(Qt::WA_TransparentForMouseEvents);
        led->setFocusPolicy(Qt::NoFocus);
    } else {
        QObject::connect(led, &LedWidget::clicked, [handle, id] { FireChange(handle, id); });
    }
    return led;
}

int SetAttr(Control& c, int attr, int value) {
    if (attr == AttrOnColor) {
        Led(c)->setColors(ColorFromInt(value), Led(c)->offColor());
        return 0;
    }
    if (attr == AttrOffColor) {
        Led(c)->setColors(Led(c)->onColor(), ColorFromInt(value));
        return 0;
    }
    return UiErrBadAttribute;
}

int GetAttr(Control& c, int attr, int& value) {
    if (attr != AttrOnColor && attr != AttrOffColor) return UiErrBadAttribute;
    value = IntFromColor(attr == AttrOnColor ? Led(c)->onColor() : Led(c)->offColor());
    return 0;
}

bool TakesInput(const Control& c) {
    return !Led(c)->testAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

extern const ControlKind LedKind = {
    .word = "led",
    .width = 140,
    .height = 22,
    .labelPos = "right",
    .flags = KindCompact | KindMiddle | KindGridCell,
    .build = Build,
    .setDefault = SetCheckedDefault,
    .setInt = SetChecked,
    .getInt = GetChecked,
    .setAttr = SetAttr,
    .getAttr = GetAttr,
    .setCaption = KeepCaption,
    .getCaption = GetButtonText,
    .takesInput = TakesInput,
    .accessRole = QAccessible::Indicator,
    .access = AccessPress | AccessToggle,
};

}  // namespace ui
