// SPDX-License-Identifier: GPL-3.0-or-later
// What a live value costs on the screen: a display whose value is set again to what it shows
// repaints nothing and lays nothing out; a new value repaints that display alone, shows the new
// text at once and keeps the display where the panel put it; a frame's titled box, drawn once
// and then copied, still follows its title, its dimming and its size.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "ui.h"
#include "ui_test.h"
#include "widgets.h"

namespace {

// A frame with the kinds of live displays in it, as on the main panel.
constexpr const char* kPanels = R"(panel LIVE id=1 title="Live" width=420 height=220
  frame    BOX    id=2 label="Loops" x=10 y=10 width=400 height=200
  numeric  AMP    id=3 access="Amplitude" x=20 y=40 width=100 height=26 indicator=1 min=-32768 max=32767
  numeric  REAL   id=4 label="Real" x=130 y=40 width=100 type=double indicator=1 min=0 max=10 precision=1
  numeric  HEX    id=5 access="Mask" x=240 y=40 width=100 height=26 indicator=1 hex=1 min=0 max=65535
  ring     STATE  id=6 access="State" x=20 y=100 width=100 height=26 indicator=1 items="-:0|State 1:1|State 2:2"
  led      LAMP   id=7 access="Lamp" x=130 y=100 width=20 indicator=1
end
panel TITLED id=10 title="Live" width=420 height=220
  frame    BOX    id=2 label="Outputs" x=10 y=10 width=400 height=200
end
)";
enum { LIVE = 1, TITLED = 10, BOX = 2, AMP = 3, REAL = 4, HEX = 5, STATE = 6, LAMP = 7 };

// Counts paint events and layout requests per widget.
class EventCount : public QObject {
  public:
    void Watch(QWidget* w) {
        w->installEventFilter(this);
        paints_[w] = layouts_[w] = 0;
    }
    int Paints(QWidget* w) const { return paints_.at(w); }
    int Layouts(QWidget* w) const { return layouts_.at(w); }
    void Reset() {
        for (auto& [w, n] : paints_) n = 0;
        for (auto& [w, n] : layouts_) n = 0;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint) ++paints_[w];
        if (e->type() == QEvent::LayoutRequest) ++layouts_[w];
        return false;
    }

  private:
    std::map<QWidget*, int> paints_, layouts_;
};

void Settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

QWidget* Body(int panel, int control) {
    return static_cast<QWidget*>(CtrlWidget(panel, control));
}

class LiveDisplays : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("live.uir").toStdString();
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPanels);
        f.close();
        panel = LoadPanel(0, file.c_str(), LIVE);
        ASSERT_GT(panel, 0);
        DisplayPanel(panel);
        Settle();
        window = static_cast<QWidget*>(PanelWindow(panel));
        count.Watch(window);
        for (int id : {BOX, AMP, REAL, HEX, STATE, LAMP}) {
            count.Watch(Body(panel, id));
            count.Watch(Body(panel, id)->parentWidget());  // the control's holder
        }
        Settle();
        count.Reset();
    }
    void TearDown() override {
        if (panel > 0) DiscardPanel(panel);
    }
    QString Shown(int control) {
        return static_cast<NumericDisplay*>(Body(panel, control))->text();
    }
    QImage Picture(int p, int control) { return Body(p, control)->grab().toImage(); }

    QTemporaryDir dir;
    std::string file;
    int panel = 0;
    QWidget* window = nullptr;
    EventCount count;
};

TEST_F(LiveDisplays, AValueThatShowsTheSameTextCostsNothing) {
    struct Case {
        const char* what;
        int control;
        double first, again;
    } cases[] = {
        {"the same whole number", AMP, 1234, 1234},
        {"beyond the range, kept at its end", AMP, 40000, 50000},
        {"a real number that rounds to the same text", REAL, 2.5, 2.54},
        {"the same hex number", HEX, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(SetCtrlVal(panel, c.control, c.first), 0);
        Settle();
        count.Reset();
        for (int i = 0; i < 5; ++i) ASSERT_EQ(SetCtrlVal(panel, c.control, c.again), 0);
        Settle();
        EXPECT_EQ(count.Paints(Body(panel, c.control)), 0);
        EXPECT_EQ(count.Layouts(Body(panel, c.control)->parentWidget()), 0);
        EXPECT_EQ(count.Layouts(window), 0);
    }
    // A ring set again to the item it shows.
    ASSERT_EQ(SetCtrlVal(panel, STATE, 2), 0);
    Settle();
    count.Reset();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(SetCtrlVal(panel, STATE, 2), 0);
    Settle();
    EXPECT_EQ(count.Paints(Body(panel, STATE)), 0);
}

TEST_F(LiveDisplays, ANewValueRepaintsItsDisplayAloneAndShowsAtOnce) {
    struct Case {
        int control;
        double value;
        const char* shown;
    } cases[] = {
        {AMP, -32768, "-32768"},
        {REAL, 7.25, "7.3"},  // one decimal, as the resource says
        {HEX, 0xBEEF, "0xBEEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const QImage before = Picture(panel, c.control);
        count.Reset();
        ASSERT_EQ(SetCtrlVal(panel, c.control, c.value), 0);
        EXPECT_EQ(Shown(c.control), c.shown);  // before any event is processed
        Settle();
        EXPECT_GE(count.Paints(Body(panel, c.control)), 1);
        EXPECT_NE(Picture(panel, c.control), before);
        // Nothing beneath the display is drawn again: not the frame, not the panel.
        EXPECT_EQ(count.Paints(Body(panel, BOX)), 0);
        EXPECT_EQ(count.Paints(window), 0);
        EXPECT_EQ(count.Layouts(Body(panel, c.control)->parentWidget()), 0);
        count.Reset();
    }
    ASSERT_EQ(SetCtrlVal(panel, STATE, 1), 0);
    Settle();
    EXPECT_GE(count.Paints(Body(panel, STATE)), 1);
    EXPECT_EQ(count.Paints(Body(panel, BOX)), 0);
    int state = -1;
    GetCtrlVal(panel, STATE, state);
    EXPECT_EQ(state, 1);
}

TEST_F(LiveDisplays, ADisplayKeepsItsPlaceWhenALongerNumberArrives) {
    ASSERT_EQ(SetCtrlVal(panel, AMP, 0), 0);
    ASSERT_EQ(SetCtrlVal(panel, REAL, 0.0), 0);
    Settle();
    const QRect amp = Body(panel, AMP)->geometry(), real = Body(panel, REAL)->geometry();
    const QSize hint = Body(panel, AMP)->sizeHint();
    ASSERT_EQ(SetCtrlVal(panel, AMP, -32768), 0);
    ASSERT_EQ(SetCtrlVal(panel, REAL, 10.0), 0);
    Settle();
    EXPECT_EQ(Body(panel, AMP)->geometry(), amp);
    EXPECT_EQ(Body(panel, REAL)->geometry(), real);
    EXPECT_EQ(Body(panel, AMP)->sizeHint(), hint);
    EXPECT_EQ(Shown(AMP), "-32768");
    EXPECT_EQ(Shown(REAL), "10.0");
}

// A number is drawn from its characters' glyphs without laying out text: it must stand exactly
// where Qt's own text drawing puts it, right-aligned and centred in the box.
TEST_F(LiveDisplays, ANumberLooksAsTextDrawingDrawsIt) {
    auto reference = [](QWidget* w, const QString& text) {
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setFont(w->font());
        const QPalette& pal = w->palette();
        p.fillRect(img.rect(), pal.color(QPalette::Base).darker(104));
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(img.rect().adjusted(0, 0, -1, -1));
        p.setPen(pal.color(QPalette::Text));
        p.drawText(img.rect().adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignRight, text);
        return img;
    };
    struct Case {
        int control;
        double value;
    };
    std::vector<Case> cases = {{AMP, -32768}, {AMP, 32767},  {AMP, -1},   {AMP, 0},
                               {HEX, 0xABCD}, {HEX, 0xEF09}, {REAL, 0.1}, {REAL, 10}};
    for (int v = -1100; v <= 1100; v += 37) cases.push_back({AMP, static_cast<double>(v)});
    for (int d = 0; d <= 9; ++d) {
        cases.push_back({AMP, -d * 11.0});
        cases.push_back({REAL, d * 1.1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(SetCtrlVal(panel, c.control, c.value), 0);
        QWidget* w = Body(panel, c.control);
        const QImage shown =
            Picture(panel, c.control).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, reference(w, Shown(c.control)));
    }
}

TEST_F(LiveDisplays, AFramesBoxFollowsItsTitleDimmingAndSize) {
    // Drawn the first time as the style draws it, then copied: the two look the same.
    const QImage first = Picture(panel, BOX);
    Settle();
    EXPECT_EQ(Picture(panel, BOX), first);

    // Another title: the box shows it as a frame loaded with that title does.
    const int titled = LoadPanel(0, file.c_str(), TITLED);
    ASSERT_GT(titled, 0);
    DisplayPanel(titled);
    Settle();
    const QImage outputs = Picture(titled, BOX);
    ASSERT_NE(outputs, first);
    ASSERT_EQ(SetCtrlAttribute(panel, BOX, AttrLabelText, "Outputs"), 0);
    Settle();
    EXPECT_EQ(Picture(panel, BOX), outputs);

    // Dimmed and back.
    ASSERT_EQ(SetCtrlAttribute(panel, BOX, AttrDimmed, 1), 0);
    Settle();
    EXPECT_NE(Picture(panel, BOX), outputs);
    ASSERT_EQ(SetCtrlAttribute(panel, BOX, AttrDimmed, 0), 0);
    Settle();
    EXPECT_EQ(Picture(panel, BOX), outputs);

    // Made smaller: the box is drawn anew at its new size, not cut from the old picture.
    ASSERT_EQ(SetCtrlAttribute(panel, BOX, AttrHeight, 120), 0);
    ASSERT_EQ(SetCtrlAttribute(titled, BOX, AttrHeight, 120), 0);
    Settle();
    EXPECT_EQ(Picture(panel, BOX), Picture(titled, BOX));
    DiscardPanel(titled);
}

}  // namespace
