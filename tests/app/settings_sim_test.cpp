// SPDX-License-Identifier: GPL-3.0-or-later
// End to end against zanr2q-sim: a detector's settings saved to a file, compared and restored,
// with the frames on the wire checked in the protocol monitor's log; beside polling, against a
// detector that drops its answers, and with the device gone in the middle of a restore.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "PanelHoldTime.h"
#include "PanelLevel.h"
#include "SettingsJob.h"
#include "app_fixture.h"
#include "awaited_answer.h"
#include "companel_ids.h"
#include "real_time.h"
#include "settings.h"
#include "settings_tables.h"
#include "sim_fixture.h"
#include "sim_process.h"

namespace apptest {
namespace {

class SettingsOnTheSimulator : public SimTest, protected SettingsPopups {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure()) return;
        if (SettingsJobRunning())
            StopSettings(PanHdlMain, MAIN_STOPSETTINGS, EventCommit, nullptr, 0, 0);
        dir = std::filesystem::temp_directory_path() /
              ("zan-settings-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        RecordPopups(answer);
    }

    // Starts the simulator with detectors 3 and 17 and selects `selected`.
    void Start(std::vector<std::string> extra = {}, int selected = 3) {
        std::vector<std::string> args = {"--addresses", "3,17",          "--baud",
                                         "115200",      "--reply-delay", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        StartAndAdd(args, {3, 17});
        if (IsSkipped() || HasFatalFailure()) return;
        UserCommit(PanHdlCom, INTERFACE_CLOSE);
        Select(selected);
        ASSERT_TRUE(Settle());
    }

    void TearDown() override {
        SimTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static void Select(int address) {
        int count = 0;
        GetNumListItems(PanHdlMain, MAIN_ADDRESSLIST, count);
        for (int i = 0; i < count; ++i) {
            int v = 0;
            GetValueFromIndex(PanHdlMain, MAIN_ADDRESSLIST, i, v);
            if (v == address) UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, i);
        }
        ASSERT_EQ(GetAddressFromActivePanel(), address);
    }

    // Presses a button of the group and lets the job run to its end.
    bool Run(int button) {
        ClearPopups();
        UserCommit(PanHdlMain, button);
        return RunInRealTimeUntil([] { return !SettingsJobRunning(); }, 20000);
    }

    static void ClearMonitor() { ResetTextBox(IdCompanel[kSimPort - 1], COMPANEL_LOG, ""); }

    // The data writes sent since the monitor was cleared: every T: long frame with a write code.
    static std::vector<Bytes> WritesSent() {
        std::vector<Bytes> out;
        std::istringstream log(MonitorLog());
        std::string line;
        while (std::getline(log, line)) {
            if (!line.starts_with("T:")) continue;
            const size_t bar = line.find("| 02 ");
            if (bar == std::string::npos) continue;
            Bytes b;
            for (size_t i = bar + 2; i + 1 < line.size(); i += 3)
                b.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
            const int code = b.size() > 6 ? b[4] : 0;
            // A write sent again because its answer came late (a loaded machine) counts once.
            if ((code == 0x21 || code == 0x22 || code == 0x24 || code == 0x41 || code == 0x61) &&
                (out.empty() || out.back() != b))
                out.push_back(b);
        }
        return out;
    }

    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Changes the hold time of loop 2 and the level of loop 1 through their panels.
    void ChangeTwo() {
        UserCommit(PanHdlMain, MAIN_OPENHOLD);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(UserSetValue(PanHdlHold, HOLD_HOLD2, 55), 0);
        UserCommit(PanHdlHold, HOLD_WRITE);
        ASSERT_TRUE(Settle());
        HidePanel(PanHdlHold);
        UserCommit(PanHdlMain, MAIN_OPENLEVEL);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(UserSetValue(PanHdlLevel, LEVEL_LEVEL1, 1230), 0);
        UserCommit(PanHdlLevel, LEVEL_WRITE);
        ASSERT_TRUE(Settle());
        HidePanel(PanHdlLevel);
    }

    std::filesystem::path dir;
};

TEST_F(SettingsOnTheSimulator, SaveChangeCompareRestoreVerify) {
    Start();
    if (IsSkipped() || HasFatalFailure()) return;
    file = dir / "detector3.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    EXPECT_NE(Last().find("saved to"), std::string::npos) << Last();
    const std::string saved = ReadFile(file);
    std::string error;
    const auto snapshot = ParseSettings(saved, error);
    ASSERT_TRUE(snapshot) << error << "\n" << saved;
    EXPECT_EQ(snapshot->address, 3);
    EXPECT_EQ(snapshot->records.size(), SettingsRecords().size());
    EXPECT_NE(snapshot->version.find("ZAN R2Q"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  Hold time loop 2 = "), std::string::npos) << saved;

    // Nothing differs yet.
    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    EXPECT_NE(Last().find("No differences."), std::string::npos) << Last();

    ChangeTwo();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    const std::string diff = Last();
    EXPECT_NE(diff.find("2 records differ."), std::string::npos) << diff;
    ASSERT_FALSE(tables.empty());
    const auto rows = DifferenceRowsOf(tables.back());
    const DifferenceRow* level1 = FindRow(rows, "sensitivity", "Level loop 1");
    ASSERT_NE(level1, nullptr) << diff;
    EXPECT_EQ(level1->detector, "1230");
    EXPECT_NE(level1->file, "1230");
    EXPECT_NE(FindRow(rows, "hold-time", "Hold time loop 2"), nullptr) << diff;
    EXPECT_EQ(FindRow(rows, "sensitivity", "Level loop 2"), nullptr) << diff;
    EXPECT_EQ(RecordsOf(tables.back()), (std::vector<std::string>{"sensitivity", "hold-time"}));

    // Restore: asks once, writes exactly those two records with their saved bytes, verifies.
    ClearMonitor();
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Write 2 records"), std::string::npos) << questions[0];
    EXPECT_NE(Last().find("restored and verified"), std::string::npos) << Last();
    const auto writes = WritesSent();
    ASSERT_EQ(writes.size(), 2u) << MonitorLog();
    const SavedRecord* level =
        snapshot->Find(ParameterBlock::Read, ParameterBlock::Sensitivity.bit);
    const SavedRecord* hold = snapshot->Find(ParameterBlock::Read, ParameterBlock::HoldTime.bit);
    EXPECT_EQ(writes[0][4], ParameterBlock::Write);
    EXPECT_EQ(writes[0][5], 3);
    EXPECT_EQ(writes[0][6], ParameterBlock::Sensitivity.mask);
    EXPECT_EQ(Bytes(writes[0].begin() + 7, writes[0].end() - 2), level->bytes);
    EXPECT_EQ(writes[1][6], ParameterBlock::HoldTime.mask);
    EXPECT_EQ(Bytes(writes[1].begin() + 7, writes[1].end() - 2), hold->bytes);

    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    EXPECT_NE(Last().find("No differences."), std::string::npos) << Last();
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0) << MonitorLog();
}

TEST_F(SettingsOnTheSimulator, RestoreToASecondDetectorMakesItsSettingsEqual) {
    Start();
    if (IsSkipped() || HasFatalFailure()) return;
    ChangeTwo();
    if (HasFatalFailure()) return;
    file = dir / "detector3.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    Select(17);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    ASSERT_EQ(questions.size(), 1u);
    // The bus address differs, but is not ticked.
    EXPECT_NE(questions[0].find("bus-address: left out: bus address not ticked"), std::string::npos)
        << questions[0];
    EXPECT_NE(Last().find("Detector 17: restored and verified (2 records written)"),
              std::string::npos)
        << Last();
    ASSERT_TRUE(Run(MAIN_COMPARESETTINGS));
    ASSERT_FALSE(tables.empty());
    const auto rows = DifferenceRowsOf(tables.back());
    const DifferenceRow* bus = FindRow(rows, "bus-address", "Bus address");
    ASSERT_NE(bus, nullptr) << Last();
    EXPECT_EQ(bus->file, "3");
    EXPECT_EQ(bus->detector, "17");
    EXPECT_EQ(RecordsOf(tables.back()), std::vector<std::string>{"bus-address"}) << Last();
}

// The file of detector 3 restored to detector 17 with the bus address ticked, while 3 is still
// on the bus: nothing of the address is written (it would be a collision, and the read-back
// would hear detector 3); the other records are written once the technician agrees, and
// verified at 17.
TEST_F(SettingsOnTheSimulator, ABusAddressInUseIsNotWrittenAndTheRestVerifiedAtTheOldAddress) {
    Start();
    if (IsSkipped() || HasFatalFailure()) return;
    ChangeTwo();
    if (HasFatalFailure()) return;
    file = dir / "detector3.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    // Only detector 17 in the address list: the one in the way is found by asking the bus.
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
    ListAddresses({17});
    ASSERT_TRUE(Settle());
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 1);
    ClearMonitor();
    ASSERT_TRUE(Run(MAIN_RESTORESETTINGS));
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(
                  "bus-address: left out: detector 3 answers at address 3 and is in the way"),
              std::string::npos)
        << questions[0];
    EXPECT_NE(questions[0].find("Write 2 records to the detector?"), std::string::npos);
    for (const Bytes& w : WritesSent()) {
        EXPECT_EQ(w[5], 17) << MonitorLog();
        EXPECT_FALSE(w[4] == RS485Block::Write && (w[6] & RS485Block::Address.mask))
            << MonitorLog();
    }
    EXPECT_EQ(WritesSent().size(), 2u) << MonitorLog();
    EXPECT_NE(Last().find("Detector 17: restored and verified (2 records written)."),
              std::string::npos)
        << Last();
    // Both detectors are where they were.
    file = dir / "detector17.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    std::string error;
    const auto seventeen = ParseSettings(ReadFile(file), error);
    ASSERT_TRUE(seventeen) << error;
    EXPECT_EQ(seventeen->Find(RS485Block::Read, RS485Block::Address.bit)->bytes[0], 17);
}

TEST_F(SettingsOnTheSimulator, ADetectorThatDropsAnswersLeavesNoFileAndNamesTheBlock) {
    Start({"--fault", "drop=1"});
    if (IsSkipped() || HasFatalFailure()) return;
    file = dir / "never.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(Last().find("did not answer for the live loop data (block 51). Nothing was written."),
              std::string::npos)
        << Last();
    EXPECT_GE(Int(PanHdlMain, MAIN_ERRORCOUNT), SettingsAttempts);
}

TEST_F(SettingsOnTheSimulator, SaveBesidePollingGivesTheSameFile) {
    Start();
    if (IsSkipped() || HasFatalFailure()) return;
    file = dir / "quiet.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    std::string quietError;
    const auto quiet = ParseSettings(ReadFile(file), quietError);
    ASSERT_TRUE(quiet);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    for (int box : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                    MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, box, 1);
    file = dir / "polling.zans";
    ClearMonitor();
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    std::string error;
    const auto busy = ParseSettings(ReadFile(file), error);
    ASSERT_TRUE(busy) << error << Last();
    ASSERT_EQ(busy->records.size(), quiet->records.size());
    for (size_t i = 0; i < quiet->records.size(); ++i)
        EXPECT_EQ(busy->records[i].bytes, quiet->records[i].bytes) << i;
    // The polls really ran between the job's requests.
    EXPECT_NE(MonitorLog().find("02 03 03 02 51 03"), std::string::npos);
}

// Another detector chosen while a save runs, polling on: the choice flushes the queue, the save
// goes on with the detector it started with, and its file holds only that detector's records.
TEST_F(SettingsOnTheSimulator, ChoosingAnotherDetectorDuringASaveKeepsTheFileToTheFirst) {
    Start({"--reply-delay", "5"});
    if (IsSkipped() || HasFatalFailure()) return;
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    file = dir / "first.zans";
    messages.clear();
    UserCommit(PanHdlMain, MAIN_SAVESETTINGS);
    ASSERT_TRUE(
        RunInRealTimeUntil([] { return Int(PanHdlMain, MAIN_SETTINGSPROGRESS) > 20; }, 20000));
    Select(17);
    ASSERT_TRUE(RunInRealTimeUntil([] { return !SettingsJobRunning(); }, 20000));
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    EXPECT_NE(Last().find("Settings of detector 3 saved"), std::string::npos) << Last();
    std::string error;
    const auto saved = ParseSettings(ReadFile(file), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->address, 3);
    const SavedRecord* bus = saved->Find(RS485Block::Read, RS485Block::Address.bit);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->bytes[0], 3);
    EXPECT_EQ(saved->records.size(), SettingsRecords().size());
}

TEST_F(SettingsOnTheSimulator, TheDeviceGoneMidRestoreStopsAndSaysWhatWasWritten) {
    Start();
    if (IsSkipped() || HasFatalFailure()) return;
    file = dir / "detector3.zans";
    ASSERT_TRUE(Run(MAIN_SAVESETTINGS));
    ChangeTwo();
    if (HasFatalFailure()) return;
    ClearMonitor();
    messages.clear();
    // Every answer the simulator owes is waited for, so that none comes late and none is sent
    // again. The simulator stops as the answer to the first write comes in, before the second
    // write can go out: that one is never answered. Once it has gone out, the device is pulled.
    testsupport::AwaitedAnswers answers(kSimPort, {3, 17});
    bool paused = false, pulled = false;
    answers.onLine = [&](std::string_view line) {
        if (paused || !line.starts_with("R:") || WritesSent().size() != 1) return;
        paused = sim.pause();
        answers.NoneAnswer();
    };
    UserCommit(PanHdlMain, MAIN_RESTORESETTINGS);
    ASSERT_TRUE(RunInRealTimeUntil(
        [] { return !SettingsJobRunning(); }, 20000, {},
        [&] {
            AdvanceClockUs(0);  // the cycle that input wakes, also while the clock is held
            if (paused && !pulled && WritesSent().size() == 2) {
                sim.stop(SIGKILL, simtest::Clock::now() + std::chrono::seconds(5));
                pulled = true;
            }
        },
        [&] { return answers.Owed(); }));
    ASSERT_TRUE(paused) << MonitorLog();
    ASSERT_TRUE(pulled) << MonitorLog();
    EXPECT_NE(Last().find("the port is closed, during the write of hold-time"), std::string::npos)
        << Last();
    EXPECT_NE(Last().find("keeps the records written before it (sensitivity)"), std::string::npos)
        << Last();
}

TEST_F(SettingsOnTheSimulator, StopDuringSaveWritesNoFile) {
    Start({"--reply-delay", "20"});
    if (IsSkipped() || HasFatalFailure()) return;
    file = dir / "stopped.zans";
    messages.clear();
    UserCommit(PanHdlMain, MAIN_SAVESETTINGS);
    ASSERT_TRUE(SettingsJobRunning());
    UserCommit(PanHdlMain, MAIN_STOPSETTINGS);
    EXPECT_FALSE(SettingsJobRunning());
    EXPECT_NE(Last().find("Stopped. Nothing was written to the detector or to the file."),
              std::string::npos)
        << Last();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace apptest
