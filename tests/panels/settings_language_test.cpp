// SPDX-License-Identifier: GPL-3.0-or-later
// The settings job in the user's language: its reports and tables follow the language chosen,
// the file it writes never does.
#include <unistd.h>

#include <filesystem>

#include "SettingsJob.h"
#include "files.h"
#include "interface_fixture.h"
#include "tr.h"

namespace paneltest {
namespace {

constexpr int kDetector = 5;

class SettingsLanguageTest : public InterfaceTest {
  protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        if (HasFatalFailure()) return;
        OpenPort();
        AddByHand({kDetector});
        bus.answersRequests = true;
        // What the detector holds, block by block: mask, then the records. Frequency ranges
        // 2, 2, 2, 2 and the multiplex mode, so that both a number and a word are decoded.
        Bytes parameters = {0xFF, 0x01, 1, 2, 2, 2, 2};
        parameters.resize(1 + 48, 0);
        bus.records = {
            {LoopDataBlock::Read, {0x20, 23, 6, 14, 'B', 1, 7, 'c', 0}},
            {ParameterBlock::Read, parameters},
            {RS485Block::Read, {0x07, 0x12, kDetector, 0, 3, 0x01}},
            {CrossingBlock::Read, {0x01, 0, 0, 0, 0}},
            {MatrixBlock::Read, {0x07, 1, 2, 4, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
        };
        SetPopupResponder([this](const PopupRecord& p, std::string& reply) {
            if (p.kind == PopupFileSave || p.kind == PopupFileOpen) {
                reply = path.string();
                return 0;
            }
            popups.push_back(p);
            return 0;
        });
    }
    void TearDown() override {
        SetLanguage(Language::Source);
        std::error_code ec;
        for (const auto& f : written) std::filesystem::remove(f, ec);
        InterfaceTest::TearDown();
    }

    static void Choose(Language language) {
        std::string error;
        ASSERT_EQ(SetLanguage(language, &error), 0) << error;
    }

    // Runs a button of the settings group on the file `name` and returns the job's report.
    PopupRecord Run(int (*button)(int, int, int, void*, int, int), const std::string& name) {
        path = std::filesystem::temp_directory_path() /
               ("zan-settings-language-" + std::to_string(getpid()) + "-" + name + ".zans");
        written.push_back(path);
        popups.clear();
        button(PanHdlMain, 0, EventCommit, nullptr, 0, 0);
        for (int ms = 0; ms < 20000 && SettingsJobRunning(); ++ms) Cycle();
        EXPECT_FALSE(SettingsJobRunning());
        return popups.empty() ? PopupRecord{PopupMessage, "", ""} : popups.back();
    }

    // The file's text without its time of saving, the one line two saves differ in.
    std::string SavedText() const {
        std::string text, error;
        EXPECT_EQ(ReadWholeFile(path.string(), text, error), 0) << error;
        const auto at = text.find("\nsaved ");
        if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
        return text;
    }

    std::filesystem::path path;
    std::vector<std::filesystem::path> written;
    std::vector<PopupRecord> popups;
};

TEST_F(SettingsLanguageTest, TheReportFollowsTheLanguageAndTheFileNeverDoes) {
    const PopupRecord source = Run(SaveSettings, "source");
    EXPECT_EQ(source.title, "Settings file");
    EXPECT_EQ(source.message, "Settings of detector 5 saved to " + path.string() + ".");
    const std::string sourceFile = SavedText();
    EXPECT_NE(sourceFile.find("\n  Frequency range loop 1 = 2\n"), std::string::npos) << sourceFile;

    Choose(Language::German);
    const PopupRecord german = Run(SaveSettings, "german");
    EXPECT_EQ(german.title, "Einstellungsdatei");
    EXPECT_EQ(german.message, "Einstellungen von Detektor 5 in " + path.string() + " gespeichert.");
    EXPECT_EQ(SavedText(), sourceFile);

    Choose(Language::English);
    const PopupRecord english = Run(SaveSettings, "english");
    EXPECT_EQ(english.message, "Settings of detector 5 saved to " + path.string() + ".");
    EXPECT_EQ(SavedText(), sourceFile);

    Choose(Language::Source);
    const PopupRecord again = Run(SaveSettings, "again");
    EXPECT_EQ(again.message, "Settings of detector 5 saved to " + path.string() + ".");
}

// The table of a comparison names records and values in the user's words, decoded from the
// bytes; the file it compares with was written in the file's words.
TEST_F(SettingsLanguageTest, TheDifferenceTableNamesRecordsAndValuesInTheUsersWords) {
    Run(SaveSettings, "compare");
    bus.records[1].second[1] = 0x00;  // multiplex speed 0: "4 loops share the cycle"
    bus.records[1].second[3] = 3;     // loop 1's frequency range

    Choose(Language::German);
    const PopupRecord report = Run(CompareSettingsFile, "compare");
    // The report's text: the heading, then the table as text.
    EXPECT_EQ(report.message.substr(0, report.message.find('\n')),
              "Detektor 5 im Vergleich mit " + path.string() + ": 2 Datensätze weichen ab.");
    const TableRows want = {
        {"Datensatz", "Wert", "Datei", "Detektor"},
        {"Multiplexmodus", "Geschwindigkeit", "1 (2 Schleifen teilen sich den Zyklus)",
         "0 (4 Schleifen teilen sich den Zyklus)"},
        {"Frequenzbereich", "Frequenzbereich Schleife 1", "2", "3"},
    };
    EXPECT_EQ(report.table, want);

    Choose(Language::Source);
    EXPECT_EQ(Run(CompareSettingsFile, "compare").table,
              (TableRows{{"Record", "Value", "File", "Detector"},
                         {"multiplex-mode", "Speed", "1 (2 loops share the cycle)",
                          "0 (4 loops share the cycle)"},
                         {"frequency-range", "Frequency range loop 1", "2", "3"}}));
}

}  // namespace
}  // namespace paneltest
