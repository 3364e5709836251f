// SPDX-License-Identifier: GPL-3.0-or-later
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

// The chart keeps one image of its own, the frame: the background, the grid, the axes with their
// labels and the legend, everything but the traces. It is drawn again only when the axes, their
// labels or the size change. A redraw of the traces copies the frame onto the screen, draws the
// traces straight over it and copies the legend's box from the frame once more, so that the
// legend stays on top: one copy of the picture a redraw, and no blending.
class FrameBuffer : public QCPAbstractPaintBuffer {
  public:
    FrameBuffer(const QSize& size, double ratio) : QCPAbstractPaintBuffer(size, ratio) {
        FrameBuffer::reallocateBuffer();
    }
    const QImage& image() const { return image_; }
    QCPPainter* startPainting() override { return new QCPPainter(&image_); }
    void draw(QCPPainter* painter) const override { painter->drawImage(0, 0, image_); }
    // The chart asks for a transparent start; the frame starts from its opaque background.
    void clear(const QColor&) override { image_.fill(Qt::white); }

  protected:
    void reallocateBuffer() override {
        setInvalidated();
        image_ = QImage(mSize * mDevicePixelRatio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(mDevicePixelRatio);
        image_.fill(Qt::white);
    }

  private:
    QImage image_;
};

// A trace. It is hidden from the chart's own layers, which draw the frame; the chart's paint
// event draws it over the frame as the layer would.
class Trace : public QCPGraph {
  public:
    Trace(QCPAxis* key, QCPAxis* value) : QCPGraph(key, value) { setVisible(false); }
    void drawOver(QCPPainter* painter) {
        painter->save();
        painter->setClipRect(clipRect().translated(0, -1));
        applyDefaultAntialiasingHint(painter);
        draw(painter);
        painter->restore();
    }
};

// QCustomPlot with the frame as its only paint buffer, and a paint event that puts the traces
// over it.
class ChartPlot : public QCustomPlot {
  public:
    explicit ChartPlot(QWidget* parent) : QCustomPlot(parent) {
        for (int i = 0; i < layerCount(); ++i) layer(i)->setMode(QCPLayer::lmLogical);
        setBackground(Qt::NoBrush);  // the frame paints it
        frame_ = new FrameBuffer(viewport().size(), mBufferDevicePixelRatio);
        mPaintBuffers.clear();
        mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(frame_));
    }
    std::vector<Trace*> traces;
    // Whether the frame must be drawn again before it can be shown (new size).
    bool frameOutOfDate() const { return frame_->invalidated(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QCPPainter painter(this);
        if (!painter.isActive()) return;
        frame_->draw(&painter);
        for (Trace* t : traces) t->drawOver(&painter);
        if (legend && legend->realVisibility()) {
            // The box's border lies on its right and lower edge.
            const QRect box = legend->outerRect().adjusted(0, 0, 1, 1);
            const double ratio = frame_->image().devicePixelRatio();
            const QRectF source(QPointF(box.topLeft()) * ratio, QSizeF(box.size()) * ratio);
            painter.drawImage(QRectF(box), frame_->image(), source);
        }
    }

  private:
    FrameBuffer* frame_;
};
}  // namespace

StripChartWidget::StripChartWidget(int traces, int points, QWidget* parent)
    : QWidget(parent),
      plot_(new ChartPlot(this)),
      traces_(std::clamp(traces, 1, 16)),
      points_(std::max(points, 2)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    // Thousands of points a second: plain lines, no antialiasing, each trace one polyline of
    // the points that differ on screen (per pixel column the first, the lowest, the highest and
    // the last point), and axes whose labels are drawn once.
    plot_->setNotAntialiasedElements(QCP::aeAll);
    // The chart paints every one of its pixels: what lies under it need not be painted first.
    plot_->setAttribute(Qt::WA_OpaquePaintEvent);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setPlottingHint(QCP::phFastPolylines, false);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    // The x axis counts the samples before the newest (-points .. 0) and never moves; the points
    // keep their running keys on the hidden top axis, which follows the newest point.
    keyAxis_ = plot_->xAxis2;
    auto* chartPlot = static_cast<ChartPlot*>(plot_);
    for (int t = 0; t < traces_; ++t) {
        auto* g = new Trace(keyAxis_, plot_->yAxis);
        g->setPen(QPen(kTraceColors[t % 4], 1));
        g->setAdaptiveSampling(true);
        g->setName(QStringLiteral("ch%1").arg(t + 1));
        chartPlot->traces.push_back(g);
    }
    plot_->xAxis->setRange(-points_, 0);
    keyAxis_->setRange(-points_, 0);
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
    // Old points leave the traces in batches: only the ones shown count.
    const QCPRange shown(nextKey_ - points_, nextKey_ - 1);
    bool found = false;
    QCPRange all;
    for (int t = 0; t < traces_; ++t) {
        bool ok = false;
        QCPRange r = plot_->graph(t)->getValueRange(ok, QCP::sdBoth, shown);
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
    frameDirty_ = true;
    schedule();
}

bool StripChartWidget::redraw() {
    if (!dirty_) return false;
    dirty_ = false;
    keyAxis_->setRange(nextKey_ - points_, nextKey_);
    double lo, hi;
    yRange(lo, hi);
    if (hi <= lo) hi = lo + 1;
    if (plot_->yAxis->range() != QCPRange(lo, hi)) frameDirty_ = true;
    plot_->yAxis->setRange(lo, hi);
    if (frameDirty_ || static_cast<ChartPlot*>(plot_)->frameOutOfDate()) {
        frameDirty_ = false;
        plot_->replot(QCustomPlot::rpQueuedRefresh);
    } else {
        plot_->update();  // the traces over the frame as it stands
    }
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
