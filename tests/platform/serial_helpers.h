// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of real serial devices share: a pseudo-terminal whose far end the test holds,
// the port operations in the forms the tests use, and pumping the event loop until a condition
// holds.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdint>
#include <string>

#include "serial.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace serialtest {

// Runs the event loop until done() holds or ms milliseconds have passed; false then.
template <class Done>
bool PumpUntil(Done done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

inline int Open(int port, long baud = 9600, int parity = ParityNone) {
    return OpenComConfig(port, "", baud, parity, 8, 1, 4096, 4096);
}

// Every byte the port holds.
inline std::string ReadAll(int port) {
    const int n = GetInQLen(port);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    const int got = ComRd(port, reinterpret_cast<std::uint8_t*>(s.data()), n);
    s.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return s;
}

inline int Write(int port, const std::string& s) {
    return ComWrt(port, reinterpret_cast<const std::uint8_t*>(s.data()),
                  static_cast<int>(s.size()));
}

// The far end of a pseudo-terminal, raw and not blocking. Whoever opens the slave path gets the
// near end; the slave stays open on the test's side too, so that its line settings (those the
// program or a server set) can be looked at.
class Pty {
  public:
    Pty() {
        char name[128];
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        path_ = name;
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        HangUp();
        if (slave_ >= 0) close(slave_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return master_ >= 0; }
    const std::string& path() const { return path_; }
    termios Settings() const {
        termios t{};
        tcgetattr(slave_, &t);
        return t;
    }
    speed_t Speed() const {
        const termios t = Settings();
        return cfgetospeed(&t);
    }
    // Writes all of s, letting the event loop run while the terminal's buffer is full.
    void Send(const std::string& s) {
        std::size_t done = 0;
        while (done < s.size()) {
            const ssize_t n = write(master_, s.data() + done, s.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (!PumpUntil([] { return true; }, 5)) {
                break;
            }
        }
    }
    std::string Received() {
        std::string out;
        char buf[4096];
        for (;;) {
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
    // The peer goes away, as a pulled adapter does.
    void HangUp() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

}  // namespace serialtest
