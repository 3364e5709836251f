// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_net.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

#include "serial.h"
#include "tr.h"
#include "ui_backend.h"

#ifdef __linux__
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// Drives a serial line that sits on a network server over one QTcpSocket, either as plain bytes or
// through a telnet codec that also carries the line settings. The address is parsed first, then
// Open connects, negotiates and sets the line while phase_ moves from Closed through Connecting
// and Negotiating to Open. Socket signals do the work: arriving bytes pass through OnReadyRead
// into in_, where Read takes them, and a breakage passes through OnError into Fail. Calls that
// need an answer wait in WaitInLoop while opening and in WaitOnSocket afterwards, both testing a
// condition that those handlers change.
constexpr std::string_view RawScheme = "tcp://";
constexpr std::string_view ComPortScheme = "rfc2217://";

// The longest a server usually holds bytes from its line before it sends them on: it gathers
// them until the line has been quiet for a few characters, but never longer than this.
constexpr int ServerGatherMs = 20;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A whole decimal number from low to high, nothing else.
bool ParseNumber(std::string_view s, long low, long high, long& value) {
    // Nine digits make at most 999999999, which fits a 32-bit long, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (s.empty() || s.size() > 9) return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // value is written only after the range check, so a refused number leaves the caller's
    // variable as it was.
    if (v < low || v > high) return false;
    value = v;
    return true;
}

// The server's parity codes are ours plus one.
std::string ReportedParityName(std::uint32_t code) {
    // Codes 1 to 5 map to our 0 to 4; a code outside that range is shown as a number, so that
    // ParityName is not asked for a parity it may not know.
    return code >= 1 && code <= 5
               ? ParityName(static_cast<int>(code) - 1)
               : TrArgs(Tr("platform", "parity code %1"), {std::to_string(code)});
}

std::string StopBitsName(std::uint32_t code) {
    // Code 3 stands for one and a half stop bits and not for three, so it cannot be printed as a
    // count like the others.
    if (code == 3) return Tr("platform", "1.5 stop bits");
    return TrArgs(Tr("platform", "%1 stop bits"), {std::to_string(code)});
}

}  // namespace

bool IsNetPortAddress(std::string_view name) {
    return StartsWithNoCase(name, RawScheme) || StartsWithNoCase(name, ComPortScheme);
}

// Cuts the name into scheme, query, host and port, in that order, and collects the parts in a
// local copy. address is assigned only at the very end, so a refused name leaves it untouched
// while reason says what was wrong.
bool ParseNetPortAddress(std::string_view name, NetPortAddress& address, std::string& reason) {
    NetPortAddress a;
    std::string_view rest;
    if (StartsWithNoCase(name, RawScheme)) {
        rest = name.substr(RawScheme.size());
    } else if (StartsWithNoCase(name, ComPortScheme)) {
        a.comPortControl = true;
        rest = name.substr(ComPortScheme.size());
    } else {
        reason = Tr("platform", "not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)");
        return false;
    }
    std::string_view query;
    // The query goes first, so that whatever it contains cannot be taken for a part of the host or
    // port.
    if (const auto q = rest.find('?'); q != std::string_view::npos) {
        query = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    std::string_view host;
    std::string_view port;
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        // The length is tested before the character after the bracket is read. For "[::1]:4001"
        // the bracket closes at index 4 and the colon is at 5, which gives host "::1" and port
        // "4001".
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':') {
            reason = Tr("platform", "an IPv6 address in brackets must be followed by :PORT");
            return false;
        }
        host = rest.substr(1, close - 1);
        port = rest.substr(close + 2);
    } else {
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) {
            reason = Tr("platform", "no port number after the host (HOST:PORT)");
            return false;
        }
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        // A second colon means a bare IPv6 address. "::1:4001" splits at its first colon into an
        // empty host and the port ":1:4001", so this test has to come before the one for an empty
        // host to give the helpful reason.
        if (port.find(':') != std::string_view::npos) {
            reason = Tr("platform", "an IPv6 address goes in brackets ([::1]:PORT)");
            return false;
        }
    }
    if (host.empty()) {
        reason = Tr("platform", "no host");
        return false;
    }
    // Catches a pasted path or user name in front of the port, such as "host/x:4001" or
    // "me@host:4001". A slash after the port is refused by ParseNumber instead.
    for (char c : host) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '@') {
            reason = TrArgs(Tr("platform", "the host \"%1\" is no host name or address"), {host});
            return false;
        }
    }
    long portNumber = 0;
    if (!ParseNumber(port, 1, 65535, portNumber)) {
        reason = TrArgs(Tr("platform", "the port \"%1\" is no number from 1 to 65535"), {port});
        return false;
    }
    a.host = std::string(host);
    a.port = static_cast<std::uint16_t>(portNumber);
    // Takes one "key=value" item per turn. A key given twice keeps its last value, and a trailing
    // "&" does no harm because nothing is left after it, but an empty item in front of another is
    // refused as an unknown setting.
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        // query is shortened before the item is looked at, so each turn makes progress and the
        // loop ends.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const auto eq = item.find('=');
        // Without "=" eq is npos: the key is then the whole item and the value is empty, which
        // ParseNumber refuses. Keys are compared with their case, unlike the scheme.
        const std::string_view key = item.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
        long v = 0;
        if (key == "roundtrip") {
            if (!ParseNumber(value, 0, 60000, v)) {
                reason = Tr("platform", "roundtrip takes milliseconds from 0 to 60000");
                return false;
            }
            a.roundTripMs = static_cast<int>(v);
        } else if (key == "timeout") {
            if (!ParseNumber(value, 1, 600000, v)) {
                reason = Tr("platform", "timeout takes milliseconds from 1 to 600000");
                return false;
            }
            a.timeoutMs = static_cast<int>(v);
        } else {
            reason = TrArgs(Tr("platform", "unknown setting \"%1\" (roundtrip or timeout)"), {key});
            return false;
        }
    }
    address = a;
    return true;
}

// A round trip of 12.3 ms gives 24.6, rounded up to 25, plus 20, so 45 ms. The clamp keeps the
// result between 20 and 120020 ms.
int NetAnswerAllowanceMs(double roundTripMs) {
    const double rt = std::clamp(roundTripMs, 0.0, 60000.0);
    return static_cast<int>(std::ceil(2.0 * rt)) + ServerGatherMs;
}

NetSerialDevice::NetSerialDevice(int port) : port_(port) {}

NetSerialDevice::~NetSerialDevice() {
    // Close sets phase_ to Closed before the socket goes, so the signals handlers that capture
    // this find nothing to do while it is being torn down.
    Close();
    delete socket_;
}

void NetSerialDevice::MakeSocket() {
    // The socket is made at the first Open and used again by later ones; connecting the handlers a
    // second time would run them twice for each signal.
    if (socket_ != nullptr) return;
    socket_ = new QTcpSocket();
    // The connection time is taken from the end of the name lookup on: it is one round trip.
    QObject::connect(socket_, &QTcpSocket::hostFound, [this] { connectTime_.start(); });
    QObject::connect(socket_, &QTcpSocket::connected, [this] { OnConnected(); });
    QObject::connect(socket_, &QTcpSocket::readyRead, [this] { OnReadyRead(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError e) {
        // A wait on the connection alone that runs out says so as an error; it is none.
        if (e != QAbstractSocket::SocketTimeoutError) OnError();
    });
    // A breakage can raise both errorOccurred and disconnected. OnError takes the first and drops
    // the second, because failed_ is set by then.
    QObject::connect(socket_, &QTcpSocket::disconnected, [this] { OnError(); });
}

int NetSerialDevice::Open(const std::string& path, const LineSettings& line, std::string& reason) {
    // Open runs the event loop while it waits, so a timer or another handler can call it again
    // before it has returned. Going on here would abort the connection that the outer call is
    // waiting for.
    if (phase_ == Phase::Connecting || phase_ == Phase::Negotiating) {
        reason = Tr("platform", "a connection to the server is being made already");
        return SerialErrOpen;
    }
    Close();
    if (!ParseNetPortAddress(path, address_, reason)) return SerialErrOpen;
    MakeSocket();
    // The state of the last session must be gone before the first wait: a failed_ left set would
    // end WaitInLoop at once and report the old failure.
    failed_ = false;
    failure_.clear();
    codec_.Reset();
    in_.clear();
    inHead_ = 0;
    allowanceMs_ = 0;
    connectMs_ = 0;

    QElapsedTimer total;
    total.start();
    // What is left of the timeout once connecting has used its share. With 5000 ms allowed and
    // 1200 ms spent, the wait for COM port control gets 3800 ms; ApplyLine then waits with the
    // full timeout of its own.
    auto left = [&] { return std::max<qint64>(0, address_.timeoutMs - total.elapsed()); };
    ShowBusy(true);
    int rc = SerialOk;
    // The phase is set before the socket starts, since OnConnected ignores a connection in any
    // other phase.
    phase_ = Phase::Connecting;
    connectTime_.start();
    socket_->connectToHost(QString::fromStdString(address_.host), address_.port);
    WaitInLoop([this] { return phase_ != Phase::Connecting; }, address_.timeoutMs);
    // failed_ is looked at first because Fail leaves phase_ at Connecting here; the next branch
    // would call a refused connection a timeout. A Close from within the event loop is the case
    // left over, with the phase at Closed.
    if (failed_) {
        reason = failure_;
        rc = SerialErrOpen;
    } else if (phase_ == Phase::Connecting) {
        reason = TrArgs(Tr("platform", "no connection within %1 ms"),
                        {std::to_string(address_.timeoutMs)});
        rc = SerialErrOpen;
    } else if (phase_ != Phase::Negotiating) {
        reason = Tr("platform", "closed while connecting");
        rc = SerialErrOpen;
    }
    double roundTrip = connectMs_;
    if (rc == SerialOk) {
        // Requests are a few bytes each: they go out at once instead of waiting for the
        // acknowledgement of the one before.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    }
    if (rc == SerialOk && address_.comPortControl) {
        QElapsedTimer asked;
        asked.start();
        codec_.Start();
        SendPending();
        // The request for COM port control stands at Asked until the server answers. OnReadyRead
        // feeds the answer to codec_ and wakes this wait, which then tells a yes from a refusal
        // below.
        WaitInLoop([this] { return codec_.Ours(telnet::OptComPort) != telnet::OptionState::Asked; },
                   static_cast<int>(left()));
        if (failed_) {
            reason = failure_;
            rc = SerialErrOpen;
        } else if (codec_.Ours(telnet::OptComPort) == telnet::OptionState::Asked) {
            reason =
                TrArgs(Tr("platform",
                          "the server did not take up COM port control (RFC 2217) within %1 ms"),
                       {std::to_string(address_.timeoutMs)});
            rc = SerialErrConfig;
        } else if (codec_.Ours(telnet::OptComPort) != telnet::OptionState::Yes) {
            reason = Tr("platform", "the server refuses COM port control (RFC 2217)");
            rc = SerialErrConfig;
        } else {
            // The slower of the two measurements counts. If connecting took 12 ms and this
            // exchange 30 ms, the allowance is worked out from 30 and comes to 80 ms.
            roundTrip = std::max(roundTrip, static_cast<double>(asked.nsecsElapsed()) / 1e6);
            rc = ApplyLine(line, true, reason);
        }
    }
    ShowBusy(false);
    if (rc != SerialOk) {
        // Fail does not change the phase while opening, so without this the next Open would be
        // turned away as a connection still being made.
        Close();
        return rc;
    }
    line_ = line;
    // A round trip set by hand wins over the measured one, and that includes 0, which leaves just
    // the 20 ms of gathering.
    allowanceMs_ =
        NetAnswerAllowanceMs(address_.roundTripMs >= 0 ? address_.roundTripMs : roundTrip);
    // Whatever came from the line before the port was set up belongs to nobody.
    in_.clear();
    inHead_ = 0;
    // From here on OnReadyRead announces input and Fail reports a breakage to the port table;
    // until now both left the outcome to this method.
    phase_ = Phase::Open;
    return SerialOk;
}

// Sends the line settings (and, on the way to opening, the handshake) and waits for the
// server's report of each. A setting reported other than asked is refused.
int NetSerialDevice::ApplyLine(const LineSettings& line, bool opening, std::string& reason) {
    using namespace telnet;
    const ComPortCommand asked[] = {CpSetBaudRate, CpSetDataSize, CpSetParity, CpSetStopSize,
                                    CpSetControl};
    // CpSetControl stands last so that a count of 4 leaves it out: a later change of the line must
    // not undo the handshake chosen through SetHandshake.
    const int count = opening ? 5 : 4;
    std::array<std::uint32_t, 5> before{};
    // The counts are taken before anything is sent. A server may report the same value as last
    // time, so only a count that has moved on shows that a new report came in.
    for (int i = 0; i < count; ++i) before[i] = codec_.Reported(asked[i]).count;
    codec_.SendComPort(CpSetBaudRate, static_cast<std::uint32_t>(line.baudRate), 4);
    codec_.SendComPort(CpSetDataSize, static_cast<std::uint32_t>(line.dataBits), 1);
    codec_.SendComPort(CpSetParity, static_cast<std::uint32_t>(line.parity + 1), 1);
    codec_.SendComPort(CpSetStopSize, line.stopBits == 2 ? 2u : 1u, 1);
    if (opening) codec_.SendComPort(CpSetControl, 1, 1);
    SendPending();
    auto reported = [&] {
        for (int i = 0; i < count; ++i)
            if (codec_.Reported(asked[i]).count == before[i]) return false;
        return true;
    };
    // While opening the phase is still Negotiating, in which WaitOnSocket would return at once;
    // the event loop is what serves that phase.
    const bool all = opening ? WaitInLoop(reported, address_.timeoutMs)
                             : WaitOnSocket(reported, address_.timeoutMs);
    // A broken connection comes before a missing report, so that the caller gets the real cause
    // and not a timeout.
    if (failed_) {
        reason = failure_;
        return opening ? SerialErrOpen : SerialErrConfig;
    }
    if (!all) {
        reason = TrArgs(Tr("platform", "the server did not report its line settings within %1 ms"),
                        {std::to_string(address_.timeoutMs)});
        return SerialErrConfig;
    }
    // The checks run one after the other and the first difference gives the reason: 19200 asked
    // and 9600 reported ends here, whatever the other settings say. The server may have taken the
    // rest by then, which Configure has to undo.
    const std::uint32_t baud = codec_.Reported(CpSetBaudRate).value;
    if (baud != static_cast<std::uint32_t>(line.baudRate)) {
        reason = TrArgs(Tr("platform", "baud rate %1 refused (the server reports %2)"),
                        {std::to_string(line.baudRate), std::to_string(baud)});
        return SerialErrConfig;
    }
    const std::uint32_t parity = codec_.Reported(CpSetParity).value;
    if (parity != static_cast<std::uint32_t>(line.parity + 1)) {
        reason = TrArgs(Tr("platform", "%1 refused (the server reports %2)"),
                        {ParityName(line.parity), ReportedParityName(parity)});
        return SerialErrConfig;
    }
    const std::uint32_t dataBits = codec_.Reported(CpSetDataSize).value;
    if (dataBits != static_cast<std::uint32_t>(line.dataBits)) {
        reason = TrArgs(Tr("platform", "%1 data bits refused (the server reports %2)"),
                        {std::to_string(line.dataBits), std::to_string(dataBits)});
        return SerialErrConfig;
    }
    const std::uint32_t stopBits = codec_.Reported(CpSetStopSize).value;
    if (stopBits != (line.stopBits == 2 ? 2u : 1u)) {
        reason = TrArgs(Tr("platform", "%1 stop bits refused (the server reports %2)"),
                        {std::to_string(line.stopBits), StopBitsName(stopBits)});
        return SerialErrConfig;
    }
    if (opening && codec_.Reported(CpSetControl).value != 1) {
        reason =
            TrArgs(Tr("platform", "handshake off refused (the server reports flow control %1)"),
                   {std::to_string(codec_.Reported(CpSetControl).value)});
        return SerialErrConfig;
    }
    return SerialOk;
}

// line_ is replaced only after the server has confirmed the new settings, so it holds the last
// ones that worked and can serve as the way back.
int NetSerialDevice::Configure(const LineSettings& line, std::string& reason) {
    if (phase_ != Phase::Open) return SerialErrNotOpen;
    // On the raw line the server's settings hold; there is nothing to send.
    if (!address_.comPortControl) {
        line_ = line;
        return SerialOk;
    }
    if (ApplyLine(line, false, reason) == SerialOk) {
        line_ = line;
        return SerialOk;
    }
    // The server may have taken part of it; go back to what worked. If the connection broke
    // meanwhile, that has been reported already.
    std::string ignored;
    // The caller keeps the reason for the first refusal, and the call counts as failed even when
    // going back succeeds.
    if (phase_ == Phase::Open) ApplyLine(line_, false, ignored);
    return SerialErrConfig;
}

// Hardware handshake needs COM port control, so on a raw line switching it on is refused, while
// switching it off is already true. Otherwise the server's last report decides whether anything
// has to be sent.
int NetSerialDevice::SetHandshake(bool on) {
    if (phase_ != Phase::Open) return SerialErrNotOpen;
    if (!address_.comPortControl) return on ? SerialErrConfig : SerialOk;
    const std::uint32_t wanted = on ? 3 : 1;
    const telnet::Codec::Report last = codec_.Reported(telnet::CpSetControl);
    if (last.count > 0 && last.value == wanted) return SerialOk;
    codec_.SendComPort(telnet::CpSetControl, wanted, 1);
    SendPending();
    WaitOnSocket([&] { return codec_.Reported(telnet::CpSetControl).count != last.count; },
                 address_.timeoutMs);
    if (phase_ != Phase::Open) return SerialErrDeviceGone;
    // After a timeout the old report still stands. It differs from wanted, or the call would have
    // returned before sending, so silence from the server ends as SerialErrConfig.
    return codec_.Reported(telnet::CpSetControl).value == wanted ? SerialOk : SerialErrConfig;
}

void NetSerialDevice::Close() {
    // The phase comes first: abort can emit disconnected straight away, and OnError must find the
    // port closed instead of reporting a failure.
    phase_ = Phase::Closed;
    if (socket_ != nullptr) socket_->abort();
    in_.clear();
    inHead_ = 0;
    // Ends the current turn of a wait in the event loop, so that an Open still connecting sees the
    // changed phase and gives up.
    if (loop_ != nullptr) loop_->quit();
}

int NetSerialDevice::InQueue() {
    const std::size_t n = in_.size() - inHead_;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

void NetSerialDevice::TakeInput() {
    // A zero timeout only looks: what the system holds comes in through the read handler at
    // once, and a broken connection goes the usual way.
    if (phase_ == Phase::Open) socket_->waitForReadyRead(0);
}

// Copies at most count bytes and returns 0 when nothing is waiting. Moving inHead_ spares shifting
// the rest: of 8 bytes a read of 3 leaves inHead_ at 3, and a read of the other 5 empties in_ and
// sets it back to 0. count must not be negative, since it is converted to an unsigned size.
int NetSerialDevice::Read(std::uint8_t* buffer, int count) {
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(count), in_.size() - inHead_);
    if (n > 0) std::memcpy(buffer, in_.data() + inHead_, n);
    inHead_ += n;
    if (inHead_ == in_.size()) {
        in_.clear();
        inHead_ = 0;
    }
    return static_cast<int>(n);
}

int NetSerialDevice::Write(const std::uint8_t* bytes, int count) {
    if (phase_ != Phase::Open) return SerialErrIo;
    if (address_.comPortControl) {
        codec_.SendData({bytes, static_cast<std::size_t>(count)});
        // The codec may put more bytes on the wire than it was given, so the caller is told its
        // own count and not the length written.
        return SendPending() ? count : SerialErrIo;
    }
    const qint64 n = socket_->write(reinterpret_cast<const char*>(bytes), count);
    if (n < 0) return SerialErrIo;
    // QTcpSocket otherwise writes from the event loop; flushing hands the request to the system
    // now, before the caller goes on.
    socket_->flush();
    return static_cast<int>(n);
}

int NetSerialDevice::FlushInput() {
    if (phase_ != Phase::Open) return SerialErrNotOpen;
    // Bytes the system already holds are fetched first, or they would turn up after the flush. The
    // look can also discover a broken connection, so the phase is tested again.
    TakeInput();
    if (phase_ != Phase::Open) return SerialErrDeviceGone;
    // What the server still holds is not purged there: a purge reaches it only after the
    // network's delay and would take bytes that came after this call.
    in_.clear();
    inHead_ = 0;
    return SerialOk;
}

void NetSerialDevice::OnConnected() {
    if (phase_ != Phase::Connecting) return;
    connectMs_ = static_cast<double>(connectTime_.nsecsElapsed()) / 1e6;
    // This change is the condition Open waits for. A raw connection passes through Negotiating as
    // well, though it has nothing to negotiate.
    phase_ = Phase::Negotiating;
    Wake();
}

// Empties the socket in chunks of up to 4096 bytes and appends the line's bytes to in_. With COM
// port control the codec takes the telnet commands out on the way, and those change the states and
// reports that the waits look at.
void NetSerialDevice::OnReadyRead() {
    if (phase_ == Phase::Closed) return;
    std::array<std::uint8_t, 4096> chunk;
    bool arrived = false;
    for (;;) {
        const qint64 n = socket_->read(reinterpret_cast<char*>(chunk.data()), chunk.size());
        if (n <= 0) break;
        const std::size_t got = static_cast<std::size_t>(n);
        const std::size_t old = in_.size();
        if (address_.comPortControl) {
            // Undoubling only shrinks: room for the whole chunk is room enough.
            in_.resize(old + got);
            const telnet::Codec::Decoded d =
                codec_.Decode({chunk.data(), got}, {in_.data() + old, got});
            // Cuts off the room the codec did not fill: with 5 bytes held, 10 received and 7
            // produced, in_ grows to 15 and then ends at 12.
            in_.resize(old + d.produced);
        } else {
            in_.insert(in_.end(), chunk.data(), chunk.data() + got);
        }
        // Telnet commands alone leave in_ as it was and must not be announced as input from the
        // line.
        arrived = arrived || in_.size() > old;
        if (phase_ == Phase::Closed) return;
    }
    SendPending();  // the answers to what the server asked
    AcknowledgeAtOnce();
    // Sending the answers may have found the connection broken, so the phase is asked again. Bytes
    // that come while the port is being set up stay in in_ unannounced, where Fail can quote them.
    if (arrived && phase_ == Phase::Open) SerialInputArrived();
    Wake();
}

// A server that holds back each small piece until the one before is acknowledged (the usual
// default of a TCP sender) meets a receiver that delays its acknowledgements by up to 40 ms:
// an answer that the server's line hands over a byte at a time then reaches us in 40 ms steps.
// Acknowledging at once after each read keeps the pieces coming. The system forgets the wish
// after a while, so it is renewed each time.
void NetSerialDevice::AcknowledgeAtOnce() {
#ifdef __linux__
    const qintptr fd = socket_->socketDescriptor();
    // The descriptor is -1 once the socket has been closed, which may have happened while the
    // answers were sent.
    if (fd < 0) return;
    const int one = 1;
    setsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
#endif
}

void NetSerialDevice::OnError() {
    if (phase_ == Phase::Closed || failed_) return;
    Fail(ErrorText());
}

// While the port is being opened this only records the failure, and Open returns it to its caller.
// On an open port nobody is waiting for a result, so the session is closed here and the port table
// is told.
void NetSerialDevice::Fail(const std::string& reason) {
    failed_ = true;
    failure_ = reason;
    // A server that will not serve the line says why before it hangs up ("Port's device already
    // in use"); while the port is being set up, whatever came is that.
    if (phase_ != Phase::Open && inHead_ < in_.size()) {
        std::string words;
        // Control and non-ASCII bytes become one space per run, and spaces at the end are dropped,
        // so "Port busy" with a line end is quoted as "Port busy". The limit of 200 characters
        // keeps a talkative line from flooding the message.
        for (std::size_t i = inHead_; i < in_.size() && words.size() < 200; ++i) {
            const char c = static_cast<char>(in_[i]);
            if (c >= 0x20 && c < 0x7F)
                words.push_back(c);
            else if (!words.empty() && words.back() != ' ')
                words.push_back(' ');
        }
        while (!words.empty() && words.back() == ' ') words.pop_back();
        if (!words.empty()) failure_ += " (\"" + words + "\")";
    }
    if (phase_ == Phase::Open) {
        // Setting the phase before abort keeps the signals of that abort from coming back in
        // through OnError.
        phase_ = Phase::Closed;
        socket_->abort();
        in_.clear();
        inHead_ = 0;
        SerialDeviceFailed(port_, this, reason);
    }
    Wake();
}

std::string NetSerialDevice::ErrorText() const {
    switch (socket_->error()) {
        case QAbstractSocket::RemoteHostClosedError:
            return Tr("platform", "the server closed the connection");
        // This is also the value a socket holds when no error was set, so its text would say
        // little; an unconnected socket then simply means a closed connection.
        case QAbstractSocket::UnknownSocketError:
            if (socket_->state() == QAbstractSocket::UnconnectedState)
                return Tr("platform", "the connection was closed");
            break;
        default:
            break;
    }
    return socket_->errorString().toStdString();
}

// Sends what codec_ has gathered: data, settings and answers to the server, in the order they were
// put in. An empty output counts as success.
bool NetSerialDevice::SendPending() {
    const std::span<const std::uint8_t> out = codec_.Output();
    if (out.empty()) return true;
    const qint64 n =
        socket_->write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size()));
    // out is only a view of the codec's bytes, so they are cleared after the write. They go even
    // if it failed, so that they cannot be sent again with the next request.
    codec_.ClearOutput();
    if (n < 0) return false;
    socket_->flush();
    return true;
}

void NetSerialDevice::Wake() {
    if (loop_ != nullptr) loop_->quit();
}

bool NetSerialDevice::WaitInLoop(const std::function<bool()>& done, int timeoutMs) {
    // Nothing is run if the answer is already there or the connection has failed.
    if (done() || failed_) return done();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::max(timeoutMs, 0));
    // A handler run by this loop may start a wait of its own. Each one puts back the loop it
    // found, and loop_ must not keep pointing at a local object after the return.
    QEventLoop* const outer = loop_;
    loop_ = &loop;
    while (!done() && !failed_ && timer.isActive()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    loop_ = outer;
    return done();
}

bool NetSerialDevice::WaitOnSocket(const std::function<bool()>& done, int timeoutMs) {
    // One deadline covers all the turns, since any piece of data ends a single wait. If something
    // unrelated arrives after 1200 of 5000 ms, the next wait gets the remaining 3800.
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    while (!done() && !failed_ && phase_ == Phase::Open) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) break;
        // The socket's signals run inside this call, so OnReadyRead and OnError have done their
        // work before the condition is tested again.
        socket_->waitForReadyRead(static_cast<int>(left));
    }
    return done();
}
