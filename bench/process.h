// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole-process benchmarks share: the CPU time the process has used, and the start of
// the program's user interface for a run (offscreen unless the caller's environment names a
// platform, popups told on standard error and answered, a settings file of the run's own).
#pragma once

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings.h"
#include "ui.h"
#include "ui_test.h"

namespace bench {

// User and system time of this process, in seconds.
inline double CpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Starts the user interface for a run; `dir` holds the run's settings file and must live as
// long as the run.
inline void StartProgramRun(int argc, char** argv, const QTemporaryDir& dir) {
    InitUserInterface(argc, argv);
    SetPopupResponder([](const PopupRecord& r, std::string&) {
        std::fprintf(stderr, "popup: %s: %s\n", r.title.c_str(), r.message.c_str());
        return 1;
    });
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
}

// Runs the event loop for `seconds`.
inline void RunEventLoopFor(double seconds) {
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// A 1 ms precise timer that notes the longest gap between its ticks while it runs: the longest
// stall of the event loop.
class StallProbe {
  public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = wall_.nsecsElapsed();
            if (lastNs_ >= 0) longestNs_ = std::max(longestNs_, now - lastNs_);
            lastNs_ = now;
        });
    }
    void start() {
        wall_.start();
        timer_.start(1);
    }
    void stop() { timer_.stop(); }
    double longestMs() const { return static_cast<double>(longestNs_) / 1e6; }
    // Seconds since start().
    double elapsed() const { return static_cast<double>(wall_.nsecsElapsed()) / 1e9; }

  private:
    QTimer timer_;
    QElapsedTimer wall_;
    qint64 lastNs_ = -1;
    qint64 longestNs_ = 0;
};

}  // namespace bench
