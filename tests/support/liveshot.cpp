// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: runs the program on the port the settings file names for COM1 (scripts/run's
// simulated bus, say), drives it as a technician would and saves screenshots of the whole
// screen into a folder, for looking at the panels with live data:
//   liveshot OUTDIR
// Run it on a display (xvfb-run -s "-screen 0 1366x768x24"). Steps: open COM1, add detectors 17
// and 99 (99 is absent on the simulated bus), close the interface panel, poll, then untick the
// amplitude box, pick the absent detector, and show the interface panel with its port list.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"
#include "ui_test.h"

namespace {

std::string outDir;

void Report(const char* when) {
    int step = -1, port = -1;
    GetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, step);
    GetCtrlVal(PanHdlCom, INTERFACE_COMPORT, port);
    std::string device;
    GetCtrlVal(PanHdlCom, INTERFACE_PORTDEVICE, device);
    std::fflush(stdout);
    std::printf("%s: COM_Port %d open %d, list %d, step %d, device line '%s'\n", when, COM_Port,
                IdCompanel[0] != 0, port, step, device.c_str());
}

void Shot(const char* name) {
    // The screen as the widgets draw themselves now: each visible window, the main window first,
    // then the ones above it (the hint, a drop-down list), at its place on a screen-sized canvas.
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPixmap canvas(screen.size());
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    auto* main = static_cast<QWidget*>(PanelWindow(PanHdlMain));
    std::vector<QWidget*> windows = {main};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible()) windows.push_back(w);
    for (QWidget* w : windows) painter.drawPixmap(w->geometry().topLeft(), w->grab());
    painter.end();
    const std::string path = outDir + "/" + name;
    Report(name);
    std::printf("%s %s\n", canvas.save(QString::fromStdString(path)) ? "saved" : "FAILED",
                path.c_str());
}

// Shows a control's hint as the mouse resting on it would.
void ShowTip(int panel, int control) {
    auto* w = static_cast<QWidget*>(CtrlWidget(panel, control));
    std::string tip;
    GetCtrlAttribute(panel, control, AttrToolTipText, tip);
    QToolTip::showText(w->mapToGlobal(QPoint(w->width() / 2, w->height())),
                       w->toolTip().isEmpty() ? QString::fromStdString(tip) : w->toolTip(), w);
}

void AddAddress(int address) {
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
    UserCommit(PanHdlCom, INTERFACE_ADDADDR);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: liveshot OUTDIR\n");
        return 2;
    }
    outDir = argv[1];
    if (InitUserInterface(argc, argv) != 0) return 1;
    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) return 1;

    struct Step {
        int atMs;  // after the start, as planned
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {600, [] { UserCommit(PanHdlCom, INTERFACE_OPENPORT); }},
        {900,
         [] {
             AddAddress(17);
             AddAddress(99);
         }},
        {1300, [] { Shot("interface.png"); }},
        {1500, [] { UserCommit(PanHdlCom, INTERFACE_CLOSE); }},
        {4000, [] { Shot("main-live.png"); }},
        {4100, [] { ShowTip(PanHdlMain, MAIN_BUSYTIME2); }},
        {4600, [] { Shot("main-live-tip.png"); }},
        {4700, [] { UserSetValue(PanHdlMain, MAIN_POLLAMPLITUDE, 0); }},
        {5200, [] { ShowTip(PanHdlMain, MAIN_AMPLITUDE1); }},
        {5700, [] { Shot("main-stale.png"); }},
        {5800, [] { UserSetValue(PanHdlMain, MAIN_POLLAMPLITUDE, 1); }},
        {5900, [] { UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1); }},
        {9000, [] { ShowTip(PanHdlMain, MAIN_COMERROR); }},
        {9500, [] { Shot("main-error.png"); }},
        {9600,
         [] {
             QToolTip::hideText();
             UserCommit(PanHdlMain, MAIN_OPENINTERFACE);
         }},
        {9900,
         [] {
             auto* ports = static_cast<QComboBox*>(CtrlWidget(PanHdlCom, INTERFACE_COMPORT));
             ports->showPopup();
         }},
        {10300, [] { Report("with the port list open"); }},
        {10400, [] { Shot("interface-ports.png"); }},
        {10500,
         [] {
             static_cast<QComboBox*>(CtrlWidget(PanHdlCom, INTERFACE_COMPORT))->hidePopup();
             UserCommit(PanHdlCom, INTERFACE_CLOSEPORT);
         }},
        {11000, [] { Shot("interface-closed.png"); }},
        {11100, [] { UserCommit(PanHdlCom, INTERFACE_CLOSE); }},
        {11600, [] { Shot("main-closed.png"); }},
        {11700, [] { QuitUserInterface(0); }},
    };
    // One step after the other: each is due its time after the one before it has run, so a
    // step that keeps the event loop busy cannot make the later ones overtake it.
    static std::vector<Step> plan;
    plan = steps;
    static std::function<void(std::size_t, int)> run;
    run = [](std::size_t i, int lastMs) {
        if (i >= plan.size()) return;
        QTimer::singleShot(plan[i].atMs - lastMs, [i] {
            plan[i].act();
            run(i + 1, plan[i].atMs);
        });
    };
    run(0, 0);
    SetPopupResponder([](const PopupRecord& p, std::string&) {
        std::printf("popup: %s / %s\n", p.title.c_str(), p.message.c_str());
        return 1;
    });
    RunUserInterface();
    CloseComPort(0);
    return 0;
}
