/*
 * Plots to, clears, reads and scales strip charts addressed by panel and control number. Each call
 * first resolves the pair to its widget through one shared lookup, returns that lookup's error
 * unchanged, and otherwise checks its arguments before touching the chart.
 */
#include "chart.h"

#include <cmath>

#include "stripchart.h"
#include "ui.h"
#include "ui_test.h"

namespace {

// The chart behind a control: UiErrBadPanel or UiErrBadControl for a control that does not
// exist, UiErrBadAttribute for one of another kind.
int Chart(int panel, int control, StripChartWidget*& chart) {
    int visible = 0;
    // The visibility value is discarded; the read only tells a missing panel or control from an
    // existing one.
    const int r = GetCtrlAttribute(panel, control, AttrVisible, visible);
    if (r == UiErrBadPanel || r == UiErrBadControl) return r;
    // The checked cast yields null for a control of another kind.
    chart = qobject_cast<StripChartWidget*>(static_cast<QWidget*>(CtrlWidget(panel, control)));
    return chart ? 0 : UiErrBadAttribute;
}

}  // namespace

int PlotStripChart(int panel, int control, const int* values, int count) {
    StripChartWidget* chart = nullptr;
    if (int r = Chart(panel, control, chart); r != 0) return r;
    // Only whole points are accepted: with 3 traces, 6 values pass and 7 are refused with nothing
    // appended.
    if (!values || count <= 0 || count % chart->traces() != 0) return UiErrBadValue;
    chart->append(values, count);
    return 0;
}

int ClearStripChart(int panel, int control) {
    StripChartWidget* chart = nullptr;
    if (int r = Chart(panel, control, chart); r != 0) return r;
    chart->clear();
    return 0;
}

int GetAxisScalingMode(int panel, int control, int axis, int& mode, double& min, double& max) {
    StripChartWidget* chart = nullptr;
    if (int r = Chart(panel, control, chart); r != 0) return r;
    if (axis == AxisX) {
        // X is always reported as manual, from 0 to the chart's point count.
        mode = AxisManual;
        min = 0;
        max = chart->points();
        return 0;
    }
    if (axis != AxisLeftY) return UiErrBadValue;
    mode = chart->yScaling();
    chart->yRange(min, max);
    return 0;
}

int SetAxisRange(int panel, int control, int xMode, double, double, int yMode, double yMin,
                 double yMax) {
    StripChartWidget* chart = nullptr;
    if (int r = Chart(panel, control, chart); r != 0) return r;
    if (xMode != AxisNoChange) return UiErrBadValue;
    if (yMode != AxisNoChange && yMode != AxisManual && yMode != AxisAutoScale)
        return UiErrBadValue;
    // Limits are checked for manual mode only; NaN, infinite, equal or reversed ones leave the
    // chart unchanged.
    if (yMode == AxisManual && !(std::isfinite(yMin) && std::isfinite(yMax) && yMin < yMax))
        return UiErrBadValue;
    chart->setYScaling(yMode, yMin, yMax);
    return 0;
}
