// SPDX-License-Identifier: GPL-3.0-or-later
// The start that the fuzz targets of the link share: Qt offscreen, the virtual clock, a settings
// file of the target's own, and the link's callbacks registered, so that a port can be opened
// with its monitor panel. Include it from the one source file of a target.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "clock.h"
#include "companel_ids.h"
#include "memory_port.h"
#include "open_slot.h"
#include "serial.h"
#include "settings.h"
#include "ui.h"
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

// Lets ms milliseconds pass, one receive cycle at each, as the cycle timer gives them.
inline void Cycles(int ms) {
    for (int i = 0; i < ms; ++i) {
        AdvanceClockMs(1);
        ComPoll();
    }
}

// Each input starts from the same state: empty buffers and queue, nothing written waiting, the
// log cleared, the port's timers idle.
inline void ResetPort(int port, MemoryPortPeer& peer) {
    FlushInQ(port);
    peer.TakeWritten();
    ResetSlot(port);
    const int monitor = IdCompanel[static_cast<std::size_t>(port - 1)];
    for (int timer : {COMPANEL_ANSWERTIMER, COMPANEL_SENDTIMER, COMPANEL_ENDTIMER})
        SetCtrlAttribute(monitor, timer, AttrEnabled, 0);
    ResetTextBox(monitor, COMPANEL_LOG, "");
}
