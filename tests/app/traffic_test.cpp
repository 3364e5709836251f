// SPDX-License-Identifier: GPL-3.0-or-later
// The program beside other traffic and when the line fails: a reply for the detector chosen
// before, a device pulled out while polling with a read-all queued, a search with polling on and
// a read-all pressed, odd bytes in the version.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "app_fixture.h"
#include "settings.h"

namespace apptest {
namespace {

using TrafficTest = AppTest;

// The version record: year, month, day, variant, major, minor, revision, spare.
Bytes VersionReply(int address, const Bytes& record) {
    Bytes payload = {0x51, static_cast<std::uint8_t>(address), 0x20};
    payload.insert(payload.end(), record.begin(), record.end());
    return Long(payload);
}

TEST_F(TrafficTest, AReplyAskedOfTheDetectorChosenBeforeIsNotShown) {
    ListAddresses({3, 99});
    detector.silent = true;
    UserCommit(PanHdlMain, MAIN_REQVERSION);
    RunMs(2);
    ASSERT_EQ(detector.Addresses(), std::vector<int>{3});
    // The technician chooses 99 while the request to 3 is on the line; then 3 answers.
    ASSERT_EQ(UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1), 0);
    peer->Send(VersionReply(3, {0x18, 0x05, 0x11, 'A', 1, 2, 'b', 0}));
    RunMs(5);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    // The same reply asked of 99 is shown; one asked under address 0 counts as asked of it too.
    detector.silent = false;
    detector.records = {{0x51, {0x20, 0x18, 0x05, 0x11, 'A', 1, 2, 'b', 0}}};
    RunMs(2000);
    UserCommit(PanHdlMain, MAIN_REQVERSION);
    RunMs(300);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-A V1.02b  17.05.24");
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    ReqDataFromDet(0, 0x51, 0x20);
    RunMs(300);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-A V1.02b  17.05.24");
}

TEST_F(TrafficTest, UnprintableBytesOfTheVersionAreShownAsTheirCode) {
    ListAddresses({3});
    detector.records = {{0x51, {0x20, 0x18, 0x05, 0x11, 0x1B, 1, 2, 0x00, 0}}};
    UserCommit(PanHdlMain, MAIN_REQVERSION);
    RunMs(300);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-\\x1B V1.02\\x00  17.05.24");
    detector.records = {{0x51, {0x20, 0x18, 0x05, 0x11, 0xE4, 1, 2, '\n', 0}}};
    UserCommit(PanHdlMain, MAIN_REQVERSION);
    RunMs(300);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-\\xE4 V1.02\\x0A  17.05.24");
}

TEST_F(TrafficTest, ADevicePulledOutWhilePollingWithAReadAllQueuedShowsTheFailure) {
    ListAddresses({3});
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    detector.silent = true;
    Tick();
    UserCommit(PanHdlMain, MAIN_READALL);
    const int queued = NoComJobs(kPort);
    ASSERT_GT(queued, 5);
    RunMs(2);
    SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 0);
    SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_PORTSTEP, 1);
    peer->Hangup();
    RunMs(2);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    // Every job ended once, each counted as a failed exchange.
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), queued);
    EXPECT_TRUE(Visible(PanHdlMain, MAIN_COMERROR));
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_PORTSTEP), 0);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    // Polling finds no port and queues nothing; no more messages, no more counts.
    for (int i = 0; i < 10; ++i) {
        Tick();
        RunMs(100);
    }
    EXPECT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), queued);
}

TEST_F(TrafficTest, ASearchBesidePollingAndAReadAllAsksEveryAddressOnce) {
    // A device that acknowledges every command: every address is found.
    ListAddresses({7});
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    DisplayPanel(PanHdlCom);
    ASSERT_EQ(UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1), 0);
    // The technician goes back to the main panel: polling goes on beside the search.
    SetActivePanel(PanHdlMain);
    for (int ms = 0; ms < 300000 && Int(PanHdlCom, INTERFACE_SEARCH) != 0; ++ms) {
        RunMs(1);
        if (ms % 50 == 0) Tick();
        if (ms == 500) UserCommit(PanHdlMain, MAIN_READALL);
    }
    ASSERT_EQ(Int(PanHdlCom, INTERFACE_SEARCH), 0);
    std::vector<int> hellos;
    int others = 0;
    for (const Bytes& f : detector.frames) {
        if (f[0] == 0x10 && f[1] == 0x0A)
            hellos.push_back(f[2]);
        else
            ++others;
    }
    ASSERT_EQ(hellos.size(), 254u);
    for (int a = 1; a <= 254; ++a) EXPECT_EQ(hellos[static_cast<size_t>(a - 1)], a);
    EXPECT_GT(others, 5);
    int listed = 0;
    GetNumListItems(PanHdlMain, MAIN_ADDRESSLIST, listed);
    EXPECT_EQ(listed, 254);
    EXPECT_TRUE(PopupsAsked().empty());
    HidePanel(PanHdlCom);
}

TEST_F(TrafficTest, ASettingsFileThatCannotServeIsToldOnceAndTheDefaultsAreUsed) {
    QTemporaryDir dir;
    const std::string saved = SettingsFilePath();
    const std::string path = dir.path().toStdString() + "/zanr2q.conf";
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(static_cast<int>(MaxSettingsFileBytes) + 1, '#'));
    }
    SetSettingsFile(path);
    CloseComPort(0);
    EXPECT_GT(OpenComPort(kPort), 0);
    CloseComPort(0);
    EXPECT_GT(OpenComPort(kPort), 0);
    SetSettingsFile(saved);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "Settings");
    EXPECT_NE(PopupsAsked()[0].message.find(path), std::string::npos);
    EXPECT_NE(PopupsAsked()[0].message.find("defaults"), std::string::npos);
}

}  // namespace
}  // namespace apptest
