// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor window as a technician uses it while the link runs: the log held under the full
// service stream and followed again, saving and finding, the window resized.
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include "link_fixture.h"
#include "textbox.h"

namespace linktest {
namespace {

class MonitorViewTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        ASSERT_EQ(DisplayPanel(panel), 0);
        box = static_cast<TextBoxWidget*>(CtrlWidget(panel, COMPANEL_LOG));
        ASSERT_NE(box, nullptr);
        window = static_cast<QWidget*>(PanelWindow(panel));
    }
    void TearDown() override {
        sent = 0;
        LinkTest::TearDown();
    }

    // A detector in service mode at 115200 bit/s: 3,840 frames of 3 bytes a second, sent as
    // the milliseconds pass, each becoming a receive line.
    void ServiceStream(int ms) {
        for (int i = 0; i < ms; ++i) {
            ++elapsedMs;
            Bytes bytes;
            for (; sent < elapsedMs * 3840 / 1000; ++sent) {
                const auto k = static_cast<std::uint8_t>(sent);
                bytes.insert(bytes.end(), {static_cast<std::uint8_t>(0xA0 | (k & 0x0F)), k,
                                           static_cast<std::uint8_t>(0xFF - k)});
            }
            if (!bytes.empty()) peer->Send(bytes);
            Cycle();
        }
    }

    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(box, &press);
    }

    int Attr(int attr) const {
        int v = 0;
        GetCtrlAttribute(panel, COMPANEL_LOG, attr, v);
        return v;
    }

    TextBoxWidget* box = nullptr;
    QWidget* window = nullptr;
    std::int64_t sent = 0, elapsedMs = 0;
};

TEST_F(MonitorViewTest, HeldLogKeepsItsLinesUnderTheServiceStreamAndFollowsAgain) {
    ServiceStream(500);
    ASSERT_FALSE(box->held());
    const int visible = Attr(AttrVisibleLines);
    EXPECT_EQ(Attr(AttrFirstVisibleLine), Attr(AttrTotalLines) - visible);

    Key(Qt::Key_PageUp);  // the technician scrolls up a page
    ASSERT_TRUE(box->held());
    const int heldAt = Attr(AttrFirstVisibleLine);
    std::string shownBefore;
    GetTextBoxLine(panel, COMPANEL_LOG, heldAt, shownBefore);
    const int rxBefore = slot().rxCount;

    ServiceStream(1000);
    // Every line came (the stream is one burst: one line a frame) and is kept; the view stays
    // on what it showed, and the note counts what came since.
    const int came = slot().rxCount - rxBefore;
    EXPECT_EQ(came, 3840);
    EXPECT_TRUE(box->held());
    EXPECT_EQ(box->linesSinceHeld(), came);
    EXPECT_EQ(Attr(AttrFirstVisibleLine), heldAt);
    std::string shownNow;
    GetTextBoxLine(panel, COMPANEL_LOG, heldAt, shownNow);
    EXPECT_EQ(shownNow, shownBefore);
    std::string last;
    GetTextBoxLine(panel, COMPANEL_LOG, Attr(AttrTotalLines) - 1, last);
    char expected[16];
    std::snprintf(expected, sizeof expected, "R:%6d ", slot().rxCount);
    EXPECT_EQ(last.rfind(expected, 0), 0u) << last;

    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(box->held());
    EXPECT_EQ(box->linesSinceHeld(), 0);
    EXPECT_EQ(Attr(AttrFirstVisibleLine), Attr(AttrTotalLines) - visible);
    ServiceStream(100);
    EXPECT_EQ(Attr(AttrFirstVisibleLine), Attr(AttrTotalLines) - visible);
}

TEST_F(MonitorViewTest, HeldViewStaysOnItsLinesWhileTheOldestAreDropped) {
    ASSERT_EQ(SetCtrlAttribute(panel, COMPANEL_LOG, AttrExtraLines, 200), 0);
    ServiceStream(200);
    box->holdAt(100);
    std::string shown;
    GetTextBoxLine(panel, COMPANEL_LOG, 100, shown);
    ServiceStream(20);  // about 77 lines: the box is full, each drops the oldest
    const int first = Attr(AttrFirstVisibleLine);
    EXPECT_LT(first, 100);
    std::string now;
    GetTextBoxLine(panel, COMPANEL_LOG, first, now);
    EXPECT_EQ(now, shown);
    ServiceStream(200);  // the held lines themselves are gone: the view holds at the oldest
    EXPECT_TRUE(box->held());
    EXPECT_EQ(Attr(AttrFirstVisibleLine), 0);
}

TEST_F(MonitorViewTest, ScrollingToTheEndFollowsAgain) {
    ServiceStream(300);
    QScrollBar* bar = box->verticalScrollBar();
    box->paintPending();  // the bar as the next picture shows it
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_TRUE(box->held());
    ServiceStream(100);
    EXPECT_TRUE(box->held());
    Key(Qt::Key_Down);  // moves the view with the keys, still held
    EXPECT_TRUE(box->held());
    box->paintPending();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_FALSE(box->held());
}

TEST_F(MonitorViewTest, SavedLogHoldsTheLinesAsTheBoxHoldsThem) {
    const Bytes frame = {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04};
    TransmitProt(kPort, frame.data(), static_cast<int>(frame.size()));
    peer->Send(kLongReply);
    RunMs(100);  // the reply's line, then the end of the burst
    ServiceStream(10);
    QTemporaryDir dir;
    const QString path = dir.filePath("COM3.txt");
    ASSERT_TRUE(box->saveTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    std::string text;
    GetCtrlVal(panel, COMPANEL_LOG, text);
    EXPECT_EQ(written.toStdString(), text + "\n");
    // The transmit line's break stands as an empty line before it.
    EXPECT_EQ(written.left(4), QByteArray("\nT: "));
    EXPECT_NE(written.indexOf("R:     1 12:00:01."), -1);
    EXPECT_FALSE(box->saveTo(dir.filePath("no such folder/COM3.txt")));
}

TEST_F(MonitorViewTest, FindsAByteSequenceInTheBytesOnly) {
    slot().rxCount = 0;
    peer->Send(kLongReply);  // 02 03 03 02 11 01 FF 11 04, at 12:00:01.25x
    RunMs(100);
    peer->Send(Bytes{0x10, 0x25, 0x07, 0x2C, 0x04});
    RunMs(100);
    const std::vector<std::string> lines = LogLines();
    int replyLine = -1, shortLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].find("| 02 03 03") != std::string::npos) replyLine = i;
        if (lines[i].find("| 10 25") != std::string::npos) shortLine = i;
    }
    ASSERT_GE(replyLine, 0);
    ASSERT_GE(shortLine, 0);
    // "25" stands in the time stamps as well; only the bytes count.
    EXPECT_EQ(box->find("25", -1), shortLine);
    EXPECT_EQ(box->selectionStart(), shortLine);
    EXPECT_EQ(box->find("0303 02", -1), replyLine);
    EXPECT_EQ(box->find("03 02 11", replyLine), replyLine);  // round again to the same line
    EXPECT_EQ(box->find("30 30", -1), -1);                   // no such bytes
    EXPECT_EQ(box->find("ff 11", -1), replyLine);
    EXPECT_EQ(box->find("R:", shortLine, true), replyLine);  // text: backwards from a line
    // Found lines are selected; copying takes them as they stand.
    EXPECT_EQ(box->selectedText().toStdString(), lines[replyLine]);
}

TEST_F(MonitorViewTest, KeysMoveAsInATextView) {
    for (int i = 0; i < 100; ++i)
        AppendTextBoxLine(panel, COMPANEL_LOG, "line " + std::to_string(i));
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(box->held());
    EXPECT_EQ(Attr(AttrFirstVisibleLine), 0);
    EXPECT_EQ(box->cursorLine(), 0);
    EXPECT_EQ(box->selectionStart(), -1);  // a key alone moves, Shift selects
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(box->selectionStart(), 0);
    EXPECT_EQ(box->selectionEnd(), 2);
    EXPECT_EQ(box->selectedText(), "line 0\nline 1\nline 2");
    Key(Qt::Key_End);  // the end of the line: the view stays
    EXPECT_EQ(Attr(AttrFirstVisibleLine), 0);
    EXPECT_TRUE(box->held());
    Key(Qt::Key_PageDown);
    EXPECT_EQ(box->cursorLine(), 2 + Attr(AttrVisibleLines));
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(box->held());
    EXPECT_EQ(box->cursorLine(), 99);
}

// The box keeps its line height between lines; a larger font must still show fewer lines, and
// the view that follows must still end on the newest line.
TEST_F(MonitorViewTest, ALargerFontShowsFewerLinesAndStillFollows) {
    ServiceStream(200);
    const int visible = Attr(AttrVisibleLines);
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * 2);
    box->setFont(font);
    const int fewer = Attr(AttrVisibleLines);
    EXPECT_LT(fewer, visible);
    EXPECT_GE(fewer, visible / 2 - 1);
    ServiceStream(50);
    EXPECT_EQ(Attr(AttrFirstVisibleLine), Attr(AttrTotalLines) - fewer);
}

TEST_F(MonitorViewTest, WindowResizesDownToItsLayoutAndTheLogTakesTheRoom) {
    const QSize least = window->minimumSize();
    EXPECT_LE(least.width(), 1366);
    EXPECT_LE(least.height(), 768 - 32 - 40);
    auto rect = [&](int control) {
        return static_cast<QWidget*>(CtrlWidget(panel, control))->parentWidget()->geometry();
    };
    window->resize(least);
    for (int c :
         {COMPANEL_LINEFRAME, COMPANEL_PORT, COMPANEL_BAUDRATE, COMPANEL_PARITY, COMPANEL_LOGFRAME,
          COMPANEL_LOGSWITCH, COMPANEL_RXSWITCH, COMPANEL_TXSWITCH, COMPANEL_CLEAR, COMPANEL_LOG})
        EXPECT_TRUE(window->rect().contains(rect(c))) << c;
    const QRect logAtLeast = rect(COMPANEL_LOG);
    const QRect clearAtLeast = rect(COMPANEL_CLEAR);
    const int visibleAtLeast = Attr(AttrVisibleLines);
    window->resize(least + QSize(500, 300));
    EXPECT_EQ(rect(COMPANEL_LOG), logAtLeast.adjusted(0, 0, 500, 300));
    EXPECT_EQ(rect(COMPANEL_CLEAR), clearAtLeast);  // the left column stays
    EXPECT_GT(Attr(AttrVisibleLines), visibleAtLeast);
    window->resize(least);
    EXPECT_EQ(rect(COMPANEL_LOG), logAtLeast);
}

TEST_F(MonitorViewTest, TheLongestReplyIsReadWithoutScrollingSideways) {
    // A long frame of the largest payload: it wraps within the box, no bytes out of view.
    Bytes frame = {0x02, 94, 94, 0x02};
    for (int i = 0; i < 94; ++i) frame.push_back(static_cast<std::uint8_t>(i));
    frame.push_back(0);
    frame.push_back(0x04);
    peer->Send(frame);
    RunMs(100);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    ASSERT_EQ(LogLines().size(), 2u);  // one line of 100 bytes, then the end of the burst
    EXPECT_EQ(LogLines()[0].size(), 27u + 300u);
}

}  // namespace
}  // namespace linktest
