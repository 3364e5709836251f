// SPDX-License-Identifier: GPL-3.0-or-later
// Which device a port number opens: the [ports] section of the settings file, else the system's
// own name for the port.
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "serial.h"
#include "settings.h"

namespace {

class PortMappingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = SettingsFilePath();
        SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    }
    void TearDown() override { SetSettingsFile(saved); }
    QTemporaryDir dir;
    std::string saved;
};

TEST_F(PortMappingTest, PortWithoutKeyIsTheSystemsPort) {
#ifdef Q_OS_WIN
    EXPECT_EQ(ComDeviceName(1), "COM1");
    EXPECT_EQ(ComDeviceName(256), "COM256");
#else
    EXPECT_EQ(ComDeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(ComDeviceName(4), "/dev/ttyS3");
    EXPECT_EQ(ComDeviceName(256), "/dev/ttyS255");
#endif
}

TEST_F(PortMappingTest, KeyNamesTheDevice) {
    struct Case {
        int port;
        const char* value;
        const char* device;
    };
    const Case cases[] = {
        {1, "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
        {2, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {3, "/dev/pts/7", "/dev/pts/7"},
        {4, "  /dev/ttyACM0 ", "/dev/ttyACM0"},
#ifndef Q_OS_WIN
        {5, "ttyUSB1", "/dev/ttyUSB1"},  // a bare name is a device in /dev
#endif
        {256, "/dev/ttyUSB9", "/dev/ttyUSB9"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(SetSetting("ports", "COM" + std::to_string(c.port), c.value), 0);
    }
    for (const Case& c : cases) EXPECT_EQ(ComDeviceName(c.port), c.device) << c.port;
    // Neighbours without a key keep the default; an empty value is no mapping.
    ASSERT_EQ(SetSetting("ports", "COM7", " "), 0);
#ifndef Q_OS_WIN
    EXPECT_EQ(ComDeviceName(6), "/dev/ttyS5");
    EXPECT_EQ(ComDeviceName(7), "/dev/ttyS6");
#endif
}

}  // namespace

namespace {

// The table for a port list: every port's device, and whether it is here. A device that the
// settings name and that exists is present, one that does not is not; the file is read anew at
// every call, so a mapping changed between two looks shows at the second.
TEST_F(PortMappingTest, DeviceTableTellsWhichDevicesAreHere) {
    const std::string here = (dir.path() + "/ttyFAKE0").toStdString();
    {
        QFile f(QString::fromStdString(here));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(SetSetting("ports", "COM7", here), 0);
    ASSERT_EQ(SetSetting("ports", "COM8", here + "-gone"), 0);
    std::vector<ComDeviceInfo> table = ComDeviceTable();
    ASSERT_EQ(table.size(), 256u);
    EXPECT_EQ(table[6].path, here);
    EXPECT_TRUE(table[6].present);
    EXPECT_EQ(table[7].path, here + "-gone");
    EXPECT_FALSE(table[7].present);
    EXPECT_TRUE(table[7].stable.empty());

    // The technician mends the file in an editor, outside the program.
    {
        QFile f(QString::fromStdString(SettingsFilePath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[ports]\nCOM8=" + here + "\n").c_str());
    }
    table = ComDeviceTable();
    EXPECT_EQ(table[7].path, here);
    EXPECT_TRUE(table[7].present);
    EXPECT_EQ(table[6].path, "/dev/ttyS6");
    const ComDeviceInfo one = ComDeviceInfoOf(8);
    EXPECT_EQ(one.path, here);
    EXPECT_TRUE(one.present);
    EXPECT_TRUE(ComDeviceInfoOf(0).path.empty());
}

}  // namespace
