// SPDX-License-Identifier: GPL-3.0-or-later
// The amplitude diagram: the curve's interpolation as a pure function on tables of cases, then
// the panel on the real resource with service frames arriving through the receive engine, the
// recording on disk, and the recording's failures.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "SpecialFunctions_Amplitude.h"
#include "app_fixture.h"
#include "files.h"
#include "stripchart.h"

namespace {

using apptest::Bytes;

struct Sample {
    int channel, value;
};

// Feeds the samples from a zero curve with the rotation at channel 0, as at program start;
// returns the slot count of each sample and the points plotted, slot by slot.
struct Fed {
    std::vector<int> slots;
    std::vector<std::array<int, 4>> points;
};
Fed Feed(const std::vector<Sample>& samples) {
    CurveStageTable stages = {};
    int last = 0;
    Fed out;
    for (const Sample& s : samples) {
        CurvePoints p;
        const int n = AdvanceCurve(stages, last, s.channel, s.value, p);
        out.slots.push_back(n);
        for (int i = 0; i < n; ++i) out.points.push_back(p[i]);
    }
    return out;
}

std::vector<Sample> InTurn(int rounds, int value) {
    std::vector<Sample> v;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < 4; ++k) v.push_back({k, value});
    return v;
}

TEST(Curve, FirstSampleRunsFourStepsFromZero) {
    const Fed f = Feed({{0, 400}});
    EXPECT_EQ(f.slots, std::vector<int>{4});
    ASSERT_EQ(f.points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.points[i][0], 100 * (i + 1)) << i;
        EXPECT_EQ(f.points[i][1], 0);
        EXPECT_EQ(f.points[i][2], 0);
        EXPECT_EQ(f.points[i][3], 0);
    }
}

TEST(Curve, SlotCountFollowsTheRotation) {
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"in turn from the start",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 1}, {1, 1}},
         {4, 1, 1, 1, 1, 1}},
        {"same channel twice", {{0, 1}, {1, 1}, {1, 1}}, {4, 1, 4}},
        {"channel 2 missing", {{0, 1}, {1, 1}, {3, 1}, {0, 1}}, {4, 1, 2, 1}},
        {"starting on channel 3", {{3, 1}, {0, 1}}, {3, 1}},
        {"backwards", {{0, 1}, {3, 1}, {2, 1}}, {4, 3, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(Feed(c.samples).slots, c.slots) << c.name;
}

TEST(Curve, SteadyStreamRisesInFourEqualSteps) {
    std::vector<Sample> s = InTurn(3, 400);
    const size_t before = Feed(s).points.size();
    s.push_back({0, 800});
    for (int k = 1; k < 4; ++k) s.push_back({k, 400});
    const Fed f = Feed(s);
    ASSERT_EQ(f.points.size(), before + 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.points[before + i][0], 500 + 100 * i) << i;
        for (int k = 1; k < 4; ++k) EXPECT_EQ(f.points[before + i][k], 400) << i << " ch" << k;
    }
}

TEST(Curve, MissingSampleFallsToZeroThenRisesFromTheNext) {
    // A steady 800 on every channel, then channel 2 stays away for three rounds.
    std::vector<Sample> s = InTurn(4, 800);
    for (int r = 0; r < 3; ++r)
        for (int k : {0, 1, 3}) s.push_back({k, 800});
    const size_t gap = Feed(s).points.size();
    s.push_back({0, 800});
    s.push_back({1, 800});
    s.push_back({2, 800});
    s.push_back({3, 800});
    const Fed f = Feed(s);
    // The slot of the missing sample passes with the next one: two slots for channel 3.
    EXPECT_EQ(f.slots[16 + 2], 2);
    // Zeros reach the plotted stage four slots after the last sample: channel 2 lies at 0
    // before it comes back, then climbs in four steps.
    EXPECT_EQ(f.points[gap - 1][2], 0);
    EXPECT_EQ(f.points[gap + 2][2], 200);
    EXPECT_EQ(f.points[gap + 3][2], 400);
    for (int k : {0, 1, 3}) EXPECT_EQ(f.points.back()[k], 800) << k;
}

TEST(Curve, CeilingCutsTowardZero) {
    struct Case {
        int value;
        double ceiling;
        int expected;
    };
    const Case cases[] = {{3000, 1000.0, 1000}, {1200, 999.9, 999}, {999, 999.9, 999},
                          {1000, 1000.0, 1000}, {500, 4095.0, 500}, {4095, 0.5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ClipToCeiling(c.value, c.ceiling), c.expected) << c.value << " " << c.ceiling;
}

TEST(Curve, ServiceFrameDecoding) {
    std::vector<std::pair<int, int>> got;
    static std::vector<std::pair<int, int>>* sink = nullptr;
    sink = &got;
    SetServiceSampleRoutine([](int channel, int value) {
        sink->push_back({channel, value});
        return 0;
    });
    const std::uint8_t a[] = {0xA0, 0xC5, 0x3A, 0xA0};
    const std::uint8_t b[] = {0xAF, 0x35, 0x3A};
    ServicedatenVerarbeiten(1, a, 3);
    ServicedatenVerarbeiten(7, b, 3);
    ServicedatenVerarbeiten(1, a, 2);  // other lengths are no service frame
    ServicedatenVerarbeiten(1, a, 4);
    const std::vector<std::pair<int, int>> expected = {{3, 1338}, {0, 0x53A}};
    EXPECT_EQ(got, expected);
    SetServiceSampleRoutine(DrawCurve);
}

TEST(Curve, FileNameAndLines) {
    EXPECT_EQ(AmplitudeFileName("14:03:09.125"), "14_03_09_125.CSV");
    EXPECT_EQ(AmplitudeFileName("00:00:00.000"), "00_00_00_000.CSV");
    char line[72];
    EXPECT_EQ(FormatAmplitudeLine(line, sizeof line, 4, {400, 0, 0, 0}), 13);
    EXPECT_STREQ(line, "4;400;0;0;0;\n");
    FormatAmplitudeLine(line, sizeof line, 1, {4095, 1, 22, 333});
    EXPECT_STREQ(line, "1;4095;1;22;333;\n");
    EXPECT_STREQ(AmplitudeFileHeader, "skip;ch1;ch2;ch3;ch4;\n");
}

// --- The panel ---------------------------------------------------------------------------------

Bytes Service(int channel, int value) {
    return {0xA0, static_cast<std::uint8_t>((channel << 6) | ((value >> 8) & 0x0F)),
            static_cast<std::uint8_t>(value & 0xFF)};
}

// A stream in turn, `rounds` rounds of the four channels, channel k at base + k.
Bytes Stream(int rounds, int base) {
    Bytes b;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < 4; ++k) {
            Bytes f = Service(k, base + k);
            b.insert(b.end(), f.begin(), f.end());
        }
    return b;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

class Diagram : public apptest::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        CurveStages = {};
        LastChannel = 0;
        DefaultPanel(PanHdlAmplitude);
        StartAmplitudeDiagram();
        ClearStripChart(PanHdlAmplitude, AMPLITUDE_CHART);
        SetAmplitudeFolder(dir.path().toStdString());
        RunMs(600);  // a recording left by an earlier case ends; the close timer is idle
        // The receive cycle takes what the peer sends one millisecond later: the stream starts
        // at 14:03:09.125.
        PinLocalTime(&kTime);
    }
    void TearDown() override {
        EndAmplitudeRecording();
        SetAmplitudeFolder("");
        PinLocalTime(nullptr);
        AppTest::TearDown();
    }

    static StripChartWidget* Chart() {
        return qobject_cast<StripChartWidget*>(
            static_cast<QWidget*>(CtrlWidget(PanHdlAmplitude, AMPLITUDE_CHART)));
    }
    std::string PathOf(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    static int Color() {
        int c = -1;
        GetCtrlAttribute(PanHdlAmplitude, AMPLITUDE_FILENAME, AttrTextColor, c);
        return c;
    }
    void RecordOn() { ASSERT_EQ(UserSetValue(PanHdlAmplitude, AMPLITUDE_RECORD, 1), 0); }
    int Reports() const {
        int n = 0;
        for (const PopupRecord& p : PopupsAsked()) n += p.title == "Amplitude recording" ? 1 : 0;
        return n;
    }

    static constexpr LocalTime kTime{14, 3, 9, 124, 2026, 12, 18};
    QTemporaryDir dir;
};

TEST_F(Diagram, RecordingHoldsHeaderAndOneLinePerSampleAndEndsAfterThePause) {
    RecordOn();
    peer->Send(Stream(3, 400));
    RunMs(20);
    EXPECT_EQ(AmplitudeFile != 0, true);
    EXPECT_EQ(Text(PanHdlAmplitude, AMPLITUDE_FILENAME), "14_03_09_125.CSV");
    EXPECT_EQ(Color(), UiRed);
    RunMs(400);
    EXPECT_NE(AmplitudeFile, 0) << "the close timer restarts at every sample";
    RunMs(200);
    EXPECT_EQ(AmplitudeFile, 0);
    EXPECT_EQ(Color(), UiBlack);
    EXPECT_EQ(Text(PanHdlAmplitude, AMPLITUDE_FILENAME), "14_03_09_125.CSV");
    const std::vector<std::string> lines = Lines(PathOf("14_03_09_125.CSV"));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "skip;ch1;ch2;ch3;ch4;");
    EXPECT_EQ(lines[1], "4;400;0;0;0;");  // the first sample after start: four slots
    EXPECT_EQ(lines[2], "1;400;100;0;0;");
    EXPECT_EQ(lines[12], "1;400;401;402;403;");
    EXPECT_EQ(Reports(), 0);
    EXPECT_EQ(OpenTextFileCount(), 0);
}

TEST_F(Diagram, EverySampleSwitchesPollingOffAndShowsTheDiagram) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    ASSERT_FALSE(IsPanelVisible(PanHdlAmplitude));
    peer->Send(Stream(1, 100));
    RunMs(5);
    EXPECT_EQ(Int(PanHdlMain, MAIN_POLL), 0);
    EXPECT_TRUE(IsPanelVisible(PanHdlAmplitude));
    EXPECT_EQ(AmplitudeFile, 0) << "the record switch is off";
    ASSERT_EQ(Chart()->held(), 4 + 3);
    EXPECT_EQ(Chart()->pointValue(0, 3), 100);
    // Closed by the user, it comes back with the next sample.
    UserCommit(PanHdlAmplitude, AMPLITUDE_CLOSE);
    EXPECT_FALSE(IsPanelVisible(PanHdlAmplitude));
    peer->Send(Stream(1, 100));
    RunMs(5);
    EXPECT_TRUE(IsPanelVisible(PanHdlAmplitude));
}

TEST_F(Diagram, YMaximumCutsSamplesAtTheCeiling) {
    ASSERT_EQ(UserSetValue(PanHdlAmplitude, AMPLITUDE_YMAX, 1000.0), 0);
    int mode = -1;
    double low = -1, high = -1;
    ASSERT_EQ(GetAxisScalingMode(PanHdlAmplitude, AMPLITUDE_CHART, AxisLeftY, mode, low, high), 0);
    EXPECT_EQ(mode, AxisManual);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 1000.0);
    RecordOn();
    peer->Send(Service(0, 3000));
    RunMs(5);
    EXPECT_EQ(Chart()->pointValue(0, 3), 1000);
    ASSERT_EQ(UserSetValue(PanHdlAmplitude, AMPLITUDE_YMAX, 999.9), 0);
    peer->Send(Stream(1, 1200));  // channel 0 again: four slots, ending at the ceiling
    RunMs(600);
    const std::vector<std::string> lines = Lines(PathOf("14_03_09_125.CSV"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "4;1000;0;0;0;");
    EXPECT_EQ(lines[2], "4;999;0;0;0;");
    EXPECT_EQ(lines[3], "1;999;249;0;0;");
}

TEST_F(Diagram, MissingSampleIsRecordedAsASkip) {
    RecordOn();
    Bytes b = Stream(2, 800);
    for (int k : {0, 1, 3}) {
        Bytes f = Service(k, 800);
        b.insert(b.end(), f.begin(), f.end());
    }
    peer->Send(b);
    RunMs(600);
    const std::vector<std::string> lines = Lines(PathOf("14_03_09_125.CSV"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[11].substr(0, 2), "2;");
}

TEST_F(Diagram, SwitchOffEndsNothingButOpensNoNextRecording) {
    RecordOn();
    peer->Send(Stream(2, 10));
    RunMs(10);
    ASSERT_NE(AmplitudeFile, 0);
    ASSERT_EQ(UserSetValue(PanHdlAmplitude, AMPLITUDE_RECORD, 0), 0);
    int dimmed = 0;
    GetCtrlAttribute(PanHdlAmplitude, AMPLITUDE_FILENAME, AttrDimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    peer->Send(Stream(2, 10));
    RunMs(600);
    EXPECT_EQ(Lines(PathOf("14_03_09_125.CSV")).size(), 17u);
    LocalTime later = kTime;
    later.second = 30;
    PinLocalTime(&later);  // a new name, so a file would not be the first one
    peer->Send(Stream(2, 10));
    RunMs(10);
    EXPECT_EQ(AmplitudeFile, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("14_03_30_125.CSV"))));
}

TEST_F(Diagram, StreamAfterAPauseOpensANewRecording) {
    RecordOn();
    peer->Send(Stream(1, 10));
    RunMs(600);
    LocalTime later = kTime;
    later.minute = 4;
    PinLocalTime(&later);
    peer->Send(Stream(1, 10));
    RunMs(600);
    EXPECT_EQ(Lines(PathOf("14_03_09_125.CSV")).size(), 5u);
    // The name carries the milliseconds of the first sample, which the cycle may take in a
    // millisecond after it came.
    const QStringList second = QDir(dir.path()).entryList({"14_04_09_*.CSV"}, QDir::Files);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(Lines(PathOf(second[0].toStdString())).size(), 5u);
}

TEST_F(Diagram, RecordingThatCannotBeCreatedIsReportedOnceAndNotOpen) {
    // A file where the folder should be: nothing can be created inside it.
    const std::string notAFolder = PathOf("plain-file");
    std::ofstream(notAFolder) << "x";
    SetAmplitudeFolder(notAFolder);
    RecordOn();
    peer->Send(Stream(50, 10));
    RunMs(20);
    EXPECT_EQ(AmplitudeFile, 0);
    EXPECT_EQ(Reports(), 1);
    ASSERT_FALSE(PopupsAsked().empty());
    EXPECT_NE(PopupsAsked().back().message.find("cannot be created in " + notAFolder),
              std::string::npos)
        << PopupsAsked().back().message;
    EXPECT_NE(Color(), UiRed);
    EXPECT_EQ(OpenTextFileCount(), 0);
    // The curve goes on all the same.
    EXPECT_EQ(Chart()->held(), 4 + 199);
    peer->Send(Stream(50, 10));
    RunMs(20);
    EXPECT_EQ(Reports(), 1) << "one report, not one per sample";
    // A folder that works, and the next sample records.
    SetAmplitudeFolder(dir.path().toStdString());
    peer->Send(Stream(1, 10));
    RunMs(600);
    const QStringList made = QDir(dir.path()).entryList({"*.CSV"}, QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(Lines(PathOf(made[0].toStdString())).size(), 5u);
}

// The technician takes two seconds to read the report while the stream goes on: one report for
// the one failure, and the file name display says that no recording is open.
TEST_F(Diagram, AFolderThatCannotBeWrittenIsReportedOnceWhileTheStreamGoesOn) {
    const std::string notAFolder = PathOf("plain-file");
    std::ofstream(notAFolder) << "x";
    SetAmplitudeFolder(notAFolder);
    SetPopupResponder([](const PopupRecord& p, std::string&) {
        if (p.title == "Amplitude recording") AdvanceClockMs(2000);
        return 0;
    });
    RecordOn();
    for (int i = 0; i < 10; ++i) {
        peer->Send(Stream(50, 10));
        RunMs(100);
    }
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(AmplitudeFile, 0);
    EXPECT_EQ(Text(PanHdlAmplitude, AMPLITUDE_FILENAME), "No recording open");
    EXPECT_NE(Color(), UiRed);
    // A new stream after a pause tries again, and says so again.
    RunMs(600);
    peer->Send(Stream(5, 10));
    RunMs(20);
    EXPECT_EQ(Reports(), 2);
}

TEST_F(Diagram, RecordingThatCannotBeWrittenIsReportedOnceAndClosed) {
    // The recording's name leads to a device that takes no bytes, as a full disk.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(QFile::link("/dev/full", QString::fromStdString(PathOf("14_03_09_125.CSV"))));
    RecordOn();
    for (int i = 0; i < 8; ++i) {  // 0.8 s of samples: the buffer goes out after half a second
        peer->Send(Stream(4, 10));
        RunMs(100);
    }
    EXPECT_EQ(AmplitudeFile, 0);
    EXPECT_EQ(Reports(), 1);
    EXPECT_NE(PopupsAsked().back().message.find("could not be written completely"),
              std::string::npos);
    EXPECT_EQ(Color(), UiBlack);
    EXPECT_EQ(OpenTextFileCount(), 0);
    RunMs(600);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(Diagram, WhileTheDiskFullBoxIsUpTheSamplesGoOnReachingTheChart) {
    // The box about the full disk stays up for 2.5 s of a running stream. It shows from the
    // event loop, after the cycle, so the receive engine is not below it and keeps taking the
    // samples in: the chart has each one while the box is still up.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(QFile::link("/dev/full", QString::fromStdString(PathOf("14_03_09_125.CSV"))));
    RecordOn();
    int sent = 0;
    int heldWhenClosed = -1;
    SetPopupResponder([&](const PopupRecord& p, std::string&) {
        if (p.title != "Amplitude recording" || heldWhenClosed >= 0) return 1;
        for (int i = 0; i < 25; ++i) {
            peer->Send(Stream(10, 200 + i));
            sent += 40;
            RunMs(100);
        }
        heldWhenClosed = Chart()->held();
        return 1;
    });
    for (int i = 0; i < 8 && heldWhenClosed < 0; ++i) {
        peer->Send(Stream(10, 100 + i));
        sent += 40;
        RunMs(100);
    }
    ASSERT_GE(heldWhenClosed, 0) << "the box never showed";
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(heldWhenClosed, sent + 3);  // the first sample fills four slots
    EXPECT_EQ(Chart()->held(), sent + 3);
    // The curve runs on without a gap after the box: each next sample fills one slot.
    peer->Send(Stream(1, 300));
    RunMs(5);
    EXPECT_EQ(Chart()->held(), sent + 3 + 4);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(Diagram, AHalfSecondStallUnderTheFullStreamLosesNoSample) {
    // The event loop stood still for half a second of the full service stream (3,840 frames a
    // second): 5,760 bytes wait, far more than the receive buffer holds. All are read, in pieces.
    RecordOn();
    peer->Send(Stream(1, 10));
    RunMs(5);
    peer->Send(Stream(480, 100));
    RunMs(5);
    EXPECT_EQ(Chart()->held(), 4 + 3 + 1920);
    RunMs(600);
    const std::vector<std::string> lines = Lines(PathOf("14_03_09_125.CSV"));
    ASSERT_EQ(lines.size(), 1u + 4 + 1920);
    EXPECT_EQ(lines.back(), "1;100;101;102;103;");
    EXPECT_EQ(Reports(), 0);
}

TEST_F(Diagram, EverySampleIsInTheFileAtCloseAndAtQuit) {
    RecordOn();
    // Service frames beside a poll and its reply on the same line.
    detector.records = {{0x51, {0x40, 0x05}}};
    ListAddresses({5});
    int samples = 0;
    for (int i = 0; i < 60; ++i) {  // 1.5 s, 3840 samples a second
        peer->Send(Stream(24, 100 + i));
        samples += 96;
        if (i % 10 == 0) ReqDataFromDet(SelectedDetector, 0x51, 0x40);
        RunMs(25);
    }
    // What a crash now would leave: at least every sample older than half a second.
    const size_t onDisk = Lines(PathOf("14_03_09_125.CSV")).size();
    EXPECT_GE(onDisk, 1u + 96 * 40u);
    EXPECT_EQ(Queued().size(), 0u) << "the polls were answered in the stream";
    // Quitting closes the recording with every sample in it.
    answer = 1;
    Beenden(PanHdlMain, MAIN_QUIT, EventCommit, nullptr, 0, 0);
    EXPECT_EQ(AmplitudeFile, 0);
    const std::vector<std::string> lines = Lines(PathOf("14_03_09_125.CSV"));
    ASSERT_EQ(lines.size(), 1u + samples);
    EXPECT_EQ(lines.back(), "1;159;160;161;162;");
    EXPECT_EQ(OpenTextFileCount(), 0);
    ASSERT_GT(OpenComPort(kPort), 0);  // as the fixture expects at its end
}

TEST_F(Diagram, FolderIsShownAndChosen) {
    SetAmplitudeFolder("");
    EXPECT_EQ(Text(PanHdlAmplitude, AMPLITUDE_FOLDER), WorkingDirectory());
    const std::string chosen = dir.path().toStdString();
    std::string offered;
    SetDirSelectResponder([&](std::string& folder) {
        offered = folder;
        folder = chosen;
        return 0;
    });
    UserCommit(PanHdlAmplitude, AMPLITUDE_CHOOSEFOLDER);
    EXPECT_EQ(offered, WorkingDirectory());
    EXPECT_EQ(AmplitudeFolder(), chosen);
    EXPECT_EQ(Text(PanHdlAmplitude, AMPLITUDE_FOLDER), chosen);
    SetDirSelectResponder([](std::string&) { return -1; });  // cancelled: nothing changes
    UserCommit(PanHdlAmplitude, AMPLITUDE_CHOOSEFOLDER);
    EXPECT_EQ(AmplitudeFolder(), chosen);
    SetDirSelectResponder(nullptr);
}

}  // namespace
