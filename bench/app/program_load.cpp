// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-program figures, on the real clock and the real event loop:
//   1. a plain Qt program that runs only a 1 ms precise timer, for comparison;
//   2. the program with one port open onto zanr2q-sim and polling off;
//   3. the same while polling the simulator with every poll box ticked;
//   4. the time from a reply's last byte to its value on the main panel (an in-memory port
//      answers each amplitude request a little later, and the display routine notes the time);
//   5. resident memory with all panels loaded;
//   6. a search of an empty bus at 115200 bit/s and at 9600 bit/s, against the floor of what
//      the line allows: per try, the hello (5 bytes) and its longest answer (9 bytes) on the
//      wire plus the allowances for the detector's reply time (10 ms) and the adapter's latency
//      (15 ms); two tries for each of 254 addresses.
// Usage: program_load [seconds per CPU figure, default 10] [--no-search] [--no-slow-search]
//        [--deliver MS: for figures 2 and 3 the simulator plays a serial adapter that hands the
//         bytes over in chunks, once the first has waited MS ms (a USB adapter's latency timer);
//         by default every byte is handed over as soon as it has been on the line]
//        [--lang en|de: the program in that language, for its cost beside the source texts]
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "clock.h"
#include "companel_ids.h"
#include "memory_port.h"
#include "process.h"
#include "settings.h"
#include "tr.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

using bench::CpuSeconds;

long RssKb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Runs the event loop for `seconds`; returns the share of one core used meanwhile, in percent.
double CpuPercentOver(double seconds) {
    QElapsedTimer wall;
    wall.start();
    double cpu0 = CpuSeconds();
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return 100.0 * (CpuSeconds() - cpu0) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

void RunFor(double seconds) {
    CpuPercentOver(seconds);
}

int gAmplitudeReplies = 0;
std::int64_t gReplySentUs = 0;
std::vector<double> gLatenciesUs;

void CountingActAmplitude(const std::uint8_t* record) {
    DisplayActAmplitude(record);
    ++gAmplitudeReplies;
    if (gReplySentUs != 0) {
        gLatenciesUs.push_back(static_cast<double>(ClockNowUs() - gReplySentUs));
        gReplySentUs = 0;
    }
}

// The in-memory detector: answers an amplitude request 3 ms after it was written, as one long
// frame, and notes when its last byte went on the line.
void AnswerLater(MemoryPortPeer& peer, const std::uint8_t* bytes, int count, void*) {
    if (count != 9 || bytes[0] != 0x02 || bytes[4] != 0x51) return;
    const std::uint8_t address = bytes[5];
    QTimer::singleShot(3, qApp, [&peer, address] {
        std::vector<std::uint8_t> f = {0x02, 11,   11,   0x02, 0x51, address, 0x02, 0x01,
                                       0x00, 0x02, 0x00, 0x03, 0x00, 0x04,    0x00};
        std::uint8_t sum = 0;
        for (size_t i = 4; i < f.size(); ++i) sum = static_cast<std::uint8_t>(sum + f[i]);
        f.push_back(sum);
        f.push_back(0x04);
        peer.Send(f);
        gReplySentUs = ClockNowUs();
    });
}

void OpenPortAndSelect(int port, int address, int baud) {
    SetCtrlIndex(PanHdlCom, INTERFACE_COMPORT, port - 1);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    if (IdCompanel[port - 1] > 0) UserSetValue(IdCompanel[port - 1], COMPANEL_BAUDRATE, baud);
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
    UserCommit(PanHdlCom, INTERFACE_ADDADDR);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
}

void SetPolling(bool on) {
    for (int box : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                    MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, box, on ? 1 : 0);
    UserSetValue(PanHdlMain, MAIN_POLL, on ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 && argv[1][0] != '-' ? std::atof(argv[1]) : 10.0;
    bool search = true;
    bool slowSearch = true;
    QString deliver = "0";
    Language language = Language::Source;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) ParseLanguage(argv[++i], language);
        if (std::strcmp(argv[i], "--deliver") == 0 && i + 1 < argc) deliver = argv[++i];
        if (std::strcmp(argv[i], "--no-search") == 0) search = false;
        if (std::strcmp(argv[i], "--no-slow-search") == 0) slowSearch = false;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    bench::StartProgramRun(argc, argv, dir);
    if (SetLanguage(language) != 0) {
        std::fprintf(stderr, "the catalogue of %s cannot be read\n", LanguageName(language));
        return 1;
    }

    // 1. The comparison: nothing but a 1 ms precise timer.
    {
        QTimer t;
        t.setTimerType(Qt::PreciseTimer);
        int ticks = 0;
        QObject::connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
        t.start(1);
        double cpu = CpuPercentOver(seconds);
        std::printf("plain Qt program with a 1 ms timer: %.2f %% of a core (%d ticks)\n", cpu,
                    ticks);
    }

    long rssBefore = RssKb();
    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    QApplication::processEvents();
    std::printf("resident memory with all panels loaded: %ld kB (%ld kB before start-up)\n",
                RssKb(), rssBefore);
    SetDisplayRoutine(LoopDataBlock::ActAmplitude, CountingActAmplitude);

    // 2 and 3. One port open onto the simulator.
    QProcess sim;
    sim.start(ZAN_SIM_BINARY,
              {"--pty", "--addresses", "3", "--baud", "115200", "--deliver", deliver});
    if (!sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    std::string pty = sim.readLine().trimmed().toStdString();
    SetSetting("ports", "COM1", pty);
    OpenPortAndSelect(1, 3, 115200);
    SetPolling(false);
    RunFor(1.0);  // the refresh after closing the interface panel settles
    double idle = CpuPercentOver(seconds);
    std::printf("one port open, polling off: %.2f %% of a core\n", idle);
    SetPolling(true);
    RunFor(1.0);
    int replies0 = gAmplitudeReplies;
    double polling = CpuPercentOver(seconds);
    std::printf(
        "polling the simulator, every box ticked: %.2f %% of a core (%.0f amplitude "
        "replies a second)\n",
        polling, (gAmplitudeReplies - replies0) / seconds);
    SetPolling(false);
    CloseComPort(0);
    sim.terminate();
    sim.waitForFinished(3000);

    // 4. Latency from a reply's last byte to its value on the panel.
    MemoryPortPeer& peer = AttachMemoryPort(2);
    peer.SetWriteHook(AnswerLater, nullptr);
    SetPolling(false);
    OpenPortAndSelect(2, 3, 115200);
    for (int box : {MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS, MAIN_POLLPRESENCE,
                    MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, box, 0);
    SetCtrlVal(PanHdlMain, MAIN_POLLAMPLITUDE, 1);
    UserSetValue(PanHdlMain, MAIN_POLL, 1);
    gLatenciesUs.clear();
    RunFor(std::min(seconds, 5.0));
    UserSetValue(PanHdlMain, MAIN_POLL, 0);
    if (!gLatenciesUs.empty()) {
        std::sort(gLatenciesUs.begin(), gLatenciesUs.end());
        std::printf(
            "last reply byte to value on the panel: median %.0f us, 99th percentile %.0f "
            "us, max %.0f us over %zu replies\n",
            gLatenciesUs[gLatenciesUs.size() / 2], gLatenciesUs[gLatenciesUs.size() * 99 / 100],
            gLatenciesUs.back(), gLatenciesUs.size());
    }
    std::printf("resident memory after the runs: %ld kB\n", RssKb());

    // 6. A search of an empty bus: nobody answers.
    if (search) {
        peer.SetWriteHook(nullptr, nullptr);
        FlushComJobs(2);
        RunFor(0.5);
        DisplayPanel(PanHdlCom);
        std::vector<int> speeds = {115200};
        if (slowSearch) speeds.push_back(9600);
        for (int baud : speeds) {
            UserSetValue(IdCompanel[1], COMPANEL_BAUDRATE, baud);
            RunFor(0.2);
            QElapsedTimer wall;
            wall.start();
            UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [] {
                int on = 1;
                GetCtrlVal(PanHdlCom, INTERFACE_SEARCH, on);
                if (!on) QCoreApplication::exit(0);
            });
            poll.start(50);
            double cpu0 = CpuSeconds();
            QApplication::exec();
            double took = static_cast<double>(wall.nsecsElapsed()) / 1e9;
            const double floor = 254 * 2 * ((5 + 9) * 10.0 / baud + 0.010 + 0.015);
            std::printf(
                "search of an empty bus at %d bit/s: %.1f s (%.2f %% of a core), %.2fx the "
                "floor of %.1f s\n",
                baud, took, 100.0 * (CpuSeconds() - cpu0) / took, took / floor, floor);
        }
    }
    CloseComPort(0);
    return 0;
}
