// SPDX-License-Identifier: GPL-3.0-or-later
// The list operations of rings and list boxes: items with a label and an int value, one of them
// selected. Changes made here are the program's and raise no event.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "ui_internal.h"
#include "widgets.h"

namespace ui {

// Fills and edits the items of combo boxes and list widgets through one adapter, ListItems. The
// operations on a loaded control hand a lambda to WithList, which finds the control, blocks its
// body's signals and refuses a body that is neither widget. SetListItemNote goes to WithControl
// directly, because notes exist for combo boxes alone. Both widgets keep an item's int value under
// Qt::UserRole, so the code that writes items and the code that reads them must agree on that
// role.
extern const ControlKind TextRingKind;

// With values, "Off:0|On:5|Auto" gives 0, 5 and 2: the last part has no colon and takes its index.
// Without values a colon stays in the label and the index is stored.
void FillItems(Control& c, bool withValues) {
    std::string items = KeyText(c.def, "items");
    if (items.empty()) return;
    QSignalBlocker block(c.body);  // filling from the resource is no user's change
    int n = 0;
    for (const QString& part : Q(items).split('|')) {
        QString label = part;
        int value = n;
        if (withValues) {
            // The last colon separates the value, so a label may hold colons itself: "Ratio 1:2:7"
            // becomes the label "Ratio 1:2" with the value 7.
            auto colon = part.lastIndexOf(':');
            if (colon >= 0) {
                label = part.left(colon);
                ParseResourceInt(S(part.mid(colon + 1)), &value);
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(c.body)) {
            combo->addItem(label, value);
        } else if (auto* list = qobject_cast<QListWidget*>(c.body)) {
            auto* item = new QListWidgetItem(label);
            item->setData(Qt::UserRole, value);
            list->addItem(item);
        }
        ++n;
    }
}

}  // namespace ui

namespace {

// Rings and list boxes seen alike: items with a label and an int value, one of them selected.
class ListItems {
  public:
    // At most one of the two casts succeeds. Check valid() before calling anything else, since the
    // other methods take the list widget whenever there is no combo box.
    explicit ListItems(QWidget* w)
        : combo_(qobject_cast<QComboBox*>(w)), list_(qobject_cast<QListWidget*>(w)) {}
    bool valid() const { return combo_ || list_; }
    int count() const { return combo_ ? combo_->count() : list_->count(); }
    // The index must be in range: a list widget returns a null item for a bad one, which is
    // dereferenced here.
    int value(int i) const {
        return combo_ ? combo_->itemData(i).toInt() : list_->item(i)->data(Qt::UserRole).toInt();
    }
    QString label(int i) const { return combo_ ? combo_->itemText(i) : list_->item(i)->text(); }
    int current() const { return combo_ ? combo_->currentIndex() : list_->currentRow(); }
    void setCurrent(int i) {
        if (combo_) {
            combo_->setCurrentIndex(i);
        } else {
            list_->setCurrentRow(i);
        }
    }
    void insert(int i, const QString& label, int value) {
        if (combo_) {
            combo_->insertItem(i, label, value);
            return;
        }
        auto* item = new QListWidgetItem(label);
        item->setData(Qt::UserRole, value);
        list_->insertItem(i, item);
        // A combo box selects the first item put into it when empty, but a list widget stays at
        // row -1. Selecting row 0 makes the two behave alike.
        if (list_->currentRow() < 0) list_->setCurrentRow(0);
    }
    void remove(int i) {
        if (combo_) {
            combo_->removeItem(i);
        } else {
            // takeItem only detaches the item and passes ownership to the caller, so it has to be
            // deleted here.
            delete list_->takeItem(i);
        }
    }
    void clear() {
        if (combo_) {
            combo_->clear();
        } else {
            list_->clear();
        }
    }

  private:
    QComboBox* combo_;
    QListWidget* list_;
};

// The blocker lives until fn returns, so selection changes caused by an insert or a removal stay
// silent too. Only the body's own signals are held; its model still notifies the widget, which
// keeps the display up to date.
template <typename T>
int WithList(int panel, int control, T&& fn) {
    return ui::WithControl(panel, control, [&](ui::Panel&, ui::Control& c) -> int {
        QSignalBlocker block(c.body);
        ListItems items(c.body);
        if (!items.valid()) return UiErrBadAttribute;
        return fn(items);
    });
}

}  // namespace

int InsertListItem(int panel, int control, int index, std::string_view label, int value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        // Both -1 and the item count append. With three items the accepted range is -1 to 3.
        if (index < -1 || index > l.count()) return UiErrIndex;
        l.insert(index == -1 ? l.count() : index, ui::Q(label), value);
        return 0;
    });
}

int DeleteListItem(int panel, int control, int index, int count) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        int n = l.count();
        if (index < 0 || index >= n) return UiErrIndex;
        // A negative count deletes to the end, and a count that runs past it is cut: with five
        // items, index 3 and count 4 delete items 4 and 3. A count of 0 deletes nothing and still
        // succeeds.
        int last = count < 0 ? n : std::min(n, index + count);
        // Going from the end backwards keeps the indices still to be removed from shifting.
        for (int i = last - 1; i >= index; --i) l.remove(i);
        return 0;
    });
}

int ClearListCtrl(int panel, int control) {
    return WithList(panel, control, [](ListItems& l) {
        l.clear();
        return 0;
    });
}

int GetNumListItems(int panel, int control, int& count) {
    return WithList(panel, control, [&](ListItems& l) {
        count = l.count();
        return 0;
    });
}

int GetCtrlIndex(int panel, int control, int& index) {
    return WithList(panel, control, [&](ListItems& l) {
        // This is -1 when nothing is selected, as in an empty list, and the call still succeeds.
        index = l.current();
        return 0;
    });
}

int SetCtrlIndex(int panel, int control, int index) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        // Since -1 is refused, this call cannot clear the selection.
        if (index < 0 || index >= l.count()) return UiErrIndex;
        l.setCurrent(index);
        return 0;
    });
}

int GetValueFromIndex(int panel, int control, int index, int& value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < 0 || index >= l.count()) return UiErrIndex;
        value = l.value(index);
        return 0;
    });
}

int GetLabelFromIndex(int panel, int control, int index, std::string& label) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        if (index < 0 || index >= l.count()) return UiErrIndex;
        label = ui::S(l.label(index));
        return 0;
    });
}

int GetIndexFromValue(int panel, int control, int& index, int value) {
    return WithList(panel, control, [&](ListItems& l) -> int {
        for (int i = 0; i < l.count(); ++i) {
            // When several items share a value, the one with the lowest index is found.
            if (l.value(i) == value) {
                index = i;
                return 0;
            }
        }
        index = -1;
        return UiErrBadValue;
    });
}

int SetListItemNote(int panel, int control, int index, std::string_view note, int faded) {
    return ui::WithControl(panel, control, [&](ui::Panel&, ui::Control& c) -> int {
        auto* combo = qobject_cast<QComboBox*>(c.body);
        if (!combo || c.kind == &ui::TextRingKind) return UiErrBadAttribute;
        if (index < 0 || index >= combo->count()) return UiErrIndex;
        // The delegate is installed with the first note and reused for later ones, so rings
        // without notes keep their usual drawing.
        if (!qobject_cast<ItemNoteDelegate*>(combo->itemDelegate()))
            combo->setItemDelegate(new ItemNoteDelegate(combo));
        QSignalBlocker block(combo);
        combo->setItemData(index, ui::Q(note), ItemNoteDelegate::ItemNoteRole);
        combo->setItemData(index, ui::Q(note), Qt::ToolTipRole);
        // Fading changes only the text colour; the item can still be chosen. The colour is taken
        // from the palette at this moment, and an empty QVariant removes it again.
        if (faded)
            combo->setItemData(index, combo->palette().color(QPalette::Disabled, QPalette::Text),
                               Qt::ForegroundRole);
        else
            combo->setItemData(index, QVariant(), Qt::ForegroundRole);
        // The drop-down list is as wide as its widest item with its note.
        const int width =
            combo->fontMetrics().horizontalAdvance(combo->itemText(index) + ui::Q(note));
        // The width only grows: a minimum of 200 and a text of 150 pixels give 230, and a shorter
        // note later leaves it at 230.
        combo->view()->setMinimumWidth(std::max(combo->view()->minimumWidth(), width + 80));
        return 0;
    });
}
