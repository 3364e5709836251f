// Every parameter panel's module, connected in one place.
#include "ParameterPanels.h"

#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelOutputMode.h"
#include "R2Q_Protokolle.h"
#include "SettingsJob.h"
#include "ui.h"

void RegisterParameterPanels() {
    RegisterPanelFrequency();
    RegisterPanelLevel();
    RegisterPanelHoldTime();
    RegisterPanelOutputMode();
    RegisterSettingsJob();
}

void HideParameterPanels() {
    for (int panel : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode})
        if (panel > 0) HidePanel(panel);
}
