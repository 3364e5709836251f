// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "SettingsJob.h"
#include "ui.h"

void RegisterParameterPanels() {
    RegisterPanelFrequency();
    RegisterPanelLevel();
    RegisterPanelHoldTime();
    RegisterPanelOutputMode();
    RegisterSettingsJob();
    RegisterPanelMultiplex();
    RegisterPanelDirectionLogic();
    RegisterPanelTimer();
}

void HideParameterPanels() {
    // The timer panel has nothing to write and asks the new detector at the next poll tick.
    for (int panel : {PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim, PanHdlOutMode, PanHdlMux,
                      PanHdlDirection, PanHdlRS485Prot})
        if (panel > 0) HidePanel(panel);
}
