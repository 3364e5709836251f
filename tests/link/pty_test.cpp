// SPDX-License-Identifier: GPL-3.0-or-later
// End to end through the real serial layer on a pseudo-terminal: our port on the slave side, a
// scripted detector on the master side.
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <functional>

#include "link_fixture.h"
#include "pty_port.h"
#include "real_time.h"
#include "settings.h"

namespace linktest {
namespace {

constexpr int kPtyPort = 7;

class PtyTest : public testing::Test, protected PtyPort {
  protected:
    static void SetUpTestSuite() { RegisterZancomCallbacks(); }

    void SetUp() override {
        rec = Recorder{};
        ClearPopupsAsked();
        SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
        OpenPtyPort(kPtyPort);
        if (HasFatalFailure()) return;
        tick.setInterval(1);
        tick.start();
    }

    void TearDown() override {
        CloseComPort(0);
        if (master >= 0) close(master);
        SetPopupResponder(nullptr);
    }

    bool PumpUntil(const std::function<bool()>& done, int deadlineMs = 5000) {
        return RunInRealTimeUntil(done, deadlineMs, ComPoll, onPeer);
    }

    std::vector<std::string> LogLines() const { return MonitorLines(panel); }

    QTimer tick;
    std::function<void()> onPeer;
};

TEST_F(PtyTest, JobGoesOutPeerAnswersHandlerRunsAndLogShowsBoth) {
    Bytes received;
    bool answered = false;
    onPeer = [&] {
        Bytes got = ReadMaster();
        received.insert(received.end(), got.begin(), got.end());
        if (!answered && received.size() >= kRequest.size()) {
            answered = true;
            ASSERT_EQ(write(master, kLongReply.data(), kLongReply.size()),
                      static_cast<ssize_t>(kLongReply.size()));
        }
    };
    ASSERT_EQ(IniComJob(kPtyPort, kRequest.data(), 9, 1, 42, RecordAnswer, RecordFailure), 0);
    ASSERT_TRUE(PumpUntil([] { return !rec.answers.empty() || !rec.failures.empty(); }));
    EXPECT_EQ(received, kRequest);
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 42);
    EXPECT_EQ(rec.answers[0].bytes, kLongReply);

    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 3), "\nT:");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 32), "  9| 02 03 03 02 51 05 FF 55 04 ");
    EXPECT_EQ(lines[1].substr(0, 2), "R:");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 32), "  9| 02 03 03 02 11 01 FF 11 04 ");

    // The detector side goes away: one report naming the port, and the port is closed.
    onPeer = nullptr;
    close(master);
    master = -1;
    ASSERT_TRUE(PumpUntil([] { return !PopupsAsked().empty(); }));
    // Run on for a while: no second report comes.
    EXPECT_FALSE(PumpUntil([] { return false; }, 300));
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "COM7");
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_EQ(IdCompanel[kPtyPort - 1], 0);
    // Nothing is left that could keep the loop busy: the device is closed.
    EXPECT_EQ(GetInQLen(kPtyPort), SerialErrNotOpen);
    EXPECT_FALSE(ComAnyInput());
}

}  // namespace
}  // namespace linktest
