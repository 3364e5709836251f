// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol reaches the application's panels only through the routines handed to it: a test's
// own routines see every exchange reported with its address, name the chosen detector, and with
// none handed over the protocol shows nothing and chooses nobody.
#include "protocol_fixture.h"

namespace prototest {
namespace {

struct Seen {
    std::vector<int> good, failed;
    int chosen = -1;
};
Seen seen;

int Chosen() {
    return seen.chosen;
}
void Good(int address) {
    seen.good.push_back(address);
}
void Failed(int address) {
    seen.failed.push_back(address);
}

class SeamTest : public ProtocolTest {
  protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        seen = Seen{};
        SetProtocolPanels({Chosen, Good, Failed});
    }
    void TearDown() override {
        RegisterProtocolPanels();
        ProtocolTest::TearDown();
    }
};

TEST_F(SeamTest, EveryExchangeIsReportedWithItsAddressAndTheMainPanelIsLeftAlone) {
    SetAllSpies();
    seen.chosen = 17;
    ASSERT_EQ(ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, LoopDataBlock::Outputs.mask),
              0);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), wire::Request(0x51, 17, 0x40));
    peer->Send(wire::Long({0x51, 17, 0x40, 0x11}));
    Cycle();
    ASSERT_EQ(SendCmdToDet(17, CmdResetCounters), 0);
    for (int i = 0; i < 2000 && JobCount() > 0; ++i) Cycle();  // unanswered: its window runs out
    // A failure of a detector that is not the chosen one counts nowhere.
    ASSERT_EQ(SendCmdToDet(9, CmdResetCounters), 0);
    for (int i = 0; i < 2000 && JobCount() > 0; ++i) Cycle();
    EXPECT_EQ(seen.good, (std::vector<int>{17}));
    EXPECT_EQ(seen.failed, (std::vector<int>{17}));
    EXPECT_EQ(shown, (std::vector<Shown>{{LoopDataBlock::Outputs, {0x11}}}));
    // The main panel's own feedback is not the protocol's business.
    EXPECT_EQ(Shows(), (Feedback{false, 0, 0}));
}

TEST_F(SeamTest, AReplyForADetectorNoLongerChosenIsNotShown) {
    SetAllSpies();
    seen.chosen = 17;
    const Bytes reply = wire::Long({0x51, 17, 0x40, 0x11});
    seen.chosen = 18;
    AnswerFromDet(17, ReplyLong, reply.data(), static_cast<int>(reply.size()));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(seen.good, (std::vector<int>{17}));  // the exchange itself went well
}

TEST_F(SeamTest, WithNothingHandedOverNobodyIsChosenAndNothingIsShown) {
    SetProtocolPanels({});
    EXPECT_EQ(GetAddressFromActivePanel(), -1);
    EXPECT_EQ(ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, AllRecords), -1);
    EXPECT_EQ(JobCount(), 0);
    CommunicationOk(3);
    CommunicationError(4);
    EXPECT_TRUE(LastExchanges().anyGood);
    EXPECT_TRUE(LastExchanges().anyFailure);
    EXPECT_EQ(Shows(), (Feedback{false, 0, 0}));
}

}  // namespace
}  // namespace prototest
