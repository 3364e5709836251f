// SPDX-License-Identifier: GPL-3.0-or-later
#include "Options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "tr.h"

namespace {

// Turns the command line into Options in three stages: it reads the arguments one by one, gives
// each port a number, and checks that the command fits its options and arguments. The first error
// ends the work with a text and ExitUsage, and the options are then only partly filled. No port is
// opened here. PortFileName makes the file-name part of a port, and UsageText holds the help. The
// port limit also sizes the table of used numbers.
constexpr int MaxPorts = 256;

// The whole string has to be a number: from_chars stops at the first character it cannot use, so
// 9600x fails on the end test. Blanks in front and a plus sign fail too, and a value too large for
// long comes back as an error code.
bool ToLong(std::string_view s, long& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// strtod needs a terminated string, hence the copy, and does not clear errno on success, hence the
// reset. It also reads words such as inf and nan; isfinite turns those away, so the callers' range
// tests never act on a NaN.
bool ToDouble(std::string_view s, double& out) {
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// "COM7" (any case) gives 7; anything else 0.
int ComNumber(std::string_view s) {
    if (s.size() < 4) return 0;
    for (int i = 0; i < 3; ++i)
        if ((s[static_cast<std::size_t>(i)] | 0x20) != "com"[i]) return 0;
    long n = 0;
    // A name that starts with COM but has no valid number gives -1, not 0: COM0, COM257 and COMX
    // count as bad COM ports rather than device names, and ParseOptions answers them with a
    // message of their own.
    if (!ToLong(s.substr(3), n) || n < 1 || n > MaxPorts) return -1;
    return static_cast<int>(n);
}

bool IsNetAddress(std::string_view s) {
    return s.starts_with("tcp://") || s.starts_with("rfc2217://");
}

// The place in the list is the value stored in Options, with 0 for none, so the order must stay;
// -1 marks an unknown word.
int ParityOf(std::string_view s) {
    constexpr std::string_view names[] = {"none", "odd", "even", "mark", "space"};
    for (int i = 0; i < 5; ++i)
        if (s == names[i]) return i;
    return -1;
}

bool KnownCommand(std::string_view c) {
    constexpr std::string_view commands[] = {"ports", "scan",    "version", "read",  "write",
                                             "save",  "compare", "restore", "watch", "monitor"};
    for (std::string_view k : commands)
        if (c == k) return true;
    return false;
}

}  // namespace

std::string PortFileName(std::string_view port) {
    std::string out;
    bool gap = false;
    for (char ch : port) {
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                          (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
        // A dot stays only between two parts of a name ("example.net"): never at the front,
        // never two together, so no name is hidden, "." or "..".
        const bool dot = ch == '.' && !out.empty() && !gap && out.back() != '.';
        if (!word && !dot) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += '_';
        gap = false;
        out += ch;
    }
    while (!out.empty() && out.back() == '.') out.pop_back();
    return out.empty() ? std::string("port") : out;
}

int ParseOptions(const std::vector<std::string>& argv, Options& o, std::string& error) {
    auto fail = [&](std::string text) {
        error = std::move(text);
        return ExitUsage;
    };
    // Kept as given until the line is read to its end, since a COMn further on can claim a number.
    std::vector<std::string> given;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // Takes the next argument whatever it looks like, even one with a dash, and moves i past
        // it; a still refers to the option itself.
        auto value = [&](std::string& v) {
            if (i + 1 >= argv.size()) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        // The loop goes on after this, so a faulty option further on still ends in an error
        // instead of the help.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--port") {
            if (!value(v) || v.empty())
                return fail(Tr("cli", "--port needs a port: COMn, a device or an address"));
            given.push_back(v);
        } else if (a == "--baud") {
            long b = 0;
            if (!value(v) || !ToLong(v, b) || b <= 0 || b > 4000000)
                return fail(
                    Tr("cli", "--baud needs a line speed in bit/s, such as 9600 or 115200"));
            o.baud = b;
        } else if (a == "--parity") {
            if (!value(v) || ParityOf(v) < 0)
                return fail(Tr("cli", "--parity takes none, odd, even, mark or space"));
            o.parity = ParityOf(v);
        } else if (a == "--address") {
            long n = 0;
            if (!value(v) || !ToLong(v, n) || n < 1 || n > 255)
                return fail(Tr("cli", "--address needs a bus address from 1 to 255"));
            o.address = static_cast<int>(n);
        } else if (a == "--timeout-scale") {
            double x = 0;
            if (!value(v) || !ToDouble(v, x) || x < 0.1 || x > 100)
                return fail(Tr("cli", "--timeout-scale needs a factor from 0.1 to 100"));
            o.timeoutScale = x;
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--bus-address") {
            o.busAddress = true;
        } else if (a == "--rs485-interface") {
            o.rs485Interface = true;
        } else if (a == "--rs485-protocol") {
            o.rs485Protocol = true;
        } else if (a == "--yes") {
            o.yes = true;
        } else if (a == "--interval") {
            if (!value(v) || !ToDouble(v, o.interval) || o.interval < 0.05 || o.interval > 86400)
                return fail(Tr("cli", "--interval needs seconds from 0.05 to 86400"));
        } else if (a == "--count") {
            if (!value(v) || !ToLong(v, o.count) || o.count < 1)
                return fail(Tr("cli", "--count needs a number of lines, 1 or more"));
        } else if (a == "--seconds") {
            if (!value(v) || !ToDouble(v, o.seconds) || o.seconds <= 0 || o.seconds > 1e7)
                return fail(Tr("cli", "--seconds needs a time in seconds above 0"));
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            // A double dash alone ends here as well, so a file name that begins with a dash has to
            // be given with a path in front, such as ./-a.
            return fail(TrArgs(Tr("cli", "unknown option %1"), {a}));
        } else if (o.command.empty()) {
            if (!KnownCommand(a)) return fail(TrArgs(Tr("cli", "unknown command '%1'"), {a}));
            o.command = a;
        } else {
            o.args.push_back(a);
        }
    }
    if (o.help || o.version) return 0;
    if (o.command.empty()) return fail(Tr("cli", "no command given"));
    // This limit also guards the numbering: at most 256 ports for 256 numbers means that the
    // search for a free one always ends inside the table.
    if (static_cast<int>(given.size()) > MaxPorts)
        return fail(TrArgs(Tr("cli", "at most %1 ports at once"), {std::to_string(MaxPorts)}));

    // COMn takes its own number; the others the lowest numbers no COMn of the line uses.
    bool used[MaxPorts + 1] = {};
    // Every COMn reserves its number before any other port gets one. Case does not count, so com7
    // after COM7 is a repeat.
    for (const std::string& g : given) {
        const int n = ComNumber(g);
        if (n < 0) return fail(TrArgs(Tr("cli", "no such port %1 (COM1 to COM256)"), {g}));
        if (n > 0) {
            if (used[n]) return fail(TrArgs(Tr("cli", "%1 is given twice"), {g}));
            used[n] = true;
        }
    }
    // This only moves up, as the numbers below it are taken by then. For /dev/ttyUSB0, COM1,
    // /dev/ttyUSB1 the first pass reserves 1, so the ports become 2, 1 and 3, in the order given.
    int next = 1;
    for (const std::string& g : given) {
        PortArg p;
        p.given = g;
        p.fileName = PortFileName(g);
        const int n = ComNumber(g);
        if (n > 0) {
            p.port = n;
        } else {
            // A device needs a slash in its name, so a bare ttyUSB0 is refused.
            if (!IsNetAddress(g) && g.find('/') == std::string::npos)
                return fail(TrArgs(Tr("cli",
                                      "unknown port '%1': give COMn, a device path or a "
                                      "tcp:// or rfc2217:// address"),
                                   {g}));
            while (next <= MaxPorts && used[next]) ++next;
            p.port = next;
            used[next] = true;
            p.device = g;
        }
        // Equal file names are refused even for different devices: /dev/a:b and /dev/a_b both give
        // dev_a_b, and files named by port would then collide.
        for (const PortArg& other : o.ports)
            if (other.fileName == p.fileName || (!p.device.empty() && other.device == p.device))
                return fail(TrArgs(Tr("cli", "%1 is given twice"), {g}));
        o.ports.push_back(std::move(p));
    }

    const std::string& c = o.command;
    const std::size_t n = o.args.size();
    if (c != "ports" && o.ports.empty()) return fail(TrArgs(Tr("cli", "%1 needs --port"), {c}));
    if (c != "ports" && c != "scan" && c != "monitor" && !(c == "save" && o.all) &&
        o.ports.size() > 1)
        return fail(TrArgs(
            Tr("cli", "%1 works on one port; only scan, monitor and save --all take several"),
            {c}));
    const bool needsAddress = c == "version" || c == "read" || c == "write" || c == "compare" ||
                              c == "restore" || c == "watch" || (c == "save" && !o.all);
    if (needsAddress && o.address < 0) return fail(TrArgs(Tr("cli", "%1 needs --address"), {c}));
    // With --all the one argument is a folder, hence the other message. Whether the file or folder
    // exists is not looked at here.
    if ((c == "save" || c == "compare" || c == "restore") && n != 1)
        return fail(c == "save" && o.all ? std::string(Tr("cli", "save --all needs one folder"))
                                         : TrArgs(Tr("cli", "%1 needs one file"), {c}));
    if ((c == "ports" || c == "scan" || c == "version" || c == "watch" || c == "monitor") && n != 0)
        return fail(TrArgs(Tr("cli", "%1 takes no arguments: %2"), {c, o.args.front()}));
    if (c == "write" && n == 0) return fail(Tr("cli", "write needs NAME=VALUE"));
    if (o.all && c != "save") return fail(Tr("cli", "--all belongs to save"));
    // With another command these are an error rather than silently ignored. The options --json,
    // --interval, --count and --seconds have no such check and pass with any command.
    if ((o.busAddress || o.rs485Interface || o.rs485Protocol || o.yes) && c != "restore")
        return fail(Tr("cli",
                       "--bus-address, --rs485-interface, --rs485-protocol and --yes belong to "
                       "restore"));
    return 0;
}

// The parts are raw strings, so their line breaks and indents are kept as typed, and each but the
// last ends in a blank line to set off the next.
std::string UsageText() {
    // A paragraph a part, for the translation.
    std::string text =
        Tr("cli", R"(Usage: zanr2q-cli [--port PORT]... [OPTION]... COMMAND [ARGUMENTS]

The ZAN R2Q detector's link, protocol and settings files without a screen: for scripts,
nightly backups and many cabinets at once. Results go to standard output, messages to
standard error.

)");
    // The limits named here repeat those tested in ParseOptions, such as 1 to 255 and 0.1 to 100;
    // change both together.
    text += Tr("cli", R"(Options:
  --port PORT         COMn as mapped in the settings file, a device path (/dev/ttyUSB0), or
                      tcp://HOST:PORT or rfc2217://HOST:PORT; several for scan, monitor and
                      save --all, which run every bus at the same time
  --baud N            line speed in bit/s (default 9600)
  --parity P          none, odd, even, mark or space (default none)
  --address N         the detector's bus address, 1 to 255
  --json              results as JSON instead of text
  --timeout-scale X   answer windows X times as long (0.1 to 100), for slow lines
  --lang WORD         the language of the messages and of this text: en (English), de
                      (German) or source (as written); without it the desktop's language
                      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the C locale keeps the
                      source). Results are the same in every language
  --help              show this text and end
  --version           show the version and end

)");
    text += Tr("cli", R"(Commands:
  ports               the COM numbers mapped in the settings file, and those of the default
                      map whose device exists, each with its device
  scan                the bus search: the addresses that answer, one a line
  version             the detector's version line
  read [RECORD...]    the detector's parameter records, decoded, with the names the settings
                      file uses (every record when none is named)
  write NAME=VALUE...
                      sets values by the names read shows, writes their records, reads them
                      back and says whether they took
  save FILE           the detector's settings to FILE
  save --all DIR      every detector on each --port to DIR/PORT-ADDRESS.zans
  compare FILE        the detector against FILE; status 1 when they differ
  restore FILE [--bus-address] [--rs485-interface] [--rs485-protocol] [--yes]
                      writes what differs from FILE, reads it back and verifies; asks first
                      (on a terminal) unless --yes is given
  watch [--interval S] [--count N]
                      live loop data, outputs and counters, one line each S seconds: CSV with
                      a header, or one JSON object a line with --json
  monitor [--seconds S]
                      every frame on the line, as the monitor panel logs it

)");
    text += Tr("cli", R"(Exit status:
  0    done
  1    a detector, a line or a verification failed, or a restore could not do all it was
       asked (compare: the detector differs from the file)
  2    a usage error or a bad file; nothing went on the wire
  130  stopped by Ctrl-C
)");
    return text;
}
