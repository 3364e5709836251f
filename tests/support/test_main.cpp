// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test binary: an offscreen application on the virtual clock, with a settings
// file in a folder of its own so that no user's settings are read or touched, in the source
// language.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include <gtest/gtest.h>

#include "clock.h"
#include "settings.h"

int main(int argc, char** argv) {
    // The tests, and the programs they start, speak the source texts whatever the desktop's
    // language is; a test that wants another language chooses it (SetLanguage, or the
    // environment of the program it starts).
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    UseVirtualClock();
    QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
