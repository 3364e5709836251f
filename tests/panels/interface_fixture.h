// SPDX-License-Identifier: GPL-3.0-or-later
// The real main and interface panels loaded offscreen, a port on an in-memory device whose peer
// plays a bus of detectors, the virtual clock and a popup responder.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PanelInterface.h"
#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_Feedback.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "memory_port.h"
#include "scripted_detector.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace paneltest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes LongFrame(const Bytes& payload) {
    return wire::Long(payload);
}

inline Bytes ShortFrame(std::uint8_t first, std::uint8_t second) {
    return wire::Short(first, second);
}

// Detectors on the bus: each one present answers the hello frame to its address in the bus's
// form, an address with a scripted reply gets exactly that instead; requests and commands go
// unanswered unless a test says otherwise. Everything the program writes is kept, frame by
// frame.
using BusPeer = testsupport::ScriptedDetector;

inline int refreshes = 0;
inline void CountRefresh() {
    ++refreshes;
}

// The main panel's cycle timer would run the receive cycle on its own while the clock moves; the
// tests run the cycle themselves, one per millisecond, so that every step is theirs.
inline int NoCycle(int, int, int, void*, int, int) {
    return 0;
}

class InterfaceTest : public testing::Test {
  public:
    static constexpr int kPort = 3;

  protected:
    static void SetUpTestSuite() {
        RegisterZancomCallbacks();
        RegisterPanelInterfaceCallbacks();
        RegisterProtocolPanels();  // the main panel's feedback, as the program hands it over
        RegisterCtrlCallback("Zyklus1ms", NoCycle);
        AllowUnregisteredCallbacks(true);
        if (PanHdlMain <= 0) {
            PanHdlMain = LoadPanel(0, ZanR2qUir, MAIN);
            PanHdlCom = LoadPanel(PanHdlMain, ZanR2qUir, INTERFACE);
            DisplayPanel(PanHdlMain);
        }
        SetRefreshMainPanel(CountRefresh);
    }

    void SetUp() override {
        ASSERT_GT(PanHdlMain, 0);
        ASSERT_GT(PanHdlCom, 0);
        CloseComPort(0);
        bus = BusPeer{};
        peer = &AttachMemoryPort(kPort);
        peer->RefuseOpen(false);
        peer->RefuseConfig(false);
        peer->SetWriteHook(BusPeer::Hook, &bus);
        PortSlots[kPort - 1] = PortSlot{};
        COM_Port = 1;
        confirmAnswer = 1;
        ClearPopupsAsked();
        SetPopupResponder([this](const PopupRecord& r, std::string&) {
            return r.kind == PopupConfirm ? confirmAnswer : 0;
        });
        // An empty list and no search, whatever the test before left.
        AddressArray.fill(0);
        AddressCount = 0;
        AddressSearchEnd();
        DisplayPanelInterface();
        SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 0);
        refreshes = 0;
    }

    void TearDown() override {
        CloseComPort(0);
        peer->SetWriteHook(nullptr, nullptr);
        DetachMemoryPort(kPort);
        SetPopupResponder(nullptr);
    }

    // Opens the test's port on the interface panel, as the user does.
    void OpenPort() {
        ASSERT_EQ(SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort), 0);
        ASSERT_EQ(UserCommit(PanHdlCom, INTERFACE_OPENPORT), 0);
        ASSERT_EQ(COM_Port, kPort);
        bus.frames.clear();
    }

    // One receive cycle after a millisecond has passed, as the cycle timer gives them, and the
    // turn of the event loop after it.
    static void Cycle(int count = 1) {
        for (int i = 0; i < count; ++i) {
            AdvanceClockMs(1);
            ComPoll();
            // What the cycle left for the event loop (its messages) runs right after it.
            RunDeferredCalls();
        }
    }

    // Cycles until the port's queue is empty (and stays so for the send gap), at most ms.
    void RunUntilIdle(int ms = 5000) {
        for (int i = 0; i < ms && NoComJobs(kPort) > 0; ++i) Cycle();
        Cycle(20);
    }

    // Cycles while the search switch is on; returns the milliseconds that took.
    int RunSearch(int maxMs = 400000) {
        int ms = 0;
        while (Int(INTERFACE_SEARCH) != 0 && ms < maxMs) {
            Cycle();
            ++ms;
        }
        return ms;
    }

    // Cycles until the address field shows the value, at most ms.
    void RunUntilField(int value, int ms = 100000) {
        for (int i = 0; i < ms && Int(INTERFACE_SEARCHADDR) != value; ++i) Cycle();
        ASSERT_EQ(Int(INTERFACE_SEARCHADDR), value);
    }

    static int Int(int control, int panel = 0) {
        int v = -1;
        GetCtrlVal(panel ? panel : PanHdlCom, control, v);
        return v;
    }
    static std::string Text(int control) {
        std::string v;
        GetCtrlVal(PanHdlCom, control, v);
        return v;
    }
    static bool Dimmed(int control) {
        int v = 0;
        GetCtrlAttribute(PanHdlCom, control, AttrDimmed, v);
        return v != 0;
    }
    static bool Visible(int control) {
        int v = 0;
        GetCtrlAttribute(PanHdlCom, control, AttrVisible, v);
        return v != 0;
    }
    static int ErrorCount() { return Int(MAIN_ERRORCOUNT, PanHdlMain); }

    // A list control's entries as (label, value).
    static std::vector<std::pair<std::string, int>> Entries(int panel, int control) {
        std::vector<std::pair<std::string, int>> out;
        int count = 0;
        GetNumListItems(panel, control, count);
        for (int i = 0; i < count; ++i) {
            std::string label;
            int value = 0;
            GetLabelFromIndex(panel, control, i, label);
            GetValueFromIndex(panel, control, i, value);
            out.emplace_back(label, value);
        }
        return out;
    }
    static std::vector<int> Values(int panel, int control) {
        std::vector<int> out;
        for (const auto& e : Entries(panel, control)) out.push_back(e.second);
        return out;
    }
    static int Index(int panel, int control) {
        int index = -2;
        GetCtrlIndex(panel, control, index);
        return index;
    }

    // Lists the addresses as the add button does, one after the other.
    void AddByHand(std::initializer_list<int> addresses) {
        for (int a : addresses) {
            SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, a);
            UserCommit(PanHdlCom, INTERFACE_ADDADDR);
        }
    }

    // The addresses of AddressArray up to its first 0.
    static std::vector<int> Listed() {
        std::vector<int> out;
        for (int a : AddressArray) {
            if (a == 0) break;
            out.push_back(a);
        }
        return out;
    }

    BusPeer bus;
    MemoryPortPeer* peer = nullptr;
    int confirmAnswer = 1;
};

}  // namespace paneltest
