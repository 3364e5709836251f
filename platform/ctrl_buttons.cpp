// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds whose body is a button: command buttons (a commit), toggle buttons, check boxes and
// on/off switches (an int value 0 or 1).
#include <QCheckBox>
#include <QPushButton>

#include "tr.h"
#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

// Builds check boxes, switches, toggles and command buttons, and reads or sets them all through
// their common QAbstractButton base. Each build function connects the click to the control's
// callback: as a change for the kinds with a value, as a commit for the command button. The
// ControlKind tables tie these functions to the resource words. The functions outside the unnamed
// namespace also serve the LED kind. The cast is unchecked, so the body must be a button.
QAbstractButton* Button(const Control& c) {
    return static_cast<QAbstractButton*>(c.body);
}

QWidget* BuildCheckBox(Control& c, QWidget* holder) {
    // The handler keeps copies of the panel handle and id, not the Control reference, which need
    // not outlive this call.
    const int handle = c.panel, id = c.id;
    auto* box = new QCheckBox(Q(KeyText(c.def, "label")), holder);
    // Qt emits clicked for a click but not for setChecked, so a value set through SetChecked does
    // not come back as a change.
    QObject::connect(box, &QCheckBox::clicked, [handle, id] { FireChange(handle, id); });
    return box;
}

QWidget* BuildSwitch(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    auto* sw = new SwitchWidget(holder);
    // The resource's own words win; without them the switch shows the translated On and Off.
    sw->setTexts(Q(KeyText(c.def, "on", Tr("platform", "On"))),
                 Q(KeyText(c.def, "off", Tr("platform", "Off"))));
    QObject::connect(sw, &SwitchWidget::clicked, [handle, id] { FireChange(handle, id); });
    return sw;
}

QWidget* BuildToggle(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    auto* b = new QPushButton(Q(KeyText(c.def, "label")), holder);
    // Qt ignores setChecked on a button that is not checkable, so SetChecked depends on this line.
    b->setCheckable(true);
    QObject::connect(b, &QPushButton::clicked, [handle, id] { FireChange(handle, id); });
    return b;
}

QWidget* BuildButton(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    auto* b = new QPushButton(Q(KeyText(c.def, "label")), holder);
    QObject::connect(b, &QPushButton::clicked, [handle, id] { Fire(handle, id, EventCommit); });
    return b;
}

int SetText(Control& c, const QString& text) {
    Button(c)->setText(text);
    return 0;
}

// A press goes through the button, as a click does.
int Click(Control& c) {
    // Emits clicked, so the handler connected in BuildButton sends EventCommit. Qt does nothing
    // here when the button is disabled.
    Button(c)->click();
    return 0;
}

}  // namespace

void SetCheckedDefault(Control& c) {
    // A resource without a value starts unchecked.
    Button(c)->setChecked(KeyInt(c.def, "value", 0) != 0);
}

// Every nonzero value checks the button and GetChecked answers only 0 or 1, so setting 5 reads
// back as 1.
int SetChecked(Control& c, int value) {
    Button(c)->setChecked(value != 0);
    return 0;
}

int GetChecked(Control& c, int& value) {
    value = Button(c)->isChecked() ? 1 : 0;
    return 0;
}

int GetButtonText(Control& c, std::string& text) {
    text = S(Button(c)->text());
    return 0;
}

// Reports success and leaves the body alone, for the kinds that do not carry KindOwnLabel:
// switches and LEDs.
int KeepCaption(Control&, const QString&) {
    return 0;
}

extern const ControlKind CheckBoxKind = {
    .word = "checkbox",
    .width = 160,
    .height = 22,
    .labelPos = "right",
    .flags = KindOwnLabel | KindCompact,
    .build = BuildCheckBox,
    .setDefault = SetCheckedDefault,
    .setInt = SetChecked,
    .getInt = GetChecked,
    .setCaption = SetText,
    .getCaption = GetButtonText,
    .takesInput = AlwaysInput,
    .accessRole = QAccessible::CheckBox,
    .access = AccessPress | AccessToggle,
};

extern const ControlKind SwitchKind = {
    .word = "switch",
    .width = 160,
    .height = 24,
    .labelPos = "left",
    .flags = KindCompact,
    .build = BuildSwitch,
    .setDefault = SetCheckedDefault,
    .setInt = SetChecked,
    .getInt = GetChecked,
    .setCaption = KeepCaption,
    .getCaption = GetButtonText,
    .takesInput = AlwaysInput,
    .accessRole = QAccessible::CheckBox,
    .access = AccessPress | AccessToggle,
};

extern const ControlKind ToggleKind = {
    .word = "toggle",
    .width = 110,
    .height = 28,
    .labelPos = "none",
    .flags = KindOwnLabel,
    .build = BuildToggle,
    .setDefault = SetCheckedDefault,
    .setInt = SetChecked,
    .getInt = GetChecked,
    .setCaption = SetText,
    .getCaption = GetButtonText,
    .takesInput = AlwaysInput,
    .accessRole = QAccessible::Button,
    .access = AccessPress | AccessToggle,
};

// A command button holds no value, so the table names no setDefault, setInt or getInt, and a
// commit goes through Click.
extern const ControlKind ButtonKind = {
    .word = "button",
    .width = 110,
    .height = 28,
    .labelPos = "none",
    .flags = KindOwnLabel,
    .build = BuildButton,
    .setCaption = SetText,
    .getCaption = GetButtonText,
    .takesInput = AlwaysInput,
    .userCommit = Click,
    .accessRole = QAccessible::Button,
    .access = AccessPress,
};

}  // namespace ui
