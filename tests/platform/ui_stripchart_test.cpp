// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart control and the file operations of the platform layer.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>

// Drives the strip chart through the panel and control calls and checks the outcome in two ways:
// as stored points and axis values, and as pixels of a grabbed picture. Each chart test gets a
// freshly loaded panel that is discarded afterwards; a picture test also has to display the panel
// and bring the drawing up to date before it reads pixels. Further tests cover the charts the
// resource parser refuses and the buffered text files, where an advanced clock replaces waiting
// and a second stream shows what has reached the file.
#define signals Q_SIGNALS
// The plot header uses these two short Qt keywords. They are mapped to the Q_ forms for that one
// include and removed again, so that no later header meets them as macros.
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef foreach

#include "clock.h"
#include "files.h"
#include "resource.h"
#include "stripchart.h"
#include "ui.h"
#include "ui_test.h"

namespace {

constexpr const char* kFile = ZAN_TEST_DIR "/testpanels.uir";
// OTHER exists on the panel but is no strip chart, so calls on it fail with UiErrBadAttribute,
// while an id that is not there, such as 99, gives UiErrBadControl.
enum { CHARTS = 40, CHART = 2, OTHER = 3 };

class StripChart : public ::testing::Test {
  protected:
    void SetUp() override {
        panel = LoadPanel(0, kFile, CHARTS);
        ASSERT_GT(panel, 0);
        // qobject_cast yields null for a widget of another class, and the assertion below then
        // keeps the test body from running.
        chart = qobject_cast<StripChartWidget*>(static_cast<QWidget*>(CtrlWidget(panel, CHART)));
        ASSERT_NE(chart, nullptr);
    }
    void TearDown() override { DiscardPanel(panel); }
    // Returns the values of trace t from the oldest point to the newest; empty when the chart
    // holds none.
    std::vector<double> Trace(int t) const {
        std::vector<double> v;
        for (int i = 0; i < chart->held(); ++i) v.push_back(chart->pointValue(t, i));
        return v;
    }
    int panel = 0;
    // Borrowed from the panel; the fixture never deletes it.
    StripChartWidget* chart = nullptr;
};

TEST_F(StripChart, PointsGoToTheirTracesAndTheOldestLeave) {
    const int first[] = {1, 2, 3, 4, 11, 12, 13, 14};  // two points, trace by trace
    // The count is in values, not points: 8 values on four traces make two points.
    EXPECT_EQ(PlotStripChart(panel, CHART, first, 8), 0);
    EXPECT_EQ(Trace(0), (std::vector<double>{1, 11}));
    EXPECT_EQ(Trace(3), (std::vector<double>{4, 14}));
    // Ten more points make twelve in all. Trace 0 received 1, 11 and 100 to 109, of which the last
    // five stay.
    for (int i = 0; i < 10; ++i) {
        const int p[] = {100 + i, 0, 0, 0};
        ASSERT_EQ(PlotStripChart(panel, CHART, p, 4), 0);
    }
    // The chart shows its last five points.
    EXPECT_EQ(Trace(0), (std::vector<double>{105, 106, 107, 108, 109}));
    EXPECT_EQ(ClearStripChart(panel, CHART), 0);
    EXPECT_EQ(chart->held(), 0);
}

TEST_F(StripChart, RefusesWhatIsNoWholePointOrNoChart) {
    const int p[] = {1, 2, 3, 4, 5};
    // Five values are one whole point and one value too many.
    EXPECT_EQ(PlotStripChart(panel, CHART, p, 5), UiErrBadValue);
    EXPECT_EQ(PlotStripChart(panel, CHART, p, 0), UiErrBadValue);
    EXPECT_EQ(PlotStripChart(panel, CHART, nullptr, 4), UiErrBadValue);
    // A refused call stores nothing, not even the four values that would have made a whole point.
    EXPECT_EQ(chart->held(), 0);
    EXPECT_EQ(PlotStripChart(panel, OTHER, p, 4), UiErrBadAttribute);
    EXPECT_EQ(PlotStripChart(panel, 99, p, 4), UiErrBadControl);
    EXPECT_EQ(PlotStripChart(panel + 100, CHART, p, 4), UiErrBadPanel);
    int mode;
    double lo, hi;
    EXPECT_EQ(GetAxisScalingMode(panel, OTHER, AxisLeftY, mode, lo, hi), UiErrBadAttribute);
}

TEST_F(StripChart, AxisRangeAndScaling) {
    int mode = -5;
    // Neither -1 is an expected result, so a getter that reports success without writing the
    // limits is noticed.
    double lo = -1, hi = -1;
    ASSERT_EQ(GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi), 0);
    EXPECT_EQ(mode, AxisManual);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1000.0);  // the resource's range
    // The arguments are mode, low and high for x, then the same for y. With AxisNoChange the two
    // numbers of that axis are ignored, which is why 0 and 0 pass here although an empty range is
    // refused.
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 0.0, 250.5), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(hi, 250.5);
    // Refused: a range that is none, and the x axis of a strip chart.
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 10.0, 10.0),
              UiErrBadValue);
    // 0 to 9 would be a proper range; it is refused because it is meant for x.
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisManual, 0, 9, AxisNoChange, 0, 0), UiErrBadValue);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(hi, 250.5);
    // Autoscale follows the points shown.
    const int p[] = {-20, 5, 7, 900};
    PlotStripChart(panel, CHART, p, 4);
    // One y range serves all four traces: the lowest value, -20, is from trace 0 and the highest,
    // 900, from trace 3.
    ASSERT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisAutoScale, 0, 0), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(mode, AxisAutoScale);
    EXPECT_EQ(lo, -20.0);
    EXPECT_EQ(hi, 900.0);
    // Only the points shown count: that first point has left the chart.
    for (int i = 0; i < 5; ++i) {
        // Trace 0 climbs from 10 to 14 while the others stay at 10. Five such points push out the
        // one with -20 and 900, which leaves 10 to 14.
        const int q[] = {10 + i, 10, 10, 10};
        PlotStripChart(panel, CHART, q, 4);
    }
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(lo, 10.0);
    EXPECT_EQ(hi, 14.0);
    GetAxisScalingMode(panel, CHART, AxisX, mode, lo, hi);
    EXPECT_EQ(hi - lo, 5.0);
    // The resource's default: no points, the resource's range.
    EXPECT_EQ(DefaultCtrl(panel, CHART), 0);
    EXPECT_EQ(chart->held(), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(mode, AxisManual);
    EXPECT_EQ(hi, 1000.0);
}

// What the chart shows: the picture on the screen, read back pixel by pixel.
class StripChartPicture : public StripChart {
  protected:
    QImage Shot() const {
        // A fixed format without alpha lets pixels be compared with pen colours and one shot with
        // another.
        return chart->plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QColor Colour(int t) const { return chart->plot()->graph(t)->pen().color(); }
    // Whether the colour of trace t lies at (x, y), one pixel either way in y allowed.
    static bool Near(const QImage& img, double x, double y, const QColor& c) {
        // A y of 99.6 rounds to row 100, so rows 99 to 101 are searched. The colour must match
        // exactly; a blended edge pixel does not count.
        for (int dy = -1; dy <= 1; ++dy) {
            const int row = static_cast<int>(std::lround(y)) + dy;
            // Rows outside the picture are skipped, but the column is not checked, so x has to lie
            // inside it.
            if (row >= 0 && row < img.height() && img.pixelColor(static_cast<int>(x), row) == c)
                return true;
        }
        return false;
    }
    // Column of the visible x axis ("samples before the newest") and row of a value.
    double X(double samplesAgo) const { return chart->plot()->xAxis->coordToPixel(samplesAgo); }
    // The conversion uses the axis range of the moment. A row wanted for comparison after a range
    // change has to be taken before it.
    double Y(double value) const { return chart->plot()->yAxis->coordToPixel(value); }
    // Plots n points, trace t at values[t].
    void Plot(std::array<int, 4> values, int n) {
        // A failed assertion leaves only this helper; the calling test goes on.
        for (int i = 0; i < n; ++i) ASSERT_EQ(PlotStripChart(panel, CHART, values.data(), 4), 0);
    }
};

TEST_F(StripChartPicture, TracesLieWhereTheAxesSayAndTheNewestEndsAtZero) {
    DisplayPanel(panel);
    Plot({100, 300, 600, 900}, 3);
    Plot({150, 350, 650, 950}, 5);  // the five shown: the last five
    ASSERT_TRUE(chart->redraw());
    // The five points sit at -5 to -1, so the newest is one step left of the axis end.
    const QCPRange x = chart->plot()->xAxis->range();
    EXPECT_EQ(x.lower, -5.0);
    EXPECT_EQ(x.upper, 0.0);
    const QImage img = Shot();
    const int values[] = {150, 350, 650, 950};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(Near(img, X(-1), Y(values[t]), Colour(t))) << "the newest point";
        // -2.5 falls between two points and so tests the line that joins them.
        EXPECT_TRUE(Near(img, X(-2.5), Y(values[t]), Colour(t)));
        // 50 below each value is where the first three points lay: 150 - 50 = 100, 350 - 50 = 300
        // and so on.
        EXPECT_FALSE(Near(img, X(-2.5), Y(values[t] - 50), Colour(t))) << "a point that left";
        EXPECT_FALSE(Near(img, X(-0.5), Y(values[t]), Colour(t))) << "right of the newest";
    }
}

TEST_F(StripChartPicture, RedrawsAfterChangesOnly) {
    DisplayPanel(panel);
    // Takes care of whatever displaying the panel left to draw, so that the count starts from a
    // chart with nothing pending.
    chart->redraw();
    const long long r0 = chart->redraws();
    EXPECT_FALSE(chart->redraw()) << "nothing changed";
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one chart, each building on the state before it: the clear,
    // for instance, has the point of the first case to remove.
    const Case cases[] = {
        {"points",
         [&] {
             Plot({1, 2, 3, 4}, 1);
         }},
        {"clear", [&] { ClearStripChart(panel, CHART); }},
        {"y range", [&] { SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 0, 10); }},
        {"y scaling", [&] { SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisAutoScale, 0, 0); }},
        {"colour", [&] { chart->setTraceColor(0, Qt::magenta); }},
    };
    long long expected = r0;
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(chart->redraw()) << c.what;
        // The second call finds nothing to do, so each change costs exactly one redraw.
        EXPECT_FALSE(chart->redraw()) << c.what;
        EXPECT_EQ(chart->redraws(), ++expected) << c.what;
    }
}

// The axes and the grid are drawn again when the y range changes, the traces on every redraw.
TEST_F(StripChartPicture, NewYRangeMovesTracesAndGrid) {
    DisplayPanel(panel);
    Plot({250, 0, 0, 0}, 5);
    chart->redraw();
    // Taken while the axis still runs to 1000; afterwards Y(250) gives the new row.
    const double oldRow = Y(250);
    ASSERT_TRUE(Near(Shot(), X(-1), oldRow, Colour(0)));
    ASSERT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 0, 500), 0);
    chart->redraw();
    const QImage img = Shot();
    // Halving the range lifts 250 from a quarter to half of the axis height. The distance must be
    // well above the one pixel that Near allows, or the two checks below could not tell the rows
    // apart.
    ASSERT_GT(std::abs(Y(250) - oldRow), 10.0);
    EXPECT_TRUE(Near(img, X(-1), Y(250), Colour(0)));
    EXPECT_FALSE(Near(img, X(-1), oldRow, Colour(0)));
    // A grid line at a tick of the new range that the old one did not have.
    const QVector<double> ticks = chart->plot()->yAxis->tickVector();
    double fresh = -1;
    // Multiples of 200 count as ticks of the old range. With ticks every 100, 400 is skipped and
    // 300 qualifies; the last one that qualifies is used.
    for (double v : ticks)
        if (v > 0 && std::fmod(v, 200) != 0) fresh = v;
    ASSERT_GT(fresh, 0) << "the new range has a tick the old one had not";
    const QColor grid = chart->plot()->yAxis->grid()->pen().color();
    int gridPixels = 0;
    const int row = static_cast<int>(std::lround(Y(fresh)));
    // Counts grid-coloured pixels over one sample's width. A few are enough, since a grid pen may
    // be dotted.
    for (int x = static_cast<int>(X(-4.5)); x < static_cast<int>(X(-3.5)); ++x)
        gridPixels += img.pixelColor(x, row) == grid;
    EXPECT_GT(gridPixels, 5);
}

TEST_F(StripChartPicture, ClearedChartShowsNoTrace) {
    DisplayPanel(panel);
    // All four traces lie on one another, and the colour of the last one is what shows.
    Plot({500, 500, 500, 500}, 5);
    chart->redraw();
    ASSERT_TRUE(Near(Shot(), X(-1), Y(500), Colour(3)));
    ClearStripChart(panel, CHART);
    chart->redraw();
    const QImage img = Shot();
    for (int t = 0; t < 4; ++t) EXPECT_FALSE(Near(img, X(-1), Y(500), Colour(t))) << t;
}

TEST_F(StripChartPicture, LegendStaysOverTheTraces) {
    DisplayPanel(panel);
    chart->redraw();
    const QRect box = chart->plot()->legend->outerRect().adjusted(0, 0, 1, 1);  // with its border
    ASSERT_TRUE(box.isValid());
    const QImage empty = Shot().copy(box);
    // Turns the legend's middle row back into a value, so the lines cross the box wherever the
    // layout puts it.
    const int v = static_cast<int>(chart->plot()->yAxis->pixelToCoord(box.center().y()));
    Plot({v, v, v, v}, 5);  // four lines right through the legend
    chart->redraw();
    const QImage img = Shot();
    // Without proof that the lines were drawn in this row, an unchanged legend would mean nothing.
    ASSERT_TRUE(Near(img, X(-1), Y(v), Colour(3)));
    EXPECT_EQ(img.copy(box), empty);
}

// Points that arrive while the chart is hidden are drawn when it is shown, also at a new size.
TEST_F(StripChartPicture, HiddenChartDrawsOnShowAndAfterResize) {
    // No redraw is called until after the resize: showing the panel has to bring the picture up to
    // date by itself.
    Plot({700, 0, 0, 0}, 5);
    DisplayPanel(panel);
    EXPECT_TRUE(Near(Shot(), X(-1), Y(700), Colour(0)));
    HidePanel(panel);
    Plot({200, 0, 0, 0}, 5);
    DisplayPanel(panel);
    QImage img = Shot();
    EXPECT_TRUE(Near(img, X(-1), Y(200), Colour(0)));
    EXPECT_FALSE(Near(img, X(-1), Y(700), Colour(0)));
    chart->resize(300, 150);
    ASSERT_EQ(chart->plot()->height(), 150);
    Plot({400, 0, 0, 0}, 5);
    chart->redraw();
    img = Shot();
    EXPECT_EQ(img.height(), 150);
    EXPECT_TRUE(Near(img, X(-1), Y(400), Colour(0)));
}

TEST(StripChartResource, RefusesChartsThatCannotBe) {
    const char* cases[] = {
        "panel P id=1 width=100 height=100\n stripchart C id=2 access=\"c\" traces=0\nend\n",
        "panel P id=1 width=100 height=100\n stripchart C id=2 access=\"c\" points=1\nend\n",
        "panel P id=1 width=100 height=100\n stripchart C id=2 access=\"c\" ymin=5 ymax=5\nend\n",
        "panel P id=1 width=100 height=100\n stripchart C id=2 access=\"c\" colour=1\nend\n",
    };
    for (const char* text : cases) {
        ResourceFile f;
        std::string error;
        EXPECT_EQ(ParseResourceText(text, f, error), UiErrSyntax) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// --- Files -------------------------------------------------------------------------------------

std::string Contents(const std::string& path) {
    // Reads through a stream of its own, so bytes still in the writer's buffer do not appear. A
    // missing file also reads as empty.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TextFiles, WrittenFlushedAndClosed) {
    QTemporaryDir dir;
    const std::string path = PathInFolder(dir.path().toStdString(), "a.CSV");
    // The temporary stream closes at the end of this statement, so the old text is in the file
    // before it is opened again.
    std::ofstream(path) << "old contents that must go";
    const int h = OpenTextFile(path);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Contents(path), "") << "an existing file is emptied";
    EXPECT_EQ(WriteTextFile(h, "one;\n", 5), 0);
    EXPECT_EQ(FlushTextFile(h), 0);
    EXPECT_EQ(Contents(path), "one;\n");
    EXPECT_EQ(WriteTextFile(h, "two;\n", 5), 0);
    EXPECT_EQ(CloseTextFile(h), 0);
    EXPECT_EQ(Contents(path), "one;\ntwo;\n");
    // Closing ends the handle: both a write and a second close are refused.
    EXPECT_EQ(WriteTextFile(h, "x", 1), FileErrBadHandle);
    EXPECT_EQ(CloseTextFile(h), FileErrBadHandle);
    EXPECT_EQ(OpenTextFileCount(), 0);
}

TEST(TextFiles, BufferGoesOutOnceItsOldestByteIsHalfASecondOld) {
    QTemporaryDir dir;
    const std::string path = PathInFolder(dir.path().toStdString(), "b.CSV");
    const int h = OpenTextFile(path);
    ASSERT_GT(h, 0);
    WriteTextFile(h, "1\n", 2);
    // The age counts from the first write. The second one, at 499 ms, neither sends the buffer nor
    // restarts the count, so at 500 ms the third write sends all three lines, its own included.
    AdvanceClockMs(499);
    WriteTextFile(h, "2\n", 2);
    EXPECT_EQ(Contents(path), "");
    AdvanceClockMs(1);
    WriteTextFile(h, "3\n", 2);
    EXPECT_EQ(Contents(path), "1\n2\n3\n");
    CloseTextFile(h);
}

TEST(TextFiles, FailuresAreReportedWithTheReason) {
    QTemporaryDir dir;
    EXPECT_EQ(OpenTextFile(PathInFolder(dir.path().toStdString() + "/missing", "c.CSV")),
              FileErrOpen);
    EXPECT_FALSE(FileErrorText().empty());
    // This Linux device can be opened, but every write to it fails for lack of space. Elsewhere
    // the rest of the test is skipped.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const int h = OpenTextFile("/dev/full");
    ASSERT_GT(h, 0);
    EXPECT_EQ(WriteTextFile(h, "x\n", 2), 0);  // buffered
    // The write error surfaces only when closing empties the buffer. The handle is given up all
    // the same, as the count of open files shows.
    EXPECT_EQ(CloseTextFile(h), FileErrWrite);
    EXPECT_NE(FileErrorText().find("space"), std::string::npos) << FileErrorText();
    EXPECT_EQ(OpenTextFileCount(), 0);
}

TEST(TextFiles, FolderChoiceGoesThroughTheResponder) {
    // The responder answers in place of the dialog: it edits the folder in place, and its return
    // value becomes the result.
    SetDirSelectResponder([](std::string& folder) {
        folder += "/sub";
        return 0;
    });
    std::string folder = "/tmp";
    EXPECT_EQ(DirSelectPopup("Where", folder), 0);
    EXPECT_EQ(folder, "/tmp/sub");
    SetDirSelectResponder([](std::string&) { return -1; });
    EXPECT_EQ(DirSelectPopup("Where", folder), -1);
    EXPECT_EQ(folder, "/tmp/sub");
    // The responder is shared state and would otherwise stay set for later tests.
    SetDirSelectResponder(nullptr);
    EXPECT_EQ(PathInFolder("", "x.CSV"), "x.CSV");
    EXPECT_EQ(PathInFolder("/a/b", "x.CSV"), "/a/b/x.CSV");
}

}  // namespace
