// What the whole-process benchmarks share: the CPU time the process has used, and the start of
// the program's user interface for a run (offscreen unless the caller's environment names a
// platform, popups told on standard error and answered, a settings file of the run's own).
#pragma once

#include <sys/resource.h>
#include <QTemporaryDir>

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

}  // namespace bench
