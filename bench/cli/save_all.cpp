// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-cli save --all of three detectors on each of N simulated buses at 115200 bit/s, all at
// once on the program's one event loop. For each N: the wall time of the whole run and the
// program's CPU (user + system, its own, from wait4), over several runs, min / median / max;
// the baseline of the time is the run with one bus, that of the CPU a bare Qt program that
// writes the hellos of a search in which nobody answers, one each answer window (bare_hellos),
// both measured in the same process. The machine is shared: the figures that count are the
// ratios.
//
//   build/bench/cli/cli_save_all [RUNS] [N...]       (default: 3 runs of 1, 32 and 256 buses)
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sim_process.h"

namespace {

using simtest::Clock;
using simtest::SimProcess;

struct Figure {
    double seconds = 0;
    double cpu = 0;  // seconds of CPU of the program
    int files = 0;
    int status = -1;
};

std::string StartSim(std::vector<std::unique_ptr<SimProcess>>& sims) {
    auto sim = std::make_unique<SimProcess>();
    if (!sim->start(ZAN_SIM_BINARY, {"--pty", "--addresses", "3,17,200", "--baud", "115200"})) {
        std::fprintf(stderr, "the simulator does not start\n");
        std::exit(1);
    }
    std::string pty = sim->firstLine(Clock::now() + std::chrono::seconds(10));
    sims.push_back(std::move(sim));
    return pty;
}

Figure Run(std::vector<std::string> args);

Figure RunOnce(int buses, const std::string& dir) {
    std::vector<std::unique_ptr<SimProcess>> sims;
    std::vector<std::string> args = {ZAN_CLI_BINARY, "--baud", "115200"};
    for (int i = 0; i < buses; ++i) {
        args.push_back("--port");
        args.push_back(StartSim(sims));
    }
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    args.push_back("save");
    args.push_back("--all");
    args.push_back(dir);
    Figure f = Run(args);
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".zans") ++f.files;
    return f;
}

Figure RunBare() {
    std::vector<std::unique_ptr<SimProcess>> sims;
    return Run({ZAN_BARE_BINARY, StartSim(sims)});
}

// Runs the program to its end: wall time, its CPU and its status.
Figure Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Figure f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return f;
}

struct Spread {
    double min, median, max;
};

Spread Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1, 32, 256};
    const std::string dir = std::filesystem::temp_directory_path() / "zanr2q-cli-save-all";

    std::vector<double> bare;
    for (int r = 0; r < runs; ++r) {
        const Figure f = RunBare();
        if (f.status != 0) {
            std::fprintf(stderr, "the bare baseline failed\n");
            return 1;
        }
        bare.push_back(100.0 * f.cpu / f.seconds);
    }
    const Spread b = Of(bare);
    std::printf("bare baseline, 508 hellos 27 ms apart: CPU %% %.3f %.3f %.3f (min/med/max)\n",
                b.min, b.median, b.max);

    double baseline = 0;
    std::printf("%6s %8s %26s %14s %26s %10s %8s\n", "buses", "files", "time s (min/med/max)",
                "x one bus", "CPU %/bus (min/med/max)", "x bare", "status");
    for (int n : sizes) {
        std::vector<double> times, cpu;
        int files = 0, status = 0;
        for (int r = 0; r < runs; ++r) {
            const Figure f = RunOnce(n, dir);
            times.push_back(f.seconds);
            cpu.push_back(100.0 * f.cpu / f.seconds / n);
            files = f.files;
            status = std::max(status, f.status);
        }
        const Spread t = Of(times), c = Of(cpu);
        if (baseline == 0) baseline = t.median;
        std::printf("%6d %8d %8.2f %8.2f %8.2f %14.2f %8.3f %8.3f %8.3f %10.2f %8d\n", n, files,
                    t.min, t.median, t.max, t.median / baseline, c.min, c.median, c.max,
                    c.median / b.median, status);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
