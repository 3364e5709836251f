// SPDX-License-Identifier: GPL-3.0-or-later
// For the link's tests over a real pseudo-terminal: the link opens the slave side as a COM port
// (mapped in the settings, as a technician maps a device) and the test keeps the far end.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings.h"
#include "ui_test.h"
#include "zancom.h"

struct PtyPort {
    // Opens the pseudo-terminal and the port on it; the test fails at the first step that does
    // not work. The far end does not block.
    void OpenPtyPort(int port) {
        char name[128] = {};
        int slave = -1;
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        ASSERT_EQ(SetSetting("ports", "COM" + std::to_string(port), name), 0);
        panel = OpenComPort(port);
        // The link holds the slave open now; the test's copy is not needed.
        close(slave);
        ASSERT_GT(panel, 0) << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
    }

    // Every byte the link has written so far.
    std::vector<std::uint8_t> ReadMaster() const {
        std::vector<std::uint8_t> got;
        std::uint8_t buf[256];
        ssize_t n;
        while ((n = read(master, buf, sizeof buf)) > 0) got.insert(got.end(), buf, buf + n);
        return got;
    }

    int master = -1;  // the far end
    int panel = 0;    // the port's monitor panel
};
