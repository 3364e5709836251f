// SPDX-License-Identifier: GPL-3.0-or-later
// A network serial server for the tests: ser2net in front of a serial device (a pseudo-terminal),
// with a raw TCP accepter and a telnet accepter with COM port control on free loopback ports,
// from a configuration file of the test's own. Started as a child process and stopped by its
// process id; every wait is bounded and waits on the child's output, never a sleep.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "sim_process.h"

namespace nettest {

// A TCP port on 127.0.0.1 that nobody listens on: bound, then released again.
inline int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

// Whether the system shows a socket listening on 127.0.0.1:port.
inline bool ListeningOnLoopback(int port) {
    std::ifstream f("/proc/net/tcp");
    std::string line;
    char want[32];
    std::snprintf(want, sizeof want, "0100007F:%04X", port);
    while (std::getline(f, line)) {
        std::istringstream s(line);
        std::string slot, local, remote, state;
        s >> slot >> local >> remote >> state;
        if (local == want && state == "0A") return true;
    }
    return false;
}

inline std::string Ser2netBinary() {
    for (const char* p : {"/usr/sbin/ser2net", "/usr/bin/ser2net", "/sbin/ser2net"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

class Ser2net {
  public:
    // Serves a device at 9600 bit/s, 8N1, on two fresh loopback ports (the same ones again when
    // started anew): `rawDevice` as the raw line, `telnetDevice` with COM port control. The two
    // may be one device, used by one client at a time. False (with the reason in error()) when
    // the server is missing or does not come up within the deadline.
    bool start(const std::string& rawDevice, const std::string& telnetDevice,
               int deadlineMs = 5000) {
        const std::string binary = Ser2netBinary();
        if (binary.empty()) return failed("ser2net is not installed (scripts/setup installs it)");
        if (!dir_.isValid()) return failed("no temporary folder");
        if (rawPort_ == 0) rawPort_ = FreeLoopbackPort();
        if (telnetPort_ == 0) telnetPort_ = FreeLoopbackPort();
        config_ = dir_.path().toStdString() + "/ser2net.yaml";
        std::ofstream f(config_);
        // Bytes from the line go on at once instead of after a pause of a few characters, so
        // the figures show the network and not the server's gathering.
        auto connector = [](const std::string& device) {
            return "serialdev," + device + ",9600n81,local";
        };
        // With nodelay, as the README has it, the server sends each piece from the line at once
        // instead of holding it until the piece before is acknowledged.
        const std::string tcp = nodelay ? "tcp(nodelay)" : "tcp";
        f << "%YAML 1.1\n---\n"
          << "connection: &raw\n"
          << "  accepter: " << tcp << ",127.0.0.1," << rawPort_ << "\n"
          << "  connector: " << connector(rawDevice) << "\n"
          << "  options:\n    chardelay: false\n    mdns: false\n    kickolduser: true\n"
          << "connection: &telnet\n"
          << "  accepter: telnet(rfc2217)," << tcp << ",127.0.0.1," << telnetPort_ << "\n"
          << "  connector: " << connector(telnetDevice) << "\n"
          << "  options:\n    chardelay: false\n    mdns: false\n    kickolduser: true\n";
        f.close();
        process_ = std::make_unique<simtest::SimProcess>();
        // -n: stay in the foreground; -u: no lock files.
        if (!process_->start(binary, {"-n", "-u", "-c", config_}))
            return failed("ser2net does not start");
        const auto deadline = simtest::Clock::now() + std::chrono::milliseconds(deadlineMs);
        while (!(ListeningOnLoopback(rawPort_) && ListeningOnLoopback(telnetPort_))) {
            if (simtest::MsLeft(deadline) == 0) {
                stop();
                return failed("ser2net does not listen on its ports");
            }
            // Waits on the server's output for a few milliseconds: what it says on the way up
            // (a fault in its configuration, say), or its end.
            log_ += process_->allErrors(simtest::Clock::now() + std::chrono::milliseconds(5));
        }
        return true;
    }

    // Stops the server by its process id and waits for its end.
    void stop(int signal = SIGTERM) {
        if (!process_) return;
        process_->stop(signal, simtest::Clock::now() + std::chrono::seconds(5));
        process_.reset();
    }

    bool running() const { return process_ != nullptr; }
    // Whether the accepters send without waiting for acknowledgements; set before start().
    bool nodelay = true;
    int rawPort() const { return rawPort_; }
    int telnetPort() const { return telnetPort_; }
    std::string rawAddress() const { return "tcp://127.0.0.1:" + std::to_string(rawPort_); }
    std::string telnetAddress() const {
        return "rfc2217://127.0.0.1:" + std::to_string(telnetPort_);
    }
    const std::string& error() const { return error_; }

  private:
    bool failed(const std::string& why) {
        error_ = why + (log_.empty() ? "" : ": " + log_);
        return false;
    }

    QTemporaryDir dir_;
    std::string config_;
    std::unique_ptr<simtest::SimProcess> process_;
    int rawPort_ = 0;
    int telnetPort_ = 0;
    std::string error_;
    std::string log_;
};

}  // namespace nettest
