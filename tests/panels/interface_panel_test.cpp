// SPDX-License-Identifier: GPL-3.0-or-later
// The interface panel: port list, opening and changing the port, the monitor, the interface
// parameter and bus address writes and reads, and closing the panel.
#include "interface_fixture.h"

namespace paneltest {
namespace {

using InterfacePanel = InterfaceTest;

// The entry at index port - 1 carries the port number itself as its value: index 0 is "COM 1" with
// value 1, index 255 is "COM 256" with value 256.
TEST_F(InterfacePanel, OffersTheTwoHundredFiftySixPortsWithPortOneChosenAndBothStepsOff) {
    const auto entries = Entries(PanHdlCom, INTERFACE_COMPORT);
    ASSERT_EQ(entries.size(), 256u);
    for (int port = 1; port <= 256; ++port) {
        EXPECT_EQ(entries[static_cast<size_t>(port - 1)].first, "COM " + std::to_string(port));
        EXPECT_EQ(entries[static_cast<size_t>(port - 1)].second, port);
    }
    EXPECT_EQ(Int(INTERFACE_COMPORT), 1);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 0);
    EXPECT_TRUE(IsPanelVisible(PanHdlCom));
}

// 42 differs from the default of 1, so a refill that reset the choice would show, and one that
// appended would give 512 entries.
TEST_F(InterfacePanel, FillingThePortListAgainKeepsThePortChosenAndNoEntryTwice) {
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, 42);
    SearchComPorts();
    EXPECT_EQ(Entries(PanHdlCom, INTERFACE_COMPORT).size(), 256u);
    EXPECT_EQ(Int(INTERFACE_COMPORT), 42);
}

// SetUp leaves COM_Port at 1, so the 3 read here can only come from the open button.
TEST_F(InterfacePanel, OpeningAPortMakesItTheCurrentPortAndSwitchesThePortStepOn) {
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    EXPECT_EQ(COM_Port, kPort);
    EXPECT_TRUE(peer->IsOpen());
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 1);
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(InterfacePanel, APortThatCannotBeOpenedIsReportedTwiceAndChangesNothing) {
    // 7 is neither SetUp's port nor the one tried, so either of them turning up afterwards would
    // be noticed.
    COM_Port = 7;
    peer->RefuseOpen(true);
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort);
    UserCommit(PanHdlCom, INTERFACE_OPENPORT);
    // Two popups come from one failed attempt; only the second one's text is pinned down here.
    ASSERT_EQ(PopupsAsked().size(), 2u);
    EXPECT_EQ(PopupsAsked()[1].kind, PopupMessage);
    EXPECT_EQ(PopupsAsked()[1].title, "error");
    EXPECT_EQ(PopupsAsked()[1].message, "cannot open port");
    EXPECT_EQ(COM_Port, 7);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    // IdCompanel is indexed by port number minus one and holds the handle of the port's monitor
    // panel, 0 when there is none.
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
}

TEST_F(InterfacePanel, ChoosingAnotherPortClosesEveryPortAndSwitchesBothStepsOff) {
    OpenPort();
    AddByHand({5});
    ASSERT_EQ(Int(INTERFACE_LISTSTEP), 1);
    // The index counts from 0, so 9 chooses COM 10. UserSelectIndex acts as the user would, where
    // SetCtrlVal in the other tests only sets the value.
    UserSelectIndex(PanHdlCom, INTERFACE_COMPORT, 9);
    EXPECT_FALSE(peer->IsOpen());
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 0);
    // The current port stays what it was, closed: requests go nowhere until a port is opened.
    EXPECT_EQ(COM_Port, kPort);
    // -1 is the result when the request could not be queued; the address 5 is still the one listed
    // above.
    EXPECT_EQ(ReqDataFromDet(5, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), -1);
}

TEST_F(InterfacePanel, TheMonitorButtonShowsThePortsMonitorWithoutMakingItCurrent) {
    // Only the list's value changes here; COM_Port stays at SetUp's 1, which is what the check
    // below relies on.
    SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort);
    UserCommit(PanHdlCom, INTERFACE_VIEWCOM);
    ASSERT_GT(IdCompanel[kPort - 1], 0);
    EXPECT_TRUE(IsPanelVisible(IdCompanel[kPort - 1]));
    EXPECT_EQ(COM_Port, 1);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
}

// The writes go to the selected detector (9 here), exactly as the detector expects them.
struct WriteCase {
    const char* name;
    int button;
    // Control and value pairs, set in this order before the button is pressed.
    std::vector<std::pair<int, int>> fields;
    // The whole frame as written to the port, including length, checksum and end byte.
    Bytes frame;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

// InterfaceTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface.
class InterfaceWrites : public InterfaceTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(InterfaceWrites, SendTheFieldsToTheSelectedDetector) {
    OpenPort();
    AddByHand({9});
    for (const auto& [control, value] : GetParam().fields) SetCtrlVal(PanHdlCom, control, value);
    // Drops whatever was written while the detector was listed, so that the count below covers the
    // button's frame alone.
    bus.frames.clear();
    UserCommit(PanHdlCom, GetParam().button);
    // The button only queues the job; the frame goes out while the receive cycles run.
    RunUntilIdle();
    ASSERT_EQ(bus.frames.size(), 1u);
    EXPECT_EQ(bus.frames[0], GetParam().frame);
}

// The parameter byte holds the low field in bits 0 to 2 and the high field in bits 4 and 5: 5 and
// 2 give 0x25, 7 and 3 give 0x37. In the first frame the payload is 22 09 01 25, four bytes, so
// the length 04 stands twice before it. The checksum is the payload's sum, 0x22 + 0x09 + 0x01 +
// 0x25 = 0x51. The names double as test name suffixes and so must stay alphanumeric and unique.
INSTANTIATE_TEST_SUITE_P(
    Table, InterfaceWrites,
    testing::Values(WriteCase{"ParameterByte",
                              INTERFACE_SENDPARAM,
                              {{INTERFACE_PARAMLOW, 5}, {INTERFACE_PARAMHIGH, 2}},
                              {0x02, 0x04, 0x04, 0x02, 0x22, 0x09, 0x01, 0x25, 0x51, 0x04}},
                    WriteCase{"ParameterByteAllBitsOfBothFields",
                              INTERFACE_SENDPARAM,
                              {{INTERFACE_PARAMLOW, 7}, {INTERFACE_PARAMHIGH, 3}},
                              {0x02, 0x04, 0x04, 0x02, 0x22, 0x09, 0x01, 0x37, 0x63, 0x04}},
                    WriteCase{"AddressAndOffset",
                              INTERFACE_SENDADDR,
                              {{INTERFACE_RS485ADDR, 17}, {INTERFACE_OFFSET, 3}},
                              {0x02, 0x05, 0x05, 0x02, 0x22, 0x09, 0x02, 0x11, 0x03, 0x41, 0x04}}),
    [](const testing::TestParamInfo<WriteCase>& p) { return std::string(p.param.name); });

// SetUp emptied the address list, so no detector is selected. Cycles still run before the check,
// since a queued write would only reach the bus then.
TEST_F(InterfacePanel, WritesWithoutASelectedDetectorSendNothingAndShowNothing) {
    OpenPort();
    UserCommit(PanHdlCom, INTERFACE_SENDPARAM);
    UserCommit(PanHdlCom, INTERFACE_SENDADDR);
    UserCommit(PanHdlCom, INTERFACE_REQOFFSET);
    RunUntilIdle();
    EXPECT_TRUE(bus.frames.empty());
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(InterfacePanel, TheAddressRequestWarnsFirstAndAsksTheOneConnectedDetector) {
    OpenPort();
    // The popup responder reads this member at each question, so changing it later in the test
    // changes the next answer.
    confirmAnswer = 0;
    UserCommit(PanHdlCom, INTERFACE_REQADDR);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].kind, PopupConfirm);
    EXPECT_EQ(PopupsAsked()[0].title, "Adress Request");
    EXPECT_EQ(PopupsAsked()[0].message,
              "\n                   !!!  A  T  T  E  N  T  I  O  N  !!!\n\n"
              "This function is only for one detector on the interface!\n\n"
              "                Request address - are you shure?");
    // Declining must leave the queue empty, not just delay the request.
    EXPECT_EQ(NoComJobs(kPort), 0);

    confirmAnswer = 1;
    UserCommit(PanHdlCom, INTERFACE_REQADDR);
    // Checked before any cycle runs, as the cycles would empty the queue.
    ASSERT_EQ(NoComJobs(kPort), 1);
    EXPECT_EQ(PortSlots[kPort - 1].jobs[0].context, 0);
    RunUntilIdle();
    ASSERT_EQ(bus.frames.size(), 1u);
    // The address is what is being asked for, so 0x00 stands where the other requests carry the
    // selected detector's 0x09; the checksum is 0x12 + 0x00 + 0x02 = 0x14.
    EXPECT_EQ(bus.frames[0], (Bytes{0x02, 0x03, 0x03, 0x02, 0x12, 0x00, 0x02, 0x14, 0x04}));
}

TEST_F(InterfacePanel, TheReplyOfTheRs485BlockFillsParametersAddressAndOffset) {
    OpenPort();
    AddByHand({9});
    // 44 is only a marker that makes the clearing visible.
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, 44);
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSETREAD, 44);
    UserCommit(PanHdlCom, INTERFACE_REQOFFSET);
    // The fields are cleared at once, before any answer.
    EXPECT_EQ(Int(INTERFACE_RS485ADDR), 0);
    EXPECT_EQ(Int(INTERFACE_OFFSETREAD), 0);
    // The request has to be on the bus before the peer replies to it; two cycles are enough for
    // that.
    Cycle(2);
    ASSERT_EQ(bus.frames.size(), 1u);
    EXPECT_EQ(bus.frames[0], (Bytes{0x02, 0x03, 0x03, 0x02, 0x12, 0x09, 0x02, 0x1D, 0x04}));
    // The mask announces both records, parameter byte first. 0x25 splits into 5 and 2, 0x11 is
    // address 17 and 0x03 the offset. The request asked with mask 0x02 alone, yet the parameter
    // fields are filled as well.
    peer->Send(LongFrame({RS485Block::Read, 0x09, RS485Block::Para.mask | RS485Block::Address.mask,
                          0x25, 0x11, 0x03}));
    RunUntilIdle();
    EXPECT_EQ(Int(INTERFACE_PARAMLOW), 5);
    EXPECT_EQ(Int(INTERFACE_PARAMHIGH), 2);
    EXPECT_EQ(Int(INTERFACE_RS485ADDR), 17);
    EXPECT_EQ(Int(INTERFACE_OFFSETREAD), 3);
}

TEST_F(InterfacePanel, RecordsShowTheirFieldsOnlyAndBytesAsUnsignedNumbers) {
    // Bits 3, 6 and 7 of the parameter byte belong to neither field.
    const std::uint8_t parameter[] = {0xCA};
    // 0xCA is 1100 1010: bits 0 to 2 give 2, bits 4 and 5 give 0, and the set bits 3, 6 and 7 must
    // not leak into either field.
    DisplayRS485Para(parameter);
    EXPECT_EQ(Int(INTERFACE_PARAMLOW), 2);
    EXPECT_EQ(Int(INTERFACE_PARAMHIGH), 0);
    // Read as signed bytes these would show as -2 and -1.
    const std::uint8_t address[] = {0xFE, 0xFF};
    DisplayRS485Address(address);
    EXPECT_EQ(Int(INTERFACE_RS485ADDR), 254);
    EXPECT_EQ(Int(INTERFACE_OFFSETREAD), 255);
}

TEST_F(InterfacePanel, ClosingTakesTheChosenDetectorOverToTheMainPanelAndRefreshesIt) {
    AddByHand({3, 17, 200});
    UserSelectIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 1);
    // Choosing on the interface panel leaves the main panel's list alone; the choice is carried
    // over only on closing.
    ASSERT_EQ(Index(PanHdlMain, MAIN_ADDRESSLIST), 0);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    EXPECT_EQ(Index(PanHdlMain, MAIN_ADDRESSLIST), 1);
    EXPECT_EQ(GetAddressFromActivePanel(), 17);
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    // SetUp resets the counter, so this is exactly one refresh for one closing.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(InterfacePanel, ClosingWithAnEmptyListStillRefreshesTheMainPanel) {
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    // -1 means that no entry is selected. Index starts from -2, so the value really comes from the
    // control and not from a failed read.
    EXPECT_EQ(Index(PanHdlMain, MAIN_ADDRESSLIST), -1);
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(InterfacePanel, TheCloseBoxClosesAsTheCloseButtonDoes) {
    AddByHand({3, 17});
    UserSelectIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 1);
    // Closes by way of the panel instead of the button, and has to end in the same state, with a
    // single refresh.
    UserClosePanel(PanHdlCom);
    EXPECT_EQ(Index(PanHdlMain, MAIN_ADDRESSLIST), 1);
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(InterfacePanel, OpeningThePanelAgainShowsItAsItWasLeft) {
    OpenPort();
    AddByHand({3});
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSET, 12);
    UserCommit(PanHdlCom, INTERFACE_CLOSE);
    ASSERT_FALSE(IsPanelVisible(PanHdlCom));
    // Called directly with the arguments of a commit event, as the main panel's control would pass
    // them.
    OpenPanelInterface(PanHdlMain, 0, EventCommit, nullptr, 0, 0);
    EXPECT_TRUE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(GetActivePanel(), PanHdlCom);
    // Closing hides the panel and keeps its state: the typed offset, the chosen port, the port
    // step and the list all have to survive it.
    EXPECT_EQ(Int(INTERFACE_OFFSET), 12);
    EXPECT_EQ(Int(INTERFACE_COMPORT), kPort);
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 1);
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), std::vector<int>{3});
}

}  // namespace
}  // namespace paneltest
