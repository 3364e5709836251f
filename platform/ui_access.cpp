// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees of the controls and what it can do with them. A screen reader or
// a test robot drives a control through its accessible interface: press, toggle, set a value,
// select an item. Each of these is a person's action and goes the way a click or a key goes, so
// the control's callback gets the same events; a dimmed control or an indicator takes none of
// them. Kinds without AccessFlag bits keep the interface Qt has for their widget.
//
// An action returns at once: what it does runs right after it, from the event loop, as Qt's own
// buttons do with their click, so a screen reader is never held while a callback asks a
// question. By then the control may be dimmed, its items changed or its panel gone: the action
// is checked again when it runs, and does nothing then.
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <string>
#include <utility>
#include <vector>

#include "ui_access.h"
#include "ui_internal.h"

namespace ui {

int PersonReach(int panel, int control, Control*& c) {
    Panel* p = FindPanel(panel);
    c = FindCtrl(p, control);
    if (!c) return p ? UiErrBadControl : UiErrBadPanel;
    if (!c->holder || !c->holder->isEnabled()) return UiErrBadAttribute;  // dimmed: takes nothing
    if (!c->kind->takesInput || !c->kind->takesInput(*c)) return UiErrBadAttribute;
    return 0;
}

int PersonSelectIndex(int panel, int control, int index) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    int before = -1;
    GetCtrlIndex(panel, control, before);
    int r = SetCtrlIndex(panel, control, index);
    if (r != 0) return r;
    if (index != before) Fire(panel, control, EventValueChanged);
    Fire(panel, control, EventCommit);
    return 0;
}

namespace {

// A toggle is a person's click on the control: the value turns over, then change and commit.
int PersonToggle(int panel, int control) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    int v = 0;
    if (int r = GetCtrlVal(panel, control, v); r != 0) return r;
    if (int r = SetCtrlVal(panel, control, v ? 0 : 1); r != 0) return r;
    FireChange(panel, control);
    return 0;
}

int PersonPress(int panel, int control) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    if (c->kind->access & AccessToggle) return PersonToggle(panel, control);
    if (c->kind->userCommit) return c->kind->userCommit(*c);
    Fire(panel, control, EventCommit);
    return 0;
}

// A value set as a person sets it in the entry: kept within the range; a change raises change
// and commit, the value it already has raises nothing (as typing the same number does).
int PersonSetValue(int panel, int control, double value) {
    Control* c = nullptr;
    if (int r = PersonReach(panel, control, c); r != 0) return r;
    double before = 0, after = 0;
    GetCtrlVal(panel, control, before);
    if (int r = SetCtrlVal(panel, control, value); r != 0) return r;
    GetCtrlVal(panel, control, after);
    if (after != before) FireChange(panel, control);
    return 0;
}

// Runs a person's action from the event loop, after the accessibility call has returned.
template <typename Action>
void Post(Action&& action) {
    QMetaObject::invokeMethod(qApp, std::forward<Action>(action), Qt::QueuedConnection);
}

// Picks item index when it still is the item that was chosen: same label and value.
void PostSelect(int panel, int control, int index) {
    std::string label;
    int value = 0;
    if (GetLabelFromIndex(panel, control, index, label) != 0) return;
    GetValueFromIndex(panel, control, index, value);
    Post([panel, control, index, label = std::move(label), value] {
        std::string now;
        int nowValue = 0;
        if (GetLabelFromIndex(panel, control, index, now) != 0 || now != label) return;
        GetValueFromIndex(panel, control, index, nowValue);
        if (nowValue == value) PersonSelectIndex(panel, control, index);
    });
}

class ControlAccess;

// One item of a ring or list box, as a child of the control's interface.
class ItemAccess : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ItemAccess(ControlAccess* parent, int index) : parent_(parent), index_(index) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    ControlAccess* parent_;
    int index_;
};

class ControlAccess : public QAccessibleWidget,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface {
  public:
    ControlAccess(QWidget* body, int panel, int control, const ControlKind* kind)
        : QAccessibleWidget(body, kind->accessRole),
          panel_(panel),
          control_(control),
          kind_(kind) {}
    ~ControlAccess() override {
        for (QAccessible::Id id : items_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    int panel() const { return panel_; }
    int control() const { return control_; }
    bool has(unsigned flag) const { return kind_->access & flag; }

    // Whether a person could act on the control now.
    bool reachable() const {
        Control* c = nullptr;
        return isValid() && PersonReach(panel_, control_, c) == 0;
    }

    int itemCount() const {
        int n = 0;
        return isValid() && GetNumListItems(panel_, control_, n) == 0 ? n : 0;
    }
    int currentItem() const {
        int i = -1;
        return isValid() && GetCtrlIndex(panel_, control_, i) == 0 ? i : -1;
    }
    QString itemLabel(int index) const {
        std::string label;
        if (!isValid() || GetLabelFromIndex(panel_, control_, index, label) != 0) return {};
        return Q(label);
    }
    QRect itemRect(int index) const {
        if (auto* list = qobject_cast<QListWidget*>(widget()); list && list->item(index)) {
            QRect r = list->visualItemRect(list->item(index));
            return QRect(list->viewport()->mapToGlobal(r.topLeft()), r.size());
        }
        return rect();  // a ring shows its chosen item only
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (has(AccessToggle)) {
            int v = 0;
            s.checkable = true;
            s.checked = GetCtrlVal(panel_, control_, v) == 0 && v != 0;
        }
        if (!reachable() && (has(AccessValue) || has(AccessItems))) s.readOnly = true;
        if (has(AccessItems) && widget()->inherits("QComboBox")) s.expandable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            if (has(AccessItems)) return itemLabel(currentItem());
            if (has(AccessValue)) return currentValue().toString();
            if (has(AccessText)) return shown();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return has(AccessItems) ? itemCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        if (!has(AccessItems) || index < 0 || index >= itemCount()) return nullptr;
        if (items_.size() <= static_cast<size_t>(index)) items_.resize(index + 1, 0);
        if (!items_[index]) {
            auto* self = const_cast<ControlAccess*>(this);
            items_[index] = QAccessible::registerAccessibleInterface(new ItemAccess(self, index));
        }
        return QAccessible::accessibleInterface(items_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
                return static_cast<int>(i) < itemCount() ? static_cast<int>(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && has(AccessValue))
            return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface && has(AccessText))
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text: what a text display shows, read only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QStringList actionNames() const override {
        QStringList names;
        if (reachable()) {
            if (has(AccessToggle)) names << toggleAction();
            if (has(AccessPress)) names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!isValid()) return;
        const int panel = panel_, control = control_;
        if (action == toggleAction() && has(AccessToggle)) {
            if (reachable()) Post([panel, control] { PersonToggle(panel, control); });
        } else if (action == pressAction() && has(AccessPress)) {
            if (reachable()) Post([panel, control] { PersonPress(panel, control); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QVariant currentValue() const override {
        double v = 0;
        if (!isValid() || GetCtrlVal(panel_, control_, v) != 0) return {};
        return v;
    }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        double v = value.toDouble(&ok);
        const int panel = panel_, control = control_;
        if (ok && reachable()) Post([panel, control, v] { PersonSetValue(panel, control, v); });
    }
    QVariant maximumValue() const override { return limit(AttrMaxValue); }
    QVariant minimumValue() const override { return limit(AttrMinValue); }
    QVariant minimumStepSize() const override { return widget()->property("singleStep"); }

  private:
    QString shown() const {
        std::string text;
        if (!isValid() || GetCtrlVal(panel_, control_, text) != 0) return {};
        return Q(text);
    }
    QVariant limit(int attr) const {
        double v = 0;
        if (!isValid() || GetCtrlAttribute(panel_, control_, attr, v) != 0) return {};
        return v;
    }

    int panel_, control_;
    const ControlKind* kind_;
    mutable std::vector<QAccessible::Id> items_;  // child interfaces by item index, 0: none yet
};

// A ring or list box: its items are its children, and the chosen one is its selection.
class ListAccess final : public ControlAccess, public AccessSelection {
  public:
    using ControlAccess::ControlAccess;

    void* interface_cast(QAccessible::InterfaceType t) override {
#ifdef ZAN_QT_ACCESS_SELECTION
        if (t == QAccessible::SelectionInterface) return static_cast<AccessSelection*>(this);
#endif
        return ControlAccess::interface_cast(t);
    }

    // One item at most is chosen, and a choice is a person's pick of it.
    int selectedItemCount() const override {
        return currentItem() >= 0 ? 1 : 0;
    }
    QList<QAccessibleInterface*> selectedItems() const override {
        QAccessibleInterface* item = child(currentItem());
        return item ? QList<QAccessibleInterface*>{item} : QList<QAccessibleInterface*>{};
    }
    QAccessibleInterface* selectedItem(int selectionIndex) const override {
        return selectionIndex == 0 ? child(currentItem()) : nullptr;
    }
    bool isSelected(QAccessibleInterface* item) const override {
        const int i = indexOfChild(item);
        return i >= 0 && i == currentItem();
    }
    bool select(QAccessibleInterface* item) override {
        const int i = indexOfChild(item);
        if (i < 0 || !reachable()) return false;
        PostSelect(panel(), control(), i);
        return true;
    }
    // A ring or list box always keeps the item chosen: nothing can be taken out of the choice.
    bool unselect(QAccessibleInterface*) override {
        return false;
    }
    bool selectAll() override {
        return false;
    }
    bool clear() override {
        return false;
    }
};

bool ItemAccess::isValid() const {
    return parent_->isValid() && index_ < parent_->itemCount();
}

QWindow* ItemAccess::window() const {
    return parent_->window();
}

QAccessibleInterface* ItemAccess::parent() const {
    return parent_;
}

QString ItemAccess::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? parent_->itemLabel(index_) : QString();
}

QRect ItemAccess::rect() const {
    return isValid() ? parent_->itemRect(index_) : QRect();
}

QAccessible::State ItemAccess::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = parent_->reachable();
    s.selected = parent_->currentItem() == index_;
    return s;
}

// Pressing or toggling an item picks it, as a click on it does.
QStringList ItemAccess::actionNames() const {
    if (!isValid() || !parent_->reachable()) return {};
    return {pressAction(), toggleAction()};
}

void ItemAccess::doAction(const QString& action) {
    if (!isValid() || !parent_->reachable()) return;
    if (action != pressAction() && action != toggleAction()) return;
    PostSelect(parent_->panel(), parent_->control(), index_);
}

}  // namespace

// Qt looks an object up among the interfaces it knows before it asks any factory, and its own
// factory answers for its widgets first: registered with the body, ours is the one found. The
// cache deletes it with the body.
void RegisterAccess(Control& c) {
    if (!c.body || !c.kind->access) return;
    if (c.kind->access & AccessItems)
        QAccessible::registerAccessibleInterface(new ListAccess(c.body, c.panel, c.id, c.kind));
    else
        QAccessible::registerAccessibleInterface(new ControlAccess(c.body, c.panel, c.id, c.kind));
}

}  // namespace ui
