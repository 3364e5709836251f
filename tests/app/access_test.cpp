// The technician's route driven through the accessibility interface, as a screen reader or a test
// robot drives it: the same callbacks run as for the mouse, so a search starts and stops and an
// address typed in is added.
#include <QAccessible>
#include <QWidget>

#include "app_fixture.h"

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
    }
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
        Do(PanHdlCom, INTERFACE_ADDADDR, QAccessibleActionInterface::pressAction());
    }
    QAccessibleInterface* ring = Iface(PanHdlMain, MAIN_ADDRESSLIST);
    ASSERT_EQ(ring->childCount(), 2);
    EXPECT_EQ(ring->child(1)->text(QAccessible::Name), "17");
    ring->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    int v = 0;
    GetCtrlVal(PanHdlMain, MAIN_ADDRESSLIST, v);
    EXPECT_EQ(v, 17);
    // The pick went through the detector choice's callback: the interface panel's list follows.
    GetCtrlVal(PanHdlCom, INTERFACE_ADDRESSLIST, v);
    EXPECT_EQ(v, 17);
}

}  // namespace
}  // namespace apptest
