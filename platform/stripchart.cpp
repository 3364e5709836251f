#include "stripchart.h"

#include <QVBoxLayout>
#include <algorithm>

// The project builds without Qt's lower-case keywords; the chart library's header uses them.
#define signals Q_SIGNALS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef foreach

namespace {
const QColor kTraceColors[] = {QColor(0x1f, 0x5f, 0xd0), QColor(0xd0, 0x30, 0x20),
                               QColor(0x10, 0x90, 0x30), QColor(0xb0, 0x70, 0x00)};
}

StripChartWidget::StripChartWidget(int traces, int points, QWidget* parent)
    : QWidget(parent),
      plot_(new QCustomPlot(this)),
      traces_(std::clamp(traces, 1, 16)),
      points_(std::max(points, 2)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    // Thousands of points a second: plain lines, no antialiasing, and a redraw that reuses the
    // axes' layout.
    plot_->setNotAntialiasedElements(QCP::aeAll);
    // The chart paints every one of its pixels: what lies under it need not be painted first.
    plot_->setAttribute(Qt::WA_OpaquePaintEvent);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setPlottingHint(QCP::phFastPolylines, true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    for (int t = 0; t < traces_; ++t) {
        QCPGraph* g = plot_->addGraph();
        g->setPen(QPen(kTraceColors[t % 4], 1));
        g->setAdaptiveSampling(true);
        g->setName(QStringLiteral("ch%1").arg(t + 1));
    }
    plot_->xAxis->setRange(-points_, 0);
    plot_->yAxis->setRange(yMin_, yMax_);
    plot_->legend->setVisible(traces_ > 1);
    plot_->legend->setFont(font());
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    timer_.setInterval(StripChartRedrawMs);
    // A hidden chart keeps its points and draws them when it is shown again.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!isVisible() || !redraw()) timer_.stop();
    });
}

void StripChartWidget::append(const int* values, int count) {
    if (count <= 0 || count % traces_ != 0) return;
    const int n = count / traces_;
    for (int i = 0; i < n; ++i) {
        for (int t = 0; t < traces_; ++t)
            plot_->graph(t)->addData(nextKey_, static_cast<double>(values[i * traces_ + t]));
        nextKey_ += 1;
    }
    // Old points go in batches: the container drops its front cheaply, but not for free.
    QCPGraph* first = plot_->graph(0);
    if (first->dataCount() > points_ + points_ / 4) {
        for (int t = 0; t < traces_; ++t) plot_->graph(t)->data()->removeBefore(nextKey_ - points_);
    }
    schedule();
}

void StripChartWidget::clear() {
    for (int t = 0; t < traces_; ++t) plot_->graph(t)->data()->clear();
    nextKey_ = 0;
    schedule();
}

int StripChartWidget::held() const {
    return std::min(plot_->graph(0)->dataCount(), points_);
}

double StripChartWidget::pointValue(int trace, int i) const {
    if (trace < 0 || trace >= traces_) return 0;
    const auto points = plot_->graph(trace)->data();
    const int skip = points->size() - held();
    if (i < 0 || i >= held()) return 0;
    return (points->constBegin() + skip + i)->value;
}

void StripChartWidget::setYScaling(int mode, double min, double max) {
    if (mode == AxisNoChange) return;
    yMode_ = mode == AxisAutoScale ? AxisAutoScale : AxisManual;
    if (yMode_ == AxisManual) {
        yMin_ = min;
        yMax_ = max;
    }
    schedule();
}

void StripChartWidget::yRange(double& min, double& max) const {
    if (yMode_ == AxisManual) {
        min = yMin_;
        max = yMax_;
        return;
    }
    bool found = false;
    QCPRange all;
    for (int t = 0; t < traces_; ++t) {
        bool ok = false;
        QCPRange r = plot_->graph(t)->getValueRange(ok);
        if (!ok) continue;
        all = found ? QCPRange(std::min(all.lower, r.lower), std::max(all.upper, r.upper)) : r;
        found = true;
    }
    min = found ? all.lower : yMin_;
    max = found ? all.upper : yMax_;
}

void StripChartWidget::setTraceColor(int trace, const QColor& color) {
    if (trace < 0 || trace >= traces_) return;
    plot_->graph(trace)->setPen(QPen(color, 1));
    schedule();
}

void StripChartWidget::setAxisLabels(const QString& x, const QString& y) {
    plot_->xAxis->setLabel(x);
    plot_->yAxis->setLabel(y);
    schedule();
}

bool StripChartWidget::redraw() {
    if (!dirty_) return false;
    dirty_ = false;
    plot_->xAxis->setRange(nextKey_ - points_, nextKey_);
    double lo, hi;
    yRange(lo, hi);
    if (hi <= lo) hi = lo + 1;
    plot_->yAxis->setRange(lo, hi);
    plot_->replot(QCustomPlot::rpQueuedRefresh);
    ++redraws_;
    return true;
}

void StripChartWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    redraw();
}

void StripChartWidget::schedule() {
    dirty_ = true;
    if (!timer_.isActive()) timer_.start();
}
