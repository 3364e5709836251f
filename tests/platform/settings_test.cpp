// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: where it lives, and values that survive being written and read back.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "settings.h"

namespace {

// Sets an environment variable for one scope and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Each test gets a settings file of its own and gives the test main's back afterwards.
class SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = SettingsFilePath();
        file = (dir.path() + "/sub/zanr2q.conf").toStdString();
        SetSettingsFile(file);
    }
    void TearDown() override { SetSettingsFile(saved); }
    void WriteFile(const char* text) {
        QDir().mkpath(dir.path() + "/sub");
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QTemporaryDir dir;
    std::string saved;
    std::string file;
};

TEST_F(SettingsTest, StandardPlaceFollowsTheEnvironment) {
    SetSettingsFile("");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg/conf");
        EXPECT_EQ(SettingsFilePath(), "/xdg/conf/zanr2q/zanr2q.conf");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", "/home/tech");
        EXPECT_EQ(SettingsFilePath(), "/home/tech/.config/zanr2q/zanr2q.conf");
    }
    {
        // Relative or empty: not a place, so the home folder's is used.
        ScopedEnv home("HOME", "/home/tech");
        for (const char* value : {"", "conf"}) {
            ScopedEnv xdg("XDG_CONFIG_HOME", value);
            EXPECT_EQ(SettingsFilePath(), "/home/tech/.config/zanr2q/zanr2q.conf") << value;
        }
    }
    SetSettingsFile(file);
    EXPECT_EQ(SettingsFilePath(), file);
}

TEST_F(SettingsTest, WrittenValuesReadBackAndMissingOnesFallBack) {
    EXPECT_EQ(GetSetting("ports", "COM1", "none"), "none") << "no file yet";
    ASSERT_EQ(SetSetting("ports", "COM1", "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"), 0);
    ASSERT_EQ(SetSetting("ports", "COM2", "/dev/ttyUSB0, spare"), 0);
    ASSERT_EQ(SetSetting("security", "ServicePassword", "salt$4f2a"), 0);
    ASSERT_EQ(SetSetting("General", "lang", "de"), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file))) << "saved at once, folder made";

    EXPECT_EQ(GetSetting("ports", "COM1", ""), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    EXPECT_EQ(GetSetting("ports", "COM2", ""), "/dev/ttyUSB0, spare");
    EXPECT_EQ(GetSetting("security", "ServicePassword", ""), "salt$4f2a");
    EXPECT_EQ(GetSetting("General", "lang", ""), "de");
    EXPECT_EQ(GetSetting("ports", "COM3", "fallback"), "fallback");
    EXPECT_EQ(GetSetting("other", "COM1", "fallback"), "fallback") << "keys belong to sections";

    ASSERT_EQ(SetSetting("ports", "COM1", ""), 0);
    EXPECT_EQ(GetSetting("ports", "COM1", "fallback"), "") << "an empty value is a value";
}

TEST_F(SettingsTest, HandWrittenFileIsRead) {
    WriteFile(
        "; the technician's own notes\n"
        "[ports]\n"
        "COM1 = /dev/ttyUSB1\n"
        "COM2=/dev/serial/by-id/usb-1a86_USB2.0-Ser_,A-if00\n"
        "COM3=\"/dev/pts/7\"\n"
        "[other]\n"
        "COM4=/dev/ttyS9\n");
    EXPECT_EQ(GetSetting("ports", "COM1", ""), "/dev/ttyUSB1");
    EXPECT_EQ(GetSetting("ports", "COM2", ""), "/dev/serial/by-id/usb-1a86_USB2.0-Ser_,A-if00");
    EXPECT_EQ(GetSetting("ports", "COM3", ""), "/dev/pts/7");
    EXPECT_EQ(GetSetting("ports", "COM4", "-"), "-");

    // A later change by hand is seen, and a value written by the program keeps the others.
    WriteFile("[ports]\nCOM1=/dev/ttyACM0\nCOM5=/dev/ttyUSB5\n");
    EXPECT_EQ(GetSetting("ports", "COM1", ""), "/dev/ttyACM0");
    ASSERT_EQ(SetSetting("ports", "COM6", "/dev/ttyUSB6"), 0);
    EXPECT_EQ(GetSetting("ports", "COM5", ""), "/dev/ttyUSB5");
    EXPECT_EQ(GetSetting("ports", "COM6", ""), "/dev/ttyUSB6");
}

TEST_F(SettingsTest, UnwritableFileIsReported) {
    // A folder that cannot be made: its parent is a plain file.
    WriteFile("");
    SetSettingsFile(file + "/zanr2q.conf");
    EXPECT_EQ(SetSetting("ports", "COM1", "/dev/ttyUSB0"), -1);
    EXPECT_EQ(GetSetting("ports", "COM1", "fallback"), "fallback");
}

}  // namespace
