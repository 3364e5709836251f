// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's share of every exchange with a detector: which detector is chosen in its
// address list, and the feedback on each exchange (the communication-error sign, the activity
// indicator with its four states and the error counter). The protocol reaches these through the
// routines registered here; it knows no panel.
#pragma once

// Hands the protocol the main panel's routines; the program calls it once at start-up.
void RegisterProtocolPanels();

// The address chosen in the main panel's address list, or -1 when none is. Whichever panel is
// active, the chosen detector is the one of the main panel's list.
int ChosenDetector();
// A good exchange hides the error sign and moves the activity indicator on; while the search
// switch of the interface panel has the focus, the address field shows the address.
void ShowGoodExchange(int address);
// A failed exchange shows the error sign and counts one more error.
void ShowFailedExchange(int address);
