// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bus.h"
#include "line.h"

namespace zansim {

struct Options {
    bool pty = true;
    std::string device;  // set with --device; then pty is false
    std::vector<std::uint8_t> addresses{1};
    int baud = 19200;
    double replyDelayMs = 5;
    double deliverMs = 0;  // the adapter's latency: bytes handed over in chunks, 0: at once
    HelloReply hello = HelloReply::Short;
    double serviceRate = 0;
    FaultRates faults;
    std::uint64_t seed = 1;
    bool verbose = false;
};

enum class ParseResult { Run, Help, Version, Error };

// Reads argv[1] onwards. On Error, `message` says what is wrong. Notes about values that were
// adjusted (a service rate above what the line can carry) go to `warnings`.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& message,
                         std::vector<std::string>& warnings);

// The text of --help.
std::string HelpText();

// The line settings that follow from the options.
LineConfig ToLineConfig(const Options& options);

}  // namespace zansim
