// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes: items with a label and an int value, one of them selected; the program fills them
// (InsertListItem and the rest, ui_lists.cpp).
#include <QListWidget>

#include "ui_internal.h"

namespace ui {
namespace {

// Builds a single-selection list whose items carry an int under Qt::UserRole, and translates
// between that int and the selected row. Build fills the list first; SetDefault and SetInt then
// search it by value, and GetInt reads the current row.
QListWidget* List(const Control& c) {
    return static_cast<QListWidget*>(c.body);
}

QWidget* Build(Control& c, QWidget* holder) {
    const int handle = c.panel, id = c.id;
    auto* list = new QListWidget(holder);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::currentRowChanged,
                     [handle, id] { FireChange(handle, id); });
    // FillItems is given only the control, so the list has to be stored there first.
    c.body = list;
    FillItems(c, true);
    return list;
}

void SetDefault(Control& c) {
    // Without a value in the resource, the selection stays as filling left it.
    if (!c.def.Find("value")) return;
    int v = KeyInt(c.def, "value", 0);
    for (int i = 0; i < List(c)->count(); ++i)
        if (List(c)->item(i)->data(Qt::UserRole).toInt() == v) List(c)->setCurrentRow(i);
}

int SetInt(Control& c, int value) {
    for (int i = 0; i < List(c)->count(); ++i) {
        if (List(c)->item(i)->data(Qt::UserRole).toInt() == value) {
            List(c)->setCurrentRow(i);
            return 0;
        }
    }
    // An unknown value leaves the selection as it was.
    return UiErrBadValue;
}

int GetInt(Control& c, int& value) {
    // With no current row there is no current item to read, so this test must come first.
    if (List(c)->currentRow() < 0) return UiErrIndex;
    value = List(c)->currentItem()->data(Qt::UserRole).toInt();
    return 0;
}

}  // namespace

extern const ControlKind ListBoxKind = {
    .word = "listbox",
    .width = 120,
    .height = 120,
    .labelPos = "top",
    .build = Build,
    .setDefault = SetDefault,
    .setInt = SetInt,
    .getInt = GetInt,
    .takesInput = AlwaysInput,
    .accessRole = QAccessible::List,
    .access = AccessItems,
};

}  // namespace ui
