// Operations of strip chart controls (kind "stripchart" in the resource files): appending
// points, clearing, and the axes' scaling. Each returns 0 or a negative UiError (ui.h).
#pragma once

#include "stripchart_axis.h"

enum ChartAxis : int {
    AxisX = 0,      // the points, oldest on the left
    AxisLeftY = 1,  // the values
};

// Appends count / traces points to every trace of the chart, values holding them trace by
// trace (for four traces: trace 1 to 4 of the first point, then of the next). count must be a
// positive multiple of the chart's trace count, else UiErrBadValue.
int PlotStripChart(int panel, int control, const int* values, int count);
int ClearStripChart(int panel, int control);
// The scaling mode (AxisManual or AxisAutoScale) and the range an axis has now. The x axis of a
// strip chart is always manual over its points.
int GetAxisScalingMode(int panel, int control, int axis, int& mode, double& min, double& max);
// Sets both axes: each AxisNoChange, AxisManual with the range given, or AxisAutoScale (the
// range is then ignored). The x axis takes AxisNoChange only; a manual range needs min < max.
int SetAxisRange(int panel, int control, int xMode, double xMin, double xMax, int yMode,
                 double yMin, double yMax);
