// SPDX-License-Identifier: GPL-3.0-or-later
// Strip charts: traces that run from right to left as points are appended, drawn by
// StripChartWidget (QCustomPlot). A display only: no value, no input; plotting and the axes are
// operations of their own.
#include <cmath>

#include "stripchart.h"
#include "ui_internal.h"

namespace ui {
namespace {

// Ties the strip chart widget to the resource files and to the program's calls on it. The
// ControlKind record hands over the hooks: CheckKeys judges the keys, Build makes the widget from
// them, and SetDefault empties it and sets its y range. The plotting, clearing and axis operations
// go through WithChart, which finds the control and checks that its body is a chart before their
// lambda runs. Points and scaling live in the widget, so nothing is kept here between calls.
bool CheckKeys(const ResourceControl& d, std::string& error) {
    const int traces = KeyInt(d, "traces", 1);
    if (traces < 1 || traces > 16) {
        error = "key 'traces': 1 to 16";
        return false;
    }
    if (KeyInt(d, "points", 100) < 2) {
        error = "key 'points': at least 2";
        return false;
    }
    // Written as a negated "less than" so that a NaN bound is refused too, since comparing with
    // NaN gives false. Equal bounds also fail.
    if (!(KeyDouble(d, "ymin", 0) < KeyDouble(d, "ymax", 100))) {
        error = "key 'ymax': must be above ymin";
        return false;
    }
    return true;
}

QWidget* Build(Control& c, QWidget* holder) {
    auto* chart =
        new StripChartWidget(KeyInt(c.def, "traces", 1), KeyInt(c.def, "points", 100), holder);
    chart->setAxisLabels(Q(KeyText(c.def, "xlabel")), Q(KeyText(c.def, "ylabel")));
    return chart;
}

// The resource's default: no points, the y axis manual over the resource's range.
void SetDefault(Control& c) {
    auto* chart = qobject_cast<StripChartWidget*>(c.body);
    if (!chart) return;
    chart->clear();
    chart->setYScaling(AxisManual, KeyDouble(c.def, "ymin", 0), KeyDouble(c.def, "ymax", 100));
}

// qobject_cast gives null for a body of another class, so a call aimed at, say, a text box returns
// UiErrBadAttribute and fn never runs.
template <typename T>
int WithChart(int panel, int control, T&& fn) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        auto* chart = qobject_cast<StripChartWidget*>(c.body);
        if (!chart) return UiErrBadAttribute;
        return fn(*chart);
    });
}

}  // namespace

extern const ControlKind StripChartKind = {
    .word = "stripchart",
    .width = 400,
    .height = 200,
    .labelPos = "top",
    .checkKeys = CheckKeys,
    .build = Build,
    .setDefault = SetDefault,
};

}  // namespace ui

using ui::WithChart;

int PlotStripChart(int panel, int control, const int* values, int count) {
    return WithChart(panel, control, [&](StripChartWidget& chart) -> int {
        // The count must divide evenly among the traces: with 3 traces, 6 values pass and 7 do
        // not. The modulo needs at least one trace, the lower bound that CheckKeys sets.
        if (!values || count <= 0 || count % chart.traces() != 0) return UiErrBadValue;
        chart.append(values, count);
        return 0;
    });
}

int ClearStripChart(int panel, int control) {
    return WithChart(panel, control, [](StripChartWidget& chart) -> int {
        chart.clear();
        return 0;
    });
}

int GetAxisScalingMode(int panel, int control, int axis, int& mode, double& min, double& max) {
    return WithChart(panel, control, [&](StripChartWidget& chart) -> int {
        if (axis == AxisX) {
            mode = AxisManual;
            min = 0;
            max = chart.points();
            return 0;
        }
        if (axis != AxisLeftY) return UiErrBadValue;
        mode = chart.yScaling();
        chart.yRange(min, max);
        return 0;
    });
}

int SetAxisRange(int panel, int control, int xMode, double, double, int yMode, double yMin,
                 double yMax) {
    return WithChart(panel, control, [&](StripChartWidget& chart) -> int {
        if (xMode != AxisNoChange) return UiErrBadValue;
        if (yMode != AxisNoChange && yMode != AxisManual && yMode != AxisAutoScale)
            return UiErrBadValue;
        // Limits are checked for the manual mode alone. The finite test is needed because minus
        // infinity to infinity would pass the comparison.
        if (yMode == AxisManual && !(std::isfinite(yMin) && std::isfinite(yMax) && yMin < yMax))
            return UiErrBadValue;
        chart.setYScaling(yMode, yMin, yMax);
        return 0;
    });
}
