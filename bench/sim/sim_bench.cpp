// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-sim's figures. Over a pseudo-terminal: request and answer exchanges a second at zero
// reply delay without pacing (the simulator must never be what limits a test), one at a time and
// with many under way, beside the round trip of a bare echo on the same kind of line; and the
// service stream's rate against the rate asked for. In process: the cost of one exchange in the
// line and bus alone.
#include <benchmark/benchmark.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "bus.h"
#include "line.h"
#include "sim_process.h"
#include "test_util.h"

namespace {

using simtest::Clock;

const std::string kBinary = ZAN_SIM_BINARY;

Clock::time_point In(int ms) {
    return Clock::now() + std::chrono::milliseconds(ms);
}

void ExchangesOverPty(benchmark::State& state, std::uint8_t code, std::uint8_t mask,
                      std::size_t answerLen) {
    simtest::SimProcess sim;
    if (!sim.start(kBinary, {"--baud", "0", "--reply-delay", "0"})) {
        state.SkipWithError("cannot start zanr2q-sim");
        return;
    }
    if (!sim.openLine(sim.firstLine(In(10'000)))) {
        state.SkipWithError("cannot open the line");
        return;
    }
    const auto request = simtest::Request(code, 1, mask);
    for (auto _ : state) {
        sim.send(request);
        const auto answer = sim.receive(answerLen, In(5'000));
        if (answer.size() != answerLen) {
            state.SkipWithError("no complete answer");
            break;
        }
        benchmark::DoNotOptimize(answer.data());
    }
    state.SetItemsProcessed(state.iterations());
    sim.stop(SIGTERM, In(10'000));
}

// The outputs byte: a 10-byte answer.
void BM_ExchangesOverPtySmall(benchmark::State& state) {
    ExchangesOverPty(state, 0x51, 0x40, 10);
}
// Every parameter record: the largest answer, 57 bytes.
void BM_ExchangesOverPtyLargest(benchmark::State& state) {
    ExchangesOverPty(state, 0x11, 0xFF, 57);
}

// The same exchange with 32 requests under way at any time: what the simulator can serve when
// the pseudo-terminal's own round trip is taken out of the figure.
void BM_ExchangesOverPtyPipelined(benchmark::State& state) {
    constexpr std::size_t kWindow = 32;
    constexpr std::size_t kAnswerLen = 10;
    simtest::SimProcess sim;
    if (!sim.start(kBinary, {"--baud", "0", "--reply-delay", "0"}) ||
        !sim.openLine(sim.firstLine(In(10'000)))) {
        state.SkipWithError("cannot start zanr2q-sim");
        return;
    }
    const auto request = simtest::Request(0x51, 1, 0x40);
    std::vector<std::uint8_t> window;
    for (std::size_t i = 0; i < kWindow; ++i)
        window.insert(window.end(), request.begin(), request.end());
    sim.send(window);
    std::size_t received = 0;
    std::size_t completed = 0;
    for (auto _ : state) {
        while (received / kAnswerLen <= completed) {
            const auto got = sim.receive(1, In(5'000));
            if (got.empty()) break;
            received += got.size();
        }
        if (received / kAnswerLen <= completed) {
            state.SkipWithError("answers stopped");
            break;
        }
        ++completed;
        sim.send(request);
    }
    state.SetItemsProcessed(state.iterations());
    sim.stop(SIGTERM, In(10'000));
}

// The floor that any peer on a pseudo-terminal meets: a bare echo of 9 bytes, no simulator.
void BM_PtyEchoFloor(benchmark::State& state) {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    std::thread echo([master] {
        std::uint8_t buf[256];
        for (;;) {
            const ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0 || buf[0] == 0xFF) return;
            if (write(master, buf, static_cast<std::size_t>(n)) != n) return;
        }
    });
    std::uint8_t buf[256] = {};
    for (auto _ : state) {
        if (write(slave, buf, 9) != 9) break;
        for (ssize_t got = 0; got < 9;) {
            const ssize_t n = read(slave, buf, sizeof buf);
            if (n <= 0) break;
            got += n;
        }
    }
    buf[0] = 0xFF;
    if (write(slave, buf, 1) != 1) state.SkipWithError("echo did not stop");
    echo.join();
    close(slave);
    close(master);
    state.SetItemsProcessed(state.iterations());
}

// Runs the stream for two seconds of wall time after a short settling time and reports the
// frames a second that arrived against the frames a second asked for.
void BM_ServiceRate(benchmark::State& state) {
    const int baud = static_cast<int>(state.range(0));
    const double asked = static_cast<double>(state.range(1));
    simtest::SimProcess sim;
    if (!sim.start(kBinary,
                   {"--baud", std::to_string(baud), "--service-rate", std::to_string(asked)})) {
        state.SkipWithError("cannot start zanr2q-sim");
        return;
    }
    if (!sim.openLine(sim.firstLine(In(10'000)))) {
        state.SkipWithError("cannot open the line");
        return;
    }
    double measured = 0;
    for (auto _ : state) {
        // What the simulator wrote before the line was opened is drained first.
        sim.receive(1 << 24, In(300));
        const auto start = Clock::now();
        const auto bytes = sim.receive(1 << 24, In(2'000));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        measured = static_cast<double>(bytes.size() / 3) / seconds;
    }
    state.counters["asked_per_s"] = asked;
    state.counters["line_limit_per_s"] = baud > 0 ? baud / 30.0 : 0.0;
    state.counters["measured_per_s"] = measured;
    state.counters["measured_vs_asked"] = measured / asked;
    sim.stop(SIGTERM, In(10'000));
}

// One exchange inside the simulator: the frame is taken apart, the bus answers, the line sends.
void BM_LineExchangeInProcess(benchmark::State& state) {
    const std::uint8_t addresses[] = {1, 2, 3};
    zansim::Bus bus(addresses, zansim::HelloReply::Short, 1);
    zansim::LineConfig config;
    config.baud = 0;
    config.replyDelayUs = 0;
    zansim::Line line(bus, config, 0);
    const auto request = simtest::Request(0x51, 2, 0x7F);
    std::vector<std::uint8_t> out;
    std::int64_t now = 0;
    for (auto _ : state) {
        now += 100;
        line.receive(request, now);
        out.clear();
        line.poll(now, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ExchangesOverPtySmall)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ExchangesOverPtyLargest)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ExchangesOverPtyPipelined)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PtyEchoFloor)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ServiceRate)
    ->Args({19200, 100})
    ->Args({19200, 500})
    ->Args({19200, 640})
    ->Args({115200, 2000})
    ->Args({0, 5000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineExchangeInProcess);

BENCHMARK_MAIN();
