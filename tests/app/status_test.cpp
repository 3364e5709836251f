// SPDX-License-Identifier: GPL-3.0-or-later
// The status line and the look of values that are no longer current, on the real main panel:
// after a device failure, with a box unticked, with a detector that stops answering, and the
// error sign's hint naming the request that failed.
#include <QFile>
#include <QTemporaryDir>

#include "ZAN_R2Q_Status.h"
#include "app_fixture.h"
#include "settings.h"

namespace apptest {
namespace {

Bytes Repeat(std::uint8_t b, int n) {
    return Bytes(static_cast<std::size_t>(n), b);
}

class StatusLine : public AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedSettings = SettingsFilePath();
        SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
        WriteSettings("/dev/zanA");
        AppTest::SetUp();
        ListAddresses({5});
        // The live block with amplitudes, loop status, busy times, maximum amplitudes and
        // outputs; the counters with all four records.
        Bytes live = {0x5E};
        for (const Bytes& part :
             {Repeat(0x01, 8), Repeat(0x02, 4), Repeat(0x00, 8), Repeat(0x03, 8), Repeat(0x01, 1)})
            live.insert(live.end(), part.begin(), part.end());
        Bytes counters = {0x0F};
        for (const Bytes& part :
             {Repeat(0x00, 8), Repeat(0x00, 4), Repeat(0x00, 4), Repeat(0x00, 4)})
            counters.insert(counters.end(), part.begin(), part.end());
        detector.records = {{0x51, live}, {0x71, counters}};
        // Polling on, with the test giving the poll ticks.
        SetCtrlAttribute(PanHdlMain, MAIN_POLLTIMER, AttrEnabled, 0);
        SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
        PinLocalTime(&kTime);
        StartStatusLine();
    }
    void TearDown() override {
        PinLocalTime(nullptr);
        SetCtrlAttribute(PanHdlMain, MAIN_POLLTIMER, AttrEnabled, 1);
        AppTest::TearDown();
        SetSettingsFile(savedSettings);
    }

    void WriteSettings(const std::string& com1) {
        QFile f(dir.path() + "/zanr2q.conf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[ports]\nCOM1=" + com1 + "\n").c_str());
    }

    // Poll ticks as the poll timer gives them, with the line running in between.
    void Poll(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Tick();
            RunMs(200);
        }
    }

    // The live block as a detector answers a request without the amplitudes: loop status,
    // busy times and outputs.
    static Bytes LiveWithoutAmplitudes() {
        Bytes live = {0x4C};
        for (const Bytes& part : {Repeat(0x02, 4), Repeat(0x00, 8), Repeat(0x01, 1)})
            live.insert(live.end(), part.begin(), part.end());
        return live;
    }

    static bool Faded(int control) {
        int v = -1;
        GetCtrlAttribute(PanHdlMain, control, AttrFaded, v);
        return v == 1;
    }
    static std::string Tip(int panel, int control) {
        std::string t;
        GetCtrlAttribute(panel, control, AttrToolTipText, t);
        return t;
    }
    static std::string Status() { return Text(PanHdlMain, MAIN_STATUSLINE); }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    static constexpr LocalTime kTime{9, 30, 0, 0, 2026, 12, 18};
    QTemporaryDir dir;
    std::string savedSettings;
};

TEST_F(StatusLine, FollowsTheLiveStateAndADeviceFailure) {
    Poll(3);
    const std::string live = Status();
    EXPECT_TRUE(Has(live, "COM1  /dev/zanA")) << live;
    EXPECT_TRUE(Has(live, "9600 bit/s, no parity  ·  open")) << live;
    EXPECT_TRUE(Has(live, "polling on")) << live;
    EXPECT_TRUE(Has(live, "last good answer < 1 s ago")) << live;
    EXPECT_TRUE(Has(live, "0 errors")) << live;
    for (int c : Amplituden) EXPECT_FALSE(Faded(c)) << c;
    for (int c : IdLedStatus) EXPECT_FALSE(Faded(c)) << c;
    EXPECT_FALSE(Faded(MAIN_DIRCOUNT6));

    // The adapter is pulled out: the port closes, and so does the status line, without a poll.
    peer->Hangup();
    RunMs(300);
    ASSERT_EQ(IdCompanel[kPort - 1], 0);
    const std::string closed = Status();
    EXPECT_TRUE(Has(closed, "COM1  /dev/zanA  ·  closed")) << closed;
    EXPECT_FALSE(Has(closed, "bit/s")) << closed;
    for (int c : Amplituden) EXPECT_TRUE(Faded(c)) << c;
    for (int c : IdLedLoop) EXPECT_TRUE(Faded(c)) << c;
    EXPECT_TRUE(Faded(MAIN_BUSYTIME1));
    EXPECT_TRUE(Faded(MAIN_LEDOUTPUT4));
    const std::string tip = Tip(PanHdlMain, MAIN_AMPLITUDE1);
    EXPECT_TRUE(Has(tip, "Actual amplitude of loop 1")) << tip;
    EXPECT_TRUE(Has(tip, "Not current: the port is closed; last value at 09:30:0")) << tip;
    // The values stay as they were shown.
    EXPECT_EQ(Int(PanHdlMain, MAIN_AMPLITUDE1), 0x0101);

    // Opened again, the next answer makes them current.
    ASSERT_GT(OpenComPort(kPort), 0);
    RunMs(300);
    EXPECT_TRUE(Has(Status(), "open")) << Status();
    EXPECT_TRUE(Faded(MAIN_AMPLITUDE1)) << "no new value yet";
    Poll(1);
    EXPECT_FALSE(Faded(MAIN_AMPLITUDE1));
    EXPECT_EQ(Tip(PanHdlMain, MAIN_AMPLITUDE1),
              "Actual amplitude of loop 1, as sent by the detector: a signed number, not scaled");
}

// While the message about the failed device is on the screen, the status line already says
// "closed", and the queued job ends after the message.
TEST_F(StatusLine, SaysClosedWhileTheDeviceFailureIsReported) {
    Poll(2);
    ASSERT_TRUE(Has(Status(), "·  open")) << Status();
    std::vector<std::string> seen;  // the status line as each popup finds it
    SetPopupResponder([&](const PopupRecord& p, std::string&) {
        seen.push_back(p.title + " | " + p.message + " | " + Status());
        return 0;
    });
    detector.silent = true;
    Tick();  // a poll waits for its answer when the adapter goes
    RunMs(5);
    peer->Hangup();
    RunMs(300);
    ASSERT_EQ(IdCompanel[kPort - 1], 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].rfind("COM1 | Fehler beim Lesen auf COM", 0), 0u) << seen[0];
    EXPECT_TRUE(Has(seen[0], "COM1  /dev/zanA  ·  closed")) << seen[0];
    EXPECT_FALSE(Has(seen[0], "·  open")) << seen[0];
}

TEST_F(StatusLine, ValuesNoLongerRefreshedLookItUntilTheNextAnswer) {
    Poll(2);
    ASSERT_FALSE(Faded(MAIN_AMPLITUDE2));

    // Unticking the amplitude box fades both amplitude rows at once; the busy times go on.
    const auto allRecords = detector.records;
    detector.records[0].second = LiveWithoutAmplitudes();
    ASSERT_EQ(UserSetValue(PanHdlMain, MAIN_POLLAMPLITUDE, 0), 0);
    for (int c : Amplituden) EXPECT_TRUE(Faded(c)) << c;
    EXPECT_FALSE(Faded(MAIN_BUSYTIME2));
    EXPECT_TRUE(Has(Tip(PanHdlMain, MAIN_MAXAMPLITUDE3), "Not current: not polled"));
    Poll(2);
    EXPECT_TRUE(Faded(MAIN_AMPLITUDE2));
    EXPECT_FALSE(Faded(MAIN_BUSYTIME2));
    detector.records = allRecords;
    ASSERT_EQ(UserSetValue(PanHdlMain, MAIN_POLLAMPLITUDE, 1), 0);
    EXPECT_TRUE(Faded(MAIN_AMPLITUDE2)) << "ticked again, but no new value yet";
    Poll(1);
    EXPECT_FALSE(Faded(MAIN_AMPLITUDE2));

    // Polling off: every polled display fades, and the status line says so.
    ASSERT_EQ(UserSetValue(PanHdlMain, MAIN_POLL, 0), 0);
    EXPECT_TRUE(Faded(MAIN_PRESENCE1));
    EXPECT_TRUE(Has(Status(), "polling off")) << Status();
    ASSERT_EQ(UserSetValue(PanHdlMain, MAIN_POLL, 1), 0);
    Poll(2);  // after a pause the first job waits out the last answer time
    EXPECT_FALSE(Faded(MAIN_PRESENCE1));

    // The detector stops answering: once no value has come for a while, the displays fade; the
    // first answer after that makes them current again.
    detector.silent = true;
    Poll(6);
    EXPECT_FALSE(Faded(MAIN_BUSYTIME1)) << "a second without an answer is not yet stale";
    Poll(10);
    EXPECT_TRUE(Faded(MAIN_BUSYTIME1));
    EXPECT_TRUE(Has(Tip(PanHdlMain, MAIN_BUSYTIME1), "no new value from the detector yet"));
    EXPECT_TRUE(Has(Status(), "last good answer 3 s ago")) << Status();
    detector.silent = false;
    FlushR2QMessageQue();
    for (int i = 0; i < 20 && Faded(MAIN_BUSYTIME1); ++i) Poll(1);
    EXPECT_FALSE(Faded(MAIN_BUSYTIME1));
    EXPECT_TRUE(Has(Status(), "last good answer < 1 s ago")) << Status();
}

TEST_F(StatusLine, TheErrorSignNamesTheRequestThatFailedAndWhen) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    detector.silent = true;
    ASSERT_EQ(ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, 0x12), 0);
    for (int i = 0; i < 50 && NoComJobs(kPort) > 0; ++i) RunMs(20);
    ASSERT_EQ(NoComJobs(kPort), 0);
    ASSERT_TRUE(Visible(PanHdlMain, MAIN_COMERROR));
    const std::string tip = Tip(PanHdlMain, MAIN_COMERROR);
    EXPECT_EQ(tip.substr(0, 19), "Last failure at 09:");
    EXPECT_TRUE(Has(tip, "request live loop data (0x51, mask 0x12) to detector 5: no answer"))
        << tip;
    const std::string status = Status();
    EXPECT_TRUE(Has(status, "1 error, last at 09:")) << status;
    EXPECT_TRUE(Has(status, "request live loop data (0x51, mask 0x12) to detector 5: no answer"))
        << status;
}

// The open port closes from the interface panel without another port being chosen; opened
// again it reads its device from the settings file anew, which the technician mended meanwhile.
TEST_F(StatusLine, ClosingFromTheInterfacePanelAndReopeningWithAChangedMapping) {
    DisplayPanel(PanHdlCom);
    ASSERT_EQ(Int(PanHdlCom, INTERFACE_COMPORT), kPort);
    int entries = 0;
    GetNumListItems(PanHdlCom, INTERFACE_COMPORT, entries);
    ASSERT_EQ(entries, 256);
    ASSERT_EQ(UserCommit(PanHdlCom, INTERFACE_OPENPORT), 0);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_PORTSTEP), 1);
    EXPECT_EQ(Text(PanHdlCom, INTERFACE_PORTDEVICE), "COM1 is /dev/zanA; open");

    ASSERT_EQ(UserCommit(PanHdlCom, INTERFACE_CLOSEPORT), 0);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_PORTSTEP), 0);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_COMPORT), kPort) << "the choice stays";
    EXPECT_EQ(COM_Port, kPort);
    EXPECT_TRUE(Has(Status(), "COM1  /dev/zanA  ·  closed")) << Status();

    WriteSettings("/dev/zanB");
    ASSERT_EQ(UserCommit(PanHdlCom, INTERFACE_OPENPORT), 0);
    ASSERT_NE(IdCompanel[kPort - 1], 0);
    EXPECT_TRUE(Has(Status(), "COM1  /dev/zanB  ·  9600 bit/s")) << Status();
    EXPECT_EQ(Text(PanHdlCom, INTERFACE_PORTDEVICE), "COM1 is /dev/zanB; open");
    std::string label;
    GetLabelFromIndex(PanHdlCom, INTERFACE_COMPORT, 0, label);
    EXPECT_EQ(label, "COM 1");
    HidePanel(PanHdlCom);
}

}  // namespace
}  // namespace apptest
