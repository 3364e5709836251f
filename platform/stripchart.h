// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart control: traces that run from right to left as points are appended, over a
// fixed number of points. Built on QCustomPlot.
//
// Appending is cheap and never draws: the chart redraws itself from the event loop at most
// every StripChartRedrawMs while new points arrive, so a stream of thousands of points a second
// costs a few dozen redraws.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui.h"

class QCustomPlot;
class QCPAxis;

inline constexpr int StripChartRedrawMs = 36;  // 27 redraws a second

class StripChartWidget : public QWidget {
    Q_OBJECT
  public:
    // traces 1 to 16; points shown at once, at least 2.
    StripChartWidget(int traces, int points, QWidget* parent = nullptr);

    int traces() const { return traces_; }
    int points() const { return points_; }
    // Appends count / traces points to every trace; values holds them trace by trace, first
    // point first. count must be a multiple of the trace count.
    void append(const int* values, int count);
    void clear();
    // Number of points each trace holds (at most points()).
    int held() const;
    // Value of trace t at point i, 0 oldest; for tests.
    double pointValue(int trace, int i) const;

    void setYScaling(int mode, double min, double max);
    int yScaling() const { return yMode_; }
    // The y range as it stands: the one set (manual) or the one the shown points span.
    void yRange(double& min, double& max) const;
    void setTraceColor(int trace, const QColor& color);
    void setAxisLabels(const QString& x, const QString& y);

    // Redraws now, if anything changed since the last redraw. Returns whether it did.
    bool redraw();
    // Redraws done so far (figures).
    long long redraws() const { return redraws_; }
    QCustomPlot* plot() const { return plot_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void schedule();

    QCustomPlot* plot_;
    QCPAxis* keyAxis_ = nullptr;  // hidden: the points' keys, following the newest point
    QTimer timer_;
    int traces_;
    int points_;
    double nextKey_ = 0;
    int yMode_ = AxisManual;
    double yMin_ = 0, yMax_ = 100;
    bool dirty_ = true;
    bool frameDirty_ = true;  // the axes or their labels changed since the last redraw
    long long redraws_ = 0;
};
