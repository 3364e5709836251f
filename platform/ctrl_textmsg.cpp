// SPDX-License-Identifier: GPL-3.0-or-later
// Text messages: a text the program sets, shown only.
#include "ui_internal.h"

namespace ui {
namespace {

// Shows a text in a QLabel whose font, colour, alignment and wrapping come once from the resource,
// in Build. Later calls change only the text: SetDefault puts back the resource's, and SetText
// takes the program's and reports the change to assistive tools.
QLabel* Text(const Control& c) {
    return static_cast<QLabel*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    const ResourceControl& d = c.def;
    auto* l = new QLabel(holder);
    QFont f = l->font();
    if (KeyInt(d, "bold", 0)) f.setBold(true);
    // Without the key the label keeps its inherited point size.
    if (d.Find("size")) f.setPointSize(KeyInt(d, "size", f.pointSize()));
    l->setFont(f);
    if (d.Find("color")) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, KeyColor(d, "color", QColor()));
        l->setPalette(pal);
    }
    std::string align = KeyText(d, "align", "left");
    l->setAlignment((align == "center"  ? Qt::AlignHCenter
                     : align == "right" ? Qt::AlignRight
                                        : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    l->setWordWrap(KeyInt(d, "wrap", 0) != 0);
    return l;
}

void SetDefault(Control& c) {
    Text(c)->setText(Q(KeyText(c.def, "value")));
}

int SetText(Control& c, std::string_view value) {
    const QString text = Q(value);
    // A program may set the same text again and again; returning here spares the label an update
    // and keeps screen readers from being told of a change that did not happen.
    if (Text(c)->text() == text) return 0;
    Text(c)->setText(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(c.body, text);
        QAccessible::updateAccessibility(&changed);
    }
    return 0;
}

int GetText(Control& c, std::string& value) {
    value = S(Text(c)->text());
    return 0;
}

}  // namespace

extern const ControlKind TextMsgKind = {
    .word = "textmsg",
    .width = 200,
    .height = 20,
    .labelPos = "none",
    .build = Build,
    .setDefault = SetDefault,
    .setInt = RefuseNumber,
    .setText = SetText,
    .getText = GetText,
    .accessRole = QAccessible::StaticText,
    .access = AccessText,
};

}  // namespace ui
