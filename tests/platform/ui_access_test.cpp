// SPDX-License-Identifier: GPL-3.0-or-later
// Controls driven through Qt's accessibility interface, as a screen reader or a test robot does:
// every action that changes a control raises the same events as the mouse and the keyboard, and
// none reaches a dimmed control or an indicator.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "testpanels.h"
#include "ui.h"
#include "ui_access.h"
#include "ui_test.h"

namespace {

struct Ev {
    int control, event;
    bool operator==(const Ev& o) const { return control == o.control && event == o.event; }
};
std::vector<Ev> gEvents;
int gDiscardOn = 0;  // a control whose commit discards the panel

int AccessCtrlCb(int panel, int control, int event, void*, int, int) {
    gEvents.push_back({control, event});
    if (control == gDiscardOn && event == EventCommit) DiscardPanel(panel);
    return 0;
}

int AccessPanelCb(int, int, void*, int, int) {
    return 0;
}

const std::vector<int> kChange = {EventValueChanged, EventCommit};

class Access : public ::testing::Test {
  protected:
    void SetUp() override {
        QAccessible::setActive(true);
        RegisterCtrlCallback("TestCtrlCb", AccessCtrlCb);
        RegisterPanelCallback("TestPanelCb", AccessPanelCb);
        gEvents.clear();
        gDiscardOn = 0;
        panel = LoadPanel(0, kFile, MAIN);
        ASSERT_GT(panel, 0);
        DisplayPanel(panel);
    }
    void TearDown() override {
        gDiscardOn = 0;
        if (panel > 0) DiscardPanel(panel);
    }

    QWidget* Body(int id) const { return static_cast<QWidget*>(CtrlWidget(panel, id)); }
    QAccessibleInterface* Iface(int id) const {
        return QAccessible::queryAccessibleInterface(Body(id));
    }
    std::vector<int> EventsOf(int control) const {
        std::vector<int> v;
        for (const Ev& e : gEvents)
            if (e.control == control) v.push_back(e.event);
        return v;
    }
    // An action, and the turn of the event loop that runs what it does.
    static void Do(QAccessibleInterface* iface, const QString& action) {
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(action);
        RunPosted();
    }
    static void SetValue(QAccessibleInterface* iface, double value) {
        ASSERT_NE(iface->valueInterface(), nullptr);
        iface->valueInterface()->setCurrentValue(value);
        RunPosted();
    }
    static void RunPosted() { QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); }
    int Int(int id) const {
        int v = -1;
        GetCtrlVal(panel, id, v);
        return v;
    }
    double Dbl(int id) const {
        double v = -1;
        GetCtrlVal(panel, id, v);
        return v;
    }

    int panel = 0;
};

// The on/off kinds: a toggle and a press through accessibility each turn the value over and raise
// what a mouse click raises.
TEST_F(Access, TogglingAndPressingAnOnOffControlIsAClick) {
    for (int id : {SW, CHK, TOG, LEDIN}) {
        SCOPED_TRACE(id);
        QAccessibleInterface* iface = Iface(id);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().checkable);
        const QStringList actions = iface->actionInterface()->actionNames();
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction()));
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));

        const int start = Int(id);
        gEvents.clear();
        static_cast<QAbstractButton*>(Body(id))->click();
        const std::vector<int> byMouse = EventsOf(id);
        EXPECT_EQ(byMouse, kChange);
        EXPECT_EQ(Int(id), 1 - start);

        gEvents.clear();
        Do(iface, QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(EventsOf(id), byMouse);
        EXPECT_EQ(Int(id), start);
        EXPECT_EQ(iface->state().checked, start != 0);

        gEvents.clear();
        Do(iface, QAccessibleActionInterface::pressAction());
        EXPECT_EQ(EventsOf(id), byMouse);
        EXPECT_EQ(Int(id), 1 - start);
    }
}

TEST_F(Access, PressingAButtonCommitsAtOnce) {
    QAccessibleInterface* iface = Iface(BTN);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    Do(iface, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(EventsOf(BTN), (std::vector<int>{EventCommit}));
}

TEST_F(Access, SettingANumberIsTypingItWithinTheRange) {
    QAccessibleValueInterface* value = Iface(NUM)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(value->currentValue().toDouble(), 7);

    SetValue(Iface(NUM), 42);
    EXPECT_EQ(Int(NUM), 42);
    EXPECT_EQ(EventsOf(NUM), kChange);

    gEvents.clear();
    SetValue(Iface(NUM), 42);  // the value it has: nothing happens, as when typed again
    EXPECT_TRUE(EventsOf(NUM).empty());

    SetValue(Iface(NUM), 500);  // kept within the range, visibly
    EXPECT_EQ(Int(NUM), 100);
    EXPECT_EQ(Iface(NUM)->text(QAccessible::Value), "100");

    gEvents.clear();
    SetValue(Iface(DBL), 3.5);
    EXPECT_DOUBLE_EQ(Dbl(DBL), 3.5);
    EXPECT_EQ(EventsOf(DBL), kChange);

    // The same change through the keyboard raises the same events.
    gEvents.clear();
    auto* spin = static_cast<QSpinBox*>(Body(NUM));
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(Int(NUM), 99);
    EXPECT_EQ(EventsOf(NUM), kChange);
}

// Rings and list boxes show their items as children; selecting one is a person's pick.
TEST_F(Access, RingsAndListsOfferTheirItemsForSelection) {
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 3", 3), 0);
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 17", 17), 0);
    struct Case {
        int id;
        std::vector<QString> labels;
        int pick;
    };
    const Case cases[] = {
        {RING, {"9600", "19200", "115200"}, 2},
        {TRING, {"Aus", "Ein", "Auto"}, 0},
        {LIST, {"Detector 3", "Detector 17"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        QAccessibleInterface* iface = Iface(k.id);
        ASSERT_EQ(iface->childCount(), static_cast<int>(k.labels.size()));
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(QAccessible::Name), k.labels[i]);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), iface);
            EXPECT_EQ(iface->indexOfChild(item), i);
            EXPECT_TRUE(item->state().selectable);
        }
        gEvents.clear();
        QAccessibleInterface* item = iface->child(k.pick);
        Do(item, QAccessibleActionInterface::pressAction());
        int index = -1;
        GetCtrlIndex(panel, k.id, index);
        EXPECT_EQ(index, k.pick);
        EXPECT_TRUE(item->state().selected);
        EXPECT_EQ(iface->text(QAccessible::Value), k.labels[k.pick]);
        EXPECT_EQ(EventsOf(k.id), kChange);

        // Picking the item already chosen only commits, as with the mouse.
        gEvents.clear();
        Do(item, QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(EventsOf(k.id), (std::vector<int>{EventCommit}));
    }
    int v = 0;
    GetCtrlVal(panel, RING, v);
    EXPECT_EQ(v, 115200);

    // Items that come and go are followed.
    ASSERT_EQ(DeleteListItem(panel, LIST, 0, -1), 0);
    EXPECT_EQ(Iface(LIST)->childCount(), 0);
}

// The chosen item is the selected child of the selection interface and the control's value text;
// selecting a child through it is a person's pick, with the same events.
TEST_F(Access, TheChosenItemIsTheSelection) {
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 3", 3), 0);
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 17", 17), 0);
    for (int id : {RING, TRING, LIST}) {
        SCOPED_TRACE(id);
        QAccessibleInterface* iface = Iface(id);
        ui::AccessSelection* selection = ui::SelectionOf(iface);
        ASSERT_NE(selection, nullptr);
        int index = -1;
        GetCtrlIndex(panel, id, index);
        ASSERT_GE(index, 0);
        EXPECT_EQ(selection->selectedItemCount(), 1);
        EXPECT_EQ(selection->selectedItem(0), iface->child(index));
        EXPECT_EQ(selection->selectedItems(), QList<QAccessibleInterface*>{iface->child(index)});
        EXPECT_EQ(iface->text(QAccessible::Value), iface->child(index)->text(QAccessible::Name));

        const int pick = index == 0 ? 1 : 0;
        gEvents.clear();
        EXPECT_TRUE(selection->select(iface->child(pick)));
        EXPECT_TRUE(EventsOf(id).empty()) << "the pick ran inside the call";
        RunPosted();
        EXPECT_EQ(EventsOf(id), kChange);
        EXPECT_TRUE(selection->isSelected(iface->child(pick)));
        EXPECT_FALSE(selection->isSelected(iface->child(index)));
        EXPECT_EQ(iface->text(QAccessible::Value), iface->child(pick)->text(QAccessible::Name));
        // A ring always keeps one item chosen.
        EXPECT_FALSE(selection->unselect(iface->child(pick)));
        EXPECT_FALSE(selection->clear());
        EXPECT_EQ(selection->selectedItemCount(), 1);
    }
    // Nothing to choose in a dimmed ring; an empty list has no selection.
    SetCtrlAttribute(panel, RING, AttrDimmed, 1);
    gEvents.clear();
    EXPECT_FALSE(ui::SelectionOf(Iface(RING))->select(Iface(RING)->child(0)));
    RunPosted();
    EXPECT_TRUE(gEvents.empty());
    ClearListCtrl(panel, LIST);
    EXPECT_EQ(ui::SelectionOf(Iface(LIST))->selectedItemCount(), 0);
    EXPECT_EQ(ui::SelectionOf(Iface(LIST))->selectedItem(0), nullptr);
    // Controls without items have no selection.
    EXPECT_EQ(ui::SelectionOf(Iface(BTN)), nullptr);
}

// A text display names itself by its caption and shows its text as value and text.
TEST_F(Access, ATextDisplayExposesTheTextItShows) {
    ASSERT_EQ(SetCtrlVal(panel, MSG, "R2Q V2.07"), 0);
    QAccessibleInterface* iface = Iface(MSG);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Value), "R2Q V2.07");
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->characterCount(), 9);
    EXPECT_EQ(iface->textInterface()->text(0, 9), "R2Q V2.07");
    EXPECT_NE(iface->text(QAccessible::Name), "R2Q V2.07");
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
}

// Nothing a person cannot change changes through accessibility, and no callback runs.
TEST_F(Access, IndicatorsAndDimmedControlsTakeNoAction) {
    SetCtrlAttribute(panel, SW, AttrDimmed, 1);
    SetCtrlAttribute(panel, NUM, AttrDimmed, 1);
    SetCtrlAttribute(panel, DBL, AttrCtrlIndicator, 1);
    for (int id : {LED, SW, SHOWN}) {
        SCOPED_TRACE(id);
        QAccessibleInterface* iface = Iface(id);
        const int before = Int(id);
        EXPECT_FALSE(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        Do(iface, QAccessibleActionInterface::toggleAction());
        Do(iface, QAccessibleActionInterface::pressAction());
        for (int i = 0; i < iface->childCount(); ++i) {
            EXPECT_FALSE(iface->child(i)->state().selectable);
            Do(iface->child(i), QAccessibleActionInterface::pressAction());
        }
        EXPECT_EQ(Int(id), before);
    }
    for (int id : {NUM, DBL, SHOWNUM}) {
        SCOPED_TRACE(id);
        QAccessibleInterface* iface = Iface(id);
        const double before = Dbl(id);
        ASSERT_NE(iface->valueInterface(), nullptr);
        EXPECT_TRUE(iface->state().readOnly);
        SetValue(iface, before + 1);
        EXPECT_EQ(Dbl(id), before);
        EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), before);
    }
    // Qt's own interface of the progress bar shows its value and takes none.
    QAccessibleInterface* bar = Iface(BAR);
    ASSERT_NE(bar->valueInterface(), nullptr);
    SetValue(bar, 100);
    EXPECT_EQ(Int(BAR), 0);
    EXPECT_TRUE(gEvents.empty());
}

// A string entry keeps Qt's interface: text set through it is a person's change.
TEST_F(Access, TextSetOnAnEntryIsAChange) {
    QAccessibleInterface* iface = Iface(STR);
    ASSERT_NE(iface, nullptr);
    iface->setText(QAccessible::Value, "COM3");
    std::string text;
    GetCtrlVal(panel, STR, text);
    EXPECT_EQ(text, "COM3");
    EXPECT_EQ(EventsOf(STR), (std::vector<int>{EventValueChanged}));

    // A key that changes nothing (End at the end) leaves no trace on the next change.
    gEvents.clear();
    QTest::keyClick(Body(STR), Qt::Key_End);
    iface->setText(QAccessible::Value, "COM4");
    EXPECT_EQ(EventsOf(STR), (std::vector<int>{EventKeyPress, EventValueChanged}));

    // Typing still reports the key first and one change after it.
    gEvents.clear();
    QTest::keyClick(Body(STR), Qt::Key_X);
    EXPECT_EQ(EventsOf(STR), (std::vector<int>{EventKeyPress, EventValueChanged}));
}

// A callback that discards the panel while an accessible action is under way.
TEST_F(Access, ACallbackMayDiscardThePanelDuringAnAction) {
    for (int id : {TOG, RING, BTN}) {
        SCOPED_TRACE(id);
        if (panel <= 0) panel = LoadPanel(0, kFile, MAIN);
        ASSERT_GT(panel, 0);
        gDiscardOn = id;
        QAccessibleInterface* iface = Iface(id);
        if (id == RING)
            Do(iface->child(0), QAccessibleActionInterface::pressAction());
        else
            Do(iface, QAccessibleActionInterface::pressAction());
        EXPECT_EQ(CtrlWidget(panel, id), nullptr) << "not discarded";
        panel = 0;
    }
}

// An action returns before the control's callback runs: the callback runs right after, from the
// event loop, once. A callback that asks a question no longer holds the screen reader.
TEST_F(Access, AnActionReturnsAtOnceAndItsCallbackRunsOnceAfter) {
    const struct {
        int id;
        std::vector<int> events;
    } cases[] = {
        {BTN, {EventCommit}}, {TOG, kChange}, {SW, kChange},   {CHK, kChange},
        {LEDIN, kChange},     {NUM, kChange}, {RING, kChange},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        gEvents.clear();
        QAccessibleInterface* iface = Iface(k.id);
        if (k.id == NUM)
            iface->valueInterface()->setCurrentValue(Int(NUM) + 1);
        else if (k.id == RING)
            iface->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        else
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(EventsOf(k.id).empty()) << "the callback ran inside the action";
        RunPosted();
        EXPECT_EQ(EventsOf(k.id), k.events);
        RunPosted();
        EXPECT_EQ(EventsOf(k.id), k.events) << "ran twice";
    }
}

// Between the action and its turn the control is dimmed, its items change or its panel goes:
// the action then does nothing.
TEST_F(Access, AnActionDoesNothingWhenTheControlChangedBeforeItsTurn) {
    QAccessibleInterface* button = Iface(BTN);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Iface(NUM)->valueInterface()->setCurrentValue(55);
    SetCtrlAttribute(panel, BTN, AttrDimmed, 1);
    SetCtrlAttribute(panel, NUM, AttrCtrlIndicator, 1);
    RunPosted();
    EXPECT_TRUE(gEvents.empty());
    EXPECT_NE(Int(NUM), 55);

    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 3", 3), 0);
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 17", 17), 0);
    Iface(LIST)->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ClearListCtrl(panel, LIST);
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 5", 5), 0);
    ASSERT_EQ(InsertListItem(panel, LIST, -1, "Detector 9", 9), 0);
    SetCtrlIndex(panel, LIST, 0);
    RunPosted();
    EXPECT_EQ(Int(LIST), 5) << "another detector than the one picked was chosen";
    EXPECT_TRUE(EventsOf(LIST).empty());

    Iface(TOG)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    DiscardPanel(panel);
    panel = 0;
    RunPosted();
    EXPECT_TRUE(gEvents.empty());
}

}  // namespace
