// SPDX-License-Identifier: GPL-3.0-or-later
// A serial line on a network serial server, for a port mapped to
//   tcp://HOST:PORT      the raw line: the connection carries the line's bytes and nothing else;
//                        the server's own settings decide baud rate and parity
//   rfc2217://HOST:PORT  telnet with COM port control: the port's baud rate, parity, data bits,
//                        stop bits and handshake are set on the server, and what the server
//                        reports back is what the port runs at
// Either may end in "?roundtrip=MS" (the network's round trip, instead of the one measured while
// connecting) and "timeout=MS" (how long connecting and the server's answers may take, 5000 by
// default), joined by "&". HOST is a name, an IPv4 address or an IPv6 address in brackets.
//
// Connecting runs the event loop, without user input, until the connection stands, fails or
// times out, so the program's windows and timers go on meanwhile; a failure gives SerialErrOpen
// with the system's reason. A change of the line settings is sent and waited for on the
// connection alone: nothing else of the program runs in between, and a server that does not
// answer holds the program at most for the timeout. A connection that breaks while open is a
// device that failed.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "serial_backend.h"
#include "telnet.h"

class QTcpSocket;
class QEventLoop;

struct NetPortAddress {
    bool comPortControl = false;  // rfc2217:// rather than tcp://
    std::string host;             // without the brackets of an IPv6 address
    std::uint16_t port = 0;
    int roundTripMs = -1;  // set by hand; -1: measured while connecting
    int timeoutMs = 5000;
};

// True for a device name that names a network server (tcp://, rfc2217://, any case).
bool IsNetPortAddress(std::string_view name);
// Reads a network device name. On failure returns false and says why in reason.
bool ParseNetPortAddress(std::string_view name, NetPortAddress& address, std::string& reason);

// The time the answer timer of a port on a network server allows on top of the line's own:
// the request's way out and the answer's way back (the round trip, twice over for a network
// whose delay varies), and the longest a server usually gathers bytes from the line before
// it sends them on (20 ms).
int NetAnswerAllowanceMs(double roundTripMs);

class NetSerialDevice final : public SerialDevice {
  public:
    explicit NetSerialDevice(int port);
    ~NetSerialDevice() override;
    NetSerialDevice(const NetSerialDevice&) = delete;
    NetSerialDevice& operator=(const NetSerialDevice&) = delete;

    int Open(const std::string& path, const LineSettings& line, std::string& reason) override;
    int Configure(const LineSettings& line, std::string& reason) override;
    int SetHandshake(bool on) override;
    void Close() override;
    int InQueue() override;
    void TakeInput() override;
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* bytes, int count) override;
    int FlushInput() override;
    int AnswerAllowanceMs() const override { return allowanceMs_; }

  private:
    enum class Phase { Closed, Connecting, Negotiating, Open };

    void MakeSocket();
    void OnConnected();
    void OnReadyRead();
    void OnError();
    void AcknowledgeAtOnce();
    void Fail(const std::string& reason);
    bool SendPending();
    void Wake();
    // Runs the event loop without user input until done() or failed_, or the time is up.
    bool WaitInLoop(const std::function<bool()>& done, int timeoutMs);
    // Waits on the connection alone until done() or failed_, or the time is up.
    bool WaitOnSocket(const std::function<bool()>& done, int timeoutMs);
    int ApplyLine(const LineSettings& line, bool opening, std::string& reason);
    std::string ErrorText() const;

    int port_;
    QTcpSocket* socket_ = nullptr;
    Phase phase_ = Phase::Closed;
    NetPortAddress address_;
    bool failed_ = false;  // the connection broke or could not be made; why is in failure_
    std::string failure_;
    QEventLoop* loop_ = nullptr;  // the loop WaitInLoop runs, while it runs
    QElapsedTimer connectTime_;
    double connectMs_ = 0;
    telnet::Codec codec_;
    LineSettings line_;
    std::vector<std::uint8_t> in_;  // line bytes received and not yet read, from inHead_ on
    std::size_t inHead_ = 0;
    int allowanceMs_ = 0;
};
