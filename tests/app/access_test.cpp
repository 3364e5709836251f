// SPDX-License-Identifier: GPL-3.0-or-later
// The technician's route driven through the accessibility interface, as a screen reader or a test
// robot drives it: the same callbacks run as for the mouse, so a search starts and stops and an
// address typed in is added.
#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "app_fixture.h"
#include "ui_access.h"

namespace apptest {
namespace {

class Accessible : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        AddressArray.fill(0);
        AddressCount = 0;
        DisplayPanel(PanHdlCom);
    }
    void TearDown() override {
        AddressSearchEnd();
        AppTest::TearDown();
    }
    static QAccessibleInterface* Iface(int panel, int control) {
        return QAccessible::queryAccessibleInterface(
            static_cast<QWidget*>(CtrlWidget(panel, control)));
    }
    static void Do(int panel, int control, const QString& action) {
        QAccessibleInterface* iface = Iface(panel, control);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(action);
        RunPosted();
    }
    // The turn of the event loop that runs what an action does.
    static void RunPosted() { QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); }
};

TEST_F(Accessible, TogglingTheSearchSwitchStartsTheSearchAndStopEndsIt) {
    Do(PanHdlCom, INTERFACE_SEARCH, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_SEARCH), 1);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_PORTSTEP), 1) << "the search did not start";
    const std::vector<Job> queued = Queued();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front().context, FirstBusAddress) << "the first hello asks address 1";

    Do(PanHdlCom, INTERFACE_STOPSEARCH, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_SEARCH), 0);
}

TEST_F(Accessible, AnAddressSetAndAddedIsListedAndCanBePicked) {
    for (int address : {3, 17}) {
        QAccessibleInterface* field = Iface(PanHdlCom, INTERFACE_SEARCHADDR);
        ASSERT_NE(field->valueInterface(), nullptr);
        field->valueInterface()->setCurrentValue(address);
        RunPosted();
        Do(PanHdlCom, INTERFACE_ADDADDR, QAccessibleActionInterface::pressAction());
    }
    QAccessibleInterface* ring = Iface(PanHdlMain, MAIN_ADDRESSLIST);
    ASSERT_EQ(ring->childCount(), 2);
    EXPECT_EQ(ring->child(1)->text(QAccessible::Name), "17");
    ring->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    RunPosted();
    int v = 0;
    GetCtrlVal(PanHdlMain, MAIN_ADDRESSLIST, v);
    EXPECT_EQ(v, 17);
    // The pick went through the detector choice's callback: the interface panel's list follows.
    GetCtrlVal(PanHdlCom, INTERFACE_ADDRESSLIST, v);
    EXPECT_EQ(v, 17);
}

// A screen reader says "Port, COM 7": the port list's name and its chosen entry. Choosing through
// the selection interface is the user's choice: every port is closed, as ChangeCom does.
TEST_F(Accessible, ThePortListReadsAsItsNameAndTheChosenPort) {
    QAccessibleInterface* ring = Iface(PanHdlCom, INTERFACE_COMPORT);
    ui::AccessSelection* selection = ui::SelectionOf(ring);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(ring->text(QAccessible::Name), "Port");
    ASSERT_TRUE(selection->select(ring->child(6)));
    RunPosted();
    EXPECT_EQ(ring->text(QAccessible::Value), "COM 7");
    EXPECT_EQ(selection->selectedItem(0)->text(QAccessible::Name), "COM 7");
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_COMPORT), 7);
    EXPECT_EQ(IdCompanel[kPort - 1], 0) << "the choice did not go through ChangeCom";
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort);  // as the other tests expect it
}

// Text displays that show a value give it, not only their caption.
TEST_F(Accessible, TextDisplaysGiveTheTextTheyShow) {
    const struct {
        int panel, control;
        const char* text;
    } cases[] = {
        {PanHdlMain, MAIN_VERSION, "R2Q 2.07 (2024)"},
        {PanHdlAmplitude, AMPLITUDE_FILENAME, "12-00-00.csv"},
        {PanHdlAmplitude, AMPLITUDE_FOLDER, "/home/tech/recordings"},
        {PanHdlCom, INTERFACE_FOUNDADDR, "3, 17, 200"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        ASSERT_EQ(SetCtrlVal(k.panel, k.control, k.text), 0);
        QAccessibleInterface* iface = Iface(k.panel, k.control);
        EXPECT_EQ(iface->text(QAccessible::Value), k.text);
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                  k.text);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    }
}

// A button whose callback asks a question, pressed by a screen reader: the press returns before
// the question is asked, and the callback then asks it once. Declined, nothing is sent.
TEST_F(Accessible, APressReturnsBeforeTheQuestionIsAsked) {
    ListAddresses({9});
    answer = 0;
    for (int control : {MAIN_QUIT, MAIN_RESETDETECTOR, MAIN_FACTORYRESET, MAIN_RESTORESETTINGS}) {
        SCOPED_TRACE(control);
        ClearPopupsAsked();
        QAccessibleInterface* iface = Iface(PanHdlMain, control);
        ASSERT_NE(iface, nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(PopupsAsked().empty()) << "the question was asked inside the action";
        RunPosted();
        EXPECT_EQ(PopupsAsked().size(), 1u);
        RunPosted();
        EXPECT_EQ(PopupsAsked().size(), 1u) << "the callback ran twice";
        EXPECT_TRUE(Queued().empty());
    }
}

}  // namespace
}  // namespace apptest
