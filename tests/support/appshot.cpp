// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program as scripts/run starts it and saves pictures of its windows, for looking at
// layouts with live data under Xvfb:
//   appshot OUTDIR [seconds=N] [main=WxH] [monitor=WxH] [front=PANELNAME] [focus=NAME] [hold]
//   [dark] [lang=en|de|source] [popup=open|quit]
// After the program has started, COM1's monitor is opened as the interface panel opens it, the
// detectors 3 and 17 are listed as a bus search lists them, and the interface panel is closed.
// After N seconds (default 4) each window is saved as OUTDIR/main.png and OUTDIR/monitor.png, and
// the whole screen as OUTDIR/screen.png. main= and monitor= resize the windows first (as a person
// would), front= opens one more child panel (INFO, FREQ, MUX, ..., any panel of the main resource
// file) in front, lang= shows the program in that language, popup= shows a message box on the
// screen picture (open: the link's message for a port whose device is not there; quit: the
// question before the program ends), hold scrolls the log up a
// page first, focus= gives the keyboard focus to one control of the main panel (focus=CLASS10)
// as the Tab and arrow keys would, tabs=N then presses Tab N times.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PanelInfo.h"
#include "PanelInterface.h"
#include "R2Q_Protokolle.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_ids.h"
#include "companel_ids.h"
#include "settings.h"
#include "tr.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace {

QSize ParseSize(const std::string& s) {
    const auto x = s.find('x');
    if (x == std::string::npos) return {};
    return {std::atoi(s.c_str()), std::atoi(s.c_str() + x + 1)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: appshot OUTDIR [seconds=N] [main=WxH] [monitor=WxH] [hold]\n");
        return 2;
    }
    const QString out = argv[1];
    int seconds = 4;
    QSize mainSize, monitorSize;
    bool hold = false, dark = false;
    std::string front, focus, popup;
    int tabs = 0;
    Language language = Language::Source;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("seconds=", 0) == 0) seconds = std::atoi(a.c_str() + 8);
        if (a.rfind("main=", 0) == 0) mainSize = ParseSize(a.substr(5));
        if (a.rfind("monitor=", 0) == 0) monitorSize = ParseSize(a.substr(8));
        if (a.rfind("front=", 0) == 0) front = a.substr(6);
        if (a.rfind("focus=", 0) == 0) focus = "MAIN_" + a.substr(6);
        if (a.rfind("tabs=", 0) == 0) tabs = std::atoi(a.c_str() + 5);
        if (a.rfind("popup=", 0) == 0) popup = a.substr(6);
        if (a.rfind("lang=", 0) == 0) ParseLanguage(a.substr(5), language);
        hold = hold || a == "hold";
        dark = dark || a == "dark";
    }
    int qargc = 1;
    QApplication app(qargc, argv);
    SetLanguage(language);
    if (dark)
        QTimer::singleShot(500, [] {
            QPalette p;
            p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
            p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
            p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
            p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
            p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
            p.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
            p.setColor(QPalette::Highlight, QColor(0x2A, 0x6A, 0xB0));
            p.setColor(QPalette::HighlightedText, Qt::white);
            p.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
            QApplication::setPalette(p);
        });
    QTimer::singleShot(1000, [&] {
        DisplayPanelCom(1);
        AddressFound(3);  // as a bus search that found detector 3
        AddressFound(17);
        AddressSearchEnd();
        HidePanel(PanHdlCom);
        const std::pair<const char*, int> panels[] = {{"MUX", PanHdlMux},
                                                      {"FREQ", PanHdlFreq},
                                                      {"LEVEL", PanHdlLevel},
                                                      {"HOLD", PanHdlHold},
                                                      {"INTERFACE", PanHdlCom},
                                                      {"DIRECTION", PanHdlDirection},
                                                      {"OUTTIM", PanHdlOutTim},
                                                      {"OUTMODE", PanHdlOutMode},
                                                      {"TIMER", PanHdlTimer},
                                                      {"AMPLITUDE", PanHdlAmplitude},
                                                      {"RS485PROT", PanHdlRS485Prot}};
        if (front == "INFO") DisplayPanelInfo();
        for (const auto& [name, handle] : panels)
            if (front == name) DisplayPanel(handle);
        if (mainSize.isValid()) static_cast<QWidget*>(PanelWindow(PanHdlMain))->resize(mainSize);
        if (monitorSize.isValid())
            static_cast<QWidget*>(PanelWindow(IdCompanel[0]))->resize(monitorSize);
    });
    // Once the monitor opened above has become the active window: Xvfb has no window manager to
    // make the main window active again.
    QTimer::singleShot(seconds * 1000 - 500, [&] {
        if (!focus.empty() || !front.empty())
            static_cast<QWidget*>(PanelWindow(PanHdlMain))->activateWindow();
        for (const UirIdName& n : kZanR2qIds)
            if (focus == n.name) SetActiveCtrl(PanHdlMain, n.id);
    });
    QTimer::singleShot(seconds * 1000 - 250, [&] {
        for (int i = 0; i < tabs; ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            if (QWidget* w = QApplication::focusWidget()) QCoreApplication::sendEvent(w, &tab);
        }
        if (QWidget* w = QApplication::focusWidget())
            std::fprintf(stderr, "appshot: the focus is on %s\n", qPrintable(w->accessibleName()));
    });
    if (!popup.empty())
        QTimer::singleShot(seconds * 1000 - 1500, [&] {
            if (popup == "open") {
                SetSetting("ports", "COM9", "/dev/zan-no-such-device");
                OpenComPort(9);
            }
            if (popup == "quit") Beenden(PanHdlMain, 0, EventCommit, nullptr, 0, 0);
        });
    if (hold)
        QTimer::singleShot(seconds * 1000 - 1500, [] {
            QKeyEvent up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
            QCoreApplication::sendEvent(
                static_cast<QWidget*>(CtrlWidget(IdCompanel[0], COMPANEL_LOG)), &up);
        });
    QTimer::singleShot(seconds * 1000, [&] {
        static_cast<QWidget*>(PanelWindow(PanHdlMain))->grab().save(out + "/main.png");
        if (IdCompanel[0] > 0)
            static_cast<QWidget*>(PanelWindow(IdCompanel[0]))->grab().save(out + "/monitor.png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/screen.png");
        QApplication::exit(0);
    });
    WinMain(argc > 0 ? 1 : 0, argv);
    return 0;
}
