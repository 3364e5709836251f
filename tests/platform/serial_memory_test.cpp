// SPDX-License-Identifier: GPL-3.0-or-later
// The port table over in-memory devices: what the system's code sees of opening, reading,
// writing, failures and the wake-up, with a test playing the far end of the line.
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "memory_port.h"
#include "serial.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Any number from 1 to 256 would do. The test of two ports also takes kPort + 1, so that number
// has to stay in range and unused as well.
constexpr int kPort = 12;

// Fixes the line at 8 data bits and 1 stop bit, so a test names only what it varies. On a port
// that is already open the same call changes the settings in place.
int Open(int port, long baud = 9600, int parity = ParityNone) {
    return OpenComConfig(port, "", baud, parity, 8, 1, 4096, 4096);
}

// Sizes the buffer by what waits and trims it to what was really read. A failure gives an empty
// result just as silence does, and asking for the length uses up a pending hangup report, so tests
// that expect a failure call GetInQLen themselves.
Bytes ReadAll(int port) {
    Bytes out;
    const int n = GetInQLen(port);
    if (n <= 0) return out;
    out.resize(static_cast<std::size_t>(n));
    const int got = ComRd(port, out.data(), n);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

// Passes on ComWrt's own result, the number of bytes taken or an error code, so that tests can
// compare either.
int Write(int port, const Bytes& bytes) {
    return ComWrt(port, bytes.data(), static_cast<int>(bytes.size()));
}

// Each test starts with a device attached at kPort but not yet opened, and plays the far end
// through peer.
class MemoryPortTest : public testing::Test {
  protected:
    void SetUp() override { peer = &AttachMemoryPort(kPort); }
    // The port table and the wake handler outlive a single test, so both are put back here.
    // CloseCom's result is ignored because many tests end with the port already closed.
    void TearDown() override {
        CloseCom(kPort);
        DetachMemoryPort(kPort);
        SetComWakeHandler(nullptr);
    }
    // Valid only while the device is attached; a test that detaches it has to fetch the pointer
    // again.
    MemoryPortPeer* peer = nullptr;
};

// Needs no fixture, since no device is involved. The buffer and count are valid, which leaves the
// port number as the only ground for refusal; 0 and 257 are the values just outside the range.
TEST(SerialPortNumbers, OutsideOneTo256AreRefusedEverywhere) {
    std::uint8_t b[4] = {};
    for (int port : {0, -1, 257, 1000}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(Open(port), SerialErrBadPort);
        EXPECT_EQ(SetCTSMode(port, 0), SerialErrBadPort);
        EXPECT_EQ(CloseCom(port), SerialErrBadPort);
        EXPECT_EQ(GetInQLen(port), SerialErrBadPort);
        EXPECT_EQ(ComRd(port, b, 4), SerialErrBadPort);
        EXPECT_EQ(ComWrt(port, b, 4), SerialErrBadPort);
        EXPECT_EQ(FlushInQ(port), SerialErrBadPort);
        // The functions that return text have no error code to give and answer with an empty
        // string.
        EXPECT_EQ(ComDeviceName(port), "");
        EXPECT_EQ(ComErrorText(port), "");
    }
}

// The device is attached but was never opened, which must give a different code from a bad port
// number.
TEST_F(MemoryPortTest, ClosedPortRefusesEveryOperation) {
    std::uint8_t b[4] = {};
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    EXPECT_EQ(ComRd(kPort, b, 4), SerialErrNotOpen);
    EXPECT_EQ(ComWrt(kPort, b, 4), SerialErrNotOpen);
    EXPECT_EQ(FlushInQ(kPort), SerialErrNotOpen);
    EXPECT_EQ(SetCTSMode(kPort, 0), SerialErrNotOpen);
    EXPECT_EQ(CloseCom(kPort), SerialErrNotOpen);
    // The refused write must not have reached the device either.
    EXPECT_TRUE(peer->TakeWritten().empty());
}

TEST_F(MemoryPortTest, BytesFlowBothWays) {
    ASSERT_EQ(Open(kPort, 19200, ParityEven), SerialOk);
    EXPECT_TRUE(peer->IsOpen());
    EXPECT_EQ(peer->BaudRate(), 19200);
    EXPECT_EQ(peer->Parity(), ParityEven);
    EXPECT_EQ(SetCTSMode(kPort, 0), SerialOk);

    EXPECT_EQ(GetInQLen(kPort), 0);
    // Two sends of 3 and 2 bytes make one queue of 5: the port keeps the order but not the
    // boundaries between sends.
    peer->Send({0x10, 0x5B, 0x01});
    peer->Send({0x5C, 0x16});
    EXPECT_EQ(GetInQLen(kPort), 5);
    EXPECT_EQ(ReadAll(kPort), (Bytes{0x10, 0x5B, 0x01, 0x5C, 0x16}));
    EXPECT_EQ(GetInQLen(kPort), 0);

    EXPECT_EQ(Write(kPort, {0x68, 0x03}), 2);
    EXPECT_EQ(Write(kPort, {0x03, 0x68}), 2);
    // The two writes arrive joined in order. Taking them empties the record, so the next look
    // finds nothing.
    EXPECT_EQ(peer->TakeWritten(), (Bytes{0x68, 0x03, 0x03, 0x68}));
    EXPECT_TRUE(peer->TakeWritten().empty());

    EXPECT_EQ(CloseCom(kPort), SerialOk);
    EXPECT_FALSE(peer->IsOpen());
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
}

TEST_F(MemoryPortTest, ReadNeverPassesCountAndKeepsTheRest) {
    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::array<std::uint8_t, 8> buf;
    // The fill value marks bytes that no read has touched, so a write before or behind the
    // requested range shows up.
    buf.fill(0xEE);
    // Reading 3 bytes to offset 2 may change only indexes 2 to 4; of the 10 bytes sent, 7 stay
    // queued.
    EXPECT_EQ(ComRd(kPort, buf.data() + 2, 3), 3);
    EXPECT_EQ(buf, (std::array<std::uint8_t, 8>{0xEE, 0xEE, 1, 2, 3, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(GetInQLen(kPort), 7);

    // Asking for more than waits gives what waits.
    buf.fill(0xEE);
    EXPECT_EQ(ComRd(kPort, buf.data(), 8), 7);
    EXPECT_EQ(buf, (std::array<std::uint8_t, 8>{4, 5, 6, 7, 8, 9, 10, 0xEE}));
    // An empty queue on an open port is no error: the read returns 0.
    EXPECT_EQ(ComRd(kPort, buf.data(), 8), 0);

    // Counts that make no sense are refused without touching the buffer.
    peer->Send({42});
    buf.fill(0xEE);
    EXPECT_LT(ComRd(kPort, buf.data(), -5), 0);
    EXPECT_LT(ComRd(kPort, nullptr, 1), 0);
    // A count of 0 is valid and reads nothing, unlike a negative count or a null buffer. The one
    // byte sent is still waiting after all three calls.
    EXPECT_EQ(ComRd(kPort, buf.data(), 0), 0);
    EXPECT_EQ(buf[0], 0xEE);
    EXPECT_EQ(GetInQLen(kPort), 1);
    EXPECT_LT(ComWrt(kPort, buf.data(), -1), 0);
    EXPECT_TRUE(peer->TakeWritten().empty());
}

TEST_F(MemoryPortTest, FlushThrowsTheInputAway) {
    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Send(Bytes(3000, 0x55));
    EXPECT_EQ(GetInQLen(kPort), 3000);
    EXPECT_EQ(FlushInQ(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), 0);
    peer->Send({7});
    EXPECT_EQ(ReadAll(kPort), Bytes{7});
}

// Covers both ways stale bytes could get in: sent before the first open, and received but left
// unread at the close.
TEST_F(MemoryPortTest, NothingSentWhileClosedReachesTheNextSession) {
    peer->Send({1, 2, 3});
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), 0);
    peer->Send({4});
    ASSERT_EQ(CloseCom(kPort), SerialOk);
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), 0);
}

TEST_F(MemoryPortTest, ReconfiguringAnOpenPort) {
    ASSERT_EQ(Open(kPort, 9600, ParityNone), SerialOk);
    // This byte stays unread through every change below, to show that neither an accepted nor a
    // refused setting empties the queue.
    peer->Send({9});
    EXPECT_EQ(Open(kPort, 115200, ParityMark), SerialOk);
    EXPECT_EQ(peer->BaudRate(), 115200);
    EXPECT_EQ(peer->Parity(), ParityMark);
    EXPECT_EQ(GetInQLen(kPort), 1) << "reconfiguring keeps what waits";
    EXPECT_EQ(ComErrorText(kPort), "");

    // A refused setting leaves the port open with the settings it had.
    peer->RefuseConfig(true);
    EXPECT_EQ(Open(kPort, 57600, ParityOdd), SerialErrConfig);
    EXPECT_TRUE(peer->IsOpen());
    EXPECT_EQ(peer->BaudRate(), 115200);
    EXPECT_EQ(peer->Parity(), ParityMark);
    EXPECT_EQ(GetInQLen(kPort), 1);
    EXPECT_NE(ComErrorText(kPort).find(ComDeviceName(kPort)), std::string::npos);
    peer->RefuseConfig(false);
    EXPECT_EQ(Open(kPort, 57600, ParityOdd), SerialOk);
    EXPECT_EQ(peer->BaudRate(), 57600);
}

TEST_F(MemoryPortTest, LineSettingsThePortCannotHaveAreRefused) {
    struct Case {
        long baud;
        int parity, dataBits, stopBits;
    };
    // Each row has a single wrong value, in the order baud rate, parity, data bits, stop bits, so
    // a refusal can only come from that value.
    const Case bad[] = {{0, 0, 8, 1},    {-9600, 0, 8, 1}, {9600, 5, 8, 1}, {9600, -1, 8, 1},
                        {9600, 0, 9, 1}, {9600, 0, 4, 1},  {9600, 0, 8, 0}, {9600, 0, 8, 3}};
    for (const Case& c : bad) {
        SCOPED_TRACE(testing::Message()
                     << c.baud << " " << c.parity << " " << c.dataBits << " " << c.stopBits);
        // Closed: the port stays closed.
        EXPECT_EQ(OpenComConfig(kPort, "", c.baud, c.parity, c.dataBits, c.stopBits, 4096, 4096),
                  SerialErrConfig);
        EXPECT_FALSE(peer->IsOpen());
        EXPECT_FALSE(ComErrorText(kPort).empty());
        // Open: it stays open as it was.
        ASSERT_EQ(Open(kPort, 4800, ParityOdd), SerialOk);
        EXPECT_EQ(OpenComConfig(kPort, "", c.baud, c.parity, c.dataBits, c.stopBits, 4096, 4096),
                  SerialErrConfig);
        EXPECT_TRUE(peer->IsOpen());
        EXPECT_EQ(peer->BaudRate(), 4800);
        EXPECT_EQ(peer->Parity(), ParityOdd);
        // The next row begins by expecting a closed port.
        ASSERT_EQ(CloseCom(kPort), SerialOk);
    }
}

TEST_F(MemoryPortTest, RefusedOpenLeavesThePortClosedWithAReason) {
    peer->RefuseOpen(true);
    EXPECT_EQ(Open(kPort), SerialErrOpen);
    EXPECT_FALSE(peer->IsOpen());
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    const std::string text = ComErrorText(kPort);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // reason begins with the device name and a colon.
    EXPECT_EQ(text.rfind(ComDeviceName(kPort) + ": ", 0), 0u) << text;
    peer->RefuseOpen(false);
    EXPECT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(ComErrorText(kPort), "") << "a good open clears the last failure";
}

// A hung-up port passes through a state of its own: failed but not yet reported. GetInQLen or
// ComRd delivers SerialErrDeviceGone once and thereby closes the port; from then on the answer is
// SerialErrNotOpen.
TEST_F(MemoryPortTest, HangupIsReportedOnceThenThePortIsClosed) {
    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Send({1, 2});
    peer->Hangup();
    EXPECT_FALSE(peer->IsOpen());
    std::uint8_t b[4];
    // Until it is read, the failure shows to writers too, and is not used up by them.
    EXPECT_EQ(ComWrt(kPort, b, 1), SerialErrDeviceGone);
    EXPECT_EQ(FlushInQ(kPort), SerialErrDeviceGone);
    EXPECT_EQ(GetInQLen(kPort), SerialErrDeviceGone);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    EXPECT_EQ(ComRd(kPort, b, 4), SerialErrNotOpen);
    EXPECT_EQ(ComWrt(kPort, b, 1), SerialErrNotOpen);
    // The reason can still be read after the port has closed; only the next good open clears it.
    EXPECT_NE(ComErrorText(kPort).find("hung up"), std::string::npos) << ComErrorText(kPort);
    EXPECT_EQ(CloseCom(kPort), SerialErrNotOpen);

    // The same report through a read, and a port that opens again afterwards.
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(ComErrorText(kPort), "");
    peer->Hangup();
    EXPECT_EQ(ComRd(kPort, b, 4), SerialErrDeviceGone);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
}

TEST_F(MemoryPortTest, ClosingOrReopeningDropsAnUnreportedFailure) {
    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Hangup();
    // Until the failure has been reported the port still counts as open, so closing it succeeds,
    // whereas after the report CloseCom answers SerialErrNotOpen.
    EXPECT_EQ(CloseCom(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);

    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Hangup();
    // Opening without a close in between starts a new session, and the old failure must not appear
    // in it.
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(GetInQLen(kPort), 0);
    EXPECT_FALSE(ComAnyInput());
}

TEST_F(MemoryPortTest, AnyInputFollowsWaitingBytesAndFailures) {
    // A second port shows that ComAnyInput looks beyond one port. The fixture knows nothing of it,
    // so the test closes and detaches it itself.
    MemoryPortPeer& other = AttachMemoryPort(kPort + 1);
    ASSERT_EQ(Open(kPort), SerialOk);
    ASSERT_EQ(Open(kPort + 1), SerialOk);
    EXPECT_FALSE(ComAnyInput());
    other.Send({1});
    EXPECT_TRUE(ComAnyInput());
    ReadAll(kPort + 1);
    EXPECT_FALSE(ComAnyInput());
    peer->Hangup();
    // An unreported failure counts as input, so that a caller who reads only when something waits
    // gets to hear of it.
    EXPECT_TRUE(ComAnyInput());
    EXPECT_EQ(GetInQLen(kPort), SerialErrDeviceGone);
    EXPECT_FALSE(ComAnyInput());
    // A port that is closed with bytes waiting has nothing waiting any more.
    other.Send({2});
    CloseCom(kPort + 1);
    EXPECT_FALSE(ComAnyInput());
    DetachMemoryPort(kPort + 1);
}

// The handler is called without arguments, so the count has to live outside the test.
int wakeCalls = 0;
void CountWake() {
    ++wakeCalls;
}

// On the virtual clock nothing else would wake a sleeping cycle: the call comes at once.
TEST_F(MemoryPortTest, WakeHandlerIsCalledOnInputAndFailure) {
    SetComWakeHandler(CountWake);
    ASSERT_EQ(Open(kPort), SerialOk);
    // Counting starts after the open, so only the peer's actions are measured.
    wakeCalls = 0;
    peer->Send({1});
    EXPECT_EQ(wakeCalls, 1);
    peer->Send({});
    EXPECT_EQ(wakeCalls, 1) << "nothing sent, nothing to wake for";
    ReadAll(kPort);
    peer->Hangup();
    EXPECT_EQ(wakeCalls, 2);
    // Closed ports hear nothing.
    peer->Send({2});
    EXPECT_EQ(wakeCalls, 2);

    SetComWakeHandler(nullptr);
    ASSERT_EQ(Open(kPort), SerialOk);
    peer->Send({3});
    EXPECT_EQ(wakeCalls, 2);
}

// A scripted peer that answers each write at once, from inside the write.
struct Echo {
    // Handed to the hook as its data pointer, so it must stay alive for as long as the hook is
    // set.
    int calls = 0;
    bool hangUp = false;
};
void EchoHook(MemoryPortPeer& peer, const std::uint8_t* bytes, int count, void* data) {
    auto* echo = static_cast<Echo*>(data);
    ++echo->calls;
    if (echo->hangUp) {
        peer.Hangup();
        return;
    }
    Bytes answer(bytes, bytes + count);
    // Adding one, so that 0x10 comes back as 0x11, tells the answer apart from the bytes written.
    for (auto& b : answer) b = static_cast<std::uint8_t>(b + 1);
    peer.Send(answer);
}

TEST_F(MemoryPortTest, WriteHookAnswersBeforeTheWriteReturns) {
    Echo echo;
    peer->SetWriteHook(EchoHook, &echo);
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(Write(kPort, {0x10, 0x20}), 2);
    EXPECT_EQ(echo.calls, 1);
    // Nothing runs between the write and this read, so the answer can only have been queued during
    // the write.
    EXPECT_EQ(ReadAll(kPort), (Bytes{0x11, 0x21}));
    EXPECT_EQ(peer->TakeWritten(), (Bytes{0x10, 0x20}));

    // A peer that hangs up while the write is under way: the write was taken, the failure is
    // reported by the next read.
    echo.hangUp = true;
    EXPECT_EQ(Write(kPort, {0x30}), 1);
    EXPECT_EQ(GetInQLen(kPort), SerialErrDeviceGone);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);

    peer->SetWriteHook(nullptr, nullptr);
    ASSERT_EQ(Open(kPort), SerialOk);
    EXPECT_EQ(Write(kPort, {0x40}), 1);
    // One call for the echo and one for the hangup; the write after the hook was removed adds
    // none.
    EXPECT_EQ(echo.calls, 2);
}

// Unlike a hangup, detaching leaves no SerialErrDeviceGone behind: the port is simply not open.
TEST_F(MemoryPortTest, DetachingClosesThePortWithoutAReport) {
    ASSERT_EQ(Open(kPort), SerialOk);
    DetachMemoryPort(kPort);
    EXPECT_EQ(GetInQLen(kPort), SerialErrNotOpen);
    EXPECT_FALSE(ComAnyInput());
    // Attaching again gives a fresh device, closed.
    peer = &AttachMemoryPort(kPort);
    EXPECT_FALSE(peer->IsOpen());
    EXPECT_EQ(&AttachMemoryPort(kPort), peer) << "attaching twice gives the same device";
}

}  // namespace
