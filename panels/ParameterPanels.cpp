// Every parameter panel's module, connected in one place.
#include "ParameterPanels.h"

#include "PanelDirectionLogic.h"
#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelMultiplex.h"
#include "PanelOutputMode.h"
#include "PanelTimer.h"
#include "R2Q_Protokolle.h"
#include "ui.h"

void RegisterParameterPanels() {
    RegisterPanelFrequency();
    RegisterPanelLevel();
    RegisterPanelHoldTime();
    RegisterPanelOutputMode();
    RegisterPanelMultiplex();
    RegisterPanelDirectionLogic();
    RegisterPanelTimer();
}

void HideParameterPanels() {
    for (int panel : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode})
        if (panel > 0) HidePanel(panel);
}
