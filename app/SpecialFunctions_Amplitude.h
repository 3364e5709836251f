// SPDX-License-Identifier: GPL-3.0-or-later
// The amplitude diagram: the service data stream as four curves on the diagram panel's strip
// chart, each channel smoothed by linear interpolation so that every channel gets a point at
// every sample, and the recording of the plotted values into a CSV file named after the time of
// day. A recording opens by itself at the first sample while the record switch is on and ends
// one close-timer interval after the last sample. Every sample switches polling off.
//
// All of it runs on the user-interface thread: DrawCurve inside the receive cycle, the panel's
// handlers from the event loop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int CurveChannels = 4;
inline constexpr int CurveStageCount = 5;
// Stage 0 holds the newest value of each channel, stage 4 the one plotted and recorded.
using CurveStageTable = std::array<std::array<std::int32_t, CurveChannels>, CurveStageCount>;
// The four stage-4 values after each step of one sample; a sample takes 1 to 4 steps.
using CurvePoints = std::array<std::array<int, CurveChannels>, CurveChannels>;

// Curve state: all zero at start and never reset; only the stream's order and values change it.
extern CurveStageTable CurveStages;
extern int LastChannel;  // the channel of the sample processed last, 0 to 3
// Handle of the open recording, 0 while none is open.
extern int AmplitudeFile;

inline constexpr char AmplitudeFileHeader[] = "skip;ch1;ch2;ch3;ch4;\n";

// --- The curve, as pure functions --------------------------------------------------------------

// A sample above the chart's ceiling enters the curve at the ceiling, truncated toward zero.
int ClipToCeiling(int value, double ceiling);
// Moves the curve on by the sample v of channel k (0 to 3): stages 4 to 0 of k are set to run
// in four equal steps from the old plotted value to v, then every channel steps once per channel
// slot until the rotation reaches k again (four slots when k is the channel of the last sample).
// At each slot a channel other than k gets 0 as its newest value. points receives the plotted
// values after each slot; the result is the number of slots, 1 to 4.
int AdvanceCurve(CurveStageTable& stages, int& lastChannel, int k, int v, CurvePoints& points);
// "hh:mm:ss.mmm" becomes "hh_mm_ss_mmm.CSV".
std::string AmplitudeFileName(std::string_view timeOfDay);
// One line of a recording: the slot count, then the four plotted values, each followed by a
// semicolon. Returns its length (at most 64 characters; out must hold 65).
int FormatAmplitudeLine(char* out, std::size_t size, int slots,
                        const std::array<int, CurveChannels>& values);

// --- The diagram --------------------------------------------------------------------------------

// Registers the panel's callbacks and connects the service stream to DrawCurve. Call before
// the panels are loaded.
void RegisterAmplitudeDiagram();
// After loading: the chart takes the y maximum of its control, the file name display is dimmed
// as the record switch says, and the folder is shown.
void StartAmplitudeDiagram();

// Processes one sample of channel k (0 to 3): polling off, the panel shown if it was closed, a
// recording opened if none is and the record switch is on, the sample clipped at the chart's
// ceiling, the curve moved on and plotted, one line recorded, the close timer restarted.
// Returns 0.
int DrawCurve(int channel, int value);

// Where recordings go; empty is the working directory. Shown on the panel.
void SetAmplitudeFolder(std::string_view path);
const std::string& AmplitudeFolder();
// Closes an open recording when the program ends; a failure to write it is reported.
void EndAmplitudeRecording();

// Handlers of the panel; each returns 0.
int DiagrammMaxY(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);  // value changed: the chart's ceiling
int SaveDiagramm(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);  // value changed: the record switch
int CloseAmplitudeFile(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // timer tick: ends a recording
int ChooseAmplitudeFolder(int panel, int control, int event, void* callbackData, int eventData1,
                          int eventData2);  // commit: picks the folder of the next recording
int OpenPanelAmplitude(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // commit (service view): shows the diagram
