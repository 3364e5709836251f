// SPDX-License-Identifier: GPL-3.0-or-later
// The program's shell: start-up with the thirteen panels, the main panel's own callback (the
// service view), the end of the service view, the info panel, closing child panels, the end of
// the program, and the two hooks of the serial link that this program leaves empty.
//
// Everything after start-up happens in callbacks on the user-interface thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "ZAN_R2Q_ids.h"
#include "zancom.h"

// The whole program: initialises the user interface, registers every callback and hook, loads
// and shows the panels and runs the event loop. 0 after an orderly end, -1 when start-up fails
// (nothing is shown then).
int WinMain(int argc, char** argv);

// Registers the callbacks of every panel of the program (the link's monitor panel, the interface
// panel, and this program's own), sets the link's hooks and connects the main panel's display
// routines with the reply dispatcher. Call once, before StartUp.
void RegisterProgram();

// Loads the thirteen panels from the resource file in their fixed order (the main panel as a
// window, the others as its children), then shows the main panel with the interface panel in
// front. -1 at the first panel that cannot be loaded: the panels loaded so far stay loaded and
// hidden, and later ones are not tried.
int StartUp(std::string_view resourceFile);

// The main panel's callback: Ctrl+S (and no other modifier) opens the service view; the close
// box asks the quit question. Every other event does nothing.
int mainpanel(int panel, int event, void* callbackData, int eventData1, int eventData2);
// Panel callback of the child panels: the close box hides the panel, as its Close button does.
int ChildPanel(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Commit handlers; each returns 0.
int EndService(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);  // hides the main panel's service controls again
int Beenden(int panel, int control, int event, void* callbackData, int eventData1,
            int eventData2);  // asks, then closes every port and ends the event loop
int GetInfo(int panel, int control, int event, void* callbackData, int eventData1,
            int eventData2);  // shows the info panel
int ClosePanel(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);  // hides the panel that carries the button

// Hooks of the serial link. A reply that no job was waiting for is dropped once the protocol
// monitor has logged it, and nothing is done at the end of a receive cycle.
int ReceiveWithoutRequest(int port, ReplyKind kind, const std::uint8_t* bytes, int length);
int Refresh();

// The main panel's service set, shown by Ctrl+S and hidden by EndService, and the direction
// logic panel's crossing-parameter controls, which Ctrl+S shows for the rest of the run.
inline constexpr int MainServiceSet[] = {MAIN_SERVICEFRAME,  MAIN_SERVICETEXT,   MAIN_SERVICEBIT,
                                         MAIN_OPENRS485PROT, MAIN_OPENAMPLITUDE, MAIN_ENDSERVICE};
inline constexpr int DirectionServiceSet[] = {DIRECTION_CROSSING1, DIRECTION_CROSSING2,
                                              DIRECTION_SETCROSSING};
