// SPDX-License-Identifier: GPL-3.0-or-later
// Progress bars: an int value within a range, shown only.
#include <QProgressBar>

#include "ui_internal.h"

namespace ui {
namespace {

// Shows an int as a progress bar, with a range of 0 to 100 unless the resource gives another.
// Build must run before SetDefault, which falls back on the bar's minimum.
QProgressBar* Bar(const Control& c) {
    return static_cast<QProgressBar*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    auto* bar = new QProgressBar(holder);
    bar->setRange(KeyInt(c.def, "min", 0), KeyInt(c.def, "max", 100));
    bar->setTextVisible(true);
    if (c.def.Find("format")) bar->setFormat(Q(KeyText(c.def, "format")));
    return bar;
}

void SetDefault(Control& c) {
    // With min=20 and no value, the bar starts at 20.
    Bar(c)->setValue(KeyInt(c.def, "value", Bar(c)->minimum()));
}

int SetInt(Control& c, int value) {
    // Qt ignores a value outside the range: on a bar of 0 to 100, setting 150 keeps the old value.
    Bar(c)->setValue(value);
    return 0;
}

int GetInt(Control& c, int& value) {
    value = Bar(c)->value();
    return 0;
}

int SetAttr(Control& c, int attr, int value) {
    if (attr == AttrMinValue) {
        // A minimum above the maximum raises the maximum with it.
        Bar(c)->setMinimum(value);
        return 0;
    }
    if (attr == AttrMaxValue) {
        Bar(c)->setMaximum(value);
        return 0;
    }
    return UiErrBadAttribute;
}

}  // namespace

extern const ControlKind ProgressKind = {
    .word = "progress",
    .width = 200,
    .height = 40,
    .labelPos = "top",
    .build = Build,
    .setDefault = SetDefault,
    .setInt = SetInt,
    .getInt = GetInt,
    .setAttr = SetAttr,
};

}  // namespace ui
