// The start that the fuzz targets of the link share: Qt offscreen, the virtual clock, a settings
// file of the target's own, and the link's callbacks registered, so that a port can be opened
// with its monitor panel. Include it from the one source file of a target.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "clock.h"
#include "settings.h"
#include "zancom.h"

// The font library that Qt loads keeps a few blocks for the life of the process; they are not
// ours and not a finding. (Defined here, in the one source file of each target that includes
// this header.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// Call first in LLVMFuzzerInitialize.
inline void StartLinkHarness(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    UseVirtualClock();
    static QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    RegisterZancomCallbacks();
}
