// SPDX-License-Identifier: GPL-3.0-or-later
// The program's thirteen panels loaded once from the real resource file with every callback of
// the program, offscreen, on the virtual clock; COM1 on an in-memory device whose peer plays a
// detector; a popup responder that records what was asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelInterface.h"
#include "R2Q_Protokolle.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_DataRequests.h"
#include "ZAN_R2Q_ids.h"
#include "clock.h"
#include "memory_port.h"
#include "scripted_detector.h"
#include "ui.h"
#include "ui_test.h"
#include "zancom.h"

namespace apptest {

using Bytes = std::vector<std::uint8_t>;

// A long frame around its payload, checksum and all, as a detector sends it.
using wire::Long;

// The detector on the line: answers every hello, command and data write with the acknowledge
// byte and a data request with a reply of its block (see ScriptedDetector).
using DetectorPeer = testsupport::ScriptedDetector;

// What the screen showed right after start-up, before any test changed it.
struct StartState {
    bool mainShown = false;
    bool interfaceShown = false;
    int activePanel = 0;
    int othersShown = 0;
    int portListEntries = 0;
    int hiddenShown = 0;  // controls the resource starts hidden that were shown all the same
};
inline StartState startState;

// A queued job as the tests look at it.
struct Job {
    Bytes frame;
    int context;
};

class AppTest : public testing::Test {
  public:
    static constexpr int kPort = 1;

    // Loads the program's panels once for the whole test binary, as start-up does.
    static void SetUpTestSuite() {
        static bool started = false;
        if (started) return;
        started = true;
        RegisterProgram();
        ASSERT_EQ(StartUp(ZanR2qUir), 0);
        startState.mainShown = IsPanelVisible(PanHdlMain);
        startState.interfaceShown = IsPanelVisible(PanHdlCom);
        startState.activePanel = GetActivePanel();
        for (int p : {PanHdlMux, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlInfo, PanHdlDirection,
                      PanHdlOutTim, PanHdlOutMode, PanHdlTimer, PanHdlAmplitude, PanHdlRS485Prot})
            startState.othersShown += IsPanelVisible(p) ? 1 : 0;
        GetNumListItems(PanHdlCom, INTERFACE_COMPORT, startState.portListEntries);
        for (int c : MainServiceSet) startState.hiddenShown += Visible(PanHdlMain, c) ? 1 : 0;
        for (int c : DirectionServiceSet)
            startState.hiddenShown += Visible(PanHdlDirection, c) ? 1 : 0;
        startState.hiddenShown += Visible(PanHdlMain, MAIN_COMERROR) ? 1 : 0;
    }

  protected:
    void SetUp() override {
        ClearPopupsAsked();
        SetPopupResponder([this](const PopupRecord&, std::string&) { return answer; });
        for (int p : {PanHdlMux, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlCom, PanHdlInfo,
                      PanHdlDirection, PanHdlOutTim, PanHdlOutMode, PanHdlTimer, PanHdlAmplitude,
                      PanHdlRS485Prot})
            HidePanel(p);
        DefaultPanel(PanHdlMain);
        for (int c : MainServiceSet) SetCtrlAttribute(PanHdlMain, c, AttrVisible, 0);
        for (int i = 0; i < 4; ++i) {
            SetCtrlAttribute(PanHdlMain, IdLedLoop[i], AttrVisible, 1);
            SetCtrlAttribute(PanHdlMain, IdTextLoop[i], AttrVisible, 1);
        }
        SetCtrlVal(PanHdlMain, MAIN_POLL, 0);  // the tests tick the poll timer themselves
        SetActivePanel(PanHdlMain);
        ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
        ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
        SetTimerRequest(nullptr);

        PortSlots[kPort - 1] = PortSlot{};
        peer = &AttachMemoryPort(kPort);
        peer->RefuseOpen(false);
        detector = DetectorPeer{};
        detector.answerAll = true;
        detector.answersRequests = true;
        peer->SetWriteHook(DetectorPeer::Hook, &detector);
        COM_Port = kPort;
        ASSERT_GT(OpenComPort(kPort), 0);
    }

    void TearDown() override {
        CloseComPort(0);
        peer->SetWriteHook(nullptr, nullptr);
        DetachMemoryPort(kPort);
        SetPopupResponder(nullptr);
        SetTimerRequest(nullptr);
    }

    // Fills both address lists with the addresses and selects the first, as a search leaves
    // them.
    static void ListAddresses(std::initializer_list<int> addresses) {
        for (int a : addresses) {
            const std::string label = std::to_string(a);
            InsertListItem(PanHdlMain, MAIN_ADDRESSLIST, -1, label, a);
            InsertListItem(PanHdlCom, INTERFACE_ADDRESSLIST, -1, label, a);
        }
        SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, 0);
        SetCtrlIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 0);
    }

    static std::vector<Job> Queued() {
        const PortSlot& s = PortSlots[kPort - 1];
        std::vector<Job> jobs;
        for (int i = 0; i < s.jobCount; ++i) {
            const ComJob& j = s.jobs[i];
            jobs.push_back({Bytes(j.frame.begin(), j.frame.begin() + j.length), j.context});
        }
        return jobs;
    }

    // (data code, mask) of each queued data request; (0x10, command) of a queued command.
    static std::vector<std::pair<int, int>> QueuedRequests() {
        std::vector<std::pair<int, int>> out;
        for (const Job& j : Queued()) {
            if (j.frame[0] == 0x02)
                out.push_back({j.frame[4], j.frame[6]});
            else
                out.push_back({0x10, j.frame[1]});
        }
        return out;
    }

    static void Tick() { PollTimer(PanHdlMain, MAIN_POLLTIMER, EventTimerTick, nullptr, 0, 0); }

    static int Int(int panel, int control) {
        int v = -12345;
        GetCtrlVal(panel, control, v);
        return v;
    }
    // A condition for a pump: true once the main panel's activity display has changed `times`
    // times since the condition was made (each answer polling brings changes it).
    static auto ActivityChanged(int times) {
        return [times, last = Int(PanHdlMain, MAIN_ACTIVITY), changes = 0]() mutable {
            const int now = Int(PanHdlMain, MAIN_ACTIVITY);
            if (now != last) ++changes;
            last = now;
            return changes >= times;
        };
    }
    static std::string Text(int panel, int control) {
        std::string v;
        GetCtrlVal(panel, control, v);
        return v;
    }
    static bool Visible(int panel, int control) {
        int v = 0;
        GetCtrlAttribute(panel, control, AttrVisible, v);
        return v != 0;
    }

    // Lets the receive cycle and the link's timers run for ms milliseconds of virtual time.
    static void RunMs(int ms) { AdvanceClockMs(ms); }

    MemoryPortPeer* peer = nullptr;
    DetectorPeer detector;
    int answer = 1;  // what the user answers to every question
};

}  // namespace apptest
