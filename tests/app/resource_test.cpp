// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resource file against its ids header, and the main panel's layout as loaded.
#include <map>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include "app_fixture.h"
#include "resource.h"
#include "tr.h"

namespace apptest {
namespace {

// Parses the resource file on the first call and hands out the same object afterwards. Because it
// is static and not changed again, the panel and control pointers the tests take from it stay
// valid. A parse error is reported once, in the test that happens to ask first.
const ResourceFile& ProgramResource() {
    static ResourceFile file;
    static bool parsed = false;
    if (!parsed) {
        std::string error;
        EXPECT_EQ(ParseResourceFile(ResourcePath(ZanR2qUir), file, error), 0) << error;
        parsed = true;
    }
    return file;
}

// Builds a map from name to id for each side and compares them whole, so a name missing on either
// side fails just as a differing id does. A control's key is its panel's name, an underscore and
// its own name, as in MAIN_QUIT.
TEST(ProgramResource, IdsHeaderAndFileAgree) {
    std::map<std::string, int> header;
    for (const UirIdName& n : kZanR2qIds) {
        // emplace leaves the first entry in place and returns false for a second one of the same
        // name. The comparison of the maps could not show such a duplicate.
        EXPECT_TRUE(header.emplace(n.name, n.id).second) << n.name << " listed twice";
    }
    std::map<std::string, int> inFile;
    for (const ResourcePanel& p : ProgramResource().panels) {
        inFile[p.name] = p.id;
        for (const ResourceControl& c : p.controls) inFile[p.name + "_" + c.name] = c.id;
    }
    EXPECT_EQ(header, inFile);
    // Thirteen panels, and each id from 1 to 13 found, together mean that the ids have no gap and
    // no panel lies outside the range.
    ASSERT_EQ(ProgramResource().panels.size(), 13u);
    for (int id = 1; id <= 13; ++id) EXPECT_NE(ProgramResource().FindPanel(id), nullptr) << id;
}

TEST(ProgramResource, EveryControlHasAnAccessibleName) {
    for (const ResourcePanel& p : ProgramResource().panels) {
        for (const ResourceControl& c : p.controls) {
            // Either attribute will do, but it must have text: an empty label counts as none, and
            // then the control needs a filled access attribute.
            const std::string* label = c.Find("label");
            const std::string* access = c.Find("access");
            EXPECT_TRUE((label && !label->empty()) || (access && !access->empty()))
                << p.name << "_" << c.name << " (line " << c.line << ")";
        }
    }
}

TEST(ProgramResource, ServiceSetStartsHidden) {
    const ResourcePanel* main = ProgramResource().FindPanel(MAIN);
    const ResourcePanel* direction = ProgramResource().FindPanel(DIRECTION);
    ASSERT_TRUE(main && direction);
    // True only for a control that is in the panel and has visible set to "0". A control without
    // the attribute, or an id the panel lacks, counts as not hidden and fails the check.
    auto hidden = [](const ResourcePanel& p, int id) {
        for (const ResourceControl& c : p.controls)
            if (c.id == id) return c.Find("visible") && *c.Find("visible") == "0";
        return false;
    };
    for (int c : MainServiceSet) EXPECT_TRUE(hidden(*main, c)) << c;
    for (int c : DirectionServiceSet) EXPECT_TRUE(hidden(*direction, c)) << c;
    EXPECT_TRUE(hidden(*main, MAIN_COMERROR));
}

using MainLayout = AppTest;

// The rectangle is that of the widget around the control's body, in the coordinates of that
// widget's own parent. A control without a widget gives a null rectangle, which QRect::contains
// never accepts, so the containment checks fail for it instead of passing unnoticed.
QRect Rect(int panel, int control) {
    auto* body = static_cast<QWidget*>(CtrlWidget(panel, control));
    return body && body->parentWidget() ? body->parentWidget()->geometry() : QRect();
}

TEST_F(MainLayout, AWindowOf1280By696WithEveryControlInOneFrameAndNoneOverAnother) {
    auto* window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(1280, 696));
    const ResourcePanel* main = ProgramResource().FindPanel(MAIN);
    ASSERT_NE(main, nullptr);
    std::vector<const ResourceControl*> frames, others;
    for (const ResourceControl& c : main->controls) {
        // A timer has no place in the layout, so it is kept out of both lists.
        if (c.kind == "timer") continue;
        (c.kind == "frame" ? frames : others).push_back(&c);
    }
    for (const ResourceControl* f : frames)
        EXPECT_TRUE(window->rect().contains(Rect(PanHdlMain, f->id))) << f->name;
    for (const ResourceControl* c : others) {
        const QRect rect = Rect(PanHdlMain, c->id);
        // Counts the frames that hold the control completely. 0 means it lies outside or straddles
        // an edge, 2 that frames overlap around it; just 1 is right.
        int inside = 0;
        for (const ResourceControl* f : frames) inside += Rect(PanHdlMain, f->id).contains(rect);
        EXPECT_EQ(inside, 1) << c->name;
        for (const ResourceControl* o : others) {
            if (o == c) continue;
            EXPECT_FALSE(rect.intersects(Rect(PanHdlMain, o->id)))
                << c->name << " over " << o->name;
        }
    }
}

// The text a widget shows on one line, or an empty one: a label's, a button's caption, a group
// box's title.
QString OneLineText(const QWidget* w) {
    // A wrapping label may use several lines, so its full text need not fit the width. It returns
    // an empty text, which makes the caller skip it.
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->wordWrap() ? QString() : l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The width that text needs in its widget: a caption between a push button's margins (without
// the style's least button width, which a short caption does not need), a group box title
// beside its indent, and otherwise what the widget itself asks for.
int WidthNeeded(const QWidget* w) {
    // Other buttons, such as check boxes, are not QPushButton and fall through to the size hint at
    // the end.
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStyle* style = b->style();
        return b->fontMetrics().horizontalAdvance(b->text()) +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->fontMetrics().horizontalAdvance(g->title()) + 16;
    return w->sizeHint().width();
}

// German runs longer than English: a text cut off in either language is a fault of the layout.
// A copy of the panel is loaded in each language, hidden controls too.
TEST_F(MainLayout, EveryTextFitsItsControlInEveryLanguage) {
    // Puts the language back in its destructor, because a failing ASSERT returns from the middle
    // of the test and would otherwise leave the tests after it in German.
    struct BackToSource {
        ~BackToSource() { SetLanguage(Language::Source); }
    } back;
    for (Language language : {Language::Source, Language::German}) {
        ASSERT_EQ(SetLanguage(language), 0);
        // Loaded after SetLanguage, so that the copy is built with the texts of that language. It
        // is a panel of its own, and the fixture's main panel is left alone.
        const int panel = LoadPanel(0, ZanR2qUir, MAIN);
        ASSERT_GT(panel, 0) << LoadPanelError();
        auto* window = static_cast<QWidget*>(PanelWindow(panel));
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QString text = OneLineText(w);
            if (text.isEmpty()) continue;
            EXPECT_LE(WidthNeeded(w), w->width())
                << LanguageName(language) << ": \"" << text.toStdString() << "\"";
        }
        DiscardPanel(panel);
    }
}

// The list holds every panel but the main one. A child's geometry is given in its parent's
// coordinates, so it can be compared with the window's rectangle only because the parent is the
// window itself.
TEST_F(MainLayout, ChildPanelsSitInsideTheMainWindow) {
    auto* window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    for (int p :
         {PanHdlMux, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlCom, PanHdlInfo, PanHdlDirection,
          PanHdlOutTim, PanHdlOutMode, PanHdlTimer, PanHdlAmplitude, PanHdlRS485Prot}) {
        auto* w = static_cast<QWidget*>(PanelWindow(p));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), window) << p;
        EXPECT_TRUE(window->rect().contains(w->geometry())) << p;
    }
}

// A 1366 by 768 screen less a title bar of 32 and a taskbar of 40 pixels.
constexpr QSize kSmallScreenRoom(1366, 768 - 32 - 40);

// sendEvent delivers the key before it returns, so the caller can check the panels at once and the
// event can live on the stack.
void PressEscape(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

TEST_F(MainLayout, AtItsSmallestTheWindowFitsASmallScreenWithEveryControlInside) {
    auto* window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    const QSize least = window->minimumSize();
    EXPECT_LE(least.width(), kSmallScreenRoom.width());
    // The room left is 768 - 32 - 40 = 696 pixels, exactly the height the main window has when
    // loaded.
    EXPECT_LE(least.height(), kSmallScreenRoom.height());
    window->resize(least);
    // If the window could not really take its minimum size, the checks below would be made on a
    // larger one.
    EXPECT_EQ(window->size(), least);
    const ResourcePanel* main = ProgramResource().FindPanel(MAIN);
    for (const ResourceControl& c : main->controls) {
        if (c.kind == "timer") continue;
        EXPECT_TRUE(window->rect().contains(Rect(PanHdlMain, c.id))) << c.name;
    }
    // Larger, the controls stay where they are: the room is for the child panels.
    window->resize(1900, 1040);
    EXPECT_EQ(Rect(PanHdlMain, MAIN_QUIT).topLeft(), QPoint(1146, 428));
    window->resize(1280, 700);
}

// QRect::bottom() is the last row inside the rectangle, so frames that touch differ by 1, and a
// limit of 10 allows at most 9 free rows between them. With the service frame below the others,
// hiding it leaves the space at the end of the column and not in the middle.
TEST_F(MainLayout, TheRightColumnHasNoHoleWhileTheServiceViewIsHidden) {
    // Detector, parameters and program frames follow each other; the service frame comes last.
    const QRect detectors = Rect(PanHdlMain, MAIN_DETECTORFRAME);
    const QRect parameters = Rect(PanHdlMain, MAIN_PANELFRAME);
    const QRect program = Rect(PanHdlMain, MAIN_PROGRAMFRAME);
    const QRect service = Rect(PanHdlMain, MAIN_SERVICEFRAME);
    EXPECT_LE(parameters.top() - detectors.bottom(), 10);
    EXPECT_LE(program.top() - parameters.bottom(), 10);
    EXPECT_GT(service.top(), program.bottom());
}

TEST_F(MainLayout, EscapeClosesTheChildPanelInFrontAsItsCloseBoxDoes) {
    auto* window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    DisplayPanel(PanHdlInfo);
    PressEscape(static_cast<QWidget*>(PanelWindow(PanHdlInfo)));
    EXPECT_FALSE(IsPanelVisible(PanHdlInfo));
    EXPECT_TRUE(IsPanelVisible(PanHdlMain));
    // Keys on the main panel's own controls: the panel in front closes, the one behind stays.
    DisplayPanel(PanHdlFreq);
    // Shown after the frequency panel, so the info panel is the one in front and must be the first
    // to close.
    DisplayPanel(PanHdlInfo);
    PressEscape(window);
    EXPECT_FALSE(IsPanelVisible(PanHdlInfo));
    EXPECT_TRUE(IsPanelVisible(PanHdlFreq));
    // The key goes to a button of the main panel this time, and must still close the child panel
    // in front.
    PressEscape(static_cast<QWidget*>(CtrlWidget(PanHdlMain, MAIN_QUIT)));
    EXPECT_FALSE(IsPanelVisible(PanHdlFreq));
    // The interface panel closes through its own close handler.
    DisplayPanelInterface();
    ASSERT_TRUE(IsPanelVisible(PanHdlCom));
    PressEscape(window);
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    // With no child panel in front, Escape closes nothing.
    PressEscape(window);
    EXPECT_TRUE(IsPanelVisible(PanHdlMain));
}

TEST_F(MainLayout, AChildPanelMovesByItsTitleBarAndStaysReachable) {
    auto* window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    auto* info = static_cast<QWidget*>(PanelWindow(PanHdlInfo));
    DisplayPanel(PanHdlInfo);
    const QPoint start = info->pos();
    // Plays a whole drag with synthetic events. The move's global point is taken while the panel
    // is still at its old place: a grab at (60, 10) dragged by (200, 100) gives the local point
    // (260, 110). The release maps that same point after the panel has moved, so its global
    // position is further on; the position checked afterwards shows that the release does not
    // shift the panel again.
    auto drag = [&](QPoint by) {
        const QPointF grab(60, 10);  // on the title bar
        QMouseEvent press(QEvent::MouseButtonPress, grab, info->mapToGlobal(grab), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(info, &press);
        const QPointF to = grab + QPointF(by);
        QMouseEvent move(QEvent::MouseMove, to, info->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(info, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, info->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(info, &release);
    };
    drag({200, 100});
    EXPECT_EQ(info->pos(), start + QPoint(200, 100));
    // Far beyond the window: the title bar stays in it.
    drag({5000, 5000});
    // The strip of 24 rows at the panel's top stands for the title bar. Some of it must overlap
    // the window, and the next check keeps its full height above the lower edge.
    EXPECT_TRUE(window->rect().intersects(QRect(info->pos(), QSize(info->width(), 24))));
    EXPECT_LE(info->y(), window->height() - 24);
    drag({-10000, -10000});
    // Upwards the panel stops exactly at 0, since its title bar is at the top. To the left it may
    // leave the window until 80 pixels of its right part remain.
    EXPECT_EQ(info->y(), 0);
    EXPECT_GE(info->x() + info->width(), 80);
    HidePanel(PanHdlInfo);
    info->move(start);
}

TEST_F(MainLayout, IndicatorsTakeNoFocusAndTheControlTablesNameRealControls) {
    for (int c : IdTextLoop) {
        auto* w = static_cast<QWidget*>(CtrlWidget(PanHdlMain, c));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    }
    auto* activity = static_cast<QWidget*>(CtrlWidget(PanHdlMain, MAIN_ACTIVITY));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->focusPolicy(), Qt::NoFocus);
    std::vector<int> all;
    // The tables in the braces must share one type for the list to be deduced, so a table of
    // another type needs an insert of its own, as those below have.
    for (const auto* table : {&IdLedStatus, &IdLedLoop, &IdTextLoop, &IdLedOutput, &IdSetOutput,
                              &Busytime, &CounterPresenceSignals})
        all.insert(all.end(), table->begin(), table->end());
    all.insert(all.end(), Amplituden.begin(), Amplituden.end());
    all.insert(all.end(), CounterMatrixLogic.begin(), CounterMatrixLogic.end());
    all.insert(all.end(), MatrixPresence.begin(), MatrixPresence.end());
    all.insert(all.end(), MatrixDirection.begin(), MatrixDirection.end());
    all.insert(all.end(), MatrixClassification.begin(), MatrixClassification.end());
    for (int c : all) EXPECT_NE(CtrlWidget(PanHdlMain, c), nullptr) << c;
    // adjacent_find compares neighbours only, so the ids are sorted first: 7, 3, 7 becomes 3, 7, 7
    // and the pair is found. Reaching the end means that no control is named twice, within one
    // table or across two.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace
}  // namespace apptest
