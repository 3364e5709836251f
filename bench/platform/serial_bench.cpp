// SPDX-License-Identifier: GPL-3.0-or-later
// The serial layer's steady path: what one receive cycle costs when it asks every port for
// input, over closed ports, quiet in-memory ports and a quiet pseudo-terminal through
// QSerialPort.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "memory_port.h"
#include "serial.h"
#include "settings.h"

#include <pty.h>
#include <unistd.h>

namespace {

int Open(int port) {
    return OpenComConfig(port, "", 9600, ParityNone, 8, 1, 4096, 4096);
}

// One cycle's worth: every port number asked once.
void AskAllPorts(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (int port = 1; port <= 256; ++port) sum += GetInQLen(port);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_GetInQLen256Closed(benchmark::State& state) {
    AskAllPorts(state);
}
BENCHMARK(BM_GetInQLen256Closed);

void BM_GetInQLen256MemoryOpen(benchmark::State& state) {
    for (int port = 1; port <= 256; ++port) {
        AttachMemoryPort(port);
        Open(port);
    }
    AskAllPorts(state);
    for (int port = 1; port <= 256; ++port) {
        CloseCom(port);
        DetachMemoryPort(port);
    }
}
BENCHMARK(BM_GetInQLen256MemoryOpen);

// 256 looks at one quiet real port: the cost of a cycle if every port were a real device.
void BM_GetInQLen256PtyOpen(benchmark::State& state) {
    int master = -1, slave = -1;
    char name[128];
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    SetSetting("ports", "COM1", name);
    if (Open(1) != SerialOk) {
        state.SkipWithError(ComErrorText(1).c_str());
        return;
    }
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 256; ++i) sum += GetInQLen(1);
        benchmark::DoNotOptimize(sum);
    }
    CloseCom(1);
    close(master);
    close(slave);
}
BENCHMARK(BM_GetInQLen256PtyOpen);

void BM_ComAnyInputEightQuietPorts(benchmark::State& state) {
    for (int port = 1; port <= 8; ++port) {
        AttachMemoryPort(port);
        Open(port);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ComAnyInput());
    for (int port = 1; port <= 8; ++port) {
        CloseCom(port);
        DetachMemoryPort(port);
    }
}
BENCHMARK(BM_ComAnyInputEightQuietPorts);

// A request out and a long answer in, over an in-memory port answering from its write hook.
void Answer(MemoryPortPeer& peer, const std::uint8_t*, int, void* data) {
    peer.Send(*static_cast<std::vector<std::uint8_t>*>(data));
}
void BM_RequestAndAnswerMemory(benchmark::State& state) {
    std::vector<std::uint8_t> answer(40, 0x55);
    MemoryPortPeer& peer = AttachMemoryPort(1);
    peer.SetWriteHook(Answer, &answer);
    Open(1);
    const std::uint8_t request[9] = {0x68, 0x03, 0x03, 0x68, 0x40, 0x01, 0x51, 0x92, 0x16};
    std::uint8_t buffer[2048];
    for (auto _ : state) {
        ComWrt(1, request, sizeof request);
        const int n = GetInQLen(1);
        benchmark::DoNotOptimize(ComRd(1, buffer, n));
        peer.TakeWritten();
    }
    CloseCom(1);
    DetachMemoryPort(1);
}
BENCHMARK(BM_RequestAndAnswerMemory);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile((dir.path() + "/zanr2q.conf").toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
