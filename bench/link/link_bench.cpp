// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of frame recognition and of the whole receive path, and the cost of a quiet cycle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "memory_port.h"
#include "serial.h"
#include "settings.h"
#include "stream.h"
#include "ui.h"
#include "zancom.h"

namespace {

const std::vector<std::uint8_t>& Stream(StreamMix mix = MixAll) {
    static const std::vector<std::uint8_t> streams[] = {MixedStream(1 << 20, MixAll),
                                                        MixedStream(1 << 20, MixLongOnly),
                                                        MixedStream(1 << 20, MixServiceOnly)};
    return streams[mix];
}

// Frame recognition alone, stepping through the stream the way the receive engine does. The
// argument picks the stream: 0 everything mixed, 1 long frames only, 2 service frames only.
void BM_RecogniseFrame(benchmark::State& state) {
    const std::vector<std::uint8_t>& s = Stream(static_cast<StreamMix>(state.range(0)));
    const int n = static_cast<int>(s.size());
    std::int64_t frames = 0;
    for (auto _ : state) {
        bool inSync = true;
        int pos = 0;
        while (pos < n) {
            const FrameMatch m = RecogniseFrame(s.data() + pos, n - pos, inSync);
            if (m.outcome == FrameIncomplete) break;
            if (m.outcome == FrameStray) {
                inSync = false;
                ++pos;
            } else {
                pos += m.length;
                ++frames;
            }
        }
        benchmark::DoNotOptimize(pos);
    }
    state.SetBytesProcessed(state.iterations() * n);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RecogniseFrame)
    ->Arg(MixAll)
    ->Arg(MixLongOnly)
    ->Arg(MixServiceOnly)
    ->Unit(benchmark::kMillisecond);

std::int64_t linesSunk = 0, charsSunk = 0;
void CountLine(int, std::string_view line) {
    ++linesSunk;
    charsSunk += static_cast<std::int64_t>(line.size());
}

// The same stream through an open port: read, recognise, hand on, and format every log line,
// with the lines going to a sink instead of the text box widget.
void BM_ReceivePath(benchmark::State& state) {
    constexpr int kPort = 1;
    MemoryPortPeer& peer = AttachMemoryPort(kPort);
    const int panel = OpenComPort(kPort);
    if (panel <= 0) {
        state.SkipWithError("cannot open the port");
        return;
    }
    SetMonitorLineSink(CountLine);
    const std::vector<std::uint8_t>& s = Stream();
    constexpr std::size_t kChunk = 2048;
    std::vector<std::vector<std::uint8_t>> chunks;
    for (std::size_t i = 0; i < s.size(); i += kChunk) {
        chunks.emplace_back(
            s.begin() + static_cast<std::ptrdiff_t>(i),
            s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), i + kChunk)));
    }
    for (auto _ : state) {
        for (const auto& c : chunks) {
            peer.Send(c);
            ComPoll();
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(s.size()));
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(linesSunk), benchmark::Counter::kIsRate);
    state.counters["chars/line"] =
        benchmark::Counter(static_cast<double>(charsSunk) / static_cast<double>(linesSunk));
    SetMonitorLineSink(nullptr);
    CloseComPort(kPort);
    DetachMemoryPort(kPort);
    linesSunk = charsSunk = 0;
}
BENCHMARK(BM_ReceivePath)->Unit(benchmark::kMillisecond);

// One cycle over open ports that have nothing to read and nothing queued.
void BM_ComPollQuiet(benchmark::State& state) {
    const int ports = static_cast<int>(state.range(0));
    for (int p = 1; p <= ports; ++p) {
        AttachMemoryPort(p);
        if (OpenComPort(p) <= 0) {
            state.SkipWithError("cannot open a port");
            return;
        }
    }
    for (auto _ : state) ComPoll();
    CloseComPort(0);
    for (int p = 1; p <= ports; ++p) DetachMemoryPort(p);
}
BENCHMARK(BM_ComPollQuiet)->Arg(1)->Arg(256)->Unit(benchmark::kMicrosecond);

// The same, with one job per port waiting for its answer: the cycle asks each answer timer.
void BM_ComPollWaiting(benchmark::State& state) {
    const int ports = static_cast<int>(state.range(0));
    const std::uint8_t request[] = {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04};
    for (int p = 1; p <= ports; ++p) {
        AttachMemoryPort(p);
        if (OpenComPort(p) <= 0) {
            state.SkipWithError("cannot open a port");
            return;
        }
        IniComJob(p, request, sizeof request, 1, 0, nullptr, nullptr);
    }
    ComPoll();  // sends them; from now on each waits on its answer timer
    for (auto _ : state) ComPoll();
    CloseComPort(0);
    for (int p = 1; p <= ports; ++p) DetachMemoryPort(p);
}
BENCHMARK(BM_ComPollWaiting)->Arg(1)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    RegisterZancomCallbacks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseComPort(0);
    return 0;
}
