// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-sim: plays the detectors of a serial line on a pseudo-terminal or a serial device.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bus.h"
#include "delivery.h"
#include "line.h"
#include "options.h"
#include "zan_version.h"

namespace {

// Runs the simulator as a single loop between a file descriptor and the simulated line. After the
// options are parsed, a pseudo-terminal or a device is opened and made raw and non-blocking. Each
// round then polls the line for bytes that are due, passes them through the delivery stage into a
// pending buffer, writes that out, and sleeps in ppoll until there is input, room to write or a
// timed event. Bytes read go back into the line with a fresh time. The signal handler shares only
// gStop with the loop, which tests it before each round.
volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

// Microseconds on the monotonic clock, which does not jump when the wall clock is set. The line,
// the delivery stage and the wait compare their times, so they must all use this one time base. 3
// s and 250,000 ns give 3,000,250.
std::int64_t NowUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

// B0 stands for "no such constant": 250000 gives B0. As a real setting B0 means hang up, so a
// caller must test for it before using the result.
speed_t SpeedOf(int baud) {
    switch (baud) {
        case 50:
            return B50;
        case 75:
            return B75;
        case 110:
            return B110;
        case 134:
            return B134;
        case 150:
            return B150;
        case 200:
            return B200;
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 1800:
            return B1800;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        case 460800:
            return B460800;
        case 921600:
            return B921600;
        default:
            return B0;
    }
}

// Raw 8N1 without handshake: no echo, no line editing, no translation of any byte.
void MakeRaw(int fd, int baud, bool warnSpeed) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;  // not a terminal: nothing to set
    cfmakeraw(&t);
    // CLOCAL ignores the modem control lines, so a three-wire connection without carrier still
    // works.
    t.c_cflag |= CLOCAL | CREAD;
    // cfmakeraw leaves the stop bits and the hardware handshake as they were, so a device's
    // earlier settings have to be cleared here.
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    const speed_t speed = SpeedOf(baud);
    if (speed != B0) {
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
    } else if (warnSpeed && baud > 0) {
        std::fprintf(stderr, "zanr2q-sim: %d baud is no standard speed; the device keeps its own\n",
                     baud);
    }
    tcsetattr(fd, TCSANOW, &t);
}

// True with bytes left in `pending` means the descriptor is full for now, and main then waits for
// POLLOUT. Bytes that were taken leave the front, so the next call goes on with the first unsent
// one: 5 of 8 written leaves 3.
bool WriteAll(int fd, std::vector<std::uint8_t>& pending) {
    while (!pending.empty()) {
        const ssize_t n = write(fd, pending.data(), pending.size());
        if (n > 0) {
            pending.erase(pending.begin(), pending.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zansim::Options options;
    std::string message;
    std::vector<std::string> warnings;
    switch (zansim::ParseOptions(argc, argv, options, message, warnings)) {
        case zansim::ParseResult::Help:
            std::fputs(zansim::HelpText().c_str(), stdout);
            return 0;
        case zansim::ParseResult::Version:
            std::fputs(ZanVersionText("zanr2q-sim").c_str(), stdout);
            return 0;
        case zansim::ParseResult::Error:
            std::fprintf(stderr, "zanr2q-sim: %s\nTry 'zanr2q-sim --help'.\n", message.c_str());
            return 2;
        case zansim::ParseResult::Run:
            break;
    }
    // Warnings go to standard error because the first line of standard output is reserved for the
    // path of the pseudo-terminal.
    for (const std::string& w : warnings) std::fprintf(stderr, "zanr2q-sim: %s\n", w.c_str());

    int fd = -1;
    int slave = -1;  // held open so that the line stays up while no client has it open
    if (options.pty) {
        if (openpty(&fd, &slave, nullptr, nullptr, nullptr) != 0) {
            std::fprintf(stderr, "zanr2q-sim: cannot open a pseudo-terminal: %s\n",
                         std::strerror(errno));
            return 1;
        }
        // Done before the path is printed, so that a client never meets the terminal with echo on,
        // which would send the simulator's own bytes back to it as input.
        MakeRaw(slave, options.baud, false);
        const char* name = ttyname(slave);
        if (!name) {
            std::fprintf(stderr, "zanr2q-sim: the pseudo-terminal has no name: %s\n",
                         std::strerror(errno));
            return 1;
        }
        std::printf("%s\n", name);
        // Standard output is fully buffered when it is a pipe; without the flush a script waiting
        // for the path would hang.
        std::fflush(stdout);
    } else {
        // O_NOCTTY keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps
        // open from waiting for carrier.
        fd = open(options.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            std::fprintf(stderr, "zanr2q-sim: cannot open %s: %s\n", options.device.c_str(),
                         std::strerror(errno));
            return 1;
        }
        MakeRaw(fd, options.baud, true);
    }
    // The loop relies on this for both kinds of descriptor: a blocking write would hold up reading
    // and the stop signals.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);

    // The stop signals are blocked except while waiting, so that one arriving between two waits
    // is not missed.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // A write to a closed end then fails with an errno that WriteAll's caller can report, instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigset_t waitMask;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    // The mask saved above may already have the stop signals blocked, inherited from the parent
    // process; taking them out makes sure that ppoll lets them in.
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);

    std::vector<std::uint8_t> addresses = options.addresses;
    zansim::Bus bus(addresses, options.hello, options.seed);
    zansim::Line line(bus, zansim::ToLineConfig(options), NowUs());
    if (options.verbose) {
        line.setLog([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    }

    zansim::Delivery delivery(static_cast<std::int64_t>(options.deliverMs * 1000.0));
    std::vector<std::uint8_t> offLine;  // bytes that have just been on the line
    std::vector<std::uint8_t> pending;  // bytes handed over, not yet taken by the other end
    std::vector<std::uint8_t> in(4096);
    int status = 0;
    while (!gStop) {
        const std::int64_t now = NowUs();
        // While the other end does not take what was written, nothing new is put on the line.
        if (pending.empty()) {
            line.poll(now, offLine);
            delivery.take(offLine, now);
            delivery.deliver(now, pending);
        }
        if (!WriteAll(fd, pending)) {
            std::fprintf(stderr, "zanr2q-sim: write failed: %s\n", std::strerror(errno));
            status = 1;
            break;
        }

        pollfd pfd{fd, POLLIN, 0};
        timespec timeout{};
        timespec* wait = nullptr;
        // Unsent bytes leave `wait` null, so ppoll sleeps without a limit until there is room,
        // input or a signal. It also stays null when neither the line nor the delivery stage has
        // anything due.
        if (!pending.empty()) {
            pfd.events |= POLLOUT;
        } else if (std::int64_t next = line.nextEventUs();
                   next != zansim::Line::kNever || delivery.holding()) {
            if (delivery.holding()) next = std::min(next, delivery.dueUs());
            // The clock is read again because the write took time. An event already past gives 0,
            // so ppoll returns at once. 2,500,000 us becomes 2 s and 500,000,000 ns.
            const std::int64_t us = std::max<std::int64_t>(0, next - NowUs());
            timeout.tv_sec = static_cast<time_t>(us / 1'000'000);
            timeout.tv_nsec = static_cast<long>((us % 1'000'000) * 1000);
            wait = &timeout;
        }
        const int r = ppoll(&pfd, 1, wait, &waitMask);
        if (r < 0) {
            // A stop signal ends the wait this way; the loop condition then sees gStop and the
            // exit status stays 0.
            if (errno == EINTR) continue;
            std::fprintf(stderr, "zanr2q-sim: poll failed: %s\n", std::strerror(errno));
            status = 1;
            break;
        }
        if (r == 0) continue;
        // Errors and hang-ups are read too, since read tells the reason. POLLOUT alone needs
        // nothing here: the next round writes again.
        if (pfd.revents & (POLLIN | POLLERR | POLLHUP)) {
            const ssize_t n = read(fd, in.data(), in.size());
            if (n > 0) {
                line.receive(std::span<const std::uint8_t>(in.data(), static_cast<std::size_t>(n)),
                             NowUs());
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                std::fprintf(stderr, "zanr2q-sim: the line closed: %s\n",
                             n == 0 ? "end of file" : std::strerror(errno));
                status = 1;
                break;
            }
        }
    }
    if (slave >= 0) close(slave);
    close(fd);
    return status;
}
