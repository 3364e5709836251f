// Every parameter panel's module, connected in one place.
#include "ParameterPanels.h"

#include "PanelDirectionLogic.h"
#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelMultiplex.h"
#include "PanelOutputMode.h"
#include "PanelTimer.h"

void RegisterParameterPanels() {
    RegisterPanelFrequency();
    RegisterPanelLevel();
    RegisterPanelHoldTime();
    RegisterPanelOutputMode();
    RegisterPanelMultiplex();
    RegisterPanelDirectionLogic();
    RegisterPanelTimer();
}
