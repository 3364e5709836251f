// SPDX-License-Identifier: GPL-3.0-or-later
// Starts zanr2q-sim as a child process on a pseudo-terminal, talks to it through the slave
// device and stops it by its process id. Every wait is a poll() with a deadline, never a sleep.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

extern char** environ;

namespace simtest {

using Clock = std::chrono::steady_clock;

// Milliseconds left until a deadline, at least 0.
inline int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Everything a file descriptor delivers until the deadline or until `enough` says stop.
template <typename Enough>
std::string ReadUntil(int fd, Clock::time_point deadline, Enough enough) {
    std::string got;
    while (!enough(got)) {
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, MsLeft(deadline));
        if (r <= 0) break;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

class SimProcess {
  public:
    SimProcess() = default;
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    ~SimProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : {out_, err_, line_, pidfd_})
            if (fd >= 0) close(fd);
    }

    // Starts the binary with the arguments; true when it has printed the path of its line.
    bool start(const std::string& binary, const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
        if (rc != 0) {
            pid_ = -1;
            return false;
        }
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        return true;
    }

    // Reads the first line of standard output.
    std::string firstLine(Clock::time_point deadline) {
        std::string s = ReadUntil(
            out_, deadline, [](const std::string& g) { return g.find('\n') != std::string::npos; });
        const auto nl = s.find('\n');
        return nl == std::string::npos ? std::string() : s.substr(0, nl);
    }

    // Opens the slave device raw, as a serial port of the system would be.
    bool openLine(const std::string& path) {
        line_ = open(path.c_str(), O_RDWR | O_NOCTTY);
        if (line_ < 0) return false;
        termios t{};
        tcgetattr(line_, &t);
        cfmakeraw(&t);
        tcsetattr(line_, TCSANOW, &t);
        return true;
    }

    bool send(const std::vector<std::uint8_t>& bytes) {
        return write(line_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Bytes from the line until `count` have come or the deadline passes.
    std::vector<std::uint8_t> receive(std::size_t count, Clock::time_point deadline) {
        const std::string s =
            ReadUntil(line_, deadline, [count](const std::string& g) { return g.size() >= count; });
        return {s.begin(), s.end()};
    }

    // Stops the process (SIGSTOP) and waits until it has stopped: from then on it answers
    // nothing, and what it has not yet written stays unwritten. SIGKILL still ends it.
    bool pause() {
        if (pid_ <= 0 || kill(pid_, SIGSTOP) != 0) return false;
        int status = 0;
        return waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }

    // Sends a signal and waits for the exit; the exit code, or -1 when it did not exit normally
    // in time.
    int stop(int signal, Clock::time_point deadline) {
        kill(pid_, signal);
        return wait(deadline);
    }

    // Sends a signal without waiting (SIGSTOP, SIGCONT); kill's result.
    int signal(int sig) { return kill(pid_, sig); }

    int wait(Clock::time_point deadline) {
        pollfd p{pidfd_, POLLIN, 0};
        if (poll(&p, 1, MsLeft(deadline)) != 1) return -1;
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the process wrote to standard output or error so far, waiting up to the deadline
    // for the end of it.
    std::string allOutput(Clock::time_point deadline) {
        return ReadUntil(out_, deadline, [](const std::string&) { return false; });
    }
    std::string allErrors(Clock::time_point deadline) {
        return ReadUntil(err_, deadline, [](const std::string&) { return false; });
    }

    // Standard error until the deadline or until `enough` says what came is enough.
    template <typename Enough>
    std::string errorsUntil(Clock::time_point deadline, Enough enough) {
        return ReadUntil(err_, deadline, enough);
    }

    int lineFd() const { return line_; }

  private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int out_ = -1;
    int err_ = -1;
    int line_ = -1;
};

}  // namespace simtest
