// SPDX-License-Identifier: GPL-3.0-or-later
// The bus address search, its progress display, the address list and the add button.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "companel_ids.h"
#include "interface_fixture.h"

namespace paneltest {
namespace {

using AddressSearch = InterfaceTest;

constexpr int kBlocked[] = {INTERFACE_COMPORT, INTERFACE_ADDADDR, INTERFACE_ADDRESSLIST};

void StartSearch() {
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
}

// Each address asked once in ascending order, with the number of transmissions each took.
std::vector<std::pair<int, int>> AskedInOrder(const std::vector<int>& hellos) {
    std::vector<std::pair<int, int>> out;
    for (int a : hellos) {
        if (!out.empty() && out.back().first == a)
            ++out.back().second;
        else
            out.emplace_back(a, 1);
    }
    return out;
}

Bytes RequestOfWholeRs485Block(int address) {
    return wire::Request(RS485Block::Read, address, AllRecords);
}

TEST_F(AddressSearch, FindsTheDetectorsAtThreeAndSeventeenAndPublishesThem) {
    OpenPort();
    bus.present = {3, 17};
    StartSearch();
    EXPECT_EQ(Int(INTERFACE_SEARCH), 1);
    for (int c : kBlocked) EXPECT_TRUE(Dimmed(c)) << c;
    EXPECT_FALSE(Dimmed(INTERFACE_STOPSEARCH));
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 1);
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 0);

    RunSearch();
    ASSERT_EQ(Int(INTERFACE_SEARCH), 0);
    // One hello at a time, 1 to 254 in order; an address nobody answers is asked twice.
    const auto asked = AskedInOrder(bus.Hellos());
    ASSERT_EQ(asked.size(), 254u);
    for (int a = 1; a <= 254; ++a) {
        EXPECT_EQ(asked[static_cast<size_t>(a - 1)].first, a);
        EXPECT_EQ(asked[static_cast<size_t>(a - 1)].second, bus.present.count(a) ? 1 : 2) << a;
    }
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "3,17,");
    EXPECT_EQ(Listed(), (std::vector<int>{3, 17}));
    const std::vector<std::pair<std::string, int>> entries = {{"3", 3}, {"17", 17}};
    EXPECT_EQ(Entries(PanHdlCom, INTERFACE_ADDRESSLIST), entries);
    EXPECT_EQ(Entries(PanHdlMain, MAIN_ADDRESSLIST), entries);
    EXPECT_EQ(Index(PanHdlCom, INTERFACE_ADDRESSLIST), 0);
    EXPECT_EQ(Index(PanHdlMain, MAIN_ADDRESSLIST), 0);
    for (int c : kBlocked) EXPECT_FALSE(Dimmed(c)) << c;
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 1);
    EXPECT_EQ(ErrorCount(), 0);
    // At the end the first detector found is asked for its whole RS-485 block.
    RunUntilIdle();
    ASSERT_EQ(bus.Others().size(), 1u);
    EXPECT_EQ(bus.Others()[0], RequestOfWholeRs485Block(3));
}

TEST_F(AddressSearch, ShowsTheAddressUnderWayAndAnEstimateOfTheTimeLeft) {
    OpenPort();
    EXPECT_FALSE(Visible(INTERFACE_PROGRESS));
    EXPECT_FALSE(Visible(INTERFACE_TIMELEFT));
    const std::int64_t start = ClockNowUs();
    StartSearch();
    EXPECT_TRUE(Visible(INTERFACE_PROGRESS));
    EXPECT_TRUE(Visible(INTERFACE_TIMELEFT));
    EXPECT_EQ(Int(INTERFACE_PROGRESS), 1);
    EXPECT_EQ(Text(INTERFACE_TIMELEFT), "");

    // Nobody answers, so every address costs the same; after ten the estimate is the time the
    // ten took, per address, for the 244 still to ask.
    RunUntilField(11);
    EXPECT_EQ(Int(INTERFACE_PROGRESS), 11);
    const double perAddressS = static_cast<double>(ClockNowUs() - start) / 10 / 1e6;
    int minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(Text(INTERFACE_TIMELEFT).c_str(), "about %d:%d left", &minutes, &seconds),
              2)
        << Text(INTERFACE_TIMELEFT);
    EXPECT_LT(seconds, 60);
    EXPECT_NEAR(minutes * 60 + seconds, perAddressS * 244, 1.0);

    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_FALSE(Visible(INTERFACE_PROGRESS));
    EXPECT_FALSE(Visible(INTERFACE_TIMELEFT));
    EXPECT_EQ(Int(INTERFACE_PROGRESS), 0);
}

TEST_F(AddressSearch, ADeviceThatAcknowledgesEveryHelloIsFoundAtEveryAddress) {
    OpenPort();
    bus.answerAll = true;
    StartSearch();
    RunSearch();
    ASSERT_EQ(Int(INTERFACE_SEARCH), 0);
    std::string text;
    for (int a = 1; a <= 254; ++a) text += std::to_string(a) + ",";
    EXPECT_EQ(text.size(), 908u);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), text);
    EXPECT_EQ(Listed().size(), 254u);
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST).size(), 254u);
    EXPECT_EQ(bus.Hellos().size(), 254u);
}

// How the answer to the hello for one address is judged.
struct HelloCase {
    const char* name;
    int address;
    Bytes reply;
    bool found;
};

void PrintTo(const HelloCase& c, std::ostream* os) {
    *os << c.name;
}

class HelloAnswers : public InterfaceTest, public testing::WithParamInterface<HelloCase> {};

TEST_P(HelloAnswers, DecideFoundOrNotAndTheSearchGoesOnWithTheNextAddress) {
    const HelloCase& c = GetParam();
    OpenPort();
    bus.scripted[c.address] = c.reply;
    // A search that has come as far as this address.
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_EQ(HelloAddress(c.address), 0);
    for (int i = 0; i < 2000 && Int(INTERFACE_SEARCHADDR) != c.address + 1; ++i) Cycle();
    ASSERT_EQ(Int(INTERFACE_SEARCHADDR), c.address + 1);
    EXPECT_EQ(Listed(), c.found ? std::vector<int>{c.address} : std::vector<int>{});
    EXPECT_EQ(ErrorCount(), c.found ? 0 : 1);
    Cycle(20);
    ASSERT_GE(bus.Hellos().size(), 2u);
    EXPECT_EQ(bus.Hellos()[0], c.address);
    EXPECT_EQ(bus.Hellos()[1], c.address + 1);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelloAnswers,
    testing::Values(
        HelloCase{"Acknowledge", 6, {AckByte}, true},
        HelloCase{"ShortFrameWithItsAddress", 6, ShortFrame(CmdHello, 6), true},
        HelloCase{"ShortFrameWithAnotherAddress", 6, {0x10, 0x0A, 0x05, 0x0F, 0x04}, false},
        HelloCase{"LongFrameWithItsAddress", 200, LongFrame({CmdHello, 200, 0x00}), true},
        // Payload 0A alone: frame byte 5 is the checksum, 0x0A, which is not an address byte.
        HelloCase{"LongFrameTooShortToCarryAnAddress", 10, LongFrame({CmdHello}), false}),
    [](const testing::TestParamInfo<HelloCase>& p) { return std::string(p.param.name); });

TEST_F(AddressSearch, ALongReplyNamingAnotherDetectorIsNotTheHellosAnswer) {
    // A long reply that names detector 201 answers no hello to 200: the hello waits on and is
    // sent again; with nothing else coming, 200 is not found, and no wrong answer is counted.
    OpenPort();
    bus.scripted[200] = LongFrame({CmdHello, 201, 0x00});
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCH, 1);
    ASSERT_EQ(HelloAddress(200), 0);
    for (int i = 0; i < 2000 && Int(INTERFACE_SEARCHADDR) != 201; ++i) Cycle();
    ASSERT_EQ(Int(INTERFACE_SEARCHADDR), 201);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(ErrorCount(), 0);
    ASSERT_GE(bus.Hellos().size(), 2u);
    EXPECT_EQ(bus.Hellos()[0], 200);
    EXPECT_EQ(bus.Hellos()[1], 200);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
}

// Each hello waits only as long as its own answer takes on the line, plus the allowances for the
// detector's reply time (10 ms) and the adapter's latency (15 ms). The slowest detector they
// cover starts its answer just under its reply time after the hello has left the line, and its
// USB adapter holds the answer back for the whole latency: it is found with its first hello, at
// the slowest and the fastest common speed, in every hello form, also the longest.
struct SlowDetectorCase {
    const char* name;
    int baud;
    BusPeer::Form form;
    int answerBytes;
};

void PrintTo(const SlowDetectorCase& c, std::ostream* os) {
    *os << c.name;
}

class SlowDetectors : public InterfaceTest, public testing::WithParamInterface<SlowDetectorCase> {
  protected:
    // Cycles, one a millisecond, until the address field shows the value; each answer the bus
    // holds back reaches the port at its own moment in between.
    void RunUntilFieldHandingOver(int value, int ms = 100000) {
        for (int i = 0; i < ms && Int(INTERFACE_SEARCHADDR) != value; ++i) {
            const std::int64_t next = ClockNowUs() + 1000;
            for (std::int64_t due = bus.NextAnswerDueUs(); due >= 0 && due <= next;
                 due = bus.NextAnswerDueUs()) {
                AdvanceClockUs(due - ClockNowUs());
                bus.HandOver(*peer);
            }
            AdvanceClockUs(next - ClockNowUs());
            ComPoll();
        }
        ASSERT_EQ(Int(INTERFACE_SEARCHADDR), value);
    }
};

TEST_P(SlowDetectors, AreFoundWithTheFirstHelloWhenTheyAnswerJustWithinTheirReplyTime) {
    const SlowDetectorCase& c = GetParam();
    OpenPort();
    ASSERT_EQ(UserSetValue(IdCompanel[kPort - 1], COMPANEL_BAUDRATE, c.baud), 0);
    ASSERT_EQ(peer->BaudRate(), c.baud);
    bus.present = {1, 2, 4, 5};
    bus.form = c.form;
    // The hello and the answer on the line, 10 bits a character, then the detector's reply time
    // less a microsecond and the adapter's latency.
    const auto onTheLineUs = static_cast<std::int64_t>((5 + c.answerBytes) * 10 * 1e6 / c.baud);
    bus.answerDelayUs = onTheLineUs + 10000 - 1 + 15000;

    StartSearch();
    RunUntilFieldHandingOver(7);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "1,2,4,5,");
    EXPECT_EQ(ErrorCount(), 0);
    std::vector<std::pair<int, int>> asked = AskedInOrder(bus.Hellos());
    ASSERT_GE(asked.size(), 6u);
    asked.resize(6);
    const std::vector<std::pair<int, int>> once = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 2}};
    EXPECT_EQ(asked, once);
}

INSTANTIATE_TEST_SUITE_P(
    ReplyTimes, SlowDetectors,
    testing::Values(SlowDetectorCase{"Short9600", 9600, BusPeer::Form::Short, 5},
                    SlowDetectorCase{"Long9600", 9600, BusPeer::Form::Long, 9},
                    SlowDetectorCase{"Ack9600", 9600, BusPeer::Form::Ack, 1},
                    SlowDetectorCase{"Short115200", 115200, BusPeer::Form::Short, 5},
                    SlowDetectorCase{"Long115200", 115200, BusPeer::Form::Long, 9},
                    SlowDetectorCase{"Ack115200", 115200, BusPeer::Form::Ack, 1}),
    [](const testing::TestParamInfo<SlowDetectorCase>& p) { return std::string(p.param.name); });

TEST_F(AddressSearch, ASearchWithoutAnyDetectorEndsWithEmptyListsAndAsksNobody) {
    OpenPort();
    AddByHand({40});
    StartSearch();
    RunSearch();
    ASSERT_EQ(Int(INTERFACE_SEARCH), 0);
    EXPECT_EQ(bus.Hellos().size(), 2u * 254u);
    RunUntilIdle();
    EXPECT_TRUE(bus.Others().empty());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Entries(PanHdlCom, INTERFACE_ADDRESSLIST).empty());
    EXPECT_TRUE(Entries(PanHdlMain, MAIN_ADDRESSLIST).empty());
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "");
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 1);
    // Not answering is no failed exchange: nothing came back to judge.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AddressSearch, SwitchingOffEndsTheSearchWhenTheHelloUnderWayCompletes) {
    OpenPort();
    bus.present = {3};
    StartSearch();
    RunUntilField(5);
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 0);
    // Nothing ends yet: the hello for 5 is still under way.
    for (int c : kBlocked) EXPECT_TRUE(Dimmed(c)) << c;
    EXPECT_TRUE(Entries(PanHdlCom, INTERFACE_ADDRESSLIST).empty());
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 0);

    RunUntilIdle();
    const std::vector<int> hellos = bus.Hellos();
    EXPECT_EQ(hellos.back(), 5);
    EXPECT_EQ(*std::max_element(hellos.begin(), hellos.end()), 5);
    for (int c : kBlocked) EXPECT_FALSE(Dimmed(c)) << c;
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), std::vector<int>{3});
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), std::vector<int>{3});
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 1);
    EXPECT_EQ(bus.Others(), std::vector<Bytes>{RequestOfWholeRs485Block(3)});
}

TEST_F(AddressSearch, TheStopButtonEndsAtOnceAndAgainWhenTheHelloUnderWayCompletes) {
    OpenPort();
    bus.present = {3};
    StartSearch();
    RunUntilField(5);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Int(INTERFACE_SEARCH), 0);
    for (int c : kBlocked) EXPECT_FALSE(Dimmed(c)) << c;
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), std::vector<int>{3});
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), std::vector<int>{3});
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), 1);

    RunUntilIdle();
    const std::vector<int> hellos = bus.Hellos();
    EXPECT_EQ(*std::max_element(hellos.begin(), hellos.end()), 5);
    // The stop and the late end each ask the selected detector for its RS-485 block.
    EXPECT_EQ(bus.Others(),
              (std::vector<Bytes>{RequestOfWholeRs485Block(3), RequestOfWholeRs485Block(3)}));
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), std::vector<int>{3});
}

TEST_F(AddressSearch, ASearchOnAClosedPortDoesNotStart) {
    StartSearch();
    EXPECT_EQ(Int(INTERFACE_SEARCH), 0);
    for (int c : kBlocked) EXPECT_FALSE(Dimmed(c)) << c;
    EXPECT_EQ(Int(INTERFACE_PORTSTEP), 0);
    EXPECT_FALSE(Visible(INTERFACE_PROGRESS));
    // Everything else still works: a port opened now and a new start search as usual.
    OpenPort();
    bus.present = {2};
    StartSearch();
    EXPECT_EQ(Int(INTERFACE_SEARCH), 1);
    RunUntilField(3);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Listed(), std::vector<int>{2});
}

TEST_F(AddressSearch, ANewSearchReplacesTheListOfTheOneBefore) {
    OpenPort();
    AddByHand({40, 41});
    bus.present = {2};
    StartSearch();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "");
    RunUntilField(3);
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "2,");
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), std::vector<int>{2});
}

TEST_F(AddressSearch, TwoOverlappingSearchesNeverStoreBeyondTheEndOfTheList) {
    OpenPort();
    bus.answerAll = true;
    StartSearch();
    RunUntilField(2);
    // Off and on again while the hello for 2 is queued: a second chain starts at 1, and the
    // first one goes on from 2. Together they find about twice as many addresses as fit.
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 0);
    UserSetValue(PanHdlCom, INTERFACE_SEARCH, 1);
    RunSearch();
    RunUntilIdle();
    ASSERT_EQ(Int(INTERFACE_SEARCH), 0);
    EXPECT_GT(bus.Hellos().size(), 300u);
    EXPECT_EQ(AddressCount, 255);
    EXPECT_EQ(Listed().size(), 255u);
    EXPECT_EQ(AddressArray[255], 0);
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST).size(), 255u);
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST).size(), 255u);
    // The text names exactly the stored addresses.
    std::string text;
    for (int a : Listed()) text += std::to_string(a) + ",";
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), text);
    for (int c : kBlocked) EXPECT_FALSE(Dimmed(c)) << c;
}

// The add button, from a given list.
struct AddCase {
    const char* name;
    std::vector<int> before;
    int field;
    std::vector<int> after;
    bool listStep;
};

void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddButton : public InterfaceTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddButton, AddsAnAddressOnceAndShowsTheWholeList) {
    const AddCase& c = GetParam();
    for (size_t i = 0; i < c.before.size(); ++i) AddressArray[i] = c.before[i];
    AddByHand({c.field});
    EXPECT_EQ(Listed(), c.after);
    EXPECT_EQ(AddressArray[255], 0);
    std::string text;
    for (int a : c.after) text += std::to_string(a) + ",";
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), text);
    EXPECT_EQ(Int(INTERFACE_LISTSTEP), c.listStep ? 1 : 0);
    if (c.after != c.before) {
        EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), c.after);
        EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), c.after);
    }
}

std::vector<int> Repeated(int count, int upTo) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(i % upTo + 1);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddButton,
    testing::Values(AddCase{"ZeroIsIgnored", {}, 0, {}, false},
                    AddCase{"TwoHundredFiftyFiveIsIgnored", {}, 255, {}, false},
                    AddCase{"FirstAddress", {}, 1, {1}, true},
                    AddCase{"LastAddress", {}, 254, {254}, true},
                    AddCase{"BehindTheFound", {3, 17}, 9, {3, 17, 9}, true},
                    AddCase{"AlreadyListed", {3, 17}, 17, {3, 17}, true},
                    AddCase{"ListFull", Repeated(255, 100), 200, Repeated(255, 100), true}),
    [](const testing::TestParamInfo<AddCase>& p) { return std::string(p.param.name); });

TEST_F(AddressSearch, AddingByHandAfterASearchGoesBehindTheFoundAddresses) {
    OpenPort();
    bus.present = {3, 17};
    StartSearch();
    RunUntilField(18);
    UserCommit(PanHdlCom, INTERFACE_STOPSEARCH);
    RunUntilIdle();
    AddByHand({9});
    EXPECT_EQ(Values(PanHdlCom, INTERFACE_ADDRESSLIST), (std::vector<int>{3, 17, 9}));
    EXPECT_EQ(Values(PanHdlMain, MAIN_ADDRESSLIST), (std::vector<int>{3, 17, 9}));
    EXPECT_EQ(Text(INTERFACE_FOUNDADDR), "3,17,9,");
}

}  // namespace
}  // namespace paneltest
