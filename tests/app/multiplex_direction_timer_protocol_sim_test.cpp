// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim: on the multiplex, direction logic, timer and RS-485 protocol
// panels, a value changed and written is what the detector then returns, and what the panel
// shows when it is opened again.
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>

#include <sodium.h>

#include "PanelDirectionLogic.h"
#include "PanelMultiplex.h"
#include "PanelTimer.h"
#include "ServicePassword.h"
#include "SpecialFunctions.h"
#include "sim_fixture.h"

namespace apptest {
namespace {

constexpr int kDetector = 17;

class MuxDirectionTimerProtocolOnTheSimulator : public SimTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        SetTimerRequest(RequestTimer);
        StartAndAdd(WholeAnswers("3,17"), {kDetector});
        if (IsSkipped() || HasFatalFailure()) return;
        UserCommit(PanHdlCom, INTERFACE_CLOSE);
        ASSERT_EQ(GetAddressFromActivePanel(), kDetector);
        ASSERT_TRUE(Settled());
    }

    void TearDown() override {
        LockServiceFunctions();
        SimTest::TearDown();
    }

    // Every queued exchange done.
    static bool Settled() { return Settle(); }

    // Opens the panel again with its button, as the user does, and waits for the answers.
    static void Reopen(int panel, int button) {
        HidePanel(panel);
        UserCommit(PanHdlMain, button);
        ASSERT_TRUE(IsPanelVisible(panel));
        ASSERT_TRUE(Settled());
    }

    static void ExpectNoErrors() { EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog(); }
};

TEST_F(MuxDirectionTimerProtocolOnTheSimulator, MultiplexWrittenIsReadBackAndShownAgain) {
    UserCommit(PanHdlMain, MAIN_OPENMUX);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Text(PanHdlMux, MUX_SEQUENCE), "1 - 2 - 3 - 4");

    UserSelectIndex(PanHdlMux, MUX_SPEED, 1);
    UserSetValue(PanHdlMux, IdCtrlBox[4 * 1 + 0], 1);  // loop 2 into slot 1: 2 - 1 - 2 - 1
    UserSetValue(PanHdlMux, MUX_CYCLEFLAG, 0);
    ASSERT_EQ(Text(PanHdlMux, MUX_SEQUENCE), "2 - 1 - 2 - 1");
    UserCommit(PanHdlMux, MUX_WRITE);
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 0);  // the defaults until the detector answers
    ASSERT_TRUE(Settled());
    // The read-back after the write repaints the panel from the detector.
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 1);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLEFLAG), 0);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 12);
    EXPECT_EQ(Text(PanHdlMux, MUX_SEQUENCE), "2 - 1 - 2 - 1");
    EXPECT_NE(MonitorLog().find("02 05 05 02 11 11 01 01 11 "), std::string::npos) << MonitorLog();

    Reopen(PanHdlMux, MAIN_OPENMUX);
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 1);
    EXPECT_EQ(Text(PanHdlMux, MUX_SEQUENCE), "2 - 1 - 2 - 1");
    EXPECT_FALSE(Visible(PanHdlMux, IdCtrlText[2]));
    ExpectNoErrors();
}

TEST_F(MuxDirectionTimerProtocolOnTheSimulator,
       DirectionLogicAndCrossingParametersWrittenAndShownAgain) {
    UserPressKeyOnPanel(PanHdlMain, UiKeyModCtrl | 'S');
    ASSERT_TRUE(Settled());
    UserCommit(PanHdlMain, MAIN_OPENDIRECTION);
    ASSERT_TRUE(Settled());
    const std::array<int, 4> codes = {3, 5, 0, 15};
    for (int i = 0; i < 4; ++i) UserSetValue(PanHdlDirection, RingLogic[i], codes[i]);
    UserCommit(PanHdlDirection, DIRECTION_SETLOGIC);
    SetCtrlVal(PanHdlDirection, DIRECTION_CROSSING1, 120);
    SetCtrlVal(PanHdlDirection, DIRECTION_CROSSING2, 2550);
    UserCommit(PanHdlDirection, DIRECTION_SETCROSSING);
    ASSERT_TRUE(Settled());

    Reopen(PanHdlDirection, MAIN_OPENDIRECTION);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Int(PanHdlDirection, RingLogic[i]), codes[i]) << i;
    EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING1), 120);
    EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING2), 2550);
    const std::string log = MonitorLog();
    EXPECT_NE(log.find("11 11 20 53 F0 "), std::string::npos) << log;
    EXPECT_NE(log.find("14 11 01 0C FF 00 00 "), std::string::npos) << log;
    ExpectNoErrors();
}

TEST_F(MuxDirectionTimerProtocolOnTheSimulator, TimerSetsAreShownAsTheDetectorSendsThem) {
    UserCommit(PanHdlMain, MAIN_OPENTIMER);
    ASSERT_TRUE(Settled());
    // The time base is the record after the four state bytes of the set's reply.
    const std::string log = MonitorLog();
    const size_t reply = log.find("02 29 29 02 5A 11 3F ");
    ASSERT_NE(reply, std::string::npos) << log;
    const int base = std::stoi(log.substr(reply + 33, 2), nullptr, 16) * 256 +
                     std::stoi(log.substr(reply + 36, 2), nullptr, 16);
    EXPECT_EQ(Int(PanHdlTimer, TIMER_TIMEBASE), base);
    EXPECT_GT(base, 0);

    // While the panel is shown, each poll tick asks for the chosen set.
    for (int c : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                  MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, c, 0);
    UserSelectIndex(PanHdlTimer, TIMER_SELECT, 2);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    ASSERT_TRUE(RunInRealTimeUntil(
        [] { return MonitorLog().find("02 29 29 02 5C 11 3F ") != std::string::npos; }, 10000))
        << MonitorLog();
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    ASSERT_TRUE(Settled());
    ExpectNoErrors();
}

TEST_F(MuxDirectionTimerProtocolOnTheSimulator, ProtocolWrittenAfterThePasswordIsShownAgain) {
    ASSERT_GE(sodium_init(), 0);
    char hash[crypto_pwhash_STRBYTES];
    ASSERT_EQ(
        crypto_pwhash_str(hash, "bus", 3, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
        0);
    ASSERT_EQ(SetSetting(ServicePasswordSection, ServicePasswordKey, hash), 0);
    SetPopupResponder([](const PopupRecord& r, std::string& reply) {
        if (r.kind == PopupPassword) reply = "bus";
        return r.kind == PopupConfirm ? 1 : 0;
    });
    UserCommit(PanHdlMain, MAIN_OPENRS485PROT);
    ASSERT_TRUE(IsPanelVisible(PanHdlRS485Prot));
    ASSERT_TRUE(Settled());

    SetCtrlVal(PanHdlRS485Prot, RS485PROT_PROTOCOL, 3);
    UserSetValue(PanHdlRS485Prot, IdCtrlBit[0], 1);
    UserSetValue(PanHdlRS485Prot, IdCtrlBit[6], 1);
    UserCommit(PanHdlRS485Prot, RS485PROT_WRITE);
    ASSERT_TRUE(Settled());

    ClearPopupsAsked();
    Reopen(PanHdlRS485Prot, MAIN_OPENRS485PROT);
    EXPECT_TRUE(PopupsAsked().empty());  // the password holds for the rest of the run
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_PROTOCOL), 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Int(PanHdlRS485Prot, IdCtrlBit[i]), i == 0 || i == 6 ? 1 : 0) << i;
    EXPECT_NE(MonitorLog().find("02 05 05 02 12 11 04 03 41 "), std::string::npos) << MonitorLog();
    ExpectNoErrors();
}

}  // namespace
}  // namespace apptest
