// The strip chart control and the file operations of the platform layer.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "clock.h"
#include "files.h"
#include "resource.h"
#include "stripchart.h"
#include "ui.h"
#include "ui_test.h"

namespace {

constexpr const char* kFile = ZAN_TEST_DIR "/testpanels.uir";
enum { CHARTS = 40, CHART = 2, OTHER = 3 };

class StripChart : public ::testing::Test {
  protected:
    void SetUp() override {
        panel = LoadPanel(0, kFile, CHARTS);
        ASSERT_GT(panel, 0);
        chart = qobject_cast<StripChartWidget*>(static_cast<QWidget*>(CtrlWidget(panel, CHART)));
        ASSERT_NE(chart, nullptr);
    }
    void TearDown() override { DiscardPanel(panel); }
    std::vector<double> Trace(int t) const {
        std::vector<double> v;
        for (int i = 0; i < chart->held(); ++i) v.push_back(chart->pointValue(t, i));
        return v;
    }
    int panel = 0;
    StripChartWidget* chart = nullptr;
};

TEST_F(StripChart, PointsGoToTheirTracesAndTheOldestLeave) {
    const int first[] = {1, 2, 3, 4, 11, 12, 13, 14};  // two points, trace by trace
    EXPECT_EQ(PlotStripChart(panel, CHART, first, 8), 0);
    EXPECT_EQ(Trace(0), (std::vector<double>{1, 11}));
    EXPECT_EQ(Trace(3), (std::vector<double>{4, 14}));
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
    EXPECT_EQ(PlotStripChart(panel, CHART, p, 5), UiErrBadValue);
    EXPECT_EQ(PlotStripChart(panel, CHART, p, 0), UiErrBadValue);
    EXPECT_EQ(PlotStripChart(panel, CHART, nullptr, 4), UiErrBadValue);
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
    double lo = -1, hi = -1;
    ASSERT_EQ(GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi), 0);
    EXPECT_EQ(mode, AxisManual);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1000.0);  // the resource's range
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 0.0, 250.5), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(hi, 250.5);
    // Refused: a range that is none, and the x axis of a strip chart.
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisManual, 10.0, 10.0),
              UiErrBadValue);
    EXPECT_EQ(SetAxisRange(panel, CHART, AxisManual, 0, 9, AxisNoChange, 0, 0), UiErrBadValue);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(hi, 250.5);
    // Autoscale follows the points shown.
    const int p[] = {-20, 5, 7, 900};
    PlotStripChart(panel, CHART, p, 4);
    ASSERT_EQ(SetAxisRange(panel, CHART, AxisNoChange, 0, 0, AxisAutoScale, 0, 0), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(mode, AxisAutoScale);
    EXPECT_EQ(lo, -20.0);
    EXPECT_EQ(hi, 900.0);
    GetAxisScalingMode(panel, CHART, AxisX, mode, lo, hi);
    EXPECT_EQ(hi - lo, 5.0);
    // The resource's default: no points, the resource's range.
    EXPECT_EQ(DefaultCtrl(panel, CHART), 0);
    EXPECT_EQ(chart->held(), 0);
    GetAxisScalingMode(panel, CHART, AxisLeftY, mode, lo, hi);
    EXPECT_EQ(mode, AxisManual);
    EXPECT_EQ(hi, 1000.0);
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
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TextFiles, WrittenFlushedAndClosed) {
    QTemporaryDir dir;
    const std::string path = PathInFolder(dir.path().toStdString(), "a.CSV");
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
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const int h = OpenTextFile("/dev/full");
    ASSERT_GT(h, 0);
    EXPECT_EQ(WriteTextFile(h, "x\n", 2), 0);  // buffered
    EXPECT_EQ(CloseTextFile(h), FileErrWrite);
    EXPECT_NE(FileErrorText().find("space"), std::string::npos) << FileErrorText();
    EXPECT_EQ(OpenTextFileCount(), 0);
}

TEST(TextFiles, FolderChoiceGoesThroughTheResponder) {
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
    SetDirSelectResponder(nullptr);
    EXPECT_EQ(PathInFolder("", "x.CSV"), "x.CSV");
    EXPECT_EQ(PathInFolder("/a/b", "x.CSV"), "/a/b/x.CSV");
}

}  // namespace
