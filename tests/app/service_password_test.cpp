// SPDX-License-Identifier: GPL-3.0-or-later
// The service password: only its hash in the settings file, and the prompt that guards the
// RS-485 protocol panel, answered by a popup responder.
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sodium.h>

#include "ServicePassword.h"
#include "SpecialFunctions.h"
#include "app_fixture.h"
#include "settings.h"

#include <sys/wait.h>

namespace apptest {
namespace {

std::string SettingsFileText() {
    std::ifstream in(SettingsFilePath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A hash made at the lowest cost, so that the prompt tests do not spend seconds on hashing; the
// check reads the cost from the hash itself.
void StoreCheapHash(const std::string& password) {
    ASSERT_GE(sodium_init(), 0);
    char hash[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    ASSERT_EQ(SetSetting(ServicePasswordSection, ServicePasswordKey, hash), 0);
}

TEST(ServicePassword, SettingsKeepOnlyAHashThatChecks) {
    ASSERT_EQ(ClearServicePassword(), 0);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::NotSet);
    EXPECT_EQ(StoreServicePassword(""), -1);
    EXPECT_EQ(StoreServicePassword(std::string(100, 'x')), -1);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::NotSet);

    const std::string password = "Zan,R2Q $ervice=1";  // commas and signs the file format knows
    ASSERT_EQ(StoreServicePassword(password), 0);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::Set);
    const std::string file = SettingsFileText();
    EXPECT_EQ(file.find("Zan,R2Q"), std::string::npos) << file;
    EXPECT_EQ(GetSetting(ServicePasswordSection, ServicePasswordKey, "").rfind("$argon2id$", 0),
              0u);

    std::string typed = password;
    EXPECT_TRUE(CheckServicePassword(typed));
    EXPECT_TRUE(typed.empty());  // wiped once checked

    StoreCheapHash(password);
    for (std::string wrong : {std::string("zan,R2Q $ervice=1"), std::string("Zan,R2Q $ervice="),
                              std::string(""), password + " "}) {
        EXPECT_FALSE(CheckServicePassword(wrong)) << wrong;
        EXPECT_TRUE(wrong.empty());
    }
    // The longest password is taken.
    StoreCheapHash(std::string(99, 'p'));
    std::string longest(99, 'p');
    EXPECT_TRUE(CheckServicePassword(longest));

    // A text in the file that is not a hash is never taken as the password itself.
    ASSERT_EQ(SetSetting(ServicePasswordSection, ServicePasswordKey, "secret"), 0);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::Invalid);
    std::string clear = "secret";
    EXPECT_FALSE(CheckServicePassword(clear));
}

// The companion program as the README shows it, on a settings file of its own.
TEST(ServicePassword, TheCompanionSetsAndClearsIt) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string config = home.path().toStdString();
    const std::string file = config + "/zanr2q/zanr2q.conf";
    auto run = [&](const std::string& input, const std::string& args) {
        const std::string command = "printf '" + input + "' | XDG_CONFIG_HOME='" + config +
                                    "' '" ZAN_PASSWORD_TOOL "' " + args + " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string ours = SettingsFilePath();
    EXPECT_EQ(run("Loop,4=ok\\n", "--stdin"), 0);
    SetSettingsFile(file);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::Set);
    std::string typed = "Loop,4=ok";
    EXPECT_TRUE(CheckServicePassword(typed));
    EXPECT_EQ(SettingsFileText().find("Loop,4"), std::string::npos);

    EXPECT_EQ(run(std::string(100, 'x') + "\\n", "--stdin"), 1);  // too long: nothing changed
    typed = "Loop,4=ok";
    EXPECT_TRUE(CheckServicePassword(typed));
    EXPECT_EQ(run("", "--bogus"), 2);
    EXPECT_EQ(run("", "--clear"), 0);
    EXPECT_EQ(GetServicePasswordState(), ServicePasswordState::NotSet);
    SetSettingsFile(ours);
}

class ServicePrompt : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        LockServiceFunctions();
        ListAddresses({9});
        SetPopupResponder([this](const PopupRecord& r, std::string& reply) {
            if (r.kind != PopupPassword) return 0;
            if (typed.empty()) return -1;  // cancel
            reply = typed.front();
            typed.erase(typed.begin());
            return 0;
        });
    }
    void TearDown() override {
        LockServiceFunctions();
        AppTest::TearDown();
    }

    void Open() {
        ClearPopupsAsked();
        UserCommit(PanHdlMain, MAIN_OPENRS485PROT);
    }
    // The prompts shown; the first of an opening asks, each after a wrong entry says so.
    static int Prompts() {
        int n = 0;
        for (const PopupRecord& r : PopupsAsked()) {
            if (r.kind != PopupPassword) continue;
            EXPECT_EQ(r.title, "");
            EXPECT_EQ(r.message, n == 0 ? "Password?" : "Wrong password.\nPassword?") << n;
            ++n;
        }
        return n;
    }

    std::vector<std::string> typed;  // entries the user types, one per prompt; then cancel
};

TEST_F(ServicePrompt, WithoutAPasswordItSaysHowToSetOne) {
    ASSERT_EQ(ClearServicePassword(), 0);
    Open();
    EXPECT_EQ(Prompts(), 0);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].kind, PopupMessage);
    EXPECT_NE(PopupsAsked()[0].message.find("zanr2q-password"), std::string::npos);
    EXPECT_FALSE(IsPanelVisible(PanHdlRS485Prot));
    EXPECT_TRUE(Queued().empty());

    ASSERT_EQ(SetSetting(ServicePasswordSection, ServicePasswordKey, "plain text"), 0);
    Open();
    EXPECT_EQ(Prompts(), 0);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_NE(PopupsAsked()[0].message.find("not a password hash"), std::string::npos);
    EXPECT_FALSE(IsPanelVisible(PanHdlRS485Prot));
}

TEST_F(ServicePrompt, WrongAsksAgainRightOpensForTheRestOfTheRun) {
    StoreCheapHash("open sesame");
    const std::uint8_t earlier[2] = {3, 0x05};  // what another detector showed
    DisplayRS485Protocol(earlier);
    typed = {"open", "Open sesame", "open sesame"};
    Open();
    EXPECT_EQ(Prompts(), 3);
    EXPECT_TRUE(IsPanelVisible(PanHdlRS485Prot));
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_PROTOCOL), 0);  // the defaults until the answer
    EXPECT_EQ(Int(PanHdlRS485Prot, IdCtrlBit[0]), 0);
    EXPECT_EQ(QueuedRequests(), (std::vector<std::pair<int, int>>{{0x12, 0x04}}));

    HidePanel(PanHdlRS485Prot);
    Open();
    EXPECT_EQ(Prompts(), 0);
    EXPECT_TRUE(IsPanelVisible(PanHdlRS485Prot));
}

TEST_F(ServicePrompt, CancelOrAnEmptyEntryGivesUp) {
    StoreCheapHash("open sesame");
    typed = {"wrong"};  // then cancel
    Open();
    EXPECT_EQ(Prompts(), 2);
    EXPECT_FALSE(IsPanelVisible(PanHdlRS485Prot));
    EXPECT_TRUE(Queued().empty());

    typed = {""};
    Open();
    EXPECT_EQ(Prompts(), 1);
    EXPECT_FALSE(IsPanelVisible(PanHdlRS485Prot));
    EXPECT_TRUE(Queued().empty());

    // Giving up unlocks nothing: the next opening asks again.
    typed = {"open sesame"};
    Open();
    EXPECT_EQ(Prompts(), 1);
    EXPECT_TRUE(IsPanelVisible(PanHdlRS485Prot));
}

}  // namespace
}  // namespace apptest
