// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform layer's core (serial ports, files, the resource parser) asks of the
// user-interface back end it is linked with: the desktop's Qt Widgets back end, or the one
// without a screen that the command-line program runs on. Each back end defines all of these.
#pragma once

#include <string>
#include <string_view>

#include "resource.h"

// The back end's part in reading a resource file: whether it builds the kind `word` (false: the
// word names no kind here), and its rule across the kind's keys (null: none), which returns
// false with a message naming the key at fault. The keys themselves are the core's
// (FindResourceKind, resource.h), the same for each back end.
using ResourceKeysCheck = bool (*)(const ResourceControl& def, std::string& error);
bool BuildsResourceKind(std::string_view word, ResourceKeysCheck& check);

// The program waits on something it cannot go on without (a network port connecting): the
// desktop shows the wait cursor meanwhile.
void ShowBusy(bool busy);

// Asks the user for a folder, starting at `folder`: 0 with the choice in folder, -1 cancelled.
int AskForFolder(std::string_view title, std::string& folder);
