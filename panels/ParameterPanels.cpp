// Every parameter panel's module, connected in one place.
#include "ParameterPanels.h"

#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "PanelMultiplex.h"
#include "PanelOutputMode.h"

void RegisterParameterPanels() {
    RegisterPanelFrequency();
    RegisterPanelLevel();
    RegisterPanelHoldTime();
    RegisterPanelOutputMode();
    RegisterPanelMultiplexCallbacks();
}
