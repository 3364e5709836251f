// SPDX-License-Identifier: GPL-3.0-or-later
// Text boxes: lines of text the program appends, inserts and deletes, shown with a scroll
// position; the operations on lines (InsertTextBoxLine and the rest) are here too.
#include "textbox.h"
#include "ui_internal.h"

namespace ui {
namespace {

// Connects the text box widget to the resource files, to the general text and attribute calls, and
// to the operations on single lines. The hooks in the ControlKind record reach the widget through
// Box, while the public line operations go through WithTextBox, which checks the widget's class
// first. The widget holds the lines and the scroll position; the code here converts strings
// between UTF-8 views and QString and refuses line indexes out of range.
TextBoxWidget* Box(const Control& c) {
    return static_cast<TextBoxWidget*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    auto* t = new TextBoxWidget(holder);
    if (KeyInt(c.def, "mono", 1)) t->setFont(MonoFont());
    t->setExtraLines(KeyInt(c.def, "extralines", -1));
    const QString marks = Q(KeyText(c.def, "marks"));
    // Splitting an empty string would still give a list with one empty entry, so setMarks is left
    // out when the resource names no marks.
    if (!marks.isEmpty()) t->setMarks(marks.split('|'));
    return t;
}

void SetDefault(Control& c) {
    Box(c)->reset(Q(KeyText(c.def, "value")));
}

int SetText(Control& c, std::string_view value) {
    Box(c)->reset(Q(value));
    return 0;
}

int GetText(Control& c, std::string& value) {
    value = S(Box(c)->allText());
    return 0;
}

// The total and visible line counts can be read through GetAttr but not set, so they end in the
// default branch here.
int SetAttr(Control& c, int attr, int value) {
    switch (attr) {
        case AttrExtraLines:
            Box(c)->setExtraLines(value);
            return 0;
        case AttrFirstVisibleLine:
            Box(c)->setFirstVisibleLine(value);
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

int GetAttr(Control& c, int attr, int& value) {
    TextBoxWidget* t = Box(c);
    switch (attr) {
        case AttrTotalLines:
            value = t->lineCount();
            return 0;
        case AttrVisibleLines:
            value = t->visibleLines();
            return 0;
        case AttrExtraLines:
            value = t->extraLines();
            return 0;
        case AttrFirstVisibleLine:
            value = t->firstVisibleLine();
            return 0;
        default:
            return UiErrBadAttribute;
    }
}

// A caller can name a control of any kind, so the class is checked here; the static_cast in Box is
// right only for bodies that Build made.
template <typename T>
int WithTextBox(int panel, int control, T&& fn) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        auto* t = qobject_cast<TextBoxWidget*>(c.body);
        if (!t) return UiErrBadAttribute;
        return fn(*t);
    });
}

}  // namespace

extern const ControlKind TextBoxKind = {
    .word = "textbox",
    .width = 400,
    .height = 200,
    .labelPos = "top",
    .build = Build,
    .setDefault = SetDefault,
    .setText = SetText,
    .getText = GetText,
    .setAttr = SetAttr,
    .getAttr = GetAttr,
};

}  // namespace ui

using ui::WithTextBox;

int InsertTextBoxLine(int panel, int control, int index, std::string_view text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        // An insertion may also go behind the last line, and -1 is let through. With 3 lines, -1
        // to 3 pass here, while DeleteTextBoxLine takes 0 to 2.
        if (index < -1 || index > t.lineCount()) return UiErrIndex;
        t.insertLine(index, ui::Q(text));
        return 0;
    });
}

int DeleteTextBoxLine(int panel, int control, int index) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        if (index < 0 || index >= t.lineCount()) return UiErrIndex;
        t.deleteLine(index);
        return 0;
    });
}

int ResetTextBox(int panel, int control, std::string_view text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) {
        t.reset(ui::Q(text));
        return 0;
    });
}

int GetTextBoxLine(int panel, int control, int index, std::string& text) {
    return WithTextBox(panel, control, [&](TextBoxWidget& t) -> int {
        if (index < 0 || index >= t.lineCount()) return UiErrIndex;
        text = ui::S(t.line(index));
        return 0;
    });
}
