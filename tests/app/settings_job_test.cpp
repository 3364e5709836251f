// The settings job against a scripted detector on the virtual clock: which records a restore
// leaves out, how the records that are read otherwise than written are written, and a detector
// that does not take a write.
#include <unistd.h>

#include <filesystem>

#include "SettingsJob.h"
#include "app_fixture.h"
#include "files.h"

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

class SettingsJobTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        if (SettingsJobRunning())
            StopSettings(PanHdlMain, MAIN_STOPSETTINGS, EventCommit, nullptr, 0, 0);
        path = std::filesystem::temp_directory_path() /
               ("zan-settings-job-" + std::to_string(getpid()) + ".zans");
        SetPopupResponder([this](const PopupRecord& p, std::string& reply) {
            if (p.kind == PopupFileSave || p.kind == PopupFileOpen) {
                reply = path.string();
                return 0;
            }
            if (p.kind == PopupMessage) messages.push_back(p.message);
            if (p.kind == PopupConfirm) questions.push_back(p.message);
            return 1;
        });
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
        std::filesystem::remove(path, ec);
        AppTest::TearDown();
    }

    bool Run(int button) {
        messages.clear();
        questions.clear();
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
        ASSERT_EQ(ReadWholeFile(path.string(), text, error), 0) << messages.back();
        auto snapshot = ParseSettings(text, error);
        ASSERT_TRUE(snapshot) << error;
        for (auto& r : snapshot->records)
            if (r.block == block && r.bit == bit) r.bytes = bytes;
        ASSERT_EQ(WriteFileAtomically(path.string(), FormatSettings(*snapshot), error), 0);
    }
    std::string Last() const { return messages.empty() ? "" : messages.back(); }

    std::filesystem::path path;
    std::vector<std::string> messages, questions;
};

TEST_F(SettingsJobTest, TheRs485RecordsAreLeftOutUnlessTicked) {
    SaveWith(RS485Block::Read, RS485Block::Para.bit, {0x23});
    std::string error, text;
    ReadWholeFile(path.string(), text, error);
    auto s = *ParseSettings(text, error);
    for (auto& r : s.records) {
        if (r.block == RS485Block::Read && r.bit == RS485Block::Address.bit) r.bytes = {9, 0};
        if (r.block == RS485Block::Read && r.bit == RS485Block::Protocol.bit) r.bytes = {4, 0x83};
    }
    ASSERT_EQ(WriteFileAtomically(path.string(), FormatSettings(s), error), 0);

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
    // the protocol in four bytes with option bit 7 as 0, and the new bus address last. The
    // scripted detector keeps its values, so none of them takes.
    gPassword = true;
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], wire::Long({0x22, 5, RS485Block::Para.mask, 0x23}));
    EXPECT_EQ(writes[1], wire::Long({0x22, 5, RS485Block::Protocol.mask, 4, 0x03, 0, 0}));
    EXPECT_EQ(writes[2], wire::Long({0x22, 5, RS485Block::Address.mask, 9, 0}));
    EXPECT_NE(Last().find("these records did not take: rs485-interface, rs485-protocol, "
                          "bus-address."),
              std::string::npos)
        << Last();
    for (int box : {MAIN_RESTOREADDRESS, MAIN_RESTOREINTERFACE, MAIN_RESTOREPROTOCOL})
        SetCtrlVal(PanHdlMain, box, 0);
}

TEST_F(SettingsJobTest, ARecordOnlyReportedIsComparedButNeverWritten) {
    Bytes timing2(12, 0);
    timing2[0] = 7;
    SaveWith(ParameterBlock::Read, ParameterBlock::OutputTiming2.bit, timing2);
    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    EXPECT_NE(Last().find("output-timing-2 (file 07 00"), std::string::npos) << Last();
    EXPECT_NE(Last().find("  On delay output 1: file 700, detector 0"), std::string::npos);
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
    ASSERT_EQ(WriteFileAtomically(path.string(), "ZAN R2Q settings format 9\n", error), 0);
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
