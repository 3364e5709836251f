// SPDX-License-Identifier: GPL-3.0-or-later
// The IO matrix, the forced outputs and the loop states on the main panel: the editing rules as
// the user clicks the cells, the records written, and the question before a loop is set.
#include <set>
#include <tuple>

#include "PanelHardwareSignals.h"
#include "app_fixture.h"

namespace apptest {
namespace {

// A cell as the tests name it: matrix, row and column from 1, as on the panel (presence
// columns 1 to 4).
struct C {
    IoMatrix matrix;
    int row;
    int column;
    // std::set needs an order. Comparing matrix, then row, then column also fixes the order in
    // which Describe lists the cells.
    bool operator<(const C& o) const {
        return std::tie(matrix, row, column) < std::tie(o.matrix, o.row, o.column);
    }
    bool operator==(const C& o) const = default;
};
using Cells = std::set<C>;

C Cls(int r, int k) {
    return {IoClassification, r, k};
}
C Pres(int r, int k) {
    return {IoPresence, r, k};
}
C Dir(int r, int k) {
    return {IoDirection, r, k};
}

// Turns a set into text so that a failed comparison reads easily: Dir(1, 2) becomes "D12 ". Equal
// sets give equal strings because the set is sorted and rows and columns have one digit.
std::string Describe(const Cells& cells) {
    std::string s;
    for (const C& c : cells) {
        s += c.matrix == IoClassification ? "C" : c.matrix == IoPresence ? "P" : "D";
        s += std::to_string(c.row) + std::to_string(c.column) + " ";
    }
    return s;
}

// Fixture with one detector at address 12, the 0x0C in the frames, and all matrix cells cleared.
// SetAll and Shown move whole cell sets to and from the panel, Click acts as the user, and Write
// builds the frame expected for a record.
class HardwareSignals : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({12});
        SetAll({});
    }

    static int Id(const C& c) {
        const int columns = c.matrix == IoPresence ? 4 : 8;
        // Rows lie one after another, four cells wide for presence and eight for the others:
        // Pres(3, 4) is entry 11, Dir(2, 5) is entry 12.
        const std::size_t i = static_cast<std::size_t>(columns * (c.row - 1) + c.column - 1);
        return c.matrix == IoClassification ? MatrixClassification[i]
               : c.matrix == IoPresence     ? MatrixPresence[i]
                                            : MatrixDirection[i];
    }
    // Uses SetCtrlVal and not UserSetValue, because the starting sets include cells that the
    // editing rules would not leave standing together.
    static void SetAll(const Cells& set) {
        for (int r = 1; r <= 4; ++r) {
            for (int k = 1; k <= 8; ++k) {
                // The presence matrix has only four columns, so k from 5 to 8 wraps to 1 to 4.
                // Those cells are written twice with the same value.
                for (C c : {Cls(r, k), Dir(r, k), Pres(r, (k - 1) % 4 + 1)})
                    SetCtrlVal(PanHdlMain, Id(c), set.count(c) ? 1 : 0);
            }
        }
    }
    static Cells Shown() {
        Cells set;
        for (int r = 1; r <= 4; ++r) {
            for (int k = 1; k <= 8; ++k) {
                // The wrapped presence cells are read twice here; the set keeps one of each.
                for (C c : {Cls(r, k), Dir(r, k), Pres(r, (k - 1) % 4 + 1)})
                    if (Int(PanHdlMain, Id(c)) != 0) set.insert(c);
            }
        }
        return set;
    }
    // A click on a cell: the LED flips and reports the change.
    static void Click(const C& c) { UserSetValue(PanHdlMain, Id(c), 1 - Int(PanHdlMain, Id(c))); }

    static Bytes Write(int code, int mask, const Bytes& data) {
        Bytes payload = {static_cast<std::uint8_t>(code), 12, static_cast<std::uint8_t>(mask)};
        payload.insert(payload.end(), data.begin(), data.end());
        return Long(payload);
    }
};

struct RuleCase {
    const char* name;
    Cells before;
    C click;
    Cells after;
};

TEST_F(HardwareSignals, MatrixCellsFollowTheEditingRules) {
    // Columns 1 to 4 of the two wide matrices form the left group, where a click leaves one cell
    // in that row of that matrix. Columns 5 to 8 belong with presence columns 1 to 4: a click in
    // either clears the same column in the other eleven rows and leaves its own row alone. So
    // Pres(1, 2) removes Cls(1, 6) and Dir(4, 6) but not Cls(1, 5).
    const RuleCase cases[] = {
        {"a set cell stays set and nothing else changes",
         {Dir(1, 2), Pres(1, 1), Cls(4, 8)},
         Dir(1, 2),
         {Dir(1, 2), Pres(1, 1), Cls(4, 8)}},
        {"a left cell clears its whole row, right group too, and no other row",
         {Dir(2, 1), Dir(2, 4), Dir(2, 5), Dir(2, 8), Dir(1, 3), Dir(3, 3), Cls(2, 1), Pres(2, 1)},
         Dir(2, 3),
         {Dir(2, 3), Dir(1, 3), Dir(3, 3), Cls(2, 1), Pres(2, 1)}},
        {"a presence cell takes its column from all twelve rows and keeps its own row",
         {Cls(1, 6), Cls(2, 6), Cls(3, 6), Cls(4, 6), Dir(1, 6), Dir(4, 6), Pres(2, 2), Pres(4, 2),
          Pres(1, 1), Pres(1, 4), Dir(1, 1), Cls(1, 5)},
         Pres(1, 2),
         {Pres(1, 2), Pres(1, 1), Pres(1, 4), Dir(1, 1), Cls(1, 5)}},
        {"a right cell of the direction matrix keeps the left cell of its row",
         {Dir(3, 2), Dir(1, 8), Cls(3, 8), Pres(2, 4), Pres(3, 4), Dir(3, 7)},
         Dir(3, 8),
         {Dir(3, 2), Dir(3, 8), Dir(3, 7)}},
        {"the classification matrix takes part in the rules",
         {Dir(4, 7), Pres(1, 3), Cls(4, 2), Cls(2, 7)},
         Cls(4, 7),
         {Cls(4, 7), Cls(4, 2)}},
        {"a left classification cell clears its row of the classification matrix only",
         {Cls(1, 2), Cls(1, 6), Dir(1, 1), Pres(1, 2)},
         Cls(1, 3),
         {Cls(1, 3), Dir(1, 1), Pres(1, 2)}},
    };
    for (const RuleCase& c : cases) {
        // Replaces the whole panel state, so no case depends on the one before.
        SetAll(c.before);
        Click(c.click);
        EXPECT_EQ(Describe(Shown()), Describe(c.after)) << c.name;
    }
    EXPECT_TRUE(Queued().empty()) << "editing sends nothing";
}

TEST_F(HardwareSignals, WriteSendsPresenceAndDirectionThenReadsBack) {
    UserCommit(PanHdlMain, MAIN_MATRIXWRITE);
    std::vector<Job> jobs = Queued();
    ASSERT_EQ(jobs.size(), 3u);
    // With no presence cell set the record is still not zero: the low nibble of row n carries bit
    // n - 1, giving 1, 2, 4, 8.
    EXPECT_EQ(jobs[0].frame, Write(0x41, 0x01, {0x01, 0x02, 0x04, 0x08}));
    EXPECT_EQ(jobs[1].frame, Write(0x41, 0x02, {0x00, 0x00, 0x00, 0x00}));
    // The read-back must be queued last, or it would fetch the matrix from before the writes. The
    // frame holds three content bytes, and 0x3C is the low byte of their sum 0x13C.
    EXPECT_EQ(jobs[2].frame, Bytes({0x02, 0x03, 0x03, 0x02, 0x31, 0x0C, 0xFF, 0x3C, 0x04}));

    // Empties the queue, so that the three jobs counted next come from the second commit alone.
    FlushComJobs(kPort);
    RemoveComJob(kPort);
    SetAll({Pres(3, 1), Pres(3, 4), Pres(1, 2), Dir(1, 1), Dir(2, 5), Dir(4, 8), Dir(4, 3)});
    UserCommit(PanHdlMain, MAIN_MATRIXWRITE);
    jobs = Queued();
    ASSERT_EQ(jobs.size(), 3u);
    // Presence cells go in the high nibble above the fixed diagonal: row 3 with columns 1 and 4 is
    // 0x90 plus 0x04, so 0x94.
    EXPECT_EQ(jobs[0].frame, Write(0x41, 0x01, {0x21, 0x02, 0x94, 0x08}));
    // Direction uses the full byte, column k as bit k - 1: columns 3 and 8 of row 4 make 0x84.
    EXPECT_EQ(jobs[1].frame, Write(0x41, 0x02, {0x01, 0x10, 0x00, 0x84}));
}

TEST_F(HardwareSignals, ReadButtonAsksForTheMatrixBlockAndTheReplyRefillsTheCells) {
    // After the mask come four bytes for each matrix. Of the presence bytes only the high nibble
    // counts, so 0x88 sets Pres(4, 4); the direction byte 0x80 sets Dir(2, 8).
    detector.records = {
        {0x31, {0x07, 0x11, 0x22, 0x44, 0x88, 0x01, 0x80, 0x02, 0x40, 0x00, 0x00, 0x00, 0x00}}};
    SetAll({Dir(1, 1), Pres(4, 4)});
    UserCommit(PanHdlMain, MAIN_MATRIXREAD);
    ASSERT_EQ(QueuedRequests(), (std::vector<std::pair<int, int>>{{0x31, 0xFF}}));
    RunMs(200);
    EXPECT_EQ(Describe(Shown()), Describe({Pres(1, 1), Pres(2, 2), Pres(3, 3), Pres(4, 4),
                                           Dir(1, 1), Dir(2, 8), Dir(3, 2), Dir(4, 7)}));
}

TEST_F(HardwareSignals, WithoutADetectorNothingIsSentAndTheEditsStay) {
    // Both address lists are emptied, the one on the main panel and the one on the interface
    // panel, so neither offers a detector.
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
    SetAll({Dir(1, 1), Pres(2, 3)});
    UserCommit(PanHdlMain, MAIN_MATRIXWRITE);
    UserCommit(PanHdlMain, MAIN_MATRIXREAD);
    UserCommit(PanHdlMain, MAIN_SENDOUTPUTS);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(PopupsAsked().empty());
    EXPECT_EQ(Describe(Shown()), Describe({Dir(1, 1), Pres(2, 3)}));
}

TEST(HardwareSignalRecords, OutputByteFromTheRings) {
    // Ring 3 sets the output's bit in both nibbles, 2 only the one in the high nibble, 1 neither.
    // {3, 1, 2, 1} gives 0x11 plus 0x40, so 0x51. Values outside 1 to 3 add no bits: in {0, 4, 1,
    // 2} only the last ring counts, giving 0x80.
    const struct {
        std::array<int, 4> rings;
        std::uint8_t byte;
    } cases[] = {
        {{3, 3, 3, 3}, 0xFF}, {{2, 2, 2, 2}, 0xF0}, {{1, 1, 1, 1}, 0x00},
        {{3, 1, 2, 1}, 0x51}, {{1, 1, 1, 3}, 0x88}, {{0, 4, 1, 2}, 0x80},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutputRecord(c.rings), c.byte)
            << c.rings[0] << c.rings[1] << c.rings[2] << c.rings[3];
    }
}

TEST_F(HardwareSignals, SendOutputsGoesNextAfterTheJobUnderWay) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    for (int i = 0; i < 4; ++i) Tick();  // polls waiting
    const std::size_t waiting = Queued().size();
    // At least two polls must wait behind the first job, or the drop to two jobs below would not
    // show that they were removed.
    ASSERT_GE(waiting, 3u);
    const Bytes underWay = Queued()[0].frame;
    UserSelectIndex(PanHdlMain, MAIN_SETOUTPUT1, 2);  // on
    UserSelectIndex(PanHdlMain, MAIN_SETOUTPUT3, 1);  // off
    EXPECT_EQ(Queued().size(), waiting) << "choosing in a ring sends nothing yet";
    UserCommit(PanHdlMain, MAIN_SENDOUTPUTS);
    const std::vector<Job> jobs = Queued();
    // The waiting polls are gone and the output write takes their place, but the job at the front
    // stays because it is already under way.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].frame, underWay);
    EXPECT_EQ(jobs[1].frame, Write(0x61, 0x40, {0x51}));
}

TEST_F(HardwareSignals, LoopStateIsSetOnlyAfterYesAndTheLedKeepsTheDetectorsState) {
    // Loop 3's status LED is off; the click asks for covered.
    UserSetValue(PanHdlMain, IdLedStatus[2], 1);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].kind, PopupConfirm);
    EXPECT_EQ(PopupsAsked()[0].title, "Harware Outputs");
    EXPECT_EQ(PopupsAsked()[0].message, "Set status of loop 3 to COVERED ?");
    ASSERT_EQ(Queued().size(), 1u);
    // The write has one byte per loop. Bit 7 marks the loop to be set and bit 0 is the state, so
    // 0x81 asks for covered and 0x80 for free; the other loops get 0x00.
    EXPECT_EQ(Queued()[0].frame, Write(0x61, 0x04, {0x00, 0x00, 0x81, 0x00}));
    // The click alone must not change what is shown: the LED is back at 0 until the detector
    // reports otherwise.
    EXPECT_EQ(Int(PanHdlMain, IdLedStatus[2]), 0);
    // Clears the queue, so the empty check after the refused question means something.
    RemoveComJob(kPort);

    // Loop 1's loop LED is on; the click asks for free. No sends nothing.
    SetCtrlVal(PanHdlMain, IdLedLoop[0], 1);
    // From here the question is answered with no, until the 1 below turns it back to yes.
    answer = 0;
    UserSetValue(PanHdlMain, IdLedLoop[0], 0);
    ASSERT_EQ(PopupsAsked().size(), 2u);
    EXPECT_EQ(PopupsAsked()[1].message, "Set status of loop 1 to FREE ?");
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(Int(PanHdlMain, IdLedLoop[0]), 1);
    answer = 1;
    UserSetValue(PanHdlMain, IdLedLoop[0], 0);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].frame, Write(0x61, 0x04, {0x80, 0x00, 0x00, 0x00}));
}

TEST_F(HardwareSignals, LoopStateWriteWaitsBehindThePollsAndAReplyDuringTheQuestionStands) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    for (int i = 0; i < 3; ++i) Tick();
    const std::size_t waiting = Queued().size();
    ASSERT_GE(waiting, 2u);
    // While the question is up, a poll's reply reports loop 4 covered.
    SetPopupResponder([](const PopupRecord&, std::string&) {
        // Bit 0 of the fourth byte lights loop 4's status LED while the click is still being
        // handled.
        const std::uint8_t status[4] = {0x00, 0x00, 0x00, 0x01};
        DisplayLoopStatus1(status);
        return 1;
    });
    UserSetValue(PanHdlMain, IdLedStatus[3], 1);
    // Putting the old 0 back after the question would wipe out this newer report, so the click has
    // to be undone before the question is asked.
    EXPECT_EQ(Int(PanHdlMain, IdLedStatus[3]), 1) << "the detector's report stands";
    const std::vector<Job> jobs = Queued();
    // Unlike the output write, which clears the waiting polls, this one joins the end of the
    // queue.
    ASSERT_EQ(jobs.size(), waiting + 1) << "the queue is not thinned out";
    EXPECT_EQ(jobs.back().frame, Write(0x61, 0x04, {0x00, 0x00, 0x00, 0x81}));
}

}  // namespace
}  // namespace apptest
