// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, configuring, showing, hiding and closing ports.
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "link_fixture.h"
#include "resource.h"
#include "tr.h"
#include "zancom_sendbox.h"

namespace linktest {
namespace {

using PortsTest = LinkTest;

const char kOpenFailure[] =
    "Schnittstelle COM4 lässt sich nicht öffnen! \n"
    "Entweder ist die Schnittstelle auf dem Rechner nicht vorhanden, "
    "oder von einer anderen Anwendung belegt.";

TEST_F(PortsTest, OpenTwiceGivesTheSamePanelAndLoadsNoSecond) {
    const int loaded = LoadedPanelCount();
    const long baud = peer->BaudRate();
    EXPECT_EQ(OpenComPort(kPort), panel);
    EXPECT_EQ(LoadedPanelCount(), loaded);
    EXPECT_EQ(peer->BaudRate(), baud);
}

TEST_F(PortsTest, RefusedNumbers) {
    EXPECT_EQ(OpenComPort(0), -1);
    EXPECT_EQ(OpenComPort(257), -1);
    EXPECT_EQ(OpenComPort(-1), -1);
    EXPECT_EQ(CloseComPort(kPort + 1), -1);
    EXPECT_EQ(CloseComPort(257), -1);
    EXPECT_EQ(CloseComPort(-2), -1);
    EXPECT_EQ(DisplayPanelCom(0), -1);
    EXPECT_EQ(DisplayPanelCom(257), -1);
    EXPECT_TRUE(PopupsAsked().empty());
    CloseComPort(0);
    EXPECT_EQ(CloseComPort(0), 0);
}

TEST_F(PortsTest, NewPanelIsHiddenTitledAndConfiguredFromItsDefaults) {
    std::string title;
    GetPanelAttribute(panel, AttrTitle, title);
    EXPECT_EQ(title, "COM3");
    int port = 0;
    GetCtrlVal(panel, COMPANEL_PORT, port);
    EXPECT_EQ(port, kPort);
    EXPECT_FALSE(IsPanelVisible(panel));
    EXPECT_TRUE(peer->IsOpen());
    int baud = 0, parity = -1;
    GetCtrlVal(panel, COMPANEL_BAUDRATE, baud);
    GetCtrlVal(panel, COMPANEL_PARITY, parity);
    EXPECT_EQ(peer->BaudRate(), baud);
    EXPECT_EQ(peer->Parity(), parity);
    EXPECT_EQ(IdCompanel[kPort - 1], panel);
    EXPECT_TRUE(slot().inSync);
}

TEST_F(PortsTest, DeviceThatCannotBeOpenedGivesTheMessageAndLeavesThePortClosed) {
    MemoryPortPeer& other = AttachMemoryPort(4);
    other.RefuseOpen(true);
    const int loaded = LoadedPanelCount();
    EXPECT_EQ(OpenComPort(4), -1);
    EXPECT_EQ(LoadedPanelCount(), loaded);
    EXPECT_EQ(IdCompanel[3], 0);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "");
    EXPECT_EQ(PopupsAsked()[0].message.substr(0, sizeof kOpenFailure - 1), kOpenFailure);
    // DisplayPanelCom reports success all the same, after the same message.
    EXPECT_EQ(DisplayPanelCom(4), 0);
    EXPECT_EQ(PopupsAsked().size(), 2u);
    EXPECT_EQ(IdCompanel[3], 0);
    DetachMemoryPort(4);
}

// The link's message boxes in the chosen language: the port number still fills its place in the
// translated text, the German catalogue shows the link's German as written but its English
// title in German, and the source language shows exactly the texts of the code.
TEST_F(PortsTest, MessagesSpeakTheChosenLanguage) {
    struct Case {
        Language language;
        const char* openFailure;
        const char* sendboxTitle;
        const char* sendboxMessage;
    };
    const Case cases[] = {
        {Language::English,
         "Port COM4 cannot be opened!\nEither the port does not exist on this computer, or "
         "another application is using it.",
         "Error", "Error in the frame to send!"},
        {Language::German, kOpenFailure, "Fehler", "Fehler im Sendeprotokoll!"},
        {Language::Source, kOpenFailure, "Error", "Fehler im Sendeprotokoll!"},
    };
    // However the test ends, the tests after it find the source language and no COM4.
    struct AtEnd {
        ~AtEnd() {
            SetLanguage(Language::Source);
            DetachMemoryPort(4);
        }
    } atEnd;
    MemoryPortPeer& other = AttachMemoryPort(4);
    other.RefuseOpen(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        std::string error;
        ASSERT_EQ(SetLanguage(c.language, &error), 0) << error;
        ClearPopupsAsked();
        EXPECT_EQ(OpenComPort(4), -1);
        std::uint8_t bytes[MaxProtLen];
        EXPECT_EQ(HexProtToBytes("10 5", bytes), 0);
        ASSERT_EQ(PopupsAsked().size(), 2u);
        const std::string& open = PopupsAsked()[0].message;
        EXPECT_EQ(open.substr(0, std::strlen(c.openFailure)), c.openFailure);
        EXPECT_EQ(PopupsAsked()[1].title, c.sendboxTitle);
        EXPECT_EQ(PopupsAsked()[1].message, c.sendboxMessage);
    }
}

TEST_F(PortsTest, PanelThatCannotBeLoadedGivesItsMessage) {
    // A resource folder whose monitor panel file is unreadable.
    QTemporaryDir dir;
    QFile broken(dir.path() + "/companel.uir");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("panel COMPANEL id=1 width=\n");
    broken.close();
    SetResourceDir(dir.path().toStdString());
    EXPECT_EQ(OpenComPort(9), -1);
    SetResourceDir(ZAN_RESOURCE_DIR);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "");
    EXPECT_EQ(PopupsAsked()[0].message, "Fenster COM9 lässt sich nicht öffnen!");
    EXPECT_EQ(IdCompanel[8], 0);
}

TEST_F(PortsTest, ClosingFailsEveryQueuedJobOnceAndTakesThePortOutOfTheCycle) {
    Queue(kRequest, 1, 1);
    Queue(kRequest, 1, 2);
    slot().rxCount = 41;
    const int loaded = LoadedPanelCount();
    EXPECT_EQ(CloseComPort(kPort), 0);
    // Closed from outside the cycle: every queued job has ended through its failure handler.
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 2}));
    rec.failures.clear();
    EXPECT_EQ(LoadedPanelCount(), loaded - 1);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_FALSE(peer->IsOpen());
    EXPECT_EQ(IniComJob(kPort, kRequest.data(), 9, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(CloseComPort(kPort), -1);
    Cycle(1000);
    EXPECT_TRUE(peer->TakeWritten().empty());
    EXPECT_TRUE(rec.failures.empty());
    EXPECT_TRUE(rec.answers.empty());
    // Reopening loads a fresh panel; the slot's counters go on.
    panel = OpenComPort(kPort);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(NoComJobs(kPort), 0);
    EXPECT_EQ(slot().rxCount, 41);
}

TEST_F(PortsTest, ClosingTheWindowHidesItAndJobsGoOn) {
    EXPECT_EQ(DisplayPanelCom(kPort), 0);
    EXPECT_TRUE(IsPanelVisible(panel));
    EXPECT_EQ(UserClosePanel(panel), 0);
    EXPECT_FALSE(IsPanelVisible(panel));
    EXPECT_EQ(IdCompanel[kPort - 1], panel);
    Queue(kRequest, 1, 1);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    EXPECT_EQ(DisplayPanelCom(kPort), 0);
    EXPECT_TRUE(IsPanelVisible(panel));
}

TEST_F(PortsTest, DisplayPanelComOpensAClosedPort) {
    CloseComPort(kPort);
    EXPECT_EQ(DisplayPanelCom(kPort), 0);
    panel = IdCompanel[kPort - 1];
    ASSERT_GT(panel, 0);
    EXPECT_TRUE(IsPanelVisible(panel));
    EXPECT_TRUE(peer->IsOpen());
}

TEST_F(PortsTest, CloseAllClosesEveryOpenPort) {
    AttachMemoryPort(200);
    ASSERT_GT(OpenComPort(200), 0);
    EXPECT_EQ(CloseComPort(0), 0);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(IdCompanel[199], 0);
    DetachMemoryPort(200);
}

TEST_F(PortsTest, ChangedLineSettingsTakeEffectAtOnce) {
    ASSERT_EQ(UserSetValue(panel, COMPANEL_BAUDRATE, 115200), 0);
    EXPECT_EQ(peer->BaudRate(), 115200);
    ASSERT_EQ(UserSetValue(panel, COMPANEL_PARITY, 2), 0);
    EXPECT_EQ(peer->Parity(), 2);
    EXPECT_TRUE(PopupsAsked().empty());
    // The timers follow the line speed.
    EXPECT_LT(IntervalMs(COMPANEL_ANSWERTIMER), 55);
}

TEST_F(PortsTest, RefusedLineSettingKeepsThePortOpenOnTheOldSettings) {
    const long baud = peer->BaudRate();
    const int answerMs = IntervalMs(COMPANEL_ANSWERTIMER);
    peer->RefuseConfig(true);
    UserSetValue(panel, COMPANEL_BAUDRATE, 57600);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Schnittstelle COM3 lässt sich nicht öffnen! \n", 0),
              0u);
    EXPECT_EQ(IdCompanel[kPort - 1], panel);
    EXPECT_EQ(peer->BaudRate(), baud);
    // The panel shows what the line runs at, and the timers stay with it.
    int shown = 0;
    GetCtrlVal(panel, COMPANEL_BAUDRATE, shown);
    EXPECT_EQ(shown, baud);
    EXPECT_EQ(IntervalMs(COMPANEL_ANSWERTIMER), answerMs);
    Queue(kRequest, 1, 1);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
}

// --- Timer intervals -------------------------------------------------------------------------

struct IntervalCase {
    long baud;
    int parity;
};

class TimerIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(TimerIntervalTest, FitTheExchangeAndEachOther) {
    const IntervalCase c = GetParam();
    const ComTimerIntervals t = ComTimerIntervalsFor(c.baud, c.parity);
    const double charTime = (c.parity ? 11.0 : 10.0) / static_cast<double>(c.baud);
    // The longest request and the longest reply both fit in the answer time, with room for
    // the detector and the adapter.
    EXPECT_GT(t.answer, 200 * charTime + 0.020);
    EXPECT_LT(t.sendGap, t.answer);
    EXPECT_GT(t.sendGap, 2 * charTime);
    // Longer than the pauses a USB adapter puts into one frame (its 16 ms latency timer).
    EXPECT_GT(t.endOfBurst, 0.016);
    EXPECT_GT(t.endOfBurst, 3 * charTime);
}

INSTANTIATE_TEST_SUITE_P(LineSpeeds, TimerIntervalTest,
                         testing::Values(IntervalCase{9600, 0}, IntervalCase{9600, 2},
                                         IntervalCase{19200, 1}, IntervalCase{38400, 0},
                                         IntervalCase{57600, 0}, IntervalCase{115200, 0},
                                         IntervalCase{115200, 4}));

TEST(TimerIntervals, AddressSearchAt115200StaysWithinHalfAMinute) {
    // 254 addresses, each tried twice, each try waiting one answer time at worst.
    const ComTimerIntervals t = ComTimerIntervalsFor(115200, 0);
    EXPECT_LT(254 * 2 * t.answer, 30.0);
}

TEST_F(PortsTest, ResourceDefaultsMatchTheDefaultLine) {
    // The panel as loaded already carries the intervals for its default line settings.
    ResourceFile file;
    std::string error;
    ASSERT_EQ(ParseResourceFile(ResourcePath(CompanelFile), file, error), 0) << error;
    int baud = 0, parity = 0;
    GetCtrlVal(panel, COMPANEL_BAUDRATE, baud);
    GetCtrlVal(panel, COMPANEL_PARITY, parity);
    const ComTimerIntervals t = ComTimerIntervalsFor(baud, parity);
    const ResourcePanel* p = file.FindPanel(COMPANEL);
    ASSERT_NE(p, nullptr);
    auto interval = [&](int id) {
        for (const ResourceControl& c : p->controls) {
            if (c.id == id) return std::stod(*c.Find("interval"));
        }
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(interval(COMPANEL_ANSWERTIMER), t.answer);
    EXPECT_DOUBLE_EQ(interval(COMPANEL_SENDTIMER), t.sendGap);
    EXPECT_DOUBLE_EQ(interval(COMPANEL_ENDTIMER), t.endOfBurst);
}

}  // namespace
}  // namespace linktest
