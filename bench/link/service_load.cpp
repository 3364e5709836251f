// SPDX-License-Identifier: GPL-3.0-or-later
// The heaviest real load on the link: a detector in service mode at 115200 bit/s sends 3,840
// service frames a second (11,520 bytes, the whole line), and every frame becomes a receive line
// in the monitor. The frames come through a pseudo-terminal into an open port whose monitor panel
// is shown (offscreen), with the cycle timer and the event loop of the real program.
//
//   link_service_load [seconds] [hidden] [nolog] [idle] [rate=N] [plain]   (default 30 seconds)
//
// hidden keeps the monitor panel hidden, nolog switches its log off, idle sends nothing: the
// variants show where the time goes. rate=N sends N frames a second instead of 3,840 (400 is a
// busy poll). plain is the baseline: no port and no link, only a plain Qt text widget, shown
// as the monitor is, that is given the same lines at the same rate.
//
// Prints the frames sent and logged, the longest stall of the event loop and the CPU used.
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "companel_ids.h"
#include "settings.h"
#include "ui.h"
#include "zancom.h"

namespace {

constexpr int kPort = 1;
std::int64_t framesHandedOn = 0;

std::int64_t cycles = 0;

int CountServiceFrame(int, const std::uint8_t*, int) {
    ++framesHandedOn;
    return 0;
}
int CountCycle() {
    ++cycles;
    return 0;
}

struct Cpu {
    double user, system;
};
Cpu CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {static_cast<double>(u.ru_utime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec) / 1e6,
            static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) / 1e6};
}

// The baseline: a QPlainTextEdit as big as the monitor's log, bounded to as many lines as the
// log keeps, appended the receive lines of the same frames at the same rate.
int RunPlain(int seconds, int rate) {
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    QFont f("DejaVu Sans Mono");
    f.setPointSize(9);
    edit.setFont(f);
    edit.setMaximumBlockCount(10040);
    edit.resize(644, 420);
    edit.show();
    QElapsedTimer clock;
    std::int64_t lines = 0;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const std::int64_t due = clock.elapsed() * rate / 1000;
        for (; lines < due; ++lines) {
            const auto k = static_cast<unsigned>(lines & 0xFF);
            char line[64];
            std::snprintf(line, sizeof line, "R:%6lld 12:00:00.000   3| %02X %02X %02X ",
                          static_cast<long long>(lines + 1), 0xA0 | (k & 0x0F), k, 0xFF - k);
            edit.appendPlainText(QString::fromLatin1(line));
        }
    });
    Cpu cpuStart{};
    QTimer::singleShot(0, [&] {
        clock.start();
        cpuStart = CpuSeconds();
        feeder.start();
    });
    double cpu = 0, wall = 0;
    QTimer::singleShot(seconds * 1000, [&] {
        const Cpu end = CpuSeconds();
        cpu = end.user - cpuStart.user + end.system - cpuStart.system;
        wall = static_cast<double>(clock.elapsed()) / 1000.0;
        feeder.stop();
        QApplication::quit();
    });
    QApplication::exec();
    std::printf("plain text widget: %lld lines in %.1f s\n", static_cast<long long>(lines), wall);
    std::printf("CPU %.2f s in %.1f s: %.1f %% of a core\n", cpu, wall, 100.0 * cpu / wall);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    bool hidden = false, nolog = false, idle = false, plain = false;
    int framesPerSecond = 3840;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        hidden = hidden || a == "hidden";
        nolog = nolog || a == "nolog";
        idle = idle || a == "idle";
        plain = plain || a == "plain";
        if (a.rfind("rate=", 0) == 0) framesPerSecond = std::atoi(a.c_str() + 5);
    }
    QApplication app(argc, argv);
    if (plain) return RunPlain(seconds, framesPerSecond);
    QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    RegisterZancomCallbacks();
    SetServicedatenVerarbeiten(CountServiceFrame);
    SetRefresh(CountCycle);

    int master = -1, slave = -1;
    char name[128] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    SetSetting("ports", "COM1", name);
    const int panel = OpenComPort(kPort);
    if (panel <= 0) {
        std::fprintf(stderr, "cannot open %s\n", name);
        return 1;
    }
    close(slave);
    SetCtrlVal(panel, COMPANEL_BAUDRATE, 115200);
    ConfigComPort(panel);
    if (!hidden) DisplayPanelCom(kPort);
    if (nolog) SetCtrlVal(panel, COMPANEL_LOGSWITCH, 0);

    // The cycle timer as the program has it: a 1 ms timer control calling Zyklus1ms.
    const std::string uir = dir.path().toStdString() + "/cycle.uir";
    {
        QFile f(QString::fromStdString(uir));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(
            "panel CYCLE id=1 title=\"Cycle\" width=100 height=100\n"
            "  timer CYCLETIMER id=2 access=\"Cycle timer\" interval=0.001 enabled=1 "
            "callback=Zyklus1ms\nend\n");
    }
    if (LoadPanel(0, uir, 1) <= 0) return 1;

    // The detector: writes the frames that are due by now, every millisecond. Its ticks double
    // as the probe of the event loop: the longest time between two of them is the longest stall.
    QElapsedTimer clock;
    std::int64_t framesSent = 0;
    std::vector<std::uint8_t> pending;
    bool feeding = true;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1);
    qint64 lastTick = 0, maxStallMs = 0;
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (feeding && now - lastTick > maxStallMs) maxStallMs = now - lastTick;
        lastTick = now;
        if (feeding && !idle) {
            const std::int64_t due = now * framesPerSecond / 1000;
            for (; framesSent < due; ++framesSent) {
                const auto k = static_cast<std::uint8_t>(framesSent);
                pending.push_back(static_cast<std::uint8_t>(0xA0 | (k & 0x0F)));
                pending.push_back(k);
                pending.push_back(static_cast<std::uint8_t>(0xFF - k));
            }
        }
        while (!pending.empty()) {
            const ssize_t n = write(master, pending.data(), pending.size());
            if (n <= 0) break;
            pending.erase(pending.begin(), pending.begin() + n);
        }
    });

    const int rxBefore = PortSlots[kPort - 1].rxCount;
    Cpu cpuStart{};
    std::int64_t cyclesStart = 0, cyclesRun = 0;
    QTimer::singleShot(0, [&] {
        clock.start();
        cpuStart = CpuSeconds();
        cyclesStart = cycles;
        feeder.start();
    });
    Cpu cpuUsed{};
    double wall = 0;
    QTimer::singleShot(seconds * 1000, [&] {
        const Cpu end = CpuSeconds();
        cyclesRun = cycles - cyclesStart;
        cpuUsed = {end.user - cpuStart.user, end.system - cpuStart.system};
        wall = static_cast<double>(clock.elapsed()) / 1000.0;
        feeding = false;
        // Let the last bytes arrive and the burst end.
        QTimer::singleShot(300, [&] { QApplication::quit(); });
    });
    app.exec();

    const std::int64_t lines = PortSlots[kPort - 1].rxCount - rxBefore;
    int total = 0;
    GetCtrlAttribute(panel, COMPANEL_LOG, AttrTotalLines, total);
    std::string last, beforeLast;
    GetTextBoxLine(panel, COMPANEL_LOG, total - 1, last);
    GetTextBoxLine(panel, COMPANEL_LOG, total - 2, beforeLast);
    char expected[16];
    std::snprintf(expected, sizeof expected, "R:%6d ", PortSlots[kPort - 1].rxCount);
    const bool lastLineIsLastFrame = beforeLast.rfind(expected, 0) == 0 && last.empty();

    std::printf("seconds %.1f  frames sent %lld  handed on %lld  receive lines %lld\n", wall,
                static_cast<long long>(framesSent), static_cast<long long>(framesHandedOn),
                static_cast<long long>(lines));
    std::printf("log: %d lines kept, last frame line %s\n", total,
                lastLineIsLastFrame ? "present" : "MISSING");
    std::printf("longest event-loop stall %lld ms, %.0f link cycles a second\n",
                static_cast<long long>(maxStallMs), static_cast<double>(cyclesRun) / wall);
    const double cpu = cpuUsed.user + cpuUsed.system;
    std::printf("CPU %.2f s (user %.2f, system %.2f) in %.1f s: %.1f %% of a core\n", cpu,
                cpuUsed.user, cpuUsed.system, wall, 100.0 * cpu / wall);
    CloseComPort(0);
    close(master);
    const bool ok = framesSent == framesHandedOn && (nolog || idle || lines == framesSent) &&
                    (nolog || idle || lastLineIsLastFrame);
    return ok ? 0 : 2;
}
