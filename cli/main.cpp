// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-cli: the desktop program's link, protocol and settings files without a screen. The
// program's modules run on the headless back end of the platform layer, on QCoreApplication:
// the same panels loaded from the same resource files, the same cycle timer and receive engine.
// Each --port is a bus (Bus.h); every bus runs at the same time on the one event loop.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Bus.h"
#include "Options.h"
#include "PanelDirectionLogic.h"
#include "PanelFrequency.h"
#include "PanelHoldTime.h"
#include "PanelInterface.h"
#include "PanelLevel.h"
#include "PanelOutputMode.h"
#include "ParameterRecord.h"
#include "R2Q_Protokolle.h"
#include "SettingsFile.h"
#include "SettingsJob.h"
#include "ZAN_R2Q.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_ids.h"
#include "files.h"
#include "headless.h"
#include "serial.h"
#include "settings.h"
#include "tr.h"
#include "ui.h"
#include "zan_version.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Control runs around one event loop: main checks the command line, fills the bus list and starts
// one command from a zero-delay timer. The command opens its buses, sends its requests and goes on
// in their reply callbacks until one of them calls Finish, which stops the loop. What must outlive
// a command function sits in these globals or in shared_ptr jobs that the callbacks capture. gOpt
// is filled once by ParseOptions and only read after that, so a callback may consult it at any
// moment.
Options gOpt;
// The worst exit code so far. It is only ever raised, through std::max, so a port that failed to
// open early (1) is not hidden by a later Finish(ExitDone).
int gExit = ExitDone;
// False until main has asked isatty(2), so no progress text and no escape sequences reach a
// standard error that is redirected to a file or a pipe.
bool gStderrTty = false;
// [0] is the read end the event loop watches, [1] the write end the handler uses. They are global
// because a signal handler gets no argument of ours.
int gSignalPipe[2] = {-1, -1};
// What Ctrl-C says about the job that runs: whether anything was written, and where.
std::function<std::string()> gInterruptReport;

// Messages go to standard error, so that standard output holds only results and can be piped into
// another program.
void Tell(const std::string& text) {
    std::fprintf(stderr, "zanr2q-cli: %s\n", text.c_str());
}

// The flush at every call matters when standard output is a pipe or a file: stdio would otherwise
// keep lines in its buffer and a reader of watch or monitor would get them late, in blocks.
void Out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Makes one line of a popup: trailing newlines and blanks are cut first, so they do not become
// trailing spaces when the inner newlines are replaced. Title "Error" with the message "No
// port\nCheck cable\n" is told as "Error: No port Check cable".
void PopupToStderr(std::string_view title, std::string_view message) {
    std::string text(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (!title.empty()) text = std::string(title) + ": " + text;
    Tell(text);
}

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Cuts spaces only, not tabs or newlines. The early return covers the empty and the all-blank
// string, for which there is no first position to cut from.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The one way a command ends once the loop runs. It only asks the loop to stop and then returns to
// its caller, so a callback has to return right after it, hence the many "return Finish(...)". The
// ports are closed before the quit is asked for.
void Finish(int code) {
    gExit = std::max(gExit, code);
    CloseComPortsAtQuit();
    QuitUserInterface(gExit);
}

// Overwrites the current terminal line: \r goes back to its start and \033[K erases what stood
// there, so a shorter text leaves no tail of a longer one. It writes no newline, so EndProgress
// has to clear the line before other output follows.
void Progress(const std::string& text) {
    if (!gStderrTty) return;
    std::fprintf(stderr, "\r\033[K%s", text.c_str());
    std::fflush(stderr);
}

void EndProgress() {
    if (gStderrTty) std::fprintf(stderr, "\r\033[K");
}

// --- Ctrl-C: the signal handler only writes a byte; the event loop does the rest. -----------

void OnSignal(int) {
    // write() is one of the few calls allowed inside a signal handler; printing or closing ports
    // here could deadlock or corrupt state. The result is ignored on purpose: if the pipe is full,
    // bytes already waiting in it will wake the loop.
    const char b = 1;
    [[maybe_unused]] const auto n = write(gSignalPipe[1], &b, 1);
}

// Needs the QCoreApplication to exist, since the notifier is parented to it. When no pipe can be
// made the function leaves the signals at their default action, so Ctrl-C still ends the program,
// only without a report.
void WatchSignals() {
    if (pipe(gSignalPipe) != 0) return;
    // Both ends are closed on exec, so a child process would not inherit them.
    fcntl(gSignalPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(gSignalPipe[1], F_SETFD, FD_CLOEXEC);
    // Without O_NONBLOCK a full pipe would block write() inside the handler, and the loop that
    // should empty the pipe would never get to run again.
    fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier =
        new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char b;
        [[maybe_unused]] const auto n = read(gSignalPipe[0], &b, 1);
        EndProgress();
        Tell(TrArgs(Tr("cli", "stopped. %1"),
                    {gInterruptReport ? gInterruptReport() : Tr("cli", "Nothing was written.")}));
        // The jobs on the line go with their ports, without their handlers. The program ends
        // here and now, also from inside a wait of its own (a network port connecting): every
        // file it writes is written whole or not at all, so nothing is left to finish.
        CloseComPortsAtQuit();
        // std::_Exit runs no destructors and does not flush stdio, so both streams are flushed by
        // hand or their last lines would be lost.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(ExitInterrupted);
    });
    // The braces zero the structure, so sa_flags has no SA_RESTART: a blocking system call, such
    // as the terminal read behind AskYes, is interrupted by the signal and not silently restarted.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

// --- Commands ---------------------------------------------------------------------------------

int Ports() {
    // The table counts from 0 and the ports from 1: COM1 is table[0].
    const auto table = ComDeviceTable();
    std::string text = gOpt.json ? "[" : "";
    bool first = true;
    for (int port = 1; port <= MaxComPorts; ++port) {
        const ComDeviceInfo& info = table[static_cast<std::size_t>(port - 1)];
        // A port is listed when the settings file maps it or its device is there. A mapped port
        // whose device is unplugged therefore still shows, marked as not present, while an
        // unmapped and absent one is skipped.
        const bool mapped = !GetSetting("ports", "COM" + std::to_string(port), "").empty();
        if (!mapped && !info.present) continue;
        // A network serial server is not a device of this machine: whether it is there shows
        // only when the port opens.
        const bool net = info.path.starts_with("tcp://") || info.path.starts_with("rfc2217://");
        if (gOpt.json) {
            text += std::string(first ? "" : ",") +
                    "{\"port\":" + JsonString("COM" + std::to_string(port)) +
                    ",\"device\":" + JsonString(info.path) +
                    ",\"present\":" + (info.present || net ? "true" : "false") +
                    ",\"mapped\":" + (mapped ? "true" : "false") + "}";
        } else {
            text += "COM" + std::to_string(port) + "\t" + info.path +
                    (info.present || net ? "" : "\t(not present)") + "\n";
        }
        first = false;
    }
    Out(gOpt.json ? text + "]\n" : text);
    return ExitDone;
}

// Opens every bus; a bus that cannot open is told and left out. True when at least one opened.
std::vector<Bus*> OpenBuses() {
    // The pointers refer to the elements of Buses(), as do the references the callbacks keep for
    // the whole run. They hold because main fills the list before the loop starts and nothing adds
    // to it afterwards.
    std::vector<Bus*> open;
    for (Bus& bus : Buses()) {
        std::string error;
        if (OpenBus(bus, gOpt.baud, gOpt.parity, error) == 0) {
            open.push_back(&bus);
        } else {
            Tell(error.empty() ? TrArgs(Tr("cli", "%1: cannot be opened"), {bus.name})
                               : TrArgs(Tr("cli", "%1: cannot be opened: %2"), {bus.name, error}));
            // The bus stays in Buses() with its reason, so that scan and save --all can still name
            // it in their reports; leaving it out of the returned list is what keeps requests away
            // from it.
            bus.gone = true;
            bus.goneText = error.empty() ? Tr("cli", "cannot be opened") : error;
            gExit = std::max(gExit, ExitFailed);
        }
    }
    return open;
}

// Starts one search per open bus; they run interleaved on the event loop. The counters and results
// are shared_ptr because Scan has returned long before the last address is asked. Each bus stores
// its list under its port number, and the one that brings `left` to 0 prints the report for all.
void Scan() {
    auto open = OpenBuses();
    auto results = std::make_shared<std::map<int, std::vector<int>>>();
    auto left = std::make_shared<int>(static_cast<int>(open.size()));
    auto asked = std::make_shared<int>(0);
    // Both ends of the address range are asked, hence the + 1. Two open buses give twice the range
    // as the total, since `asked` counts over all of them.
    const int total = static_cast<int>(open.size()) * (LastBusAddress - FirstBusAddress + 1);
    auto report = [results] {
        EndProgress();
        // Counted from the ports given, not from those that opened, so the shape of the output
        // depends on the command line alone. One port gives [3,7]; two give
        // {"COM1":[3,7],"COM2":[]} even if COM2 could not be opened.
        const bool several = Buses().size() > 1;
        std::string text;
        if (gOpt.json) {
            if (several) {
                text = "{";
                bool first = true;
                for (const Bus& bus : Buses()) {
                    text += std::string(first ? "" : ",") + JsonString(bus.name) + ":[";
                    // operator[] creates an empty list for a bus that never reported, so a port
                    // that failed to open prints as [] and needs no case of its own.
                    const auto& found = (*results)[bus.port];
                    for (std::size_t i = 0; i < found.size(); ++i)
                        text += (i ? "," : "") + std::to_string(found[i]);
                    text += "]";
                    first = false;
                }
                text += "}\n";
            } else {
                text = "[";
                const auto& found = (*results)[Buses().front().port];
                for (std::size_t i = 0; i < found.size(); ++i)
                    text += (i ? "," : "") + std::to_string(found[i]);
                text += "]\n";
            }
        } else {
            for (const Bus& bus : Buses())
                for (int a : (*results)[bus.port])
                    text += (several ? bus.name + "\t" : "") + std::to_string(a) + "\n";
        }
        Out(text);
        // The list was printed with whatever was found; a bus that went away before or during its
        // search is told on standard error, so a short list is not taken for a full one.
        for (const Bus& bus : Buses())
            if (bus.gone)
                Tell(TrArgs(Tr("cli", "%1; its search is not complete"), {BusFailure(bus)}));
        Finish(gExit);
    };
    // With no open bus no callback would ever bring `left` to 0, so the report is made here
    // directly and ends the program with the code OpenBuses set.
    if (open.empty()) {
        report();
        return;
    }
    gInterruptReport = [] { return std::string(Tr("cli", "The search was not complete.")); };
    for (Bus* bus : open) {
        ScanBus(
            *bus, FirstBusAddress, LastBusAddress,
            [asked, total](int) {
                ++*asked;
                Progress(TrArgs(Tr("cli", "searching: %1 of %2 addresses asked"),
                                {std::to_string(*asked), std::to_string(total)}));
            },
            [bus, results, left, report](const std::vector<int>& found) {
                (*results)[bus->port] = found;
                // Raises the code without ending the program: the other buses go on searching, and
                // the report passes gExit on to Finish.
                if (bus->gone) gExit = std::max(gExit, ExitFailed);
                if (--*left == 0) report();
            });
    }
}

// Asks the first bus that opened for its version record. The answer counts only if the request
// succeeded, RecordsOfReply accepts the frame for this address, block and mask, and at least one
// record came out of it; records.front() relies on that last test.
void Version() {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    Bus& bus = *open.front();
    ReadBlock(bus, gOpt.address, LoopDataBlock::Read, LoopDataBlock::Version.mask,
              [&bus](bool ok, const std::vector<std::uint8_t>& frame) {
                  std::vector<BlockRecord> records;
                  if (!ok ||
                      !RecordsOfReply(frame, LoopDataBlock::Read, gOpt.address,
                                      LoopDataBlock::Version.mask, records) ||
                      records.empty()) {
                      // A lost port and a silent detector both arrive as a failed read; bus.gone
                      // tells them apart, so the message names the real cause.
                      Tell(bus.gone
                               ? BusFailure(bus)
                               : TrArgs(Tr("cli", "detector %1 did not answer for its version"),
                                        {std::to_string(gOpt.address)}));
                      return Finish(ExitFailed);
                  }
                  const std::string line = Trim(VersionLine(records.front().bytes.data()));
                  Out(gOpt.json ? "{\"address\":" + std::to_string(gOpt.address) +
                                      ",\"version\":" + JsonString(line) + "}\n"
                                : line + "\n");
                  Finish(ExitDone);
              });
}

// The decoded lines of a record as JSON members: "name = 12" gives "name":12.
std::string JsonRecord(const std::vector<std::string>& decoded) {
    std::string text = "{";
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // A line without " = " becomes a member with the whole line as its name and an empty
        // string as its value, because substr(0, npos) takes everything.
        const auto eq = decoded[i].find(" = ");
        const std::string name = decoded[i].substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : decoded[i].substr(eq + 3);
        long n = 0;
        char* end = nullptr;
        n = std::strtol(value.c_str(), &end, 10);
        // A value is a number only when strtol consumed all of it: "12" is written as 12, "12 s"
        // stops at the blank and stays the string "12 s". The empty value is tested first, since
        // strtol would also end at its terminator.
        const bool number = !value.empty() && end && *end == '\0';
        // The number is printed from n and not copied from the text, because JSON allows neither a
        // leading zero nor a plus sign: "007" becomes 7.
        text += (i ? "," : "") + JsonString(name) + ":" +
                (number ? std::to_string(n) : JsonString(value));
    }
    return text + "}";
}

// Reads all settings of the detector in one go and filters only when printing. An empty `wanted`
// means every record. The list is copied into the callback, which runs after this function has
// returned.
void Read(const std::vector<const SettingsRecord*>& wanted) {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    Bus& bus = *open.front();
    ReadSettings(
        bus, gOpt.address,
        [&bus, wanted](bool ok, const SettingsSnapshot& s, const std::string& error) {
            if (!ok) {
                Tell(TrArgs(Tr("cli", "%1. Nothing was read."), {error}));
                return Finish(ExitFailed);
            }
            (void)bus;
            std::string text = gOpt.json ? "{" : "";
            bool first = true;
            // The loop follows the record table, so the output has the table's order whatever
            // order the names were given in, and a name given twice is printed once. The
            // comparison is by address, which works because Prepare took its pointers from the
            // same table.
            for (const SettingsRecord& e : SettingsRecords()) {
                if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), &e) == wanted.end())
                    continue;
                const SavedRecord* r = s.Find(e.block, e.record->bit);
                // A record the snapshot does not hold is passed over without a message, and
                // `first` stays as it is, so no stray comma appears in the JSON.
                if (!r) continue;
                if (gOpt.json) {
                    text += std::string(first ? "" : ",") + JsonString(e.name) + ":" +
                            JsonRecord(r->decoded);
                } else {
                    text += std::string(e.name) + "\n";
                    for (const std::string& line : r->decoded) text += "  " + line + "\n";
                }
                first = false;
            }
            Out(gOpt.json ? text + "}\n" : text);
            Finish(ExitDone);
        });
}

// The time is UTC, so files saved in different time zones carry comparable stamps; Qt's ISO format
// marks it with a trailing Z.
std::string NowIso() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

// The file is touched only after the complete snapshot has arrived, so a failed read leaves an
// existing file of that name as it was. The interrupt report can therefore say that nothing was
// written to the file at any point before that.
void Save(const std::string& path) {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    gInterruptReport = [] { return std::string(Tr("cli", "Nothing was written to the file.")); };
    ReadSettings(
        *open.front(), gOpt.address,
        [path](bool ok, const SettingsSnapshot& snapshot, const std::string& error) {
            if (!ok) {
                Tell(TrArgs(Tr("cli", "%1. Nothing was written."), {error}));
                return Finish(ExitFailed);
            }
            // The snapshot handed to the callback is const; a copy takes the time stamp.
            SettingsSnapshot s = snapshot;
            s.savedAt = NowIso();
            std::string why;
            if (WriteFileAtomically(path, FormatSettings(s), why) != 0) {
                Tell(TrArgs(Tr("cli", "the settings could not be written to %1: %2"), {path, why}));
                return Finish(ExitFailed);
            }
            Tell(TrArgs(Tr("cli", "settings of detector %1 saved to %2"),
                        {std::to_string(gOpt.address), path}));
            Finish(ExitDone);
        });
}

// Follows the convention of diff: exit 0 when file and detector agree, 1 when they differ. A
// failed read gives 1 as well, and only the message on standard error and the missing output tell
// the two apart. The file's snapshot is copied into the callback because it is used after this
// function has returned.
void Compare(const SettingsSnapshot& file, const std::string& path) {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    ReadSettings(*open.front(), gOpt.address,
                 [file, path](bool ok, const SettingsSnapshot& s, const std::string& error) {
                     if (!ok) {
                         Tell(TrArgs(Tr("cli", "%1. Nothing was compared."), {error}));
                         return Finish(ExitFailed);
                     }
                     const auto diffs = CompareSettings(file, s);
                     if (gOpt.json) {
                         std::string text = "[";
                         for (std::size_t i = 0; i < diffs.size(); ++i)
                             text += (i ? "," : "") + std::string("{\"record\":") +
                                     JsonString(diffs[i].entry->name) +
                                     ",\"file\":" + JsonRecord(diffs[i].fileValues) +
                                     ",\"detector\":" + JsonRecord(diffs[i].detectorValues) + "}";
                         Out(text + "]\n");
                     } else {
                         Out(DescribeDifferences(diffs));
                     }
                     Finish(diffs.empty() ? ExitDone : ExitFailed);
                 });
}

// --- restore -----------------------------------------------------------------------------------

struct Restore {
    // The callbacks of the restore keep pointers to saved records inside this snapshot, so it must
    // not be changed or replaced while the job runs.
    SettingsSnapshot file;
    std::string path;
    // Where the detector answers now. It starts as the address on the command line and changes
    // once a new bus address has been written.
    int address = 0;
    // The records to write, in writing order. The first `written` of them are acknowledged, and
    // writes[written] is the next one or the one on the line.
    std::vector<const SettingsRecord*> writes;
    std::vector<SettingsDifference> diffs;
    std::string leftOut;      // "\nname: why" for each differing record not written
    std::string addressLeft;  // why the new bus address asked for was not written, or empty
    std::size_t written = 0;
    bool onLine = false;  // the write of writes[written] is on the line
};

// Block and bit are compared together, as in Find: a record is identified by the pair, not by the
// bit alone.
bool IsBusAddress(const SettingsRecord& e) {
    return e.block == RS485Block::Read && e.record->bit == RS485Block::Address.bit;
}

// Lists acknowledged writes only. The record on the line is not among them, since `written` grows
// in the reply callback, so the messages never claim more than the detector confirmed.
std::string WrittenList(const Restore& job) {
    std::string s;
    for (std::size_t i = 0; i < job.written; ++i)
        s += (s.empty() ? "" : ", ") + std::string(job.writes[i]->name);
    return s.empty() ? std::string(Tr("cli", "none")) : s;
}

// Blocks the event loop while it waits for the answer; it is called before the first write, when
// no request of this job is under way. End of input counts as no.
bool AskYes(const std::string& question) {
    if (gOpt.yes) return true;
    // Both ends of the dialogue must be a terminal: the answer comes from standard input (0) and
    // the question goes to standard error (2). Otherwise a script would hang on a question nobody
    // sees, or feed it unrelated data.
    if (!isatty(0) || !isatty(2)) {
        Tell(Tr("cli", "nothing was written: give --yes to restore without a terminal"));
        return false;
    }
    std::fputs(TrArgs(Tr("cli", "%1 Type yes to write: "), {question}).c_str(), stderr);
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer)) return false;
    // The word the question asks for, in the language it asks in, or yes in any.
    return answer == "yes" || answer == "y" || answer == Tr("cli", "yes") ||
           answer == Tr("cli", "y");
}

// Reads everything back once all writes are acknowledged, because an acknowledged write does not
// yet show what the detector holds. It reads at job->address, which by now may be the new bus
// address.
void Verify(Bus& bus, const std::shared_ptr<Restore>& job) {
    ReadSettings(
        bus, job->address,
        [&bus, job](bool ok, const SettingsSnapshot& s, const std::string& error) {
            gInterruptReport = nullptr;
            if (!ok) {
                Tell(TrArgs(Tr("cli",
                               "every differing record was written (%1), but %2 "
                               "when read back: the restore is not verified"),
                            {WrittenList(*job), error}));
                return Finish(ExitFailed);
            }
            std::string failed;
            for (const SettingsRecord* e : job->writes) {
                const SavedRecord* want = job->file.Find(e->block, e->record->bit);
                const SavedRecord* got = s.Find(e->block, e->record->bit);
                // The bytes read back are compared with what SettingsExpectedAfterWrite derives
                // from the file's record, not with the file's bytes as they stand. A record
                // missing from the reply counts as not taken.
                if (!got || got->bytes != SettingsExpectedAfterWrite(*e, want->bytes))
                    failed += (failed.empty() ? "" : ", ") + std::string(e->name);
            }
            (void)bus;
            if (!failed.empty()) {
                Tell(TrArgs(Tr("cli", "detector %1: these records did not take: %2"),
                            {std::to_string(job->address), failed}));
                return Finish(ExitFailed);
            }
            // The result, on standard output: in the same words in every language.
            Out("detector " + std::to_string(job->address) + ": restored and verified (" +
                std::to_string(job->writes.size()) + " records written)\n");
            // The records that were written are verified, but the file asked for an address that
            // was withheld. The success line stays true and the exit status is still 1, so a
            // script notices that the restore is not complete.
            if (!job->addressLeft.empty()) {
                Tell(TrArgs(Tr("cli", "the bus address was not written: %1"), {job->addressLeft}));
                return Finish(ExitFailed);
            }
            Finish(ExitDone);
        });
}

// Writes one record and calls itself from the reply callback, so only one write is on the line at
// a time and the order of job->writes is kept. When the file moves a detector from address 3 to 7,
// the acknowledged write sets job->address to 7, and the verification asks 7; asking 3 would get
// no answer. The end of the list leads to Verify.
void WriteNext(Bus& bus, const std::shared_ptr<Restore>& job, int attempt) {
    if (job->written == job->writes.size()) return Verify(bus, job);
    const SettingsRecord& e = *job->writes[job->written];
    const SavedRecord* saved = job->file.Find(e.block, e.record->bit);
    // e.block is the code for reading the block; writing the same block has its own code, found in
    // the same row of DataBlocks.
    const int code = DataBlocks[static_cast<std::size_t>(DataBlockIndex(e.block))].write;
    job->onLine = true;
    WriteBlock(
        bus, job->address, code, e.record->mask, SettingsWriteBytes(e, saved->bytes),
        [&bus, job, attempt, saved, &e](bool ok) {
            job->onLine = false;
            if (!ok) {
                // `attempt` counts from 1, so a record is sent at most SettingsAttempts times in
                // all. A lost port is not tried again, since the retry would fail the same way.
                // Each new record starts again at 1.
                if (!bus.gone && attempt < SettingsAttempts)
                    return WriteNext(bus, job, attempt + 1);
                gInterruptReport = nullptr;
                Tell(bus.gone ? TrArgs(Tr("cli",
                                          "%1, during the write of %2. The restore "
                                          "stopped there; the detector keeps the "
                                          "records written before it (%3)"),
                                       {BusFailure(bus), e.name, WrittenList(*job)})
                              : TrArgs(Tr("cli",
                                          "detector %1 did not take the write of %2. "
                                          "The restore stopped there; the detector "
                                          "keeps the records written before it (%3)"),
                                       {std::to_string(job->address), e.name, WrittenList(*job)}));
                return Finish(ExitFailed);
            }
            // After a new bus address the detector answers at that address.
            if (IsBusAddress(e) && saved->bytes[0] >= 1) job->address = saved->bytes[0];
            ++job->written;
            Progress(TrArgs(Tr("cli", "written %1 of %2 records"),
                            {std::to_string(job->written), std::to_string(job->writes.size())}));
            WriteNext(bus, job, 1);
        });
}

void CheckNewAddress(Bus& bus, const std::shared_ptr<Restore>& job);
void AskAndWrite(Bus& bus, const std::shared_ptr<Restore>& job);

// Runs the restore in fixed stages: read the detector, compare, sort out what may be written,
// check a new bus address, ask the user, write, verify. Up to the question no stage writes to the
// detector, so every failure before it can say that nothing was written. The ticks on the main
// panel have to be set before SettingsRestorable is asked.
void RestoreFile(const SettingsSnapshot& file, const std::string& path) {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    Bus& bus = *open.front();
    auto job = std::make_shared<Restore>();
    job->file = file;
    job->path = path;
    job->address = gOpt.address;
    gInterruptReport = [] {
        return std::string(Tr("cli", "Nothing was written to the detector."));
    };
    // The group's ticks on the main panel decide, as on the desktop, what may be written.
    SetCtrlVal(PanHdlMain, MAIN_RESTOREADDRESS, gOpt.busAddress ? 1 : 0);
    SetCtrlVal(PanHdlMain, MAIN_RESTOREINTERFACE, gOpt.rs485Interface ? 1 : 0);
    SetCtrlVal(PanHdlMain, MAIN_RESTOREPROTOCOL, gOpt.rs485Protocol ? 1 : 0);
    ReadSettings(bus, job->address,
                 [&bus, job](bool ok, const SettingsSnapshot& s, const std::string& error) {
                     if (!ok) {
                         Tell(TrArgs(Tr("cli", "%1. Nothing was written."), {error}));
                         return Finish(ExitFailed);
                     }
                     const auto diffs = CompareSettings(job->file, s);
                     if (diffs.empty()) {
                         // The result, on standard output: in the same words in every language.
                         Out("detector " + std::to_string(job->address) +
                             " already holds the file's settings; nothing was written\n");
                         return Finish(ExitDone);
                     }
                     // Kept in full, including the records that will not be written, because the
                     // question to the user shows every difference.
                     job->diffs = diffs;
                     for (const auto& d : diffs) {
                         std::string why;
                         // The RS-485 protocol needs the service password, which this program
                         // does not take: it is left out, and says so.
                         if (SettingsRestorable(*d.entry, false, why))
                             job->writes.push_back(d.entry);
                         else
                             job->leftOut += "\n" + std::string(d.entry->name) + ": " + why;
                     }
                     // A new bus address goes last, so every other record reaches the detector
                     // first.
                     std::stable_partition(job->writes.begin(), job->writes.end(),
                                           [](auto* e) { return !IsBusAddress(*e); });
                     CheckNewAddress(bus, job);
                 });
}

// The bus address the restore would write, or -1 when it writes none.
int NewBusAddress(const Restore& job) {
    for (const SettingsRecord* e : job.writes)
        if (IsBusAddress(*e)) return job.file.Find(e->block, e->record->bit)->bytes[0];
    return -1;
}

// Decides on the new bus address with what the bus said of it, as the desktop's restore does,
// and leaves it out of the writes when another detector is or may be there. The command names
// one detector, so no other entry of it can hold the address.
NewAddress JudgeNewAddress(Restore& job, int address, AddressProbe probe) {
    std::string why;
    // The empty braces are the list of other known detectors, as the command names only one.
    const NewAddress verdict = CheckNewBusAddress(address, job.address, {}, probe, why);
    if (verdict == NewAddress::LeaveOut) {
        // Once taken out of the writes, the address is no longer found by NewBusAddress and
        // job->address never changes, so the remaining records and the verification stay with the
        // old address. The reason is kept twice: in leftOut for the question, in addressLeft for
        // the final result.
        std::erase_if(job.writes, [](const SettingsRecord* e) { return IsBusAddress(*e); });
        job.leftOut += "\nbus-address: " + TrArgs(Tr("cli", "left out: %1"), {why});
        job.addressLeft = why;
    }
    return verdict;
}

void CheckNewAddress(Bus& bus, const std::shared_ptr<Restore>& job) {
    const int address = NewBusAddress(*job);
    // The first judgement is made without asking the bus. Only the verdict Ask leads to a probe;
    // with the others the address has either been accepted or already been removed, and the
    // restore goes straight to the question.
    if (address < 0 || JudgeNewAddress(*job, address, AddressProbe::NotAsked) != NewAddress::Ask)
        return AskAndWrite(bus, job);
    Probe(bus, address, [&bus, job, address](bool answered) {
        // No answer has two meanings: nobody holds the address, or the port is lost. The second
        // must be caught first, or a broken line would pass as a free address.
        if (!answered && bus.gone) {
            Tell(TrArgs(Tr("cli", "%1. Nothing was written."), {BusFailure(bus)}));
            return Finish(ExitFailed);
        }
        // The second judgement uses the result of the probe. Its return value is not needed,
        // because a refusal has already changed the list of writes that AskAndWrite shows next.
        JudgeNewAddress(*job, address, answered ? AddressProbe::Answered : AddressProbe::Silent);
        AskAndWrite(bus, job);
    });
}

// The one question before any write: what differs, what is left out and why, and how many
// records would be written.
void AskAndWrite(Bus& bus, const std::shared_ptr<Restore>& job) {
    std::string text =
        TrArgs(Tr("cli", "Detector %1 against %2:"), {std::to_string(job->address), job->path}) +
        "\n\n" + DescribeDifferences(job->diffs);
    if (!job->leftOut.empty())
        text += "\n" + std::string(Tr("cli", "Not restored:")) + job->leftOut + "\n";
    // The differences are part of the dialogue and not a result, so they go to standard error.
    // They are shown before the test for an empty list, so the user sees why nothing can be
    // written.
    std::fputs(text.c_str(), stderr);
    if (job->writes.empty()) {
        Tell(Tr("cli", "nothing of it can be written"));
        return Finish(ExitFailed);
    }
    if (!AskYes(TrArgs(Tr("cli", "Write %1 records to the detector?"),
                       {std::to_string(job->writes.size())})))
        return Finish(ExitFailed);
    // From here on writes may have happened, so the report for Ctrl-C is replaced before the first
    // one is sent. It reads the job at the moment of the signal. A record on the line is named
    // apart, since the detector may have taken it without the acknowledgement having arrived.
    gInterruptReport = [job] {
        if (job->onLine && job->written < job->writes.size())
            return TrArgs(Tr("cli",
                             "The detector keeps the records written so far (%1); the "
                             "write of %2 was on the line and may or may not have taken. "
                             "Nothing was verified."),
                          {WrittenList(*job), job->writes[job->written]->name});
        return TrArgs(Tr("cli",
                         "The detector keeps the records written so far (%1). Nothing "
                         "was verified."),
                      {WrittenList(*job)});
    };
    WriteNext(bus, job, 1);
}

// --- write -------------------------------------------------------------------------------------

// A record the parameter panels write, with the panel and the table of its fields: the names
// are those its decoded lines have in the settings file, made one word ("Hold time loop 1" is
// hold-time-loop-1), and the ranges those of the panel's controls.
struct Writable {
    const char* record;
    // A pointer to the handle and not the handle itself: the table is built before the panels are
    // loaded, and the value is read when it is used.
    int* panel;
    // Must have the order of the record's decoded lines: PrepareWrite finds a name at position i
    // of those lines and takes fields[i] as its control.
    std::span<const Field> fields;
};

// The order here is also the order of writing, because WriteValues sorts by position in this
// table. Direction logic and crossing share one panel but are separate records and so get separate
// writes.
const Writable kWritables[] = {
    {"frequency-range", &PanHdlFreq, IndividualRangeFields},
    {"sensitivity", &PanHdlLevel, LevelFields},
    {"hold-time", &PanHdlHold, HoldTimeFields},
    {"output-mode", &PanHdlOutMode, OutputModeFields},
    {"direction-logic", &PanHdlDirection, DirectionLogicFields},
    {"output-timing", &PanHdlOutTim, OutputTimingFields},
    {"crossing", &PanHdlDirection, CrossingFields},
};

// Turns capitals into small letters and each run of other characters into one dash, with none at
// the start or the end: "Hold time loop 1" gives hold-time-loop-1. It is applied both to the
// decoded names and to what the user typed, so the form read shows is accepted too when it is
// quoted.
std::string WordName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (keep) {
            out += c;
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// Null when the table has no such record. PrepareWrite and WriteOneRecord use the result without a
// test, so each record name in kWritables has to exist in SettingsRecords().
const SettingsRecord* EntryOf(const char* name) {
    for (const SettingsRecord& e : SettingsRecords())
        if (e.name == name) return &e;
    return nullptr;
}

// One checked NAME=VALUE: `field` is the index into where->fields, and `name` is the one-word form
// the result lines print.
struct Assignment {
    const Writable* where;
    std::size_t field;
    std::string name;
    int value;
};

std::vector<Assignment> gAssignments;
std::string gRecordsWritten;  // the records whose write the detector acknowledged, for Ctrl-C

// Covers four cases: with or without acknowledged records, and with or without a write on the
// line. That last one is always worded as uncertain, because a missing acknowledgement does not
// show that the detector ignored the write.
std::string WriteReport(const SettingsRecord* onLine) {
    if (gRecordsWritten.empty())
        return onLine ? TrArgs(Tr("cli",
                                  "Nothing was written; the write of %1 was on the line "
                                  "and may or may not have taken."),
                               {onLine->name})
                      : std::string(Tr("cli", "Nothing was written."));
    return onLine ? TrArgs(Tr("cli",
                              "The detector took the writes of %1; the write of %2 was "
                              "on the line and may or may not have taken."),
                           {gRecordsWritten, onLine->name})
                  : TrArgs(Tr("cli", "The detector took the writes of %1."), {gRecordsWritten});
}

// The names and values of the command line, checked against the panels' controls before
// anything goes on the wire. 0, or ExitUsage after telling what is wrong.
int PrepareWrite() {
    for (const std::string& arg : gOpt.args) {
        const auto eq = arg.find('=');
        // An equals sign in first place is refused too, since it leaves no name.
        if (eq == std::string::npos || eq == 0) {
            Tell(TrArgs(Tr("cli", "'%1' is not NAME=VALUE"), {arg}));
            return ExitUsage;
        }
        const std::string name = WordName(arg.substr(0, eq));
        const std::string text = arg.substr(eq + 1);
        long value = 0;
        char* end = nullptr;
        value = std::strtol(text.c_str(), &end, 10);
        // *end must be the terminator, so "12x" is refused and not read as 12. The limits of int
        // are tested while the value is still long, because the cast further down would otherwise
        // change it unnoticed.
        if (text.empty() || *end != '\0' || value < INT_MIN || value > INT_MAX) {
            Tell(TrArgs(Tr("cli", "%1: '%2' is not a whole number"), {arg.substr(0, eq), text}));
            return ExitUsage;
        }
        const Writable* where = nullptr;
        std::size_t field = 0;
        for (const Writable& w : kWritables) {
            const SettingsRecord* e = EntryOf(w.record);
            // The names come from decoding a record of zero bytes: the values are meaningless, but
            // the lines carry the same names that read prints, so no second list of names has to
            // be kept in step.
            const std::vector<std::uint8_t> zero(static_cast<std::size_t>(e->record->size), 0);
            const auto decoded = DecodeSettingsRecord(e->block, e->record->bit, zero.data());
            for (std::size_t i = 0; i < decoded.size() && i < w.fields.size(); ++i)
                if (WordName(decoded[i].substr(0, decoded[i].find(" = "))) == name) {
                    where = &w;
                    field = i;
                }
        }
        if (!where) {
            Tell(TrArgs(Tr("cli",
                           "unknown name '%1': the names are those read shows, as one "
                           "word (hold-time-loop-1)"),
                        {arg.substr(0, eq)}));
            return ExitUsage;
        }
        const Field& f = where->fields[field];
        const int panel = *where->panel;
        int low = 0, high = 0, index = -1;
        // What may be entered depends on the kind of control, found out by trying: one with a
        // minimum and a maximum is tested against them, one with list items against its items, and
        // any other is taken as a switch with 0 or 1.
        if (GetCtrlAttribute(panel, f.control, AttrMinValue, low) == 0 &&
            GetCtrlAttribute(panel, f.control, AttrMaxValue, high) == 0) {
            if (value < low || value > high) {
                Tell(TrArgs(Tr("cli", "%1: %2 is outside %3 to %4"),
                            {name, text, std::to_string(low), std::to_string(high)}));
                return ExitUsage;
            }
            // The value must be a multiple of the step itself, not of the distance from the
            // minimum: with a step of 10, 120 passes and 125 is refused. Such a value could not be
            // held exactly by the field.
            if (f.coding.step > 1 && value % f.coding.step != 0) {
                Tell(TrArgs(Tr("cli", "%1: %2 is not in steps of %3"),
                            {name, text, std::to_string(f.coding.step)}));
                return ExitUsage;
            }
        } else if (int count = 0; GetNumListItems(panel, f.control, count) == 0) {
            // The value itself must be in the list, not its position. When it is not, the items
            // are gathered so that the message can show what is allowed.
            if (GetIndexFromValue(panel, f.control, index, static_cast<int>(value)) != 0) {
                std::string values;
                for (int i = 0; i < count; ++i) {
                    int v = 0;
                    GetValueFromIndex(panel, f.control, i, v);
                    values += (values.empty() ? "" : ", ") + std::to_string(v);
                }
                Tell(TrArgs(Tr("cli", "%1: %2 is none of %3"), {name, text, values}));
                return ExitUsage;
            }
        } else if (value != 0 && value != 1) {
            Tell(TrArgs(Tr("cli", "%1: %2 is neither 0 nor 1"), {name, text}));
            return ExitUsage;
        }
        // Reached only when every check has passed. A bad argument later in the list still ends
        // the program before any port is opened, so a command line is accepted as a whole or not
        // at all.
        gAssignments.push_back({where, field, name, static_cast<int>(value)});
    }
    return 0;
}

void WriteRecordAt(Bus& bus, std::size_t at, const std::shared_ptr<int>& failures);

// Handles the values of one record in a chain of callbacks: read the record, lay the new values
// over it, write it, read it back, report each value, go on to the next record. The read at the
// start is needed because the detector takes whole records: the fields that were not named must go
// back with the values they have.
void WriteOneRecord(Bus& bus, std::size_t at, const std::shared_ptr<int>& failures) {
    const Writable& w = *gAssignments[at].where;
    const SettingsRecord& e = *EntryOf(w.record);
    const int code = e.block, mask = e.record->mask;
    // [at, next) are the values of this record, which sorting has put side by side. With
    // hold-time, hold-time, crossing and at = 0, next becomes 2, and both hold times go out in one
    // write.
    std::size_t next = at;
    while (next < gAssignments.size() && gAssignments[next].where == &w) ++next;
    ReadBlock(
        bus, gOpt.address, code, mask,
        [&bus, &w, &e, at, next, failures, code, mask](bool ok,
                                                       const std::vector<std::uint8_t>& frame) {
            std::vector<BlockRecord> records;
            if (!ok || !RecordsOfReply(frame, code, gOpt.address, mask, records) ||
                records.empty()) {
                Tell(bus.gone ? BusFailure(bus)
                              : TrArgs(Tr("cli",
                                          "detector %1 did not answer for %2. Nothing of "
                                          "it was written."),
                                       {std::to_string(gOpt.address), e.name}));
                return Finish(ExitFailed);
            }
            // As on the panel: the detector's record on the controls, the new values over it, and
            // the record the panel builds from them.
            ShowRecord(*w.panel, w.fields, *e.record, records.front().bytes.data());
            for (std::size_t i = at; i < next; ++i)
                SetCtrlVal(*w.panel, w.fields[gAssignments[i].field].control,
                           gAssignments[i].value);
            // The size is the one for writing, which the table keeps apart from the size of the
            // record as it is read.
            std::vector<std::uint8_t> out(static_cast<std::size_t>(e.record->writeSize), 0);
            if (BuildRecord(*w.panel, w.fields, out) != 0) {
                Tell(TrArgs(Tr("cli", "%1: the record could not be built. Nothing was written."),
                            {e.name}));
                return Finish(ExitFailed);
            }
            const int writeCode = DataBlocks[static_cast<std::size_t>(DataBlockIndex(code))].write;
            // Set immediately before the write goes out, so that a Ctrl-C from now until the
            // acknowledgement names this record as uncertain.
            gInterruptReport = [&e] { return WriteReport(&e); };
            WriteBlock(
                bus, gOpt.address, writeCode, mask, out,
                [&bus, &w, &e, at, next, failures, code, mask](bool written) {
                    if (written)
                        gRecordsWritten +=
                            (gRecordsWritten.empty() ? "" : ", ") + std::string(e.name);
                    // The write is settled either way, so the report no longer names a record on
                    // the line; gRecordsWritten was updated just before for the case of success.
                    gInterruptReport = [] { return WriteReport(nullptr); };
                    if (!written) {
                        Tell(bus.gone
                                 ? TrArgs(Tr("cli", "%1, during the write of %2"),
                                          {BusFailure(bus), e.name})
                                 : TrArgs(Tr("cli", "detector %1 did not take the write of %2"),
                                          {std::to_string(gOpt.address), e.name}));
                        return Finish(ExitFailed);
                    }
                    ReadBlock(
                        bus, gOpt.address, code, mask,
                        [&bus, &w, at, next, failures, code, mask](
                            bool back, const std::vector<std::uint8_t>& reply) {
                            std::vector<BlockRecord> now;
                            const bool read =
                                back && RecordsOfReply(reply, code, gOpt.address, mask, now) &&
                                !now.empty();
                            for (std::size_t i = at; i < next; ++i) {
                                const Assignment& a = gAssignments[i];
                                // A result line: its words are the same in every language, for the
                                // scripts that read it.
                                std::string line = a.name + " = " + std::to_string(a.value) + "\t";
                                // The write was acknowledged, so this is not reported as a failed
                                // write, but without a read-back nothing confirms it; each value
                                // of the record counts as a failure for the exit status.
                                if (!read) {
                                    line += "written, not read back";
                                    ++*failures;
                                } else {
                                    const int v =
                                        FieldValue(w.fields[a.field], now.front().bytes.data());
                                    // Compares the decoded field and not raw bytes, so the result
                                    // line can show the number the detector holds in the same unit
                                    // the user typed.
                                    if (v == a.value) {
                                        line += "took";
                                    } else {
                                        line += "did not take (detector holds " +
                                                std::to_string(v) + ")";
                                        ++*failures;
                                    }
                                }
                                Out(line + "\n");
                            }
                            // Goes on even when values of this record did not take: the records
                            // are independent, and the count of failures decides the exit status
                            // at the end. A failed write or a failed first read, by contrast,
                            // stops the run.
                            WriteRecordAt(bus, next, failures);
                        });
                });
        });
}

// The end of the chain, and with it the only place where this command can finish with success.
void WriteRecordAt(Bus& bus, std::size_t at, const std::shared_ptr<int>& failures) {
    if (at >= gAssignments.size()) return Finish(*failures > 0 ? ExitFailed : ExitDone);
    WriteOneRecord(bus, at, failures);
}

void WriteValues() {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    // One write per record, the names of each record together.
    std::stable_sort(gAssignments.begin(), gAssignments.end(),
                     [](const Assignment& a, const Assignment& b) { return a.where < b.where; });
    // Sorting by pointer is well defined here because every `where` points into kWritables. The
    // sort is stable, so values of one record keep the order of the command line.
    WriteRecordAt(*open.front(), 0, std::make_shared<int>(0));
}

// --- watch -------------------------------------------------------------------------------------

// One line of live data: what the main panel's displays show after the detector's replies have
// gone through the reply dispatcher, as on the desktop.
struct Column {
    std::string name;
    int control;
};

// Gives 26 columns: five groups of four (loop, state, amplitude, output, presence) and six
// directions. The CSV header and each line are both built from this list, so they cannot drift
// apart; scripts that read columns by position depend on its order.
std::vector<Column> WatchColumns() {
    std::vector<Column> c;
    c.reserve(4);
    for (int i = 0; i < 4; ++i) c.push_back({"loop" + std::to_string(i + 1), IdLedLoop[i]});
    for (int i = 0; i < 4; ++i) c.push_back({"state" + std::to_string(i + 1), IdTextLoop[i]});
    for (int i = 0; i < 4; ++i)
        c.push_back({"amplitude" + std::to_string(i + 1), Amplituden[static_cast<std::size_t>(i)]});
    for (int i = 0; i < 4; ++i) c.push_back({"output" + std::to_string(i + 1), IdLedOutput[i]});
    for (int i = 0; i < 4; ++i)
        c.push_back({"presence" + std::to_string(i + 1), CounterPresenceSignals[i]});
    const char* pairs[] = {"direction1a", "direction1b", "direction2a",
                           "direction2b", "directionpa", "directionpb"};
    for (int i = 0; i < 6; ++i) c.push_back({pairs[i], CounterMatrixLogic[i]});
    return c;
}

struct Watch {
    // Counted only when --count sets a limit.
    long lines = 0;
    // True from the first request of a sample to the reply of its second one.
    bool busy = false;
    // Samples with at least one of the two replies missing; more than 0 makes the exit status 1
    // when the count is reached.
    int failed = 0;
};

// The masks are combined so that one request fetches several records; live data and counters lie
// in different blocks and therefore need two.
constexpr int kLiveMask =
    LoopDataBlock::LoopStatus.mask | LoopDataBlock::ActAmplitude.mask | LoopDataBlock::Outputs.mask;
constexpr int kCounterMask = CounterBlock::Presence.mask | CounterBlock::Direction1.mask |
                             CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask;

// The time is that of printing, after both replies. A failed sample still makes a line, so gaps
// show in the log: CSV keeps all its commas with empty fields between them, so the columns stay in
// place, while JSON leaves the members out and adds an error.
void WatchLine(bool ok) {
    const auto columns = WatchColumns();
    const std::string time =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    std::string line;
    if (gOpt.json) {
        line = "{\"time\":" + JsonString(time) + ",\"address\":" + std::to_string(gOpt.address);
        if (!ok) line += ",\"error\":\"no answer\"";
    } else {
        line = time + "," + std::to_string(gOpt.address);
    }
    for (const Column& c : columns) {
        int v = 0;
        const bool have = ok && GetCtrlVal(PanHdlMain, c.control, v) == 0;
        if (gOpt.json) {
            if (have) line += ",\"" + c.name + "\":" + std::to_string(v);
        } else {
            line += "," + (have ? std::to_string(v) : std::string());
        }
    }
    Out(line + (gOpt.json ? "}\n" : "\n"));
}

// Takes one sample: live data first, then the counters, then one line. A timer tick that comes
// while a sample is on the line is dropped and not queued. With an interval of 1 s and replies
// that take 1.4 s, the tick at 1 s is skipped and the next sample starts at 2 s.
void WatchSample(Bus& bus, const std::shared_ptr<Watch>& w) {
    if (w->busy) return;  // the sample before is still on the line
    w->busy = true;
    ReadBlock(bus, gOpt.address, LoopDataBlock::Read, kLiveMask,
              [&bus, w](bool ok, const std::vector<std::uint8_t>& live) {
                  if (ok)
                      AnswerFromDet(gOpt.address, ReplyLong, live.data(),
                                    static_cast<int>(live.size()));
                  // Sent from the callback of the first request, so the two never overlap, and
                  // sent even if the first one failed.
                  ReadBlock(bus, gOpt.address, CounterBlock::Read, kCounterMask,
                            [&bus, w, ok](bool counted, const std::vector<std::uint8_t>& c) {
                                if (counted)
                                    AnswerFromDet(gOpt.address, ReplyLong, c.data(),
                                                  static_cast<int>(c.size()));
                                w->busy = false;
                                // Half a sample counts as none: the displays would still show the
                                // older values of the missing half, and a line mixing both would
                                // look current.
                                const bool good = ok && counted;
                                if (!good) ++w->failed;
                                if (bus.gone) {
                                    Tell(BusFailure(bus));
                                    return Finish(ExitFailed);
                                }
                                if (!good)
                                    Tell(TrArgs(Tr("cli", "detector %1 did not answer"),
                                                {std::to_string(gOpt.address)}));
                                WatchLine(good);
                                // Without a limit the command runs until it is stopped. Single
                                // missing answers do not end it; only a lost port does, above.
                                if (gOpt.count > 0 && ++w->lines >= gOpt.count)
                                    Finish(w->failed > 0 ? ExitFailed : ExitDone);
                            });
              });
}

void WatchLive() {
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    Bus& bus = *open.front();
    if (!gOpt.json) {
        std::string header = "time,address";
        for (const Column& c : WatchColumns()) header += "," + c.name;
        Out(header + "\n");
    }
    auto w = std::make_shared<Watch>();
    auto* timer = new QTimer(QCoreApplication::instance());
    // Seconds to milliseconds, with fractions kept: 0.5 becomes 500.
    timer->setInterval(static_cast<int>(gOpt.interval * 1000));
    QObject::connect(timer, &QTimer::timeout, [&bus, w] { WatchSample(bus, w); });
    timer->start();
    // The first sample is taken at once, as the timer fires only after a full interval has passed.
    WatchSample(bus, w);
}

// --- save --all --------------------------------------------------------------------------------

struct SaveAllResult {
    // The port as the user gave it, which may hold characters a file name cannot; the file uses
    // bus.fileName instead.
    std::string port;
    int address = 0;  // 0: the bus as a whole
    bool saved = false;
    std::string text;  // the file, or why not
};

struct SaveAll {
    // One job for all buses. Their callbacks come one after another on the event loop, so the
    // counters need no lock.
    std::string dir;
    std::vector<SaveAllResult> results;
    // Open buses that still have detectors to search or to save; the one that brings it to 0 makes
    // the report.
    int busesLeft = 0;
    // Both are for the progress text only. `found` grows while other buses are still searching, so
    // the total shown can rise.
    int found = 0, done = 0;
};

// Prints one entry per file or failure in the order they finished, so buses working at the same
// time can alternate. One failure is enough for exit status 1, even if every other file was saved.
void SaveAllReport(const std::shared_ptr<SaveAll>& job) {
    EndProgress();
    std::string text = gOpt.json ? "[" : "";
    int saved = 0, failed = 0;
    for (std::size_t i = 0; i < job->results.size(); ++i) {
        const SaveAllResult& r = job->results[i];
        (r.saved ? saved : failed)++;
        if (gOpt.json) {
            text += std::string(i ? "," : "") + "{\"port\":" + JsonString(r.port) +
                    (r.address ? ",\"address\":" + std::to_string(r.address) : std::string()) +
                    ",\"saved\":" + (r.saved ? "true" : "false") + "," +
                    (r.saved ? "\"file\":" : "\"error\":") + JsonString(r.text) + "}";
        } else {
            // saved or failed, port, address: the same in every language; the last column is the
            // file, or why it was not saved, in the user's language (as the port's own errors are).
            text += std::string(r.saved ? "saved\t" : "failed\t") + r.port + "\t" +
                    (r.address ? std::to_string(r.address) : std::string("-")) + "\t" + r.text +
                    "\n";
        }
    }
    Out(gOpt.json ? text + "]\n" : text);
    Tell(TrArgs(Tr("cli", "%1 saved, %2 failed"), {std::to_string(saved), std::to_string(failed)}));
    Finish(failed > 0 ? ExitFailed : ExitDone);
}

// Saves the detector at index `at` and calls itself for the next one from the callback, so each
// bus carries one read at a time. A detector that cannot be read, or a file that cannot be
// written, becomes a failed result and the rest go on.
void SaveNext(Bus& bus, const std::shared_ptr<SaveAll>& job,
              const std::shared_ptr<std::vector<int>>& found, std::size_t at) {
    if (at >= found->size()) {
        if (--job->busesLeft == 0) SaveAllReport(job);
        return;
    }
    const int address = (*found)[at];
    ReadSettings(bus, address,
                 [&bus, job, found, at, address](bool ok, const SettingsSnapshot& snapshot,
                                                 const std::string& error) {
                     SaveAllResult r{bus.name, address, false, ""};
                     if (ok) {
                         SettingsSnapshot s = snapshot;
                         s.savedAt = NowIso();
                         const std::string path = PathInFolder(
                             job->dir, bus.fileName + "-" + std::to_string(address) + ".zans");
                         std::string why;
                         if (WriteFileAtomically(path, FormatSettings(s), why) == 0) {
                             r.saved = true;
                             r.text = path;
                         } else {
                             r.text = path + ": " + why;
                         }
                     } else {
                         r.text = TrArgs(Tr("cli", "%1; no file written"), {error});
                     }
                     job->results.push_back(r);
                     ++job->done;
                     Progress(TrArgs(Tr("cli", "saved %1 of %2 detectors found so far"),
                                     {std::to_string(job->done), std::to_string(job->found)}));
                     SaveNext(bus, job, found, at + 1);
                 });
}

// Searches every open bus and starts saving on each as soon as its own search is done, without
// waiting for the others. Buses that could not be opened enter the results first.
void SaveAllBuses(const std::string& dir) {
    auto job = std::make_shared<SaveAll>();
    job->dir = dir;
    auto open = OpenBuses();
    for (const Bus& bus : Buses())
        if (bus.gone) job->results.push_back({bus.name, 0, false, bus.goneText});
    job->busesLeft = static_cast<int>(open.size());
    // With no open bus SaveNext would never run, so nothing else would print the report or end the
    // program.
    if (open.empty()) return SaveAllReport(job);
    gInterruptReport = [job] {
        int n = 0;
        for (const auto& r : job->results) n += r.saved ? 1 : 0;
        return TrArgs(Tr("cli", "%1 files had been saved; the detector being read was not."),
                      {std::to_string(n)});
    };
    for (Bus* bus : open) {
        ScanBus(*bus, FirstBusAddress, LastBusAddress, nullptr,
                [bus, job](const std::vector<int>& found) {
                    // A bus lost during its search gets an entry with address 0, which the report
                    // prints as "-". The detectors found before the loss are still passed on
                    // below.
                    if (bus->gone) {
                        job->results.push_back({bus->name, 0, false, BusFailure(*bus)});
                    } else if (found.empty()) {
                        job->results.push_back(
                            {bus->name, 0, false, Tr("cli", "no detector answered")});
                    }
                    job->found += static_cast<int>(found.size());
                    // Called for an empty list as well: SaveNext then sees the end at once and
                    // counts this bus down, without which the report would never come.
                    SaveNext(*bus, job, std::make_shared<std::vector<int>>(found), 0);
                });
    }
}

// --- monitor -----------------------------------------------------------------------------------

void MonitorLine(int port, std::string_view line) {
    const Bus* bus = BusOfPort(port);
    std::string text;
    // The port's name stands before the line only when there are several buses; with one, the line
    // is printed as it came.
    if (Buses().size() > 1 && bus) text = bus->name + "\t";
    text += std::string(line) + "\n";
    Out(text);
}

void Monitor() {
    // Set before the ports open, so that nothing received right after opening is missed.
    SetMonitorLineSink(MonitorLine);
    auto open = OpenBuses();
    if (open.empty()) return Finish(ExitFailed);
    // Reaching the time limit is the normal end. It passes gExit and not ExitDone, in keeping with
    // a port that failed to open.
    if (gOpt.seconds > 0)
        QTimer::singleShot(static_cast<int>(gOpt.seconds * 1000), [] { Finish(gExit); });
    SetPortClosed([](int port) {
        if (Bus* bus = BusOfPort(port))
            Tell(TrArgs(Tr("cli", "%1: the port closed: %2"), {bus->name, ComErrorText(port)}));
        // The loss of one port does not end the command while another is still open; a count of
        // jobs that is not negative is taken as the sign of an open port.
        for (const Bus& b : Buses())
            if (NoComJobs(b.port) >= 0) return;
        Finish(ExitFailed);
    });
}

// --- Start ---------------------------------------------------------------------------------------

int Prepare(std::vector<const SettingsRecord*>& records, SettingsSnapshot& file) {
    // Everything here can be checked without the panels and without a port, so it runs before
    // either is loaded or opened. A wrong name, file or folder ends with ExitUsage.
    const std::string& c = gOpt.command;
    if (c == "read") {
        for (const std::string& name : gOpt.args) {
            const SettingsRecord* found = nullptr;
            for (const SettingsRecord& e : SettingsRecords())
                if (e.name == name) found = &e;
            // The message lists every valid name, as the user has no other way to see them at this
            // point.
            if (!found) {
                std::string names;
                for (const SettingsRecord& e : SettingsRecords())
                    names += (names.empty() ? "" : ", ") + std::string(e.name);
                Tell(TrArgs(Tr("cli", "unknown record '%1'; the records are %2"), {name, names}));
                return ExitUsage;
            }
            records.push_back(found);
        }
    }
    if (c == "compare" || c == "restore") {
        // front() needs at least one word after the command; these commands take the file there.
        const std::string& path = gOpt.args.front();
        std::string text, error;
        if (ReadWholeFile(path, text, error) != 0) {
            Tell(TrArgs(Tr("cli", "%1 could not be read: %2"), {path, error}));
            return ExitUsage;
        }
        // An empty result means the text is no valid settings file, and `error` says why. Only a
        // complete parse reaches `file`, so a restore never starts from half a file.
        auto parsed = ParseSettings(text, error);
        if (!parsed) {
            Tell(path + ", " + error);
            return ExitUsage;
        }
        file = *parsed;
    }
    // The folder must exist already: a missing one is told now, not after a search of the buses
    // that can take long.
    if (c == "save" && gOpt.all && !QFileInfo(QString::fromStdString(gOpt.args.front())).isDir()) {
        Tell(TrArgs(Tr("cli", "%1: no such folder"), {gOpt.args.front()}));
        return ExitUsage;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The language comes first, so that everything told from here on is told in it: the
    // desktop's, then the one --lang asks for. A --lang that is wrong is told in the desktop's.
    // A catalogue missing is told when its language was asked for; the desktop's language
    // falls back to the source texts without a word.
    if (InitUserInterface(argc, argv) != 0) return ExitFailed;
    const Language desktop = LanguageFromEnvironment();
    SetLanguage(desktop);
    Language language = desktop;
    bool chosen = false;
    std::string error;
    if (!TakeLanguageOption(argc, argv, language, chosen, error)) {
        Tell(error);
        std::fputs(Tr("cli", "Try 'zanr2q-cli --help'.\n"), stderr);
        return ExitUsage;
    }
    if (chosen && language != desktop && SetLanguage(language, &error) != 0) Tell(error);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (ParseOptions(args, gOpt, error) != 0) {
        Tell(error);
        std::fputs(Tr("cli", "Try 'zanr2q-cli --help'.\n"), stderr);
        return ExitUsage;
    }
    if (gOpt.help) {
        Out(UsageText());
        return ExitDone;
    }
    if (gOpt.version) {
        Out(ZanVersionText("zanr2q-cli"));
        return ExitDone;
    }
    gStderrTty = isatty(2) != 0;
    SetHeadlessPopupSink(PopupToStderr);
    SetSettingsProblemHandler([](const std::string& text) { Tell(text); });
    // Ends here because it opens no port and needs no panel; the two handlers above are already in
    // place for problems in the settings file.
    if (gOpt.command == "ports") return Ports();

    std::vector<const SettingsRecord*> records;
    SettingsSnapshot file;
    if (int r = Prepare(records, file); r != 0) return r;

    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) {
        Tell(TrArgs(Tr("cli", "the panel resources could not be loaded: %1"), {LoadPanelError()}));
        return ExitFailed;
    }
    // Stretches the timer that limits the wait for an answer, for slow links. It comes after the
    // panels are loaded and before the first request.
    SetHeadlessTimerScale("ANSWERTIMER", gOpt.timeoutScale);
    // The desktop's own timers have nothing to do here, and each tick would wake the program:
    // polling (every command asks for what it needs itself), the status line, the watch of the
    // settings job, the close timer of an amplitude recording.
    SetCtrlAttribute(PanHdlMain, MAIN_POLLTIMER, AttrEnabled, 0);
    SetCtrlAttribute(PanHdlMain, MAIN_STATUSTIMER, AttrEnabled, 0);
    SetCtrlAttribute(PanHdlMain, MAIN_SETTINGSWATCH, AttrEnabled, 0);
    SetCtrlAttribute(PanHdlAmplitude, AMPLITUDE_CLOSETIMER, AttrEnabled, 0);
    // PrepareWrite has to wait until here, since it reads the ranges from the loaded panels, yet
    // it still runs before any bus exists.
    if (gOpt.command == "write")
        if (int r = PrepareWrite(); r != 0) return r;
    for (const PortArg& p : gOpt.ports) {
        // A COMn port has no device of its own here and keeps the mapping of the settings file; a
        // path or a network address is tied to the port number it was given.
        if (!p.device.empty()) SetComDeviceOverride(p.port, p.device);
        Bus bus;
        bus.port = p.port;
        bus.name = p.given;
        bus.fileName = p.fileName;
        Buses().push_back(std::move(bus));
    }
    WatchSignals();

    const std::string& c = gOpt.command;
    // The command starts from inside the loop, so that one which ends at once, as when no port
    // opens, calls Finish while there is a running loop to stop. The captures by reference are
    // valid because main stays in RunUserInterface until then.
    QTimer::singleShot(0, [&] {
        if (c == "scan") Scan();
        if (c == "version") Version();
        if (c == "read") Read(records);
        if (c == "save" && gOpt.all) SaveAllBuses(gOpt.args.front());
        if (c == "save" && !gOpt.all) Save(gOpt.args.front());
        if (c == "compare") Compare(file, gOpt.args.front());
        if (c == "monitor") Monitor();
        if (c == "restore") RestoreFile(file, gOpt.args.front());
        if (c == "write") WriteValues();
        if (c == "watch") WatchLive();
    });
    const int code = RunUserInterface();
    // The higher of the two codes is returned, so a failure noted in gExit survives even if the
    // loop itself ended with 0.
    return std::max(code, gExit);
}
