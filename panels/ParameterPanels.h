// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panels as a whole: one call connects every one of them with the program.
#pragma once

// Registers the control callbacks of every parameter panel and connects their display routines
// with the reply dispatcher. Call once at start-up, before the panels are loaded.
void RegisterParameterPanels();

// Hides the parameter panels that show values read from one detector to write them back. Choosing
// another detector calls it: a panel left open would go on showing the detector chosen before, and
// its write button would send those values to the new one. Opening a panel again reads the new
// detector.
void HideParameterPanels();
