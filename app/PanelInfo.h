// The info panel: static text about the program from the panel resource.
#pragma once

// Resets the info panel to its resource text and shows it over the main panel. Returns 0.
int DisplayPanelInfo();
