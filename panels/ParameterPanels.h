// The parameter panels as a whole: one call connects every one of them with the program.
#pragma once

// Registers the control callbacks of every parameter panel and connects their display routines
// with the reply dispatcher. Call once at start-up, before the panels are loaded.
void RegisterParameterPanels();
