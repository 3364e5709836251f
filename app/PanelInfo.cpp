// The info panel.
#include "PanelInfo.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

int DisplayPanelInfo() {
    DefaultPanel(PanHdlInfo);
    DisplayPanel(PanHdlInfo);
    return 0;
}
