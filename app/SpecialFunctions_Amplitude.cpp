// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpecialFunctions_Amplitude.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "files.h"
#include "tr.h"
#include "ui.h"
#include "winfkt.h"

CurveStageTable CurveStages = {};
int LastChannel = 0;
int AmplitudeFile = 0;

namespace {

constexpr char ReportTitle[] = ZAN_TR_NOOP("app", "Amplitude recording");

std::string folder;         // empty: the working directory
std::string recordingName;  // name of the open recording (for reports)
// After a recording failed, none is opened again until the stream pauses, the record switch is
// turned or another folder is chosen: a full disk is reported once, not at every sample.
bool recordingBlocked = false;
// Reports of the recording told but not yet closed by the user. The close timer goes on ticking
// while one is on the screen, and that is no pause of the stream: a failure reported once is not
// tried and reported again until a new stream starts.
int reportsShowing = 0;

// The file name display while no recording is open because none could be made.
constexpr char NoRecording[] = ZAN_TR_NOOP("app", "No recording open");

int Panel() {
    return PanHdlAmplitude;
}

void ShowFolder() {
    SetCtrlVal(Panel(), AMPLITUDE_FOLDER, folder.empty() ? WorkingDirectory() : folder);
}

void ShowClosed() {
    SetCtrlAttribute(Panel(), AMPLITUDE_FILENAME, AttrTextColor, UiBlack);
}

// A write failed: the recording is closed with what it holds and none opens until the stream
// pauses.
std::string FailRecording() {
    std::string report =
        TrArgs(Tr("app", "The recording %1 could not be written completely and is closed:\n%2"),
               {recordingName, FileErrorText()});
    CloseTextFile(AmplitudeFile);
    AmplitudeFile = 0;
    recordingBlocked = true;
    ShowClosed();
    return report;
}

// Opens a recording for the current time of day. Returns the report for the user, empty when
// the recording is open.
std::string OpenRecording() {
    const std::string name = AmplitudeFileName(TimeStrMs());
    const std::string path = PathInFolder(folder, name);
    SetCtrlVal(Panel(), AMPLITUDE_FILENAME, name);
    const int handle = OpenTextFile(path);
    if (handle < 0) {
        recordingBlocked = true;
        SetCtrlVal(Panel(), AMPLITUDE_FILENAME, Tr("app", NoRecording));
        ShowClosed();
        return TrArgs(Tr("app", "The recording %1 cannot be created in %2:\n%3"),
                      {name, folder.empty() ? WorkingDirectory() : folder, FileErrorText()});
    }
    AmplitudeFile = handle;
    recordingName = name;
    SetCtrlAttribute(Panel(), AMPLITUDE_FILENAME, AttrTextColor, UiRed);
    if (WriteTextFile(handle, AmplitudeFileHeader, sizeof AmplitudeFileHeader - 1) != FileOk)
        return FailRecording();
    return "";
}

// Ends the open recording. Returns the report for the user when it could not be written
// completely, else empty.
std::string CloseRecording() {
    if (AmplitudeFile == 0) return "";
    const int r = CloseTextFile(AmplitudeFile);
    AmplitudeFile = 0;
    ShowClosed();
    if (r == FileOk) return "";
    return TrArgs(Tr("app", "The recording %1 could not be written completely:\n%2"),
                  {recordingName, FileErrorText()});
}

void Report(const std::string& report) {
    if (report.empty()) return;
    // Told from the event loop, after the cycle that found the failure: the samples go on
    // reaching the curve while the box is up.
    ++reportsShowing;
    PostDeferredCall([report] {
        MessagePopup(Tr("app", ReportTitle), report);
        --reportsShowing;
        // A pause of the stream is counted from now on, when the user has seen the report.
        ResetTimer(Panel(), AMPLITUDE_CLOSETIMER);
    });
}

bool RecordSwitchOn() {
    int on = 0;
    GetCtrlVal(Panel(), AMPLITUDE_RECORD, on);
    return on != 0;
}

}  // namespace

// --- The curve ----------------------------------------------------------------------------------

int ClipToCeiling(int value, double ceiling) {
    if (!(static_cast<double>(value) > ceiling)) return value;  // a NaN ceiling cuts nothing
    const double top = std::trunc(ceiling);
    if (top <= -2147483648.0) return INT_MIN;
    return static_cast<int>(top);
}

int AdvanceCurve(CurveStageTable& stages, int& lastChannel, int k, int v, CurvePoints& points) {
    k &= CurveChannels - 1;
    lastChannel &= CurveChannels - 1;
    stages[0][k] = v;
    stages[2][k] = (v + stages[4][k]) / 2;
    stages[1][k] = (v + stages[2][k]) / 2;
    stages[3][k] = (stages[2][k] + stages[4][k]) / 2;
    int s = 0;
    do {
        for (int i = 0; i < CurveChannels; ++i) {
            stages[4][i] = stages[3][i];
            stages[3][i] = stages[2][i];
            stages[2][i] = stages[1][i];
            stages[1][i] = stages[0][i];
            stages[0][i] = i == k ? v : 0;
            points[s][i] = stages[4][i];
        }
        ++s;
        lastChannel = (lastChannel + 1) % CurveChannels;
    } while (lastChannel != k);
    return s;
}

std::string AmplitudeFileName(std::string_view timeOfDay) {
    std::string name(timeOfDay);
    for (std::size_t i : {2u, 5u, 8u})
        if (i < name.size()) name[i] = '_';
    return name + ".CSV";
}

int FormatAmplitudeLine(char* out, std::size_t size, int slots,
                        const std::array<int, CurveChannels>& values) {
    const int n = std::snprintf(out, size, "%u;%u;%u;%u;%u;\n", static_cast<unsigned>(slots),
                                static_cast<unsigned>(values[0]), static_cast<unsigned>(values[1]),
                                static_cast<unsigned>(values[2]), static_cast<unsigned>(values[3]));
    return n < 0 ? 0 : std::min(n, static_cast<int>(size) - 1);
}

// --- The diagram --------------------------------------------------------------------------------

void RegisterAmplitudeDiagram() {
    RegisterCtrlCallback("DiagrammMaxY", DiagrammMaxY);
    RegisterCtrlCallback("SaveDiagramm", SaveDiagramm);
    RegisterCtrlCallback("CloseAmplitudeFile", CloseAmplitudeFile);
    RegisterCtrlCallback("ChooseAmplitudeFolder", ChooseAmplitudeFolder);
    RegisterCtrlCallback("OpenPanelAmplitude", OpenPanelAmplitude);
    SetServiceSampleRoutine(DrawCurve);
    SetServicedatenVerarbeiten(ServicedatenVerarbeiten);
}

void StartAmplitudeDiagram() {
    double y = 0;
    if (GetCtrlVal(Panel(), AMPLITUDE_YMAX, y) == 0)
        SetAxisRange(Panel(), AMPLITUDE_CHART, AxisNoChange, 0, 0, AxisManual, 0.0, y);
    SetCtrlAttribute(Panel(), AMPLITUDE_FILENAME, AttrDimmed, RecordSwitchOn() ? 0 : 1);
    ShowFolder();
}

int DrawCurve(int channel, int value) {
    const int panel = Panel();
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    // Shown again when the user had closed it; raising it at every sample would take the
    // screen from whatever the user looks at.
    if (!IsPanelVisible(panel)) DisplayPanel(panel);
    std::string report;
    if (AmplitudeFile == 0 && !recordingBlocked && RecordSwitchOn()) report = OpenRecording();

    int mode = 0;
    double low = 0, high = 0;
    if (GetAxisScalingMode(panel, AMPLITUDE_CHART, AxisLeftY, mode, low, high) == 0)
        value = ClipToCeiling(value, high);
    CurvePoints points;
    const int slots = AdvanceCurve(CurveStages, LastChannel, channel, value, points);
    PlotStripChart(panel, AMPLITUDE_CHART, points[0].data(), slots * CurveChannels);

    if (AmplitudeFile != 0) {
        char line[72];
        const int n = FormatAmplitudeLine(line, sizeof line, slots, points[slots - 1]);
        if (WriteTextFile(AmplitudeFile, line, n) != FileOk) report = FailRecording();
    }
    ResetTimer(panel, AMPLITUDE_CLOSETIMER);
    Report(report);
    return 0;
}

void SetAmplitudeFolder(std::string_view path) {
    folder = std::string(path);
    recordingBlocked = false;
    if (Panel() > 0) ShowFolder();
}

const std::string& AmplitudeFolder() {
    return folder;
}

void EndAmplitudeRecording() {
    Report(CloseRecording());
}

int DiagrammMaxY(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    double y = 0;
    GetCtrlVal(panel, control, y);
    SetAxisRange(panel, AMPLITUDE_CHART, AxisNoChange, 0, 0, AxisManual, 0.0, y);
    return 0;
}

int SaveDiagramm(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int on = 0;
    GetCtrlVal(panel, control, on);
    SetCtrlAttribute(panel, AMPLITUDE_FILENAME, AttrDimmed, on ? 0 : 1);
    recordingBlocked = false;
    return 0;
}

int CloseAmplitudeFile(int, int, int event, void*, int, int) {
    if (event != EventTimerTick || reportsShowing > 0) return 0;
    recordingBlocked = false;  // the stream has paused; the next one may try again
    Report(CloseRecording());
    return 0;
}

int ChooseAmplitudeFolder(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    std::string chosen = folder.empty() ? WorkingDirectory() : folder;
    if (DirSelectPopup(Tr("app", "Folder for amplitude recordings"), chosen) == 0)
        SetAmplitudeFolder(chosen);
    return 0;
}

int OpenPanelAmplitude(int, int, int event, void*, int, int) {
    if (event == EventCommit) DisplayPanel(Panel());
    return 0;
}
