// SPDX-License-Identifier: GPL-3.0-or-later
// The bus address search beside other traffic and when the line fails: a device pulled out, a
// full queue, a detector chosen on the main panel, a late answer after a stall.
#include <algorithm>

#include "companel_ids.h"
#include "interface_fixture.h"

namespace paneltest {
namespace {

using SearchTraffic = InterfaceTest;

// A command to a detector that is not on the bus.
const Bytes kShortFrame5 = ShortFrame(0x01, 0x63);

void StartSearch() {
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
}

bool MainListDimmed() {
    int v = 0;
    GetCtrlAttribute(PanHdlMain, MAIN_ADDRESSLIST, AttrDimmed, v);
    return v != 0;
}

TEST_F(SearchTraffic, ADevicePulledOutEndsTheSearchWithOneMessageAndTheIndicatorsRight) {
    OpenPort();
    bus.present = {3, 4};
    StartSearch();
    RunUntilField(5);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 1);
    peer->Hangup();
    Cycle();
    // One message, the device's; the search counted the address under way as not found and
    // ended with what it had, saying where it stopped.
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_EQ(Int(INTERFACE_SEARCH), 0);
    EXPECT_EQ(Listed(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "3,4,");
    EXPECT_FALSE(Dimmed(INTERFACE_COMPORT));
    EXPECT_FALSE(MainListDimmed());
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 1);
    EXPECT_TRUE(Visible(INTERFACE_TIMELEFT));
    EXPECT_EQ(Text(INTERFACE_TIMELEFT), "Cut short at 6: COM3 closed");
    Cycle(2000);
    EXPECT_EQ(PopupsAsked().size(), 1u);
}

TEST_F(SearchTraffic, AFullQueueCutsTheSearchShortWithAMessageThatSaysSo) {
    OpenPort();
    bus.present = {3};
    StartSearch();
    RunUntilField(2);
    // Other work fills the queue behind the hello under way (nobody answers it).
    while (NoComJobs(kPort) < MaxComJobs)
        IniComJob(kPort, kShortFrame5.data(), 5, 1, 0, nullptr, nullptr);
    RunSearch();
    EXPECT_EQ(Int(INTERFACE_SEARCH), 0);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "Address search");
    EXPECT_NE(PopupsAsked()[0].message.find("cut short at address 3"), std::string::npos);
    EXPECT_NE(PopupsAsked()[0].message.find("queue of COM3 is full"), std::string::npos);
    EXPECT_EQ(Text(INTERFACE_TIMELEFT), "Cut short at 3: queue full");
    EXPECT_FALSE(MainListDimmed());
}

TEST_F(SearchTraffic, TheMainPanelsAddressListIsDimmedWhileASearchRuns) {
    AddByHand({9});
    OpenPort();
    bus.present = {3, 200};
    StartSearch();
    EXPECT_TRUE(MainListDimmed());
    // A choice there cannot be made: it would drop the search's hello.
    EXPECT_LT(UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 0), 0);
    RunSearch();
    EXPECT_FALSE(MainListDimmed());
    EXPECT_EQ(Listed(), (std::vector<int>{3, 200}));
}

// A detector at 4 that acknowledges its hello a little later than the send gap: each hello
// for 4 written is answered 8 ms after it went out.
struct SlowDetector {
    std::vector<std::int64_t> due;
    static void Hook(MemoryPortPeer&, const std::uint8_t* bytes, int count, void* data) {
        auto* d = static_cast<SlowDetector*>(data);
        if (count == 5 && bytes[0] == ShortProtStart && bytes[1] == 0x0A && bytes[2] == 4)
            d->due.push_back(ClockNowUs() + 8000);
        if (count == 5) hellos.push_back(bytes[2]);
    }
    void Deliver(MemoryPortPeer& peer) {
        for (auto it = due.begin(); it != due.end();) {
            if (*it <= ClockNowUs()) {
                peer.Send({AckByte});
                it = due.erase(it);
            } else {
                ++it;
            }
        }
    }
    static inline std::vector<int> hellos;
};

TEST_F(SearchTraffic, AnAnswerTakenInLateDoesNotListTheNextAddress) {
    // Detectors at 3 and 4, none at 5. The event loop stalls while the hello for 3 is under way:
    // the acknowledge is held by the system until the answer timer has run out.
    OpenPort();
    SlowDetector slow;
    SlowDetector::hellos.clear();
    peer->SetWriteHook(SlowDetector::Hook, &slow);
    StartSearch();
    RunUntilField(3);
    Cycle();
    peer->SendHeld({AckByte});
    double answer = 0;
    GetCtrlAttribute(IdCompanel[kPort - 1], COMPANEL_ANSWERTIMER, AttrInterval, answer);
    AdvanceClockMs(static_cast<int>(answer * 1000) + 1);
    for (int ms = 0; ms < 100000 && Int(INTERFACE_SEARCH) != 0 && Int(INTERFACE_SEARCHADDR) < 8;
         ++ms) {
        Cycle();
        slow.Deliver(*peer);
    }
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "3,4,");
    EXPECT_EQ(Listed(), (std::vector<int>{3, 4}));
    EXPECT_EQ(std::count(SlowDetector::hellos.begin(), SlowDetector::hellos.end(), 4), 1);
}

}  // namespace
}  // namespace paneltest
