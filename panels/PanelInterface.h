// SPDX-License-Identifier: GPL-3.0-or-later
// The interface panel: where the technician connects the program to the detectors. It lists the
// serial ports and opens the chosen one as the current port, shows that port's protocol monitor,
// reads and writes the selected detector's RS-485 interface parameter byte and its bus address
// with offset, and carries the bus address search with the address list that the interface
// panel and the main panel both show.
//
// Everything runs on the user-interface thread. The search paces itself by the answers: each
// hello job is queued by the handler that completes the previous one, so there is never more
// than one hello of a search in the queue.
#pragma once

#include <array>
#include <cstdint>

#include "zancom.h"

// Registers the panel's control and panel callbacks with the user-interface layer, connects the
// display routines of the RS-485 and CAN blocks with the reply dispatcher and makes the search's
// handlers the handlers of every hello job. Call once at start-up, before the panels are loaded.
void RegisterPanelInterfaceCallbacks();

// Closing the panel refreshes the main panel for the detector now selected. The main panel's
// module owns that refresh, so it hands it in here at start-up; until then closing only hides.
using RefreshMainPanelFn = void (*)();
void SetRefreshMainPanel(RefreshMainPanelFn refresh);
// Called after the panel opened or closed a port, so that what shows the port's state follows at
// once; nullptr: nobody.
using PortStateChangedFn = void (*)();
void SetPortStateChanged(PortStateChangedFn changed);

// --- Port, interface parameters, bus address ---------------------------------------------------

// Resets the panel to its defaults, shows it and fills the port list. Returns 0.
int DisplayPanelInterface();
// Offers every port number 1 to 256 as "COM n"; keeps the port chosen before, else port 1.
void SearchComPorts();
// Further port settings after a successful open: none so far. Returns 0.
int SetComParameter();

// Control callbacks; each acts on one event and returns 0.
int OpenPanelInterface(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // main panel button, commit: show the panel again
int CbkSetComParameter(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // open button, commit
int ViewCom(int panel, int control, int event, void* callbackData, int eventData1,
            int eventData2);  // monitor button, commit
int ChangeCom(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);  // port list, value changed: every port is closed
int CbkCloseComPort(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);  // close button, commit: the chosen port closes
int SetInterface_Value(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // send-parameters button, commit
int SetAddressOffset(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);  // send-address button, commit
int RequestAddress(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);  // request-address button, commit, after a warning
int RequestAddressOffset(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);  // request-offset button, commit
int ClosePanelCOM(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);  // close button, commit
// Panel callback: the close box does what the close button does.
int PanelInterfaceClose(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Display routines of the RS-485 block (interface parameter byte; bus address and offset) and of
// the CAN block, whose three records are accepted and not shown.
void DisplayRS485Para(const std::uint8_t* record);
void DisplayRS485Address(const std::uint8_t* record);
void DisplayCanPara(const std::uint8_t* record);
void DisplayCanAddress(const std::uint8_t* record);
void DisplayCanProtocol(const std::uint8_t* record);

// --- Bus address search and address list -------------------------------------------------------

// The address list: the addresses at the front in the order found or added, ended by the first
// 0. Entry 255 is never written, so the list holds at most 255 addresses and always ends.
inline constexpr int AddressListSize = 256;
inline constexpr int MaxListedAddresses = AddressListSize - 1;
inline constexpr int FirstBusAddress = 1;
inline constexpr int LastBusAddress = 254;
extern std::array<int, AddressListSize> AddressArray;
// Where the running search stores the next address it finds.
extern int AddressCount;

int AddressSearching(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);  // search switch, value changed to on: start a search
int AddressSearchBreak(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);  // stop button, commit: end the search at once
int AddAddress(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);  // add button, commit: add the address field's value

// Answer and failure handlers of every hello job; the context is the address asked.
int HelloAddressAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length);
int AddressNotFound(int address);
void AddressFound(int address);
// Ends a search: publishes the list in both address lists and asks the now selected detector
// for its RS-485 block.
void AddressSearchEnd();
// Rebuilds one address list control from AddressArray; its first entry is then selected.
int AddressArrayToRing(int panel, int listControl);
// A detector answered well: while the user holds the focus on the search switch, the address
// field follows the detectors that answer.
void FollowAnsweringDetector(int address);

// Told by the link when a port has closed (by the user or by a device failure): the port step
// indicator goes off when it is the current port.
void InterfacePortClosed(int port);
