// SPDX-License-Identifier: GPL-3.0-or-later
// The selection interface that rings and list boxes give assistive technology: which item is
// chosen (the selected child) and choosing one (select a child). Qt 6.5 brought its own,
// QAccessibleSelectionInterface, which its accessibility bridge offers to screen readers; on an
// older Qt the interface is ours, with the same operations.
#pragma once

#include <QAccessible>
#include <QList>
#include <QtGlobal>

namespace ui {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using AccessSelection = QAccessibleSelectionInterface;
#define ZAN_QT_ACCESS_SELECTION 1
#else
class AccessSelection {
  public:
    virtual ~AccessSelection() = default;
    virtual int selectedItemCount() const = 0;
    virtual QList<QAccessibleInterface*> selectedItems() const = 0;
    virtual QAccessibleInterface* selectedItem(int selectionIndex) const = 0;
    virtual bool isSelected(QAccessibleInterface* childItem) const = 0;
    virtual bool select(QAccessibleInterface* childItem) = 0;
    virtual bool unselect(QAccessibleInterface* childItem) = 0;
    virtual bool selectAll() = 0;
    virtual bool clear() = 0;
};
#endif

// The selection interface of an accessible interface, or null for one without.
inline AccessSelection* SelectionOf(QAccessibleInterface* iface) {
#ifdef ZAN_QT_ACCESS_SELECTION
    return iface ? iface->selectionInterface() : nullptr;
#else
    return dynamic_cast<AccessSelection*>(iface);
#endif
}

}  // namespace ui
