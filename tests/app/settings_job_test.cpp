// SPDX-License-Identifier: GPL-3.0-or-later
// The settings job against a scripted detector on the virtual clock: which records a restore
// leaves out, how the records that are read otherwise than written are written, and a detector
// that does not take a write.
#include <unistd.h>

#include <filesystem>
#include <set>

#include "SettingsJob.h"
#include "app_fixture.h"
#include "files.h"
#include "settings_tables.h"

namespace apptest {
namespace {

bool gPassword = false;
bool PasswordGiven() {
    return gPassword;
}

// Block 0x11 with all eight records: multiplex, ranges, levels and hystereses, hold times,
// output modes, direction logic, two timing records.
Bytes Parameters() {
    Bytes b = {0xFF, 0, 1,  2,  2,  2,  2, 10, 10, 10, 10, 1, 1,
               1,    1, 10, 10, 10, 10, 1, 1,  1,  1,  0,  0};
    b.resize(1 + 48, 0);
    return b;
}

class SettingsJobTest : public AppTest, protected SettingsPopups {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        if (SettingsJobRunning())
            StopSettings(PanHdlMain, MAIN_STOPSETTINGS, EventCommit, nullptr, 0, 0);
        file = std::filesystem::temp_directory_path() /
               ("zan-settings-job-" + std::to_string(getpid()) + ".zans");
        RecordPopups(answer);
        ListAddresses({5});
        gPassword = false;
        SetSettingsServiceCheck(PasswordGiven);
        // What the detector holds, block by block: mask, then the records.
        detector.records = {
            {LoopDataBlock::Read, {0x20, 23, 6, 14, 'B', 1, 7, 'c', 0}},
            {ParameterBlock::Read, Parameters()},
            {RS485Block::Read, {0x07, 0x12, 5, 0, 3, 0x01}},
            {CrossingBlock::Read, {0x01, 0, 0, 0, 0}},
            {MatrixBlock::Read, {0x07, 1, 2, 4, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
        };
        for (const auto& [code, body] : detector.records) {
            std::size_t n = 1;  // the mask
            for (const Record& r : DataBlocks[static_cast<size_t>(DataBlockIndex(code))].records)
                if (body[0] & r.mask) n += static_cast<std::size_t>(r.size);
            ASSERT_EQ(body.size(), n) << code;
        }
    }
    void TearDown() override {
        SetSettingsServiceCheck(nullptr);
        std::error_code ec;
        std::filesystem::remove(file, ec);
        AppTest::TearDown();
    }

    bool Run(int button) {
        ClearPopups();
        detector.frames.clear();
        UserCommit(PanHdlMain, button);
        for (int ms = 0; ms < 20000 && SettingsJobRunning(); ++ms) RunMs(1);
        return !SettingsJobRunning();
    }
    std::vector<Bytes> Writes() const {
        std::vector<Bytes> out;
        for (const Bytes& f : detector.frames)
            if (f.size() > 6 && f[0] == 0x02 &&
                (f[4] == 0x21 || f[4] == 0x22 || f[4] == 0x24 || f[4] == 0x41))
                out.push_back(f);
        return out;
    }
    // Saves the detector, then edits the saved file's record.
    void SaveWith(int block, int bit, const Bytes& bytes) {
        ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
        std::string text, error;
        ASSERT_EQ(ReadWholeFile(file.string(), text, error), 0) << messages.back();
        auto snapshot = ParseSettings(text, error);
        ASSERT_TRUE(snapshot) << error;
        for (auto& r : snapshot->records)
            if (r.block == block && r.bit == bit) r.bytes = bytes;
        ASSERT_EQ(WriteFileAtomically(file.string(), FormatSettings(*snapshot), error), 0);
    }
};

TEST_F(SettingsJobTest, TheRs485RecordsAreLeftOutUnlessTicked) {
    SaveWith(RS485Block::Read, RS485Block::Para.bit, {0x23});
    std::string error, text;
    ReadWholeFile(file.string(), text, error);
    auto s = *ParseSettings(text, error);
    for (auto& r : s.records) {
        if (r.block == RS485Block::Read && r.bit == RS485Block::Address.bit) r.bytes = {9, 0};
        if (r.block == RS485Block::Read && r.bit == RS485Block::Protocol.bit) r.bytes = {4, 0x83};
    }
    ASSERT_EQ(WriteFileAtomically(file.string(), FormatSettings(s), error), 0);

    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Writes().empty());
    EXPECT_NE(Last().find("rs485-interface: left out: RS-485 interface not ticked"),
              std::string::npos)
        << Last();
    EXPECT_NE(Last().find("bus-address: left out: bus address not ticked"), std::string::npos);
    EXPECT_NE(Last().find("rs485-protocol: left out: RS-485 protocol not ticked"),
              std::string::npos);
    EXPECT_NE(Last().find("Nothing of it can be written."), std::string::npos);

    // Ticked, but without the service password the protocol still stays as it is.
    for (int box : {MAIN_RESTOREADDRESS, MAIN_RESTOREINTERFACE, MAIN_RESTOREPROTOCOL})
        SetCtrlVal(PanHdlMain, box, 1);
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("rs485-protocol: left out: needs the service password"),
              std::string::npos)
        << questions[0];

    // With it: interface parameters as the interface panel writes them (bits 3, 6, 7 as 0),
    // the protocol in four bytes with option bit 7 as 0. The scripted detector answers at every
    // address, so something is at the new bus address 9: nothing of the address is written,
    // and the question says who is in the way. The detector keeps its values, so none of the
    // others takes.
    gPassword = true;
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(
                  "bus-address: left out: detector 9 answers at address 9 and is in the way"),
              std::string::npos)
        << questions[0];
    EXPECT_NE(questions[0].find("Write 2 records to the detector?"), std::string::npos);
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], wire::Long({0x22, 5, RS485Block::Para.mask, 0x23}));
    EXPECT_EQ(writes[1], wire::Long({0x22, 5, RS485Block::Protocol.mask, 4, 0x03, 0, 0}));
    EXPECT_NE(Last().find("Detector 5: these records did not take: rs485-interface, "
                          "rs485-protocol."),
              std::string::npos)
        << Last();
    for (int box : {MAIN_RESTOREADDRESS, MAIN_RESTOREINTERFACE, MAIN_RESTOREPROTOCOL})
        SetCtrlVal(PanHdlMain, box, 0);
}

// A new bus address goes only where no other detector is. Each row: the addresses the bus
// answers at (empty: any), the address list, and what the restore of address 9 does.
TEST_F(SettingsJobTest, ANewBusAddressIsWrittenOnlyWhereNoOtherDetectorIs) {
    SaveWith(RS485Block::Read, RS485Block::Address.bit, {9, 1});
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 1);
    struct Case {
        const char* what;
        std::set<int> at;
        std::initializer_list<int> list;
        const char* leftOut;  // null: written
    };
    const Case cases[] = {
        {"another entry of the address list",
         {5, 9},
         {5, 9},
         "bus-address: left out: address 9 is in use by detector 9 of the address list"},
        {"a detector not listed answers there",
         {5, 9},
         {5},
         "bus-address: left out: detector 9 answers at address 9 and is in the way"},
        {"nobody at the new address", {5}, {5}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
        ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
        ListAddresses(c.list);
        detector.at = c.at;
        detector.takesAddress = true;
        detector.records[2].second = {0x07, 0x12, 5, 0, 3, 0x01};
        ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
        int asked9 = 0;  // the question whether anybody is at address 9
        for (const Bytes& f : detector.frames)
            if (f.size() == 9 && f[4] == RS485Block::Read && f[5] == 9 && f[6] == 0x02) ++asked9;
        if (c.leftOut) {
            ASSERT_FALSE(messages.empty());
            EXPECT_NE(Last().find(c.leftOut), std::string::npos) << Last();
            EXPECT_NE(Last().find("Nothing of it can be written."), std::string::npos);
            EXPECT_TRUE(Writes().empty());
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(detector.at, c.at);
        } else {
            // Asked twice, as the search asks an address, then written, and verified where the
            // detector now answers.
            EXPECT_EQ(asked9, 2);
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_NE(questions[0].find("Write 1 record to the detector?"), std::string::npos)
                << questions[0];
            ASSERT_EQ(Writes().size(), 1u);
            EXPECT_EQ(Writes()[0], wire::Long({0x22, 5, RS485Block::Address.mask, 9, 1}));
            EXPECT_NE(Last().find("Detector 9: restored and verified (1 record written)."),
                      std::string::npos)
                << Last();
        }
    }
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 0);
}

// The rule on a new bus address, which the desktop's restore and zanr2q-cli's share, for the
// detector now at 5. Each row: the address of the file, the other detectors known, what the bus
// said at the new address, the verdict and the reason given (empty: none).
TEST(NewBusAddressRule, DecidesFromTheListAndTheAnswers) {
    struct Case {
        int wanted;
        std::vector<int> listed;
        AddressProbe probe;
        NewAddress verdict;
        const char* why;
    };
    using enum AddressProbe;
    const Case cases[] = {
        {5, {5, 9}, Answered, NewAddress::Write, ""},  // the same address: only the offset
        {0, {}, NotAsked, NewAddress::LeaveOut, "0 is not a bus address (1 to 254)"},
        {255, {}, NotAsked, NewAddress::LeaveOut, "255 is not a bus address (1 to 254)"},
        {9,
         {5, 9},
         NotAsked,
         NewAddress::LeaveOut,
         "address 9 is in use by detector 9 of the address list"},
        {9, {5}, NotAsked, NewAddress::Ask, ""},
        {9,
         {},
         Answered,
         NewAddress::LeaveOut,
         "detector 9 answers at address 9 and is in the way"},
        {9, {5}, Silent, NewAddress::Write, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        std::string why;
        EXPECT_EQ(CheckNewBusAddress(c.wanted, 5, c.listed, c.probe, why), c.verdict);
        EXPECT_EQ(why, c.why);
    }
}

// The adapter pulled out while the new address is being asked: that is no silence at the
// address, and nothing is written.
TEST_F(SettingsJobTest, TheDeviceGoneWhileTheNewAddressIsAskedWritesNothing) {
    SaveWith(RS485Block::Read, RS485Block::Address.bit, {9, 0});
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 1);
    detector.at = {5};
    messages.clear();
    detector.frames.clear();
    UserCommit(PanHdlMain, MAIN_RESTORESETTINGS);
    auto asked = [&] {
        for (const Bytes& f : detector.frames)
            if (f.size() == 9 && f[5] == 9) return true;
        return false;
    };
    for (int ms = 0; ms < 20000 && !asked(); ++ms) RunMs(1);
    ASSERT_TRUE(asked());
    peer->Hangup();
    for (int ms = 0; ms < 20000 && SettingsJobRunning(); ++ms) RunMs(1);
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 0);
    ASSERT_FALSE(SettingsJobRunning());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Writes().empty());
    EXPECT_NE(Last().find("Detector 5 could not be reached any more: the port is closed. Nothing "
                          "was written."),
              std::string::npos)
        << Last();
}

// The records no panel shows as plain numbers are decoded as their panels name them.
TEST(SettingsDecoding, MultiplexAndMatricesAsThePanelsShowThem) {
    using Lines = std::vector<std::string>;
    struct Case {
        int block, bit;
        Bytes bytes;
        Lines lines;
    };
    const Case cases[] = {
        {ParameterBlock::Read,
         ParameterBlock::MuxMode.bit,
         {0x05, 0x44},
         {"Speed = 1 (2 loops share the cycle)", "Cycle flag = set",
          "Slot sequence = 1 - 2 - 1 - 2"}},
        {ParameterBlock::Read,
         ParameterBlock::MuxMode.bit,
         {0xFA, 0x1B},  // bits 3 to 7 mean nothing
         {"Speed = 2 (1 loop alone)", "Cycle flag = clear", "Slot sequence = 4 - 3 - 2 - 1"}},
        {MatrixBlock::Read,
         MatrixBlock::Presence.bit,
         {0x21, 0x02, 0x94, 0x08},
         {"Presence loop 1 columns = 2", "Presence loop 2 columns = none",
          "Presence loop 3 columns = 1, 4", "Presence loop 4 columns = none"}},
        {MatrixBlock::Read,
         MatrixBlock::Presence.bit,
         {0x01, 0x02, 0x04, 0x0F},
         {"Presence loop 1 columns = none", "Presence loop 2 columns = none",
          "Presence loop 3 columns = none", "Presence loop 4 columns = none",
          "Presence loop 4 row bits = 1, 2, 3, 4"}},
        {MatrixBlock::Read,
         MatrixBlock::Direction.bit,
         {0x04, 0x30, 0x00, 0x81},
         {"Direction loop 1 columns = 3", "Direction loop 2 columns = 5, 6",
          "Direction loop 3 columns = none", "Direction loop 4 columns = 1, 8"}},
        {MatrixBlock::Read,
         MatrixBlock::Classification.bit,
         {0x80, 0x00, 0x00, 0x01},
         {"Classification loop 1 columns = 8", "Classification loop 2 columns = none",
          "Classification loop 3 columns = none", "Classification loop 4 columns = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DecodeSettingsRecord(c.block, c.bit, c.bytes.data()), c.lines);
    }
}

// Values pair by their names, also where one side has a value the other has not.
TEST(SettingsDecoding, TheComparisonPairsValuesByName) {
    SettingsSnapshot file, detector;
    file.records = {{MatrixBlock::Read, MatrixBlock::Presence.bit, {0x11, 0x02, 0x04, 0x08}, {}},
                    {ParameterBlock::Read, ParameterBlock::MuxMode.bit, {0x04, 0xE4}, {}}};
    detector.records = {
        {MatrixBlock::Read, MatrixBlock::Presence.bit, {0x13, 0x22, 0x04, 0x08}, {}},
        {ParameterBlock::Read, ParameterBlock::MuxMode.bit, {0xFC, 0xE4}, {}}};
    const auto diffs = CompareSettings(file, detector);
    const TableRows want = {
        {"Record", "Value", "File", "Detector"},
        {"presence-matrix", "Presence loop 2 columns", "none", "2"},
        {"", "Presence loop 1 row bits", "-", "1, 2"},
        {"multiplex-mode", "bytes", "04 E4", "FC E4"},  // bits no panel shows
    };
    EXPECT_EQ(DifferenceRows(diffs), want);
}

TEST_F(SettingsJobTest, ARecordOnlyReportedIsComparedButNeverWritten) {
    Bytes timing2(12, 0);
    timing2[0] = 7;
    SaveWith(ParameterBlock::Read, ParameterBlock::OutputTiming2.bit, timing2);
    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    ASSERT_FALSE(tables.empty());
    const auto rows = DifferenceRowsOf(tables.back());
    const DifferenceRow* delay = FindRow(rows, "output-timing-2", "On delay output 1");
    ASSERT_NE(delay, nullptr) << Last();
    EXPECT_EQ(delay->file, "700");
    EXPECT_EQ(delay->detector, "0");
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    EXPECT_TRUE(Writes().empty());
    EXPECT_NE(Last().find("output-timing-2: read only, never written"), std::string::npos)
        << Last();
}

TEST_F(SettingsJobTest, AWriteNotAcknowledgedIsTriedAgainThenTheRestoreStops) {
    Bytes hold = {20, 20, 20, 20};
    SaveWith(ParameterBlock::Read, ParameterBlock::HoldTime.bit, hold);
    // The detector answers the reads, then falls silent once the restore has been confirmed.
    UserCommit(PanHdlMain, MAIN_RESTORESETTINGS);
    for (int ms = 0; ms < 20000 && SettingsJobRunning() && questions.empty(); ++ms) RunMs(1);
    detector.silent = true;
    for (int ms = 0; ms < 20000 && SettingsJobRunning(); ++ms) RunMs(1);
    ASSERT_FALSE(SettingsJobRunning());
    EXPECT_EQ(Writes().size(), static_cast<size_t>(SettingsAttempts));
    EXPECT_NE(Last().find("did not take the write of hold-time. The restore stopped there; the "
                          "detector keeps the records written before it (none)."),
              std::string::npos)
        << Last();
}

TEST_F(SettingsJobTest, AFileThatCannotBeReadWritesNothing) {
    std::string error;
    ASSERT_EQ(WriteFileAtomically(file.string(), "ZAN R2Q settings format 9\n", error), 0);
    messages.clear();
    UserCommit(PanHdlMain, MAIN_RESTORESETTINGS);
    EXPECT_FALSE(SettingsJobRunning());
    EXPECT_TRUE(Queued().empty());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("line 1: format version 9"), std::string::npos)
        << messages.back();
}

}  // namespace
}  // namespace apptest
