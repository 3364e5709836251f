// SPDX-License-Identifier: GPL-3.0-or-later
// Reply latency through a network serial server on the local machine, against the same through
// a pseudo-terminal directly, in one run: the program asks detector 3 of zanr2q-sim for its
// actual amplitudes and the time from queueing the request to the value reaching the main
// panel's display routine is taken, on the real clock and the real event loop. Paths:
//   pty                 the simulator's pseudo-terminal as a local serial device
//   ser2net raw         tcp:// to ser2net's raw accepter (nodelay, as the README has it)
//   ser2net rfc2217     rfc2217:// to ser2net's telnet accepter with COM port control
//   ser2net raw, acks   tcp:// to an accepter without nodelay, which waits for acknowledgements
// Each path has a simulator of its own (115200 bit/s, no reply delay), so no two share a line.
// Usage: net_latency [runs, default 7] [exchanges per run and path, default 100]
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_DataRequests.h"
#include "companel_ids.h"
#include "process.h"
#include "ser2net_process.h"
#include "serial.h"
#include "settings.h"
#include "sim_process.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point gAsked;
double gLatencyUs = -1;
QEventLoop* gLoop = nullptr;

void TimedActAmplitude(const std::uint8_t* record) {
    DisplayActAmplitude(record);
    if (gLatencyUs < 0)
        gLatencyUs = std::chrono::duration<double, std::micro>(Clock::now() - gAsked).count();
    if (gLoop != nullptr) gLoop->quit();
}

// Runs the event loop for ms milliseconds.
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One request and its answer on the current port; the latency in microseconds, or -1.
double Exchange() {
    gLatencyUs = -1;
    gAsked = Clock::now();
    if (ReqDataFromDet(3, 0x51, 0x02) != 0) return -1;
    QEventLoop loop;
    gLoop = &loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    if (gLatencyUs < 0) loop.exec();
    gLoop = nullptr;
    return gLatencyUs;
}

bool AnswerTimerRunning(int panel) {
    int enabled = 0;
    GetCtrlAttribute(panel, COMPANEL_ANSWERTIMER, AttrEnabled, enabled);
    return enabled != 0;
}

struct Path {
    const char* name;
    int port;
    std::vector<double> runMedians;
    int failures = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool StartSim(simtest::SimProcess& sim, std::string& line) {
    if (!sim.start(ZAN_SIM_BINARY,
                   {"--pty", "--addresses", "3", "--baud", "115200", "--reply-delay", "0"}))
        return false;
    line = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
    return !line.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int exchanges = argc > 2 ? std::max(5, std::atoi(argv[2])) : 100;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    bench::StartProgramRun(argc, argv, dir);

    simtest::SimProcess sims[4];
    std::string lines[4];
    for (int i = 0; i < 4; ++i) {
        if (!StartSim(sims[i], lines[i])) {
            std::fprintf(stderr, "the simulator did not start\n");
            return 1;
        }
    }
    nettest::Ser2net quick;
    nettest::Ser2net waiting;
    waiting.nodelay = false;
    if (!quick.start(lines[1], lines[2]) || !waiting.start(lines[3], lines[3])) {
        std::fprintf(stderr, "ser2net did not start: %s%s\n", quick.error().c_str(),
                     waiting.error().c_str());
        return 1;
    }
    SetSetting("ports", "COM1", lines[0]);
    SetSetting("ports", "COM2", quick.rawAddress());
    SetSetting("ports", "COM3", quick.telnetAddress());
    SetSetting("ports", "COM4", waiting.rawAddress());

    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    HidePanel(PanHdlCom);
    SetDisplayRoutine(0x51, 1, TimedActAmplitude);

    std::vector<Path> paths = {{"pty directly", 1, {}},
                               {"ser2net raw (nodelay)", 2, {}},
                               {"ser2net rfc2217 (nodelay)", 3, {}},
                               {"ser2net raw, waiting for acks", 4, {}}};
    for (Path& p : paths) {
        const int panel = OpenComPort(p.port);
        if (panel <= 0) {
            std::fprintf(stderr, "COM%d does not open\n", p.port);
            return 1;
        }
        SetCtrlVal(panel, COMPANEL_BAUDRATE, 115200);
        ConfigComPort(panel);
        std::printf("COM%d %-30s answer allowance %d ms\n", p.port, p.name,
                    ComAnswerAllowanceMs(p.port));
    }

    for (int run = 0; run < runs; ++run) {
        // The paths take turns, in a different order each run.
        for (std::size_t k = 0; k < paths.size(); ++k) {
            Path& p = paths[(k + static_cast<std::size_t>(run)) % paths.size()];
            COM_Port = p.port;
            RunFor(20);
            for (int i = 0; i < 5; ++i) Exchange();  // the way warms up
            std::vector<double> lat;
            for (int i = 0; i < exchanges; ++i) {
                // A reply leaves the answer timer running; a request queued before it has run
                // out would wait for it. Each request finds the port idle and goes out at the
                // next cycle.
                const int panel = IdCompanel[p.port - 1];
                for (int w = 0; w < 1000 && AnswerTimerRunning(panel); ++w) RunFor(1);
                RunFor(1);
                const double us = Exchange();
                if (us < 0)
                    ++p.failures;
                else
                    lat.push_back(us);
            }
            p.runMedians.push_back(Median(lat));
        }
    }

    std::printf("\nrequest queued to value on the panel, median of %d exchanges per run, %d runs\n",
                exchanges, runs);
    std::printf("%-32s %9s %9s %9s %9s\n", "", "min us", "median us", "max us", "failed");
    for (const Path& p : paths) {
        const auto [lo, hi] = std::minmax_element(p.runMedians.begin(), p.runMedians.end());
        std::printf("%-32s %9.0f %9.0f %9.0f %9d\n", p.name, *lo, Median(p.runMedians), *hi,
                    p.failures);
    }
    std::printf("\nadded by the network path, per run (path median minus pty median)\n");
    std::printf("%-32s %9s %9s %9s %9s\n", "", "min us", "median us", "max us", "ratio");
    for (std::size_t i = 1; i < paths.size(); ++i) {
        std::vector<double> added;
        std::vector<double> ratio;
        for (int r = 0; r < runs; ++r) {
            added.push_back(paths[i].runMedians[r] - paths[0].runMedians[r]);
            ratio.push_back(paths[i].runMedians[r] / paths[0].runMedians[r]);
        }
        const auto [lo, hi] = std::minmax_element(added.begin(), added.end());
        std::printf("%-32s %9.0f %9.0f %9.0f %9.2f\n", paths[i].name, *lo, Median(added), *hi,
                    Median(ratio));
    }
    CloseComPort(0);
    quick.stop();
    waiting.stop();
    return 0;
}
