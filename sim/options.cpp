// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zansim {

namespace {

// Turns the command line into Options, and those into the line's settings. ParseOptions goes
// through the arguments from left to right, takes each value from after an equals sign or from the
// next argument, and passes it to a small parser that stores a result only if the text is complete
// and in range. The first error ends the parse with a message, and options stored before it keep
// their new values. Checks that involve two options wait until the loop is done, so the order of
// the arguments does not matter to them. ToLineConfig must run after ParseOptions, or it misses
// the lowered service rate.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& out) {
    if (text.empty()) return false;
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Like ParseInt, but a word such as "nan" or "inf" also converts, so the finite test is needed:
// NaN compares false with both bounds and would otherwise pass as in range. `out` changes only on
// success, which lets callers pass an option's own field and keep its default on failure.
bool ParseReal(std::string_view text, double lo, double hi, double& out) {
    if (text.empty()) return false;
    const std::string s(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // look like a failure of this conversion.
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Seeds use the whole unsigned 64-bit range, which ParseInt cannot hold. A leading sign is refused
// because strtoull accepts a minus and wraps the number: "-1" would become 18446744073709551615.
bool ParseSeed(std::string_view text, std::uint64_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// Splits at commas: for "3,17" the first item runs from 0 to the comma at 1, and the second starts
// at 2 and takes the rest. An empty item, as in "3,,17" or after a trailing comma, fails in
// ParseInt. The order given is kept, since the first address is the one that streams service
// frames. The list is built aside and replaces `out` only when all of it is good, so the default
// address does not remain in front of the given ones.
bool ParseAddresses(std::string_view text, std::vector<std::uint8_t>& out, std::string& message) {
    std::vector<std::uint8_t> list;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = text.find(',', pos);
        const std::string_view item = text.substr(
            pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        long long a = 0;
        if (!ParseInt(item, 1, 255, a)) {
            message = "--addresses: '" + std::string(item) + "' is no bus address (1 to 255)";
            return false;
        }
        for (std::uint8_t have : list) {
            if (have == a) {
                message = "--addresses: address " + std::to_string(a) + " is given twice";
                return false;
            }
        }
        // The range check above makes this cast lossless.
        list.push_back(static_cast<std::uint8_t>(a));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    out = std::move(list);
    return true;
}

// Sets one rate and leaves the others alone, so repeated --fault options add up across kinds,
// while a repeated kind keeps its last rate. The rate is checked before the kind: "foo=2" is
// reported for its rate, not for its name.
bool ParseFault(std::string_view text, FaultRates& faults, std::string& message) {
    const std::size_t eq = text.find('=');
    const std::string_view kind = text.substr(0, eq);
    double rate = 0;
    // The missing equals sign must be tested first: npos + 1 wraps to 0, so the whole text would
    // be parsed as the rate.
    if (eq == std::string_view::npos || !ParseReal(text.substr(eq + 1), 0.0, 1.0, rate)) {
        message =
            "--fault: expected KIND=RATE with a rate from 0 to 1, got '" + std::string(text) + "'";
        return false;
    }
    if (kind == "drop")
        faults.drop = rate;
    else if (kind == "corrupt")
        faults.corrupt = rate;
    else if (kind == "noise")
        faults.noise = rate;
    else if (kind == "split")
        faults.split = rate;
    else if (kind == "late")
        faults.late = rate;
    else {
        message = "--fault: unknown kind '" + std::string(kind) +
                  "' (drop, corrupt, noise, split or late)";
        return false;
    }
    return true;
}

}  // namespace

// The defaults and limits are written out by hand here. A change to the initial values in Options
// or to a range in ParseOptions has to be repeated in this text.
std::string HelpText() {
    return "Usage: zanr2q-sim [--pty | --device PATH] [OPTION]...\n"
           "\n"
           "Simulates ZAN R2Q detectors on a serial line: they answer data requests, data\n"
           "writes, commands and hello frames, while vehicles pass over their loops.\n"
           "\n"
           "  --pty                 open a pseudo-terminal (the default), print the path of its\n"
           "                        slave device as the first line of standard output, and\n"
           "                        serve until SIGINT or SIGTERM\n"
           "  --device PATH         serve on an existing serial device instead\n"
           "  --addresses LIST      bus addresses of the detectors on the line, comma-separated,\n"
           "                        1 to 255 (default: 1). The first one streams service frames.\n"
           "                        Address 0 reaches the detector of a line that has only one.\n"
           "  --baud N              line speed: bytes go out at N bits/s, 10 bits a byte\n"
           "                        (default 19200; 0 sends without pacing)\n"
           "  --reply-delay MS      time from the end of a request to the start of its answer,\n"
           "                        in milliseconds (default 5)\n"
           "  --deliver MS          play a serial adapter that holds the bytes coming off the\n"
           "                        line and hands them over together once the first has waited\n"
           "                        MS milliseconds (a USB adapter's latency timer: 1 to 16;\n"
           "                        default 0: each byte as soon as it is on the line)\n"
           "  --hello-reply FORM    answer to the hello frame: ack (06), short (10 0A address\n"
           "                        checksum 04, the default) or long (a long frame whose\n"
           "                        payload is 0A, address, 00)\n"
           "  --service-rate HZ     stream service frames of the first detector, channels 0 to 3\n"
           "                        in turn, at HZ frames a second, between answers (default 0:\n"
           "                        none); at most N/30 at --baud N\n"
           "  --fault KIND=RATE     inject a fault into answers with a probability from 0 to 1;\n"
           "                        may be repeated. KIND is one of:\n"
           "                          drop     no answer\n"
           "                          corrupt  a wrong checksum (an acknowledge becomes 15)\n"
           "                          noise    stray bytes after the answer\n"
           "                          split    the answer in two or three pieces, 3 ms apart\n"
           "                          late     the answer after twice the reply delay\n"
           "  --seed N              seed of the traffic and of the faults (default 1)\n"
           "  --verbose             one line per frame received and per answer on standard\n"
           "                        error, in hexadecimal\n"
           "  --help                show this text\n"
           "  --version             show the version\n"
           "\n"
           "Exit status: 0 after SIGINT or SIGTERM, 1 when the line fails, 2 for a bad argument.\n";
}

// `options` is expected to hold the defaults on entry, because only the fields named on the
// command line are written, besides pty and a service rate that is too high. An option given twice
// takes its later value, except that --fault works per kind.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& message,
                         std::vector<std::string>& warnings) {
    bool sawPty = false;
    bool sawDevice = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::string_view value;
        bool hasValue = false;
        // Only the first equals sign splits, so "--fault=drop=0.1" gives the name "--fault" and
        // the value "drop=0.1". An argument without the two dashes stays whole.
        if (const std::size_t eq = arg.find('=');
            arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        // Steps the loop's own index when the value is a separate argument, so that the loop does
        // not read it again as an option. Call it once, before `value` is used. The next argument
        // is taken whatever it begins with: in "--seed -1" the seed parser gets "-1" and refuses
        // it.
        auto takesValue = [&]() {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                message = std::string(name) + " needs a value";
                return false;
            }
            value = argv[++i];
            hasValue = true;
            return true;
        };
        // Tests hasValue and not the text, so "--pty=" is refused as well as "--pty=1".
        auto noValue = [&]() {
            if (!hasValue) return true;
            message = std::string(name) + " takes no value";
            return false;
        };
        // Returns Error so that a branch can set the message and leave in one statement. "--baud
        // 20" gives "--baud: '20' is not a line speed (0, or 50 to 10000000)".
        auto bad = [&](const char* what) {
            message = std::string(name) + ": '" + std::string(value) + "' is not " + what;
            return ParseResult::Error;
        };

        // Returns at once, so arguments after it are not checked: "--help --bogus" shows the help,
        // while "--bogus --help" is an error.
        if (name == "--help" || name == "-h") {
            if (!noValue()) return ParseResult::Error;
            return ParseResult::Help;
        } else if (name == "--version") {
            if (!noValue()) return ParseResult::Error;
            return ParseResult::Version;
        } else if (name == "--pty") {
            if (!noValue()) return ParseResult::Error;
            sawPty = true;
        } else if (name == "--verbose") {
            if (!noValue()) return ParseResult::Error;
            options.verbose = true;
        } else if (name == "--device") {
            if (!takesValue()) return ParseResult::Error;
            // Only the form "--device=" or an empty quoted argument gets here with no text.
            if (value.empty()) return bad("a device path");
            options.device = std::string(value);
            sawDevice = true;
        } else if (name == "--addresses") {
            if (!takesValue()) return ParseResult::Error;
            if (!ParseAddresses(value, options.addresses, message)) return ParseResult::Error;
        } else if (name == "--baud") {
            if (!takesValue()) return ParseResult::Error;
            long long v = 0;
            // 0 turns pacing off, so the allowed values are 0 and 50 upwards, with 1 to 49 refused
            // between them. The upper limit also keeps the cast to int below lossless. Speeds
            // without a termios constant pass here; main warns about them for a device.
            if (!ParseInt(value, 0, 10'000'000, v) || (v > 0 && v < 50))
                return bad("a line speed (0, or 50 to 10000000)");
            options.baud = static_cast<int>(v);
        } else if (name == "--reply-delay") {
            if (!takesValue()) return ParseResult::Error;
            if (!ParseReal(value, 0.0, 60'000.0, options.replyDelayMs))
                return bad("a delay in milliseconds (0 to 60000)");
        } else if (name == "--deliver") {
            if (!takesValue()) return ParseResult::Error;
            // Fractions are allowed, since main converts to microseconds: 0.5 becomes 500.
            if (!ParseReal(value, 0.0, 1'000.0, options.deliverMs))
                return bad("a latency in milliseconds (0 to 1000)");
        } else if (name == "--hello-reply") {
            if (!takesValue()) return ParseResult::Error;
            if (value == "ack")
                options.hello = HelloReply::Ack;
            else if (value == "short")
                options.hello = HelloReply::Short;
            else if (value == "long")
                options.hello = HelloReply::Long;
            else
                return bad("ack, short or long");
        } else if (name == "--service-rate") {
            if (!takesValue()) return ParseResult::Error;
            // This is only a coarse limit. The one that depends on the line speed follows after
            // the loop, because --baud may come later on the command line.
            if (!ParseReal(value, 0.0, 100'000.0, options.serviceRate))
                return bad("a rate in frames per second (0 to 100000)");
        } else if (name == "--fault") {
            if (!takesValue()) return ParseResult::Error;
            if (!ParseFault(value, options.faults, message)) return ParseResult::Error;
        } else if (name == "--seed") {
            if (!takesValue()) return ParseResult::Error;
            if (!ParseSeed(value, options.seed)) return bad("a seed (0 to 18446744073709551615)");
        } else {
            message = "unknown argument '" + std::string(arg) + "'";
            return ParseResult::Error;
        }
    }
    // The two flags are needed because options.pty is true by default and cannot tell whether
    // --pty was given.
    if (sawPty && sawDevice) {
        message = "--pty and --device exclude each other";
        return ParseResult::Error;
    }
    options.pty = !sawDevice;
    // At 19200 baud the limit is 19200 / 30 = 640 frames a second, so a request for 1000 is
    // lowered to 640 with a warning. With baud 0 there is no pacing and so no limit. Too high a
    // rate is not an error: the run goes on.
    if (options.baud > 0 && options.serviceRate > options.baud / 30.0) {
        char text[160];
        // Formatted before the rate is overwritten below, so that the warning can name both the
        // requested and the lowered rate.
        std::snprintf(
            text, sizeof text,
            "--service-rate %g is more than %d baud can carry; streaming %g frames a second",
            options.serviceRate, options.baud, options.baud / 30.0);
        warnings.emplace_back(text);
        options.serviceRate = options.baud / 30.0;
    }
    return ParseResult::Run;
}

// Carries over only what the line itself needs; main hands the addresses and the hello form to the
// bus and the delivery time to the delivery stage.
LineConfig ToLineConfig(const Options& options) {
    LineConfig c;
    c.baud = options.baud;
    // Milliseconds to whole microseconds: 2.5 becomes 2500. Rounding keeps a product that lands
    // just under a whole number from losing a microsecond.
    c.replyDelayUs = static_cast<std::int64_t>(std::llround(options.replyDelayMs * 1000.0));
    c.serviceRate = options.serviceRate;
    c.faults = options.faults;
    c.seed = options.seed;
    return c;
}

}  // namespace zansim
