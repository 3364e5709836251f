// SPDX-License-Identifier: GPL-3.0-or-later
// The interface panel and the bus address search.
#include "PanelInterface.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "serial.h"
#include "tr.h"
#include "ui.h"

std::array<int, AddressListSize> AddressArray{};
int AddressCount = 0;

namespace {

constexpr int AddressConnected = 0;  // the one detector on the line, whatever its address
constexpr int AddressSelected = 256;

const char* AddressRequestWarning() {
    return Tr("panels",
              "\n                   !!!  A  T  T  E  N  T  I  O  N  !!!\n\n"
              "This function is only for one detector on the interface!\n\n"
              "                Request address - are you shure?");
}

// Dimmed while a search runs. The port list and the close button, because choosing another port
// or closing this one closes the port the search runs on and drops its hello job, which would leave
// the search waiting for an answer that never comes; the add button, because an address added by
// hand would sit where the search stores its next find and be overwritten; the address list,
// because choosing a detector thins out the queue and may drop the search's hello job, and the list
// shows the previous search's entries until this one ends.
constexpr int BlockedControls[] = {INTERFACE_COMPORT, INTERFACE_CLOSEPORT, INTERFACE_ADDADDR,
                                   INTERFACE_ADDRESSLIST};

// The found-address text as the found-address control shows it, kept here so that a find on the
// receive path appends to it without reading the control back. Only stored addresses are in it,
// at most 255 of "254," each.
constexpr int FoundTextSize = MaxListedAddresses * 4 + 1;
std::array<char, FoundTextSize> FoundText{};
int FoundTextLength = 0;

RefreshMainPanelFn RefreshMainPanelHook = nullptr;
PortStateChangedFn PortStateChangedHook = nullptr;

// When the running search started, for the estimate of the time left.
std::int64_t SearchStartUs = 0;

void ClearFoundText() {
    FoundText[0] = '\0';
    FoundTextLength = 0;
}

void AppendFoundText(int address) {
    const int room = FoundTextSize - FoundTextLength;
    const int n = std::snprintf(FoundText.data() + FoundTextLength, static_cast<size_t>(room),
                                "%d,", address);
    if (n > 0 && n < room)
        FoundTextLength += n;
    else
        FoundText[static_cast<size_t>(FoundTextLength)] = '\0';
}

void ShowFoundText() {
    SetCtrlVal(PanHdlCom, INTERFACE_FOUNDADDR, std::string_view(FoundText.data()));
}

void SetBlockedControlsDimmed(int dimmed) {
    for (int control : BlockedControls) SetCtrlAttribute(PanHdlCom, control, AttrDimmed, dimmed);
    // The main panel's address list for the same reason as this panel's: choosing a detector
    // there thins out the queue and would drop the search's hello.
    SetCtrlAttribute(PanHdlMain, MAIN_ADDRESSLIST, AttrDimmed, dimmed);
}

bool SearchSwitchOn() {
    int on = 0;
    GetCtrlVal(PanHdlCom, INTERFACE_SEARCH, on);
    return on != 0;
}

// The progress display: the address under way out of the last one, and the time left as the
// time spent so far per address handled, times the addresses still to ask.
void ShowSearchStarted() {
    SearchStartUs = ClockNowUs();
    SetCtrlVal(PanHdlCom, INTERFACE_PROGRESS, FirstBusAddress);
    SetCtrlVal(PanHdlCom, INTERFACE_TIMELEFT, "");
    SetCtrlAttribute(PanHdlCom, INTERFACE_PROGRESS, AttrVisible, 1);
    SetCtrlAttribute(PanHdlCom, INTERFACE_TIMELEFT, AttrVisible, 1);
}

void ShowSearchProgress(int handled) {
    if (handled < FirstBusAddress || handled >= LastBusAddress) return;
    SetCtrlVal(PanHdlCom, INTERFACE_PROGRESS, handled + 1);
    const std::int64_t elapsedUs = ClockNowUs() - SearchStartUs;
    const std::int64_t leftUs = elapsedUs / handled * (LastBusAddress - handled);
    const std::int64_t seconds = (leftUs + 500000) / 1000000;
    char text[40];
    std::snprintf(text, sizeof text, Tr("panels", "about %lld:%02lld left"),
                  static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    SetCtrlVal(PanHdlCom, INTERFACE_TIMELEFT, text);
}

void ShowSearchStopped() {
    SetCtrlAttribute(PanHdlCom, INTERFACE_PROGRESS, AttrVisible, 0);
    SetCtrlAttribute(PanHdlCom, INTERFACE_TIMELEFT, AttrVisible, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_PROGRESS, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_TIMELEFT, "");
}

// The next hello was refused: the port is closed (its device failed, whose message the user has
// seen) or its queue is full. The search ends, and says where and why it stopped instead of
// looking finished; a full queue gets a message of its own, as nothing else tells of it.
void CutSearchShort(int next) {
    char reason[96];
    const bool portOpen = MessagesInQue() >= 0;
    if (portOpen)
        std::snprintf(reason, sizeof reason, Tr("panels", "Cut short at %d: queue full"), next);
    else
        std::snprintf(reason, sizeof reason, Tr("panels", "Cut short at %d: COM%d closed"), next,
                      COM_Port);
    AddressSearchEnd();
    SetCtrlVal(PanHdlCom, INTERFACE_TIMELEFT, reason);
    SetCtrlAttribute(PanHdlCom, INTERFACE_TIMELEFT, AttrVisible, 1);
    if (portOpen) {
        char text[320];
        std::snprintf(text, sizeof text,
                      Tr("panels",
                         "The address search was cut short at address %d:\nthe queue "
                         "of COM%d is full. Addresses %d to %d were not asked."),
                      next, COM_Port, next, LastBusAddress);
        MessagePopup(Tr("panels", "Address search"), text);
    }
}

// The rest of a handled address, found or not: ask the next one, unless the search is over.
void GoOnAfter(int address) {
    const int next = address + 1;
    if (next > LastBusAddress) {
        AddressSearchEnd();
        return;
    }
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, next);
    if (!SearchSwitchOn()) {
        AddressSearchEnd();
        return;
    }
    ShowSearchProgress(address);
    if (HelloAddress(next) < 0) CutSearchShort(next);
}

void CloseInterfacePanel() {
    int index = -1;
    if (GetCtrlIndex(PanHdlCom, INTERFACE_ADDRESSLIST, index) == 0 && index >= 0)
        SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, index);
    HidePanel(PanHdlCom);
    if (RefreshMainPanelHook) RefreshMainPanelHook();
}

int ChosenPort() {
    int port = 0;
    if (GetCtrlVal(PanHdlCom, INTERFACE_COMPORT, port) < 0) return 0;
    return port;
}

// The note of one port: its device, the adapter's stable name, and whether it is here.
void PortNote(const ComDeviceInfo& info, char* out, std::size_t size) {
    const char* absent = info.present ? "" : Tr("panels", ", not on this machine");
    if (!info.stable.empty())
        std::snprintf(out, size, "%s  (%s)%s", info.path.c_str(), info.stable.c_str(), absent);
    else
        std::snprintf(out, size, "%s%s", info.path.c_str(), absent);
}

// The device line under the port list: what the chosen port maps to now; and whoever shows the
// port's state is told.
void ShowChosenDevice() {
    if (PortStateChangedHook) PortStateChangedHook();
    const int port = ChosenPort();
    if (port < 1 || port > MaxComPorts) {
        SetCtrlVal(PanHdlCom, INTERFACE_PORTDEVICE, "");
        return;
    }
    const ComDeviceInfo info = ComDeviceInfoOf(port);
    char note[320];
    PortNote(info, note, sizeof note);
    char text[400];
    std::snprintf(
        text, sizeof text, Tr("panels", "COM%d is %s%s"), port, note,
        IdCompanel[static_cast<std::size_t>(port - 1)] != 0 ? Tr("panels", "; open") : "");
    SetCtrlVal(PanHdlCom, INTERFACE_PORTDEVICE, text);
    // The settings may have changed since the list was filled.
    SetListItemNote(PanHdlCom, INTERFACE_COMPORT, port - 1, note, info.present ? 0 : 1);
}

// Every entry of the port list notes its device; the devices that are not here are faded.
void NotePortDevices() {
    const std::vector<ComDeviceInfo> table = ComDeviceTable();
    char note[320];
    for (int port = 1; port <= MaxComPorts; ++port) {
        const ComDeviceInfo& info = table[static_cast<std::size_t>(port - 1)];
        PortNote(info, note, sizeof note);
        SetListItemNote(PanHdlCom, INTERFACE_COMPORT, port - 1, note, info.present ? 0 : 1);
    }
}

int FieldValue(int control) {
    int value = 0;
    GetCtrlVal(PanHdlCom, control, value);
    return value;
}

}  // namespace

void SetRefreshMainPanel(RefreshMainPanelFn refresh) {
    RefreshMainPanelHook = refresh;
}

void SetPortStateChanged(PortStateChangedFn changed) {
    PortStateChangedHook = changed;
}

void RegisterPanelInterfaceCallbacks() {
    RegisterCtrlCallback("OpenPanelInterface", OpenPanelInterface);
    RegisterCtrlCallback("CbkSetComParameter", CbkSetComParameter);
    RegisterCtrlCallback("ViewCom", ViewCom);
    RegisterCtrlCallback("ChangeCom", ChangeCom);
    RegisterCtrlCallback("CbkCloseComPort", CbkCloseComPort);
    RegisterCtrlCallback("SetInterface_Value", SetInterface_Value);
    RegisterCtrlCallback("SetAddressOffset", SetAddressOffset);
    RegisterCtrlCallback("RequestAddress", RequestAddress);
    RegisterCtrlCallback("RequestAddressOffset", RequestAddressOffset);
    RegisterCtrlCallback("ClosePanelCOM", ClosePanelCOM);
    RegisterCtrlCallback("AddressSearching", AddressSearching);
    RegisterCtrlCallback("AddressSearchBreak", AddressSearchBreak);
    RegisterCtrlCallback("AddAddress", AddAddress);
    RegisterPanelCallback("PanelInterfaceClose", PanelInterfaceClose);
    SetDisplayRoutine(RS485Block::Para, DisplayRS485Para);
    SetDisplayRoutine(RS485Block::Address, DisplayRS485Address);
    SetDisplayRoutine(CanBlock::Para, DisplayCanPara);
    SetDisplayRoutine(CanBlock::Address, DisplayCanAddress);
    SetDisplayRoutine(CanBlock::Protocol, DisplayCanProtocol);
    SetHelloHandlers(HelloAddressAnswer, AddressNotFound);
    SetPortClosed(InterfacePortClosed);
}

void InterfacePortClosed(int port) {
    // The step indicator shows the port as open only while it is.
    if (port == COM_Port) SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 0);
    // Whoever shows the port's state learns it at once, also when the device failed.
    if (port == COM_Port && PortStateChangedHook) PortStateChangedHook();
}

// --- Port, interface parameters, bus address ---------------------------------------------------

int DisplayPanelInterface() {
    DefaultPanel(PanHdlCom);
    ClearFoundText();
    DisplayPanel(PanHdlCom);
    SearchComPorts();
    SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_LISTSTEP, 0);
    return 0;
}

void SearchComPorts() {
    int count = 0;
    int remembered = 0;
    if (GetNumListItems(PanHdlCom, INTERFACE_COMPORT, count) == 0 && count > 0)
        remembered = ChosenPort();
    ClearListCtrl(PanHdlCom, INTERFACE_COMPORT);
    DefaultCtrl(PanHdlCom, INTERFACE_COMPORT);
    for (int port = 1; port <= MaxComPorts; ++port) {
        char label[16];
        std::snprintf(label, sizeof label, "COM %d", port);
        InsertListItem(PanHdlCom, INTERFACE_COMPORT, -1, label, port);
    }
    if (remembered == 0) remembered = 1;
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, remembered);
    NotePortDevices();
    ShowChosenDevice();
}

int SetComParameter() {
    return 0;
}

int OpenPanelInterface(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    DisplayPanel(PanHdlCom);
    return 0;
}

int CbkSetComParameter(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const int port = ChosenPort();
    if (OpenComPort(port) < 1) {
        MessagePopup(Tr("panels", "error"), Tr("panels", "cannot open port"));
        return 0;
    }
    SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 1);
    SetComParameter();
    COM_Port = port;
    ShowChosenDevice();
    return 0;
}

int CbkCloseComPort(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // Only the chosen port closes; the list keeps its choice, so the open button opens the
    // same port again, onto the device the settings file names by then.
    const int port = ChosenPort();
    if (port >= 1 && port <= MaxComPorts && IdCompanel[static_cast<std::size_t>(port - 1)] != 0)
        CloseComPort(port);
    if (port == COM_Port) SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 0);
    ShowChosenDevice();
    return 0;
}

int ViewCom(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    DisplayPanelCom(ChosenPort());
    return 0;
}

int ChangeCom(int, int, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    CloseComPort(0);
    SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_LISTSTEP, 0);
    ShowChosenDevice();
    return 0;
}

int SetInterface_Value(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const std::uint8_t data[RS485Block::Para.writeSize] = {
        RS485Block::ParaByte(FieldValue(INTERFACE_PARAMLOW), FieldValue(INTERFACE_PARAMHIGH))};
    SendDataToDet(AddressSelected, RS485Block::Write, RS485Block::Para.mask, data,
                  RS485Block::Para.writeSize);
    return 0;
}

int SetAddressOffset(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const std::uint8_t data[RS485Block::Address.writeSize] = {
        static_cast<std::uint8_t>(FieldValue(INTERFACE_RS485ADDR) & 0xFF),
        static_cast<std::uint8_t>(FieldValue(INTERFACE_OFFSET) & 0xFF)};
    SendDataToDet(AddressSelected, RS485Block::Write, RS485Block::Address.mask, data,
                  RS485Block::Address.writeSize);
    return 0;
}

int RequestAddress(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfirmPopup(Tr("panels", "Adress Request"), AddressRequestWarning()) != 1) return 0;
    ReqDataFromDet(AddressConnected, RS485Block::Read, RS485Block::Address.mask);
    return 0;
}

int RequestAddressOffset(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSETREAD, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, 0);
    ReqDataFromDet(AddressSelected, RS485Block::Read, RS485Block::Address.mask);
    return 0;
}

int ClosePanelCOM(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    CloseInterfacePanel();
    return 0;
}

int PanelInterfaceClose(int, int event, void*, int, int) {
    if (event != EventClose) return 0;
    CloseInterfacePanel();
    return 0;
}

void DisplayRS485Para(const std::uint8_t* record) {
    SetCtrlVal(PanHdlCom, INTERFACE_PARAMLOW, RS485Block::ParaLow(record[0]));
    SetCtrlVal(PanHdlCom, INTERFACE_PARAMHIGH, RS485Block::ParaHigh(record[0]));
}

void DisplayRS485Address(const std::uint8_t* record) {
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, static_cast<int>(record[0]));
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSETREAD, static_cast<int>(record[1]));
}

// The program shows no CAN settings; the dispatcher still steps over these records by size.
void DisplayCanPara(const std::uint8_t*) {}
void DisplayCanAddress(const std::uint8_t*) {}
void DisplayCanProtocol(const std::uint8_t*) {}

// --- Bus address search and address list -------------------------------------------------------

int AddressSearching(int, int, int event, void*, int, int) {
    if (event != EventValueChanged || !SearchSwitchOn()) return 0;
    AddressArray.fill(0);
    ClearFoundText();
    ShowFoundText();
    // The first hello is refused when the port is not open or its queue is full: then no answer
    // will ever come to carry the search on, so it does not start.
    if (HelloAddress(FirstBusAddress) < 0) {
        SetCtrlVal(PanHdlCom, INTERFACE_SEARCH, 0);
        return 0;
    }
    SetBlockedControlsDimmed(1);
    SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 1);
    SetCtrlVal(PanHdlCom, INTERFACE_LISTSTEP, 0);
    ShowSearchStarted();
    return 0;
}

int AddressSearchBreak(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    AddressSearchEnd();
    return 0;
}

int HelloAddressAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    if (HelloAnswered(context, kind, bytes, length)) {
        AddressFound(context);
        CommunicationOk(context);
    } else {
        AddressNotFound(context);
        SetFailureReason(Tr("panels", "answered for another address"));
        CommunicationError(context);
    }
    return 0;
}

void FollowAnsweringDetector(int address) {
    if (PanHdlCom > 0 && GetActivePanel() == PanHdlCom &&
        GetActiveCtrl(PanHdlCom) == INTERFACE_SEARCH)
        SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, address);
}

int AddressNotFound(int address) {
    GoOnAfter(address);
    return 0;
}

void AddressFound(int address) {
    if (AddressArray[0] == 0) {
        AddressCount = 0;
        ClearFoundText();
    }
    // Two overlapping searches feed one list and can find more than it holds: a find beyond its
    // last entry is not stored, and the search goes on.
    if (AddressCount >= 0 && AddressCount < MaxListedAddresses) {
        AppendFoundText(address);
        ShowFoundText();
        AddressArray[static_cast<size_t>(AddressCount)] = address;
        ++AddressCount;
    }
    GoOnAfter(address);
}

void AddressSearchEnd() {
    AddressArrayToRing(PanHdlCom, INTERFACE_ADDRESSLIST);
    AddressArrayToRing(PanHdlMain, MAIN_ADDRESSLIST);
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCH, 0);
    SetBlockedControlsDimmed(0);
    SetCtrlVal(PanHdlCom, INTERFACE_LISTSTEP, 1);
    ShowSearchStopped();
    // The whole RS-485 block of the detector now selected; refused when the list is empty.
    ReqDataFromDet(AddressSelected, RS485Block::Read, AllRecords);
}

int AddressArrayToRing(int panel, int listControl) {
    ClearListCtrl(panel, listControl);
    for (int i = 0; i < AddressListSize && AddressArray[static_cast<size_t>(i)] != 0; ++i) {
        const int address = AddressArray[static_cast<size_t>(i)];
        char label[16];
        std::snprintf(label, sizeof label, "%i", address);
        InsertListItem(panel, listControl, i, label, address);
    }
    int count = 0;
    if (GetNumListItems(panel, listControl, count) == 0 && count > 0)
        SetCtrlIndex(panel, listControl, 0);
    return 0;
}

int AddAddress(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    const int address = FieldValue(INTERFACE_SEARCHADDR);
    if (address < FirstBusAddress || address > LastBusAddress) return 0;
    for (int i = 0; i < MaxListedAddresses; ++i) {
        int& entry = AddressArray[static_cast<size_t>(i)];
        if (entry == address) break;
        if (entry == 0) {
            entry = address;
            AddressArrayToRing(PanHdlCom, INTERFACE_ADDRESSLIST);
            AddressArrayToRing(PanHdlMain, MAIN_ADDRESSLIST);
            break;
        }
    }
    ClearFoundText();
    for (int i = 0; i < MaxListedAddresses && AddressArray[static_cast<size_t>(i)] != 0; ++i)
        AppendFoundText(AddressArray[static_cast<size_t>(i)]);
    ShowFoundText();
    if (AddressArray[0] != 0) SetCtrlVal(PanHdlCom, INTERFACE_LISTSTEP, 1);
    return 0;
}
