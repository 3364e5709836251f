// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel: text about the program from the panel resource, and the build's version.
#pragma once

// Resets the info panel to its resource text, puts the version on it and shows it over the main
// panel. Returns 0.
int DisplayPanelInfo();
