// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one panel of a resource file to a PNG, for looking at layouts without the program:
//   panelshot FILE.uir PANEL_ID OUT.png
// Callbacks are left unconnected; the panel shows its resource defaults.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ui.h"
#include "ui_test.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: panelshot FILE.uir PANEL_ID OUT.png\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    InitUserInterface(argc, argv);
    AllowUnregisteredCallbacks(true);
    int panel = LoadPanel(0, argv[1], std::atoi(argv[2]));
    if (panel <= 0) {
        std::fprintf(stderr, "cannot load panel %s of %s (%d)\n", argv[2], argv[1], panel);
        return 1;
    }
    DisplayPanel(panel);
    auto* w = static_cast<QWidget*>(PanelWindow(panel));
    QApplication::processEvents();
    return w->grab().save(argv[3]) ? 0 : 1;
}
