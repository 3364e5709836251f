// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts in the language of the moment: the status line and a question, read
// from the running program in each language in turn; and a panel that loads while German is
// chosen, next to the main panel that loaded before in the source texts; and the two programs'
// help and messages in the language of --lang or of the environment.
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "ZAN_R2Q_Status.h"
#include "app_fixture.h"
#include "tr.h"

namespace apptest {
namespace {

class Languages : public AppTest {
  protected:
    void TearDown() override {
        SetLanguage(Language::Source);
        UpdateStatusLine();
        AppTest::TearDown();
    }

    static void Choose(Language language) {
        std::string error;
        ASSERT_EQ(SetLanguage(language, &error), 0) << error;
    }

    // The status line as the program shows it now.
    static std::string StatusLine() {
        UpdateStatusLine();
        return Text(PanHdlMain, MAIN_STATUSLINE);
    }
};

TEST_F(Languages, StatusLineAndQuestionsSpeakTheChosenLanguageAndComeBackToTheSource) {
    // The port is open and polling is off (the fixture's state).
    const std::string source = StatusLine();
    ASSERT_NE(source.find("  ·  open  ·  polling off  ·  "), std::string::npos) << source;

    struct Case {
        Language language;
        const char* status;  // a part of the status line
        const char* title;   // the reset's question
        const char* question;
    };
    // The program's texts are English as written: in English they stay as they are.
    const Case cases[] = {
        {Language::German, "  ·  offen  ·  Abfrage aus  ·  ", "Warnung", "Detektor zurücksetzen?"},
        {Language::English, "  ·  open  ·  polling off  ·  ", "Warning", "Detector reset?"},
        {Language::Source, "  ·  open  ·  polling off  ·  ", "Warning", "Detector reset?"},
    };
    answer = 0;  // No: nothing is sent
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        Choose(c.language);
        const std::string line = StatusLine();
        EXPECT_NE(line.find(c.status), std::string::npos) << line;
        ClearPopupsAsked();
        ASSERT_EQ(UserCommit(PanHdlMain, MAIN_RESETDETECTOR), 0);
        ASSERT_EQ(PopupsAsked().size(), 1u);
        EXPECT_EQ(PopupsAsked()[0].kind, PopupConfirm);
        EXPECT_EQ(PopupsAsked()[0].title, c.title);
        EXPECT_EQ(PopupsAsked()[0].message, c.question);
        EXPECT_TRUE(Queued().empty());
    }
    // Back in the source language the line is the one it was, to the byte.
    EXPECT_EQ(StatusLine(), source);
}

TEST_F(Languages, APanelTakesTheLanguageOfTheMomentItLoads) {
    Choose(Language::German);
    const std::string german = Tr("MAIN", "Detector reset");
    if (german == "Detector reset") GTEST_SKIP() << "the catalogue has no German for MAIN yet";
    const int panel = LoadPanel(0, ZanR2qUir, MAIN);
    ASSERT_GT(panel, 0) << LoadPanelError();
    std::string label, before;
    GetCtrlAttribute(panel, MAIN_RESETDETECTOR, AttrLabelText, label);
    GetCtrlAttribute(PanHdlMain, MAIN_RESETDETECTOR, AttrLabelText, before);
    DiscardPanel(panel);
    EXPECT_EQ(label, german);
    // The main panel, loaded at start in the source texts, keeps them.
    EXPECT_EQ(before, "Detector reset");
}

// What a program prints, standard output and error together, for the arguments and the input,
// without a display and on a settings folder of its own.
std::string Output(const std::string& environment, const std::string& program,
                   const std::string& args, const std::string& input = "") {
    QTemporaryDir home;
    const std::string command = "printf '" + input + "' | env -u DISPLAY -u WAYLAND_DISPLAY " +
                                "-u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8 XDG_CONFIG_HOME='" +
                                home.path().toStdString() + "' " + environment + " '" + program +
                                "' " + args + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(ProgramLanguage, HelpAndMessagesFollowLangOrTheEnvironment) {
    struct Case {
        const char* environment;
        const char* program;
        const char* args;
        const char* begins;
    };
    const Case cases[] = {
        {"", ZAN_PROGRAM, "--help", "Usage: zanr2q [--check]"},
        {"", ZAN_PROGRAM, "--lang de --help", "Aufruf: zanr2q [--check]"},
        {"", ZAN_PROGRAM, "--help --lang=de", "Aufruf: zanr2q [--check]"},
        {"LC_ALL= LANG=de_DE.UTF-8", ZAN_PROGRAM, "--help", "Aufruf: zanr2q [--check]"},
        {"LC_ALL= LANG=de_DE.UTF-8", ZAN_PROGRAM, "--lang source --help",
         "Usage: zanr2q [--check]"},
        {"", ZAN_PASSWORD_TOOL, "--help", "Usage: zanr2q-password [--stdin"},
        {"", ZAN_PASSWORD_TOOL, "--help --lang de", "Aufruf: zanr2q-password [--stdin"},
        {"LC_ALL= LANG=de_DE.UTF-8", ZAN_PASSWORD_TOOL, "--help", "Aufruf: zanr2q-password"},
        {"", ZAN_PASSWORD_TOOL, "--stdin", "zanr2q-password: no password given\n"},
        {"", ZAN_PASSWORD_TOOL, "--lang de --stdin", "zanr2q-password: kein Passwort eingegeben\n"},
        {"", ZAN_PASSWORD_TOOL, "--lang de --bogus", "Aufruf: zanr2q-password [--stdin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.program + " " + c.args);
        const std::string out = Output(c.environment, c.program, c.args);
        EXPECT_EQ(out.substr(0, std::string(c.begins).size()), c.begins) << out;
    }
    // The version is never translated.
    EXPECT_EQ(Output("", ZAN_PROGRAM, "--lang de --version"), Output("", ZAN_PROGRAM, "--version"));
}

}  // namespace
}  // namespace apptest
