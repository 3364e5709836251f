// SPDX-License-Identifier: GPL-3.0-or-later
// The full service stream into the amplitude diagram on the real clock: zanr2q-sim streams
// service frames at the most 115200 bit/s carry (3840 a second) through a pseudo-terminal into
// the program, the port's monitor logs every frame, the diagram draws and records them.
// Figures: frames a second taken in, frames lost (every sample against the recording, and gaps
// in the channel rotation), chart redraws a second, the longest stall of the event loop, CPU.
// Usage: amplitude_stream [seconds, default 60] [--shot FILE.png: the main window at the end]
//        [--no-log: the monitor's log switch off, to see what the log costs]
//        [--no-diagram: samples counted and dropped, to see what the link alone costs]
//        [--deliver MS: the simulator plays a serial adapter that hands the bytes over in
//         chunks, once the first has waited MS ms (a USB adapter's latency timer); by default
//         every byte is handed over as soon as it has been on the line]
//        [--show-monitor: the port's monitor window shown, its log scrolling]
//        [--bare: no program, only a QSerialPort that reads the same stream and throws it
//         away, with the same stall probe: the baseline for the CPU figure]
#include <sys/resource.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "R2Q_Protokolle.h"
#include "SpecialFunctions_Amplitude.h"
#include "ZAN_R2Q.h"
#include "companel_ids.h"
#include "process.h"
#include "settings.h"
#include "stripchart.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

using bench::CpuSeconds;

long long gSamples = 0;
long long gSamplesRecorded = 0;  // samples that arrived while a recording was open

int CountingDrawCurve(int channel, int value) {
    ++gSamples;
    DrawCurve(channel, value);
    if (AmplitudeFile != 0) ++gSamplesRecorded;
    return 0;
}

int CountOnly(int, int) {
    ++gSamples;
    return 0;
}

// The baseline: the same stream read by a bare QSerialPort and thrown away, the same probe.
int RunBare(int argc, char** argv, double seconds, const QString& deliver) {
    QApplication app(argc, argv);
    QProcess sim;
    sim.start(ZAN_SIM_BINARY, {"--pty", "--addresses", "3", "--baud", "115200", "--service-rate",
                               "3840", "--deliver", deliver});
    if (!sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    QSerialPort port(QString::fromUtf8(sim.readLine().trimmed()));
    port.setBaudRate(115200);
    if (!port.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "the line did not open\n");
        return 1;
    }
    long long bytes = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { bytes += port.readAll().size(); });
    bench::StallProbe probe;
    bench::RunEventLoopFor(1.0);
    const long long bytes0 = bytes;
    probe.start();
    const double cpu0 = CpuSeconds();
    bench::RunEventLoopFor(seconds);
    const double cpu = CpuSeconds() - cpu0;
    const double took = probe.elapsed();
    port.close();
    sim.terminate();
    sim.waitForFinished(3000);
    std::printf("%.1f s of the full service stream at 115200 bit/s into a bare QSerialPort:\n",
                took);
    std::printf("  bytes taken in: %.0f a second\n", static_cast<double>(bytes - bytes0) / took);
    std::printf("  longest event-loop stall: %.1f ms\n", probe.longestMs());
    std::printf("  CPU: %.1f %% of a core\n", 100.0 * cpu / took);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const char* shot = nullptr;
    bool log = true;
    bool diagram = true;
    bool bare = false;
    bool showMonitor = false;
    QString deliver = "0";
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--shot" && i + 1 < argc) shot = argv[++i];
        if (std::string(argv[i]) == "--deliver" && i + 1 < argc) deliver = argv[++i];
        if (std::string(argv[i]) == "--bare") bare = true;
        if (std::string(argv[i]) == "--show-monitor") showMonitor = true;
        if (std::string(argv[i]) == "--no-log") log = false;
        if (std::string(argv[i]) == "--no-diagram") diagram = false;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (bare) return RunBare(argc, argv, seconds, deliver);
    QTemporaryDir dir;
    bench::StartProgramRun(argc, argv, dir);
    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) return 1;
    SetServiceSampleRoutine(diagram ? CountingDrawCurve : CountOnly);
    SetAmplitudeFolder(dir.path().toStdString());
    UserSetValue(PanHdlAmplitude, AMPLITUDE_RECORD, 1);
    auto* chart = qobject_cast<StripChartWidget*>(
        static_cast<QWidget*>(CtrlWidget(PanHdlAmplitude, AMPLITUDE_CHART)));

    QProcess sim;
    sim.start(ZAN_SIM_BINARY, {"--pty", "--addresses", "3", "--baud", "115200", "--service-rate",
                               "3840", "--deliver", deliver});
    if (!sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    SetSetting("ports", "COM1", sim.readLine().trimmed().toStdString());
    SetCtrlIndex(PanHdlCom, INTERFACE_COMPORT, 0);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    if (IdCompanel[0] <= 0) {
        std::fprintf(stderr, "COM1 did not open\n");
        return 1;
    }
    UserSetValue(IdCompanel[0], COMPANEL_BAUDRATE, 115200);
    if (!log) UserSetValue(IdCompanel[0], COMPANEL_LOGSWITCH, 0);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    if (showMonitor) DisplayPanelCom(1);

    // The stall probe, then one second to settle (the stream finds its alignment, the first
    // recording opens), then the measured run.
    bench::StallProbe probe;
    bench::RunEventLoopFor(1.0);
    const long long samples0 = gSamples;
    const long long redraws0 = chart->redraws();
    probe.start();
    const double cpu0 = CpuSeconds();
    bench::RunEventLoopFor(seconds);
    const double cpu = CpuSeconds() - cpu0;
    const double took = probe.elapsed();
    probe.stop();
    if (shot) static_cast<QWidget*>(PanelWindow(PanHdlMain))->grab().save(shot);
    const long long samples = gSamples - samples0;
    const long long redraws = chart->redraws() - redraws0;

    // The stream stops; the close timer ends the recording.
    sim.terminate();
    sim.waitForFinished(3000);
    QTimer::singleShot(1500, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    CloseComPort(0);

    long long lines = 0, slots = 0, gaps = 0;
    int files = 0;
    for (const QString& name : QDir(dir.path()).entryList({"*.CSV"}, QDir::Files)) {
        ++files;
        std::ifstream in(QDir(dir.path()).filePath(name).toStdString());
        std::string line;
        std::getline(in, line);  // the header
        bool first = true;
        while (std::getline(in, line)) {
            ++lines;
            const long long s = std::atoll(line.c_str());
            slots += s;
            if (!first && s != 1) gaps += s - 1;
            first = false;
        }
    }
    std::printf(
        "%.1f s of the full service stream at 115200 bit/s (handed over %s), monitor %s%s:\n", took,
        deliver == "0" ? "byte by byte" : qPrintable("every " + deliver + " ms"),
        log ? "logging" : "not logging", diagram ? "" : ", no diagram");
    std::printf("  frames taken in: %lld (%.1f a second)\n", samples,
                static_cast<double>(samples) / took);
    std::printf(
        "  recording: %d file(s), %lld lines for %lld samples taken while open "
        "(%lld missing), %lld slots\n",
        files, lines, gSamplesRecorded, gSamplesRecorded - lines, slots);
    std::printf("  frames lost on the line (gaps in the channel rotation): %lld\n", gaps);
    std::printf("  chart redraws: %.1f a second\n", static_cast<double>(redraws) / took);
    std::printf("  longest event-loop stall: %.1f ms\n", probe.longestMs());
    std::printf("  CPU: %.1f %% of a core\n", 100.0 * cpu / took);
    return 0;
}
