// SPDX-License-Identifier: GPL-3.0-or-later
// The interface panel's layout as loaded: inside the main window, grouped in three frames in
// the order of the work, no control over another, and keyboard focus in reading order.
#include <algorithm>

#include <QRect>
#include <QWidget>

#include "interface_fixture.h"
#include "resource.h"

namespace paneltest {
namespace {

using InterfaceLayout = InterfaceTest;

// Positions are taken from the parent of the widget CtrlWidget returns, not from that widget
// itself. A control without a widget gives nullptr, which Rect turns into a null rectangle.
QWidget* Holder(int control) {
    auto* body = static_cast<QWidget*>(CtrlWidget(PanHdlCom, control));
    return body ? body->parentWidget() : nullptr;
}

// A null QRect neither lies inside another nor intersects one, so a control without a widget fails
// the containment checks below but would pass the overlap check.
QRect Rect(int control) {
    QWidget* h = Holder(control);
    return h ? h->geometry() : QRect();
}

// The parsed file is static because the panel pointer refers into it. If parsing or the lookup
// fails, callers get an empty panel and the next call tries again.
const ResourcePanel& InterfaceResource() {
    static ResourceFile file;
    static const ResourcePanel* panel = nullptr;
    if (!panel) {
        std::string error;
        // EXPECT and not ASSERT, since a fatal assertion returns void and this function returns a
        // reference.
        EXPECT_EQ(ParseResourceFile(ResourcePath(ZanR2qUir), file, error), 0) << error;
        panel = file.FindPanel(INTERFACE);
    }
    static const ResourcePanel none;
    return panel ? *panel : none;
}

TEST_F(InterfaceLayout, SitsInsideTheMainWindow) {
    auto* main = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    auto* panel = static_cast<QWidget*>(PanelWindow(PanHdlCom));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(panel, nullptr);
    // The area covers columns 0 to 1279 and rows 0 to 699; a panel placed at column 100 may be at
    // most 1180 wide.
    EXPECT_TRUE(QRect(0, 0, 1280, 700).contains(panel->geometry())) << panel->geometry().width();
}

TEST_F(InterfaceLayout, GroupsEveryControlInTheThreeFramesOfTheWork) {
    const ResourcePanel& r = InterfaceResource();
    // Without controls the loops below would pass without checking anything.
    ASSERT_FALSE(r.controls.empty());
    const int frames[] = {INTERFACE_PORTFRAME, INTERFACE_BUSFRAME, INTERFACE_RS485FRAME};
    // Top to bottom, numbered in that order, apart from each other.
    for (int i = 0; i < 3; ++i) {
        std::string label;
        for (const ResourceControl& c : r.controls)
            if (c.id == frames[i] && c.Find("label")) label = *c.Find("label");
        // The first frame's label has to start with "1", the second's with "2"; a missing label
        // leaves an empty string and fails here.
        EXPECT_EQ(label.substr(0, 1), std::to_string(i + 1)) << label;
        if (i > 0) {
            // QRect::bottom() is top + height - 1, so frames may touch: one at 10 with height 50
            // ends at 59, and the next may start at 60.
            EXPECT_GT(Rect(frames[i]).top(), Rect(frames[i - 1]).bottom());
        }
    }
    auto* panel = static_cast<QWidget*>(PanelWindow(PanHdlCom));
    for (const ResourceControl& c : r.controls) {
        if (c.kind == "frame") continue;
        const QRect rect = Rect(c.id);
        EXPECT_TRUE(panel->rect().contains(rect)) << c.name;
        // The close button stands outside the frames. It is still checked for overlap, as the
        // other controls are compared with it below.
        if (c.id == INTERFACE_CLOSE) continue;
        int inside = 0;
        for (int f : frames) inside += Rect(f).contains(rect) ? 1 : 0;
        // A count of 0 is a control outside the frames, 2 one in overlapping frames.
        EXPECT_EQ(inside, 1) << c.name;
        for (const ResourceControl& other : r.controls) {
            if (other.kind == "frame" || other.id == c.id) continue;
            EXPECT_FALSE(rect.intersects(Rect(other.id))) << c.name << " over " << other.name;
        }
    }
}

TEST_F(InterfaceLayout, EveryControlHasAnAccessibleName) {
    for (const ResourceControl& c : InterfaceResource().controls) {
        auto* body = static_cast<QWidget*>(CtrlWidget(PanHdlCom, c.id));
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_FALSE(body->accessibleName().isEmpty()) << c.name;
        // The bare resource name doesn't count as an accessible name.
        EXPECT_NE(body->accessibleName().toStdString(), c.name) << c.name;
    }
}

TEST_F(InterfaceLayout, KeyboardFocusFollowsTheOrderOfTheWork) {
    const std::vector<int> expected = {
        INTERFACE_COMPORT,     INTERFACE_OPENPORT,   INTERFACE_CLOSEPORT,  INTERFACE_VIEWCOM,
        INTERFACE_SEARCH,      INTERFACE_STOPSEARCH, INTERFACE_SEARCHADDR, INTERFACE_ADDADDR,
        INTERFACE_ADDRESSLIST, INTERFACE_REQOFFSET,  INTERFACE_REQADDR,    INTERFACE_PARAMLOW,
        INTERFACE_PARAMHIGH,   INTERFACE_SENDPARAM,  INTERFACE_RS485ADDR,  INTERFACE_OFFSET,
        INTERFACE_SENDADDR,    INTERFACE_CLOSE};
    auto* first = static_cast<QWidget*>(CtrlWidget(PanHdlCom, expected[0]));
    ASSERT_NE(first, nullptr);
    std::vector<int> order;
    QWidget* w = first;
    // Qt's focus chain is a ring, so the walk ends on returning to its start; the test comes last
    // so that the first control is recorded too.
    do {
        const QVariant id = w->property("zanCtrl");
        // The chain also passes widgets that are no control of this panel. Comparing with
        // CtrlWidget drops those whose id merely equals one used here, and the search in order
        // keeps an id from being listed twice.
        if (id.isValid() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            std::find(order.begin(), order.end(), id.toInt()) == order.end() &&
            CtrlWidget(PanHdlCom, id.toInt()) == w)
            order.push_back(id.toInt());
        w = w->nextInFocusChain();
    } while (w && w != first && order.size() < 64);
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace paneltest
