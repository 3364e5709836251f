// SPDX-License-Identifier: GPL-3.0-or-later
// What the amplitude diagram costs beyond its chart library, in one run: the points of the full
// service stream (3840 frames a second at 115200 bit/s, four channels in turn, smoothed by the
// diagram's interpolation) drawn
//   1. by a bare QCustomPlot program: four graphs, the same window of points, the same redraw
//      rate, the points computed beforehand;
//   2. by the chart control alone (StripChartWidget, as the diagram's resource sets it up), the
//      same points computed beforehand: what the control costs without the platform layer's
//      operations and the diagram;
//   3. by the program's amplitude diagram panel, each frame handed to ServicedatenVerarbeiten
//      as the receive engine does (recording off).
// All are fed from a 1 ms timer with the frames that fell due, and run in turn several times.
// Usage: amplitude_chart [seconds per run, default 4] [runs, default 5]
//                        [--shot FILE.png: the diagram panel and the bare chart at the end, the
//                        bare chart's picture in FILE-bare.png]
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define signals Q_SIGNALS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef foreach

#include "R2Q_Protokolle.h"
#include "SpecialFunctions_Amplitude.h"
#include "ZAN_R2Q.h"
#include "process.h"
#include "stripchart.h"
#include "ui.h"
#include "ui_test.h"

namespace {

using bench::CpuSeconds;

constexpr double FramesPerSecond = 3840.0;
constexpr int Points = 8000;  // the diagram's strip chart length

// One second of service frames: channel k in turn, each a slow wave of its own.
struct Frame {
    std::uint8_t b[3];
};
std::vector<Frame> MakeFrames() {
    std::vector<Frame> frames;
    for (int i = 0; i < static_cast<int>(FramesPerSecond); ++i) {
        const int k = i % 4;
        const double t = i / FramesPerSecond;
        const int v = static_cast<int>(2000 + 1500 * std::sin(6.2832 * (0.5 + k) * t));
        frames.push_back({{0xA0, static_cast<std::uint8_t>((k << 6) | (v >> 8)),
                           static_cast<std::uint8_t>(v & 0xFF)}});
    }
    return frames;
}

// The plotted points of those frames, as the diagram computes them.
std::vector<std::array<int, 4>> MakePoints(const std::vector<Frame>& frames) {
    CurveStageTable stages = {};
    int last = 0;
    std::vector<std::array<int, 4>> points;
    for (int round = 0; round < 2; ++round) {  // the second second is the steady state
        points.clear();
        for (const Frame& f : frames) {
            CurvePoints p;
            const int n =
                AdvanceCurve(stages, last, f.b[1] >> 6, (f.b[1] & 0x0F) * 256 + f.b[2], p);
            for (int i = 0; i < n; ++i) points.push_back(p[i]);
        }
    }
    return points;
}

struct Result {
    double cpuPercent;
    double redrawsPerSecond;
};

// Runs the event loop for `seconds` while feed(n) is called with the number of frames due.
template <typename Feed>
Result Run(double seconds, Feed feed, const std::function<long long()>& redraws) {
    QElapsedTimer wall;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    long long fed = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const long long due = static_cast<long long>(static_cast<double>(wall.nsecsElapsed()) /
                                                     1e9 * FramesPerSecond);
        if (due > fed) feed(static_cast<int>(due - fed));
        fed = std::max(fed, due);
    });
    const long long r0 = redraws();
    wall.start();
    const double cpu0 = CpuSeconds();
    tick.start(1);
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    tick.stop();
    const double took = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return {100.0 * (CpuSeconds() - cpu0) / took, static_cast<double>(redraws() - r0) / took};
}

// The bare chart: QCustomPlot used plainly, as the chart control first set it up (the library's
// own paint buffers, the x axis following the points), without the platform layer or the diagram.
class BareChart {
  public:
    BareChart() {
        plot.resize(880, 420);
        plot.setNotAntialiasedElements(QCP::aeAll);
        plot.setPlottingHint(QCP::phFastPolylines, true);
        plot.setPlottingHint(QCP::phCacheLabels, true);
        for (int t = 0; t < 4; ++t) {
            QCPGraph* g = plot.addGraph();
            g->setPen(QPen(QColor::fromHsv(t * 90, 200, 200), 1));
            g->setAdaptiveSampling(true);
            g->setName(QStringLiteral("ch%1").arg(t + 1));
        }
        plot.legend->setVisible(true);
        plot.yAxis->setRange(0, 4095);
        timer.setInterval(StripChartRedrawMs);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!dirty) return;
            dirty = false;
            plot.xAxis->setRange(key - Points, key);
            plot.replot(QCustomPlot::rpQueuedRefresh);
            ++redraws;
        });
        timer.start();
    }
    void append(const std::array<int, 4>& p) {
        for (int t = 0; t < 4; ++t) plot.graph(t)->addData(key, p[t]);
        key += 1;
        if (plot.graph(0)->dataCount() > Points + Points / 4)
            for (int t = 0; t < 4; ++t) plot.graph(t)->data()->removeBefore(key - Points);
        dirty = true;
    }
    QCustomPlot plot;
    QTimer timer;
    double key = 0;
    bool dirty = false;
    long long redraws = 0;
};

void Stats(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-34s min %6.2f  median %6.2f  max %6.2f\n", what, v.front(), v[v.size() / 2],
                v.back());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 4.0;
    int runs = 5;
    QString shot;
    for (int i = 1, positional = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--shot" && i + 1 < argc)
            shot = QString::fromLocal8Bit(argv[++i]);
        else if (positional++ == 0)
            seconds = std::atof(argv[i]);
        else
            runs = std::atoi(argv[i]);
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    InitUserInterface(argc, argv);
    SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) return 1;
    HidePanel(PanHdlCom);
    DisplayPanel(PanHdlAmplitude);
    auto* chart = qobject_cast<StripChartWidget*>(
        static_cast<QWidget*>(CtrlWidget(PanHdlAmplitude, AMPLITUDE_CHART)));
    auto* mainWindow = static_cast<QWidget*>(PanelWindow(PanHdlMain));

    const std::vector<Frame> frames = MakeFrames();
    const std::vector<std::array<int, 4>> points = MakePoints(frames);
    BareChart bare;
    StripChartWidget control(4, Points);
    control.resize(880, 440);
    control.setYScaling(AxisManual, 0, 4095);
    control.setAxisLabels(QStringLiteral("Samples"), QStringLiteral("Amplitude"));

    std::vector<double> bareCpu, controlCpu, panelCpu, ratio, controlRatio, bareRedraws,
        controlRedraws, panelRedraws;
    size_t nextPoint = 0, nextFrame = 0;
    for (int r = 0; r < runs; ++r) {
        mainWindow->hide();
        bare.plot.show();
        QApplication::processEvents();
        const Result b = Run(
            seconds,
            [&](int n) {
                for (int i = 0; i < n; ++i) {
                    bare.append(points[nextPoint]);
                    nextPoint = (nextPoint + 1) % points.size();
                }
            },
            [&] { return bare.redraws; });
        bare.plot.hide();
        control.show();
        QApplication::processEvents();
        const Result c = Run(
            seconds,
            [&](int n) {
                for (int i = 0; i < n; ++i) {
                    control.append(points[nextPoint].data(), 4);
                    nextPoint = (nextPoint + 1) % points.size();
                }
            },
            [&] { return control.redraws(); });
        control.hide();
        mainWindow->show();
        QApplication::processEvents();
        const Result p = Run(
            seconds,
            [&](int n) {
                for (int i = 0; i < n; ++i) {
                    ServicedatenVerarbeiten(1, frames[nextFrame].b, 3);
                    nextFrame = (nextFrame + 1) % frames.size();
                }
            },
            [&] { return chart->redraws(); });
        bareCpu.push_back(b.cpuPercent);
        panelCpu.push_back(p.cpuPercent);
        ratio.push_back(p.cpuPercent / b.cpuPercent);
        controlCpu.push_back(c.cpuPercent);
        controlRatio.push_back(p.cpuPercent / c.cpuPercent);
        bareRedraws.push_back(b.redrawsPerSecond);
        controlRedraws.push_back(c.redrawsPerSecond);
        panelRedraws.push_back(p.redrawsPerSecond);
        std::printf(
            "run %d: bare chart %.2f %% of a core, %.1f redraws/s; chart control %.2f %%, "
            "%.1f redraws/s; diagram panel %.2f %%, %.1f redraws/s; panel/bare %.3f\n",
            r + 1, b.cpuPercent, b.redrawsPerSecond, c.cpuPercent, c.redrawsPerSecond, p.cpuPercent,
            p.redrawsPerSecond, p.cpuPercent / b.cpuPercent);
        std::fflush(stdout);
    }
    std::printf("%d runs of %.1f s, %.0f frames a second, %d points a trace shown:\n", runs,
                seconds, FramesPerSecond, Points);
    Stats("bare chart, % of a core", bareCpu);
    Stats("chart control, % of a core", controlCpu);
    Stats("diagram panel, % of a core", panelCpu);
    Stats("panel / bare", ratio);
    Stats("panel / chart control", controlRatio);
    Stats("bare chart, redraws a second", bareRedraws);
    Stats("chart control, redraws a second", controlRedraws);
    Stats("diagram panel, redraws a second", panelRedraws);
    if (!shot.isEmpty()) {
        static_cast<QWidget*>(PanelWindow(PanHdlAmplitude))->grab().save(shot);
        QString bareShot = shot;
        bareShot.insert(shot.endsWith(".png") ? shot.size() - 4 : shot.size(), "-bare");
        bare.plot.show();
        QApplication::processEvents();
        bare.plot.grab().save(bareShot);
    }
    return 0;
}
