// Opening, configuring and closing ports. A port is open exactly while it has a monitor panel:
// the panel holds its number, its line settings and its three link timers.
#include <cstdio>
#include <string>

#include "companel_ids.h"
#include "serial.h"
#include "ui.h"
#include "zancom_internal.h"

using namespace zancom;

namespace {

// The line settings in force on each port, so that a change the device refuses can be taken
// back on the panel instead of showing settings the line does not run at.
struct LineSettings {
    int baudRate;
    int parity;
};
std::array<LineSettings, MaxComPorts> activeLine{};

void SetTimerIntervals(int panel, int port, long baudRate, int parity) {
    const ComTimerIntervals t = ComTimerIntervalsFor(baudRate, parity);
    // A port on a network serial server waits for the network as well.
    SetCtrlAttribute(panel, COMPANEL_ANSWERTIMER, AttrInterval,
                     t.answer + ComAnswerAllowanceMs(port) / 1000.0);
    SetCtrlAttribute(panel, COMPANEL_SENDTIMER, AttrInterval, t.sendGap);
    SetCtrlAttribute(panel, COMPANEL_ENDTIMER, AttrInterval, t.endOfBurst);
}

}  // namespace

int OpenComPort(int port) {
    if (!IsPortNumber(port)) return -1;
    if (IdCompanel[port - 1] != 0) return IdCompanel[port - 1];
    const int panel = LoadPanel(0, CompanelFile, COMPANEL);
    if (panel <= 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Fenster COM%d lässt sich nicht öffnen!", port);
        MessagePopup("", text);
        return -1;
    }
    char title[16];
    std::snprintf(title, sizeof title, "COM%d", port);
    SetCtrlVal(panel, COMPANEL_PORT, port);
    SetPanelAttribute(panel, AttrTitle, title);
    if (ConfigComPort(panel) != 0) {
        DiscardPanel(panel);
        return -1;
    }
    IdCompanel[port - 1] = panel;
    MarkPortOpen(port, true);
    Slot(port).inSync = true;
    return panel;
}

int ConfigComPort(int panel) {
    int port = 0, baudRate = 0, parity = 0;
    GetCtrlVal(panel, COMPANEL_PORT, port);
    GetCtrlVal(panel, COMPANEL_BAUDRATE, baudRate);
    GetCtrlVal(panel, COMPANEL_PARITY, parity);
    if (OpenComConfig(port, "", baudRate, parity, 8, 1, 4096, 4096) != 0) {
        char text[192];
        std::snprintf(text, sizeof text, "Schnittstelle COM%d lässt sich nicht öffnen! \n", port);
        std::string message = text;
        message += "Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, ";
        message += "oder von einer anderen Anwendung belegt.";
        const std::string reason = ComErrorText(port);
        if (!reason.empty()) message += "\n" + reason;
        MessagePopup("", message);
        return -1;
    }
    SetCTSMode(port, 0);
    SetTimerIntervals(panel, port, baudRate, parity);
    if (IsPortNumber(port)) activeLine[port - 1] = {baudRate, parity};
    return 0;
}

int SetCom(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfigComPort(panel) != 0) {
        // The device refused the change and runs on as before; show what is in force.
        const int port = PortOfPanel(panel);
        if (port != 0) {
            SetCtrlVal(panel, COMPANEL_BAUDRATE, activeLine[port - 1].baudRate);
            SetCtrlVal(panel, COMPANEL_PARITY, activeLine[port - 1].parity);
        }
    }
    return 0;
}

int DisplayPanelCom(int port) {
    if (!IsPortNumber(port)) return -1;
    if (IdCompanel[port - 1] == 0) OpenComPort(port);
    if (IdCompanel[port - 1] != 0) DisplayPanel(IdCompanel[port - 1]);
    return 0;
}

int ComPanel(int panel, int event, void*, int, int) {
    // Closing the window only hides it: the port stays open and its log goes on filling.
    if (event == EventClose) HidePanel(panel);
    return 0;
}

namespace {
void ClosePort(int port) {
    // Queued jobs are dropped without their handlers; the receive buffer and the counters stay.
    Slot(port).jobCount = 0;
    const int panel = IdCompanel[port - 1];
    IdCompanel[port - 1] = 0;
    MarkPortOpen(port, false);
    DiscardPanel(panel);
    CloseCom(port);
}
}  // namespace

int CloseComPort(int port) {
    if (port == 0) {
        for (int p = NextOpenPort(0); p != 0; p = NextOpenPort(p)) ClosePort(p);
        return 0;
    }
    if (PanelOf(port) == 0) return -1;
    ClosePort(port);
    return 0;
}

void RegisterZancomCallbacks() {
    RegisterCtrlCallback("Zyklus1ms", Zyklus1ms);
    RegisterCtrlCallback("ReceiveTimeout", ReceiveTimeout);
    RegisterCtrlCallback("SendTimer", SendTimer);
    RegisterCtrlCallback("ReceiveEnd", ReceiveEnd);
    RegisterCtrlCallback("SetCom", SetCom);
    RegisterCtrlCallback("ReceiveReset", ReceiveReset);
    RegisterCtrlCallback("DisplayOnOff", DisplayOnOff);
    RegisterPanelCallback("ComPanel", ComPanel);
}
