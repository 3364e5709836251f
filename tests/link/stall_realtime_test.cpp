// SPDX-License-Identifier: GPL-3.0-or-later
// On the real clock, over a pseudo-terminal: the process is stopped (SIGSTOP) and continued
// (SIGCONT) while a reply is on the line, so that the whole reply waits in the system when the
// event loop goes on, and the link's timers that fell due meanwhile fire together. Every reply
// must still be taken by its job, whether the stall is shorter or longer than the answer window
// and whether part of the reply was read before it.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "clock.h"
#include "companel_ids.h"
#include "pty_port.h"
#include "serial.h"
#include "settings.h"
#include "ui.h"
#include "ui_test.h"
#include "wire.h"
#include "zancom.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kPort = 9;

int answers = 0, failures = 0, lastContext = -1;
Bytes lastReply;
int Answered(int context, ReplyKind, const std::uint8_t* bytes, int length) {
    ++answers;
    lastContext = context;
    lastReply.assign(bytes, bytes + length);
    return 0;
}
int Failed(int) {
    ++failures;
    return 0;
}

// Stops this process for ms milliseconds: a child continues it and goes.
void StopFor(int ms) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        timespec t{ms / 1000, (ms % 1000) * 1000000L};
        while (nanosleep(&t, &t) != 0) {
        }
        kill(parent, SIGCONT);
        _exit(0);
    }
    raise(SIGSTOP);
    int status = 0;
    waitpid(child, &status, 0);
}

class StallTest : public testing::TestWithParam<std::tuple<int, bool>>, protected PtyPort {
  protected:
    void SetUp() override {
        RegisterZancomCallbacks();
        SetPopupResponder([](const PopupRecord&, std::string&) { return 1; });
        OpenPtyPort(kPort);
        if (HasFatalFailure()) return;
        SetCtrlVal(panel, COMPANEL_BAUDRATE, 9600);
        ASSERT_EQ(ConfigComPort(panel), 0);
        // The application's cycle timer.
        cycle.setTimerType(Qt::PreciseTimer);
        cycle.setInterval(1);
        QObject::connect(&cycle, &QTimer::timeout, [] { ComPoll(); });
        cycle.start();
        answers = failures = 0;
    }
    void TearDown() override {
        cycle.stop();
        CloseComPort(0);
        if (master >= 0) close(master);
        SetPopupResponder(nullptr);
    }

    // Runs the event loop until done or the deadline; nothing sleeps.
    static bool RunUntil(const std::function<bool()>& done, int deadlineMs = 3000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    }

    void WriteMaster(const Bytes& b) {
        ASSERT_EQ(write(master, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    }

    QTimer cycle;
};

TEST_P(StallTest, EveryReplyIsTakenByItsJobAfterTheProcessWasStopped) {
    const auto [stallMs, partReadFirst] = GetParam();
    // A request for 20 bytes of records: a window of about 56 ms at 9600 bit/s.
    const Bytes reply = wire::Long(Bytes{0x51, 0x05, 0x12, 1,  2,  3,  4,  5,  6,  7,  8, 9,
                                         10,   11,   12,   13, 14, 15, 16, 17, 18, 19, 20});
    const Bytes request = wire::Request(0x51, 5, 0x12);
    constexpr int kExchanges = 6;
    for (int i = 0; i < kExchanges; ++i) {
        SCOPED_TRACE(i);
        const int before = answers;
        ASSERT_EQ(IniComJob(kPort, request.data(), static_cast<int>(request.size()), 1, i, Answered,
                            Failed, static_cast<int>(reply.size()), ReplyMatch{0x51, 5}),
                  0);
        Bytes asked;
        ASSERT_TRUE(RunUntil([&] {
            const Bytes got = ReadMaster();
            asked.insert(asked.end(), got.begin(), got.end());
            return asked.size() >= request.size();
        }));
        ASSERT_EQ(asked, request);
        std::size_t split = 0;
        if (partReadFirst) {
            // The first part is read before the stall: a frame under way, held by the engine.
            split = 8;
            WriteMaster(Bytes(reply.begin(), reply.begin() + static_cast<long>(split)));
            ASSERT_TRUE(RunUntil([] { return PortSlots[kPort - 1].rxFill > 0; }));
        }
        WriteMaster(Bytes(reply.begin() + static_cast<long>(split), reply.end()));
        StopFor(stallMs);
        ASSERT_TRUE(RunUntil([&] { return answers > before || failures > 0; }));
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(lastContext, i);
        EXPECT_EQ(lastReply, reply);
        // The send gap passes before the next request.
        ASSERT_TRUE(RunUntil([] { return NoComJobs(kPort) == 0; }));
        RunUntil([] { return false; }, 10);
    }
    EXPECT_EQ(answers, kExchanges);
    EXPECT_EQ(failures, 0);
}

// Stalls shorter than the answer window and the end of burst, between them, and longer than
// both; with the whole reply in the system, and with its start read before the stall.
INSTANTIATE_TEST_SUITE_P(Stalls, StallTest,
                         testing::Combine(testing::Values(10, 40, 150), testing::Bool()));

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
