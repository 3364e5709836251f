// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform layer's core (serial ports, files, the resource parser) asks of the
// user-interface back end it is linked with: the desktop's Qt Widgets back end, or the one
// without a screen that the command-line program runs on. Each back end defines all of these.
#pragma once

#include <string>
#include <string_view>

#include "resource.h"

// What the resource parser must know of a control kind: whether it has a widget (and so takes
// the keys of geometry, label and dimming), its own keys, and its rule across keys (may be null).
struct ResourceKindRules {
    bool hasWidget = true;
    const ResourceKey* keys = nullptr;
    bool (*checkKeys)(const ResourceControl& def, std::string& error) = nullptr;
};
// False for a word that names no kind.
bool FindResourceKind(std::string_view word, ResourceKindRules& out);

// The program waits on something it cannot go on without (a network port connecting): the
// desktop shows the wait cursor meanwhile.
void ShowBusy(bool busy);

// Asks the user for a folder, starting at `folder`: 0 with the choice in folder, -1 cancelled.
int AskForFolder(std::string_view title, std::string& folder);
