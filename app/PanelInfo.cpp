// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel.
#include "PanelInfo.h"

#include <string>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "tr.h"
#include "ui.h"
#include "zan_version.h"

int DisplayPanelInfo() {
    DefaultPanel(PanHdlInfo);
    // The version is the build's own, not a text in the resource file that a release forgets.
    SetCtrlVal(PanHdlInfo, INFO_VERSION, TrArgs(Tr("app", "Version %1"), {ZanVersion}));
    DisplayPanel(PanHdlInfo);
    return 0;
}
