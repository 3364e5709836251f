// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file that cannot serve: too large, unreadable or damaged. The defaults are used and
// the problem is told once, naming the file and the reason.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serial.h"
#include "settings.h"

namespace {

// Points the settings code at a file in a fresh temporary folder, puts one kind of bad or
// borderline file there, and checks both the values returned and the problems reported. SetUp
// installs RecordProblem as the problem handler, so each report lands in this shared vector, which
// is emptied before every test. TearDown takes the handler out and restores the previous settings
// path.
std::vector<std::string> problems;
void RecordProblem(const std::string& text) {
    problems.push_back(text);
}

class SettingsLimits : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = SettingsFilePath();
        path = dir.path().toStdString() + "/zanr2q.conf";
        SetSettingsFile(path);
        problems.clear();
        SetSettingsProblemHandler(RecordProblem);
    }
    void TearDown() override {
        // The handler goes first, so that switching the path back cannot add to the list.
        SetSettingsProblemHandler(nullptr);
        SetSettingsFile(saved);
    }
    void Write(const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Leaving the function destroys the QFile, which flushes and closes it, so the bytes are
        // on disk before a test reads.
        f.write(bytes);
    }
    QTemporaryDir dir;
    std::string saved, path;
};

TEST_F(SettingsLimits, AnOversizedFileIsNotReadAndToldOnce) {
    QByteArray big = "[ports]\nCOM1=/dev/ttyUSB0\n";
    // The filler alone equals the limit, so the 26 bytes of valid text before it put the file 26
    // bytes over.
    big += QByteArray(static_cast<int>(MaxSettingsFileBytes), '#');
    Write(big);
    EXPECT_EQ(GetSetting("ports", "COM1", "none"), "none");
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    // Writing is refused too, since saving from defaults would lose the content that was not read.
    EXPECT_EQ(SetSetting("ports", "COM2", "/dev/ttyUSB1"), -1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(path), std::string::npos);
    EXPECT_NE(problems[0].find("larger than 1024 KiB"), std::string::npos);
    // The file is left as it was.
    EXPECT_EQ(QFile(QString::fromStdString(path)).size(), big.size());
}

TEST_F(SettingsLimits, AFileJustWithinTheLimitIsRead) {
    QByteArray file = "[ports]\nCOM1=/dev/ttyUSB0\n";
    // 26 bytes of text, the filler and one newline add up to exactly MaxSettingsFileBytes, so the
    // limit itself is still accepted.
    file += QByteArray(static_cast<int>(MaxSettingsFileBytes) - file.size() - 1, '#') + "\n";
    Write(file);
    EXPECT_EQ(GetSetting("ports", "COM1", "none"), "/dev/ttyUSB0");
    EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsLimits, AnUnreadableFileIsToldOnceWithTheReason) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("[ports]\nCOM1=/dev/ttyUSB0\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(path), std::string::npos);
    EXPECT_NE(problems[0].find("cannot be read"), std::string::npos);
}

TEST_F(SettingsLimits, ADirectoryInPlaceOfTheFileIsTold) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    EXPECT_EQ(GetSetting("ports", "COM1", "none"), "none");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("is not a file"), std::string::npos);
}

TEST_F(SettingsLimits, AnAbsentFileIsNoProblem) {
    EXPECT_EQ(GetSetting("ports", "COM1", "none"), "none");
    EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsLimits, ADamagedFileIsToldOnce) {
    // The explicit length keeps the zero byte, where a plain C string would end: 26 bytes of text
    // plus FF, FE and 00 make 29.
    Write(QByteArray("[ports]\nCOM1=/dev/ttyUSB0\n\xff\xfe\x00junk\n", 29));
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("is damaged"), std::string::npos);
}
}  // namespace
