// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-cli end to end: the program as a process against zanr2q-sim on pseudo-terminals (and
// through ser2net), its output parsed back, its exit status, and what went on the wire as the
// simulator saw it (--verbose: one "rx" line per frame it received). Every wait is on a process
// or a pipe with a deadline; nothing sleeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>

#include "ser2net_process.h"
#include "sim_process.h"

namespace {

using simtest::Clock;
using simtest::SimProcess;
using namespace std::chrono_literals;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// A settings folder of the test's own, so that no user's port map is read.
class CliTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        // The source texts, whatever the desktop running the tests speaks.
        for (const char* v : kLanguageVariables) unsetenv(v);
        setenv("LANG", "C", 1);
    }

    static constexpr const char* kLanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                         "LANG"};

    // The program run with these language variables (NAME=VALUE) and no others of them; the
    // test's own environment is as it was afterwards.
    static Outcome cliIn(const std::vector<std::string>& env, std::vector<std::string> args) {
        for (const char* v : kLanguageVariables) unsetenv(v);
        for (const std::string& e : env) {
            const auto eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        Outcome r = cli(std::move(args));
        for (const char* v : kLanguageVariables) unsetenv(v);
        setenv("LANG", "C", 1);
        return r;
    }

    // A simulator on a pseudo-terminal at 115200 bit/s; its path, or empty.
    std::string startSim(SimProcess& sim, const std::string& addresses,
                         std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--pty",  "--addresses", addresses,
                                         "--baud", "115200",      "--verbose"};
        args.insert(args.end(), more.begin(), more.end());
        if (!sim.start(ZAN_SIM_BINARY, args)) return {};
        return sim.firstLine(Clock::now() + 5s);
    }

    static void spawn(SimProcess& p, std::vector<std::string> args) {
        ASSERT_TRUE(p.start(ZAN_CLI_BINARY, args));
    }

    static Outcome finish(SimProcess& p, std::chrono::seconds limit = 60s) {
        Outcome r;
        const auto deadline = Clock::now() + limit;
        r.out = p.allOutput(deadline);
        r.err = p.allErrors(deadline);
        r.status = p.wait(deadline);
        return r;
    }

    static Outcome cli(std::vector<std::string> args, std::chrono::seconds limit = 60s) {
        SimProcess p;
        if (!p.start(ZAN_CLI_BINARY, args)) return {};
        return finish(p, limit);
    }

    // What the simulator received, as its verbose lines ("rx 02 03 03 02 51 ...").
    static std::string received(SimProcess& sim) {
        return sim.errorsUntil(Clock::now() + 50ms, [](const std::string&) { return false; });
    }

    std::string path(const std::string& name) const {
        return QDir(files_.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    static std::string readFile(const std::string& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    QTemporaryDir config_;
    QTemporaryDir files_;
};

std::vector<std::string> Args(const std::string& port, std::vector<std::string> rest) {
    std::vector<std::string> a = {"--port", port, "--baud", "115200"};
    a.insert(a.end(), rest.begin(), rest.end());
    return a;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CliTest, ScanVersionAndReadAgainstTheSimulator) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3,17,200");
    ASSERT_FALSE(pty.empty());

    Outcome scan = cli(Args(pty, {"scan"}));
    EXPECT_EQ(scan.status, 0) << scan.err;
    EXPECT_EQ(scan.out, "3\n17\n200\n");
    // A progress bar goes to a terminal only.
    EXPECT_EQ(scan.err.find('\r'), std::string::npos);

    Outcome version = cli(Args(pty, {"--address", "17", "--json", "version"}));
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "{\"address\":17,\"version\":\"ZAN R2Q-B V1.07c  14.06.23\"}\n");

    Outcome read = cli(Args(pty, {"--address", "3", "read", "hold-time", "bus-address"}));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out,
              "hold-time\n  Hold time loop 1 = 10\n  Hold time loop 2 = 10\n  Hold time loop 3 = "
              "10\n  Hold time loop 4 = 10\nbus-address\n  Bus address = 3\n  Address offset = "
              "0\n");

    Outcome silent = cli(Args(pty, {"--address", "5", "version"}));
    EXPECT_EQ(silent.status, 1);
    EXPECT_TRUE(Has(silent.err, "detector 5 did not answer")) << silent.err;
}

TEST_F(CliTest, SaveCompareAndRestoreWithTheFramesOnTheWire) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d3.zans");

    Outcome save = cli(Args(pty, {"--address", "3", "save", file}));
    ASSERT_EQ(save.status, 0) << save.err;
    const std::string text = readFile(file);
    EXPECT_TRUE(
        text.starts_with("ZAN R2Q settings format 1\nversion  ZAN R2Q-B V1.07c  14.06.23\n"
                         "address 3\n"))
        << text;
    EXPECT_TRUE(Has(text, "record 11.3 hold-time 0A 0A 0A 0A\n"));
    EXPECT_TRUE(Has(text, "end 15\n"));

    Outcome same = cli(Args(pty, {"--address", "3", "compare", file}));
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "No differences.\n");

    // The file now holds other hold times: the detector differs from it, as diff says.
    std::string changed = text;
    changed.replace(changed.find("hold-time 0A 0A 0A 0A"), 21, "hold-time 0C 0A 0A 0B");
    std::ofstream(file) << changed;
    Outcome differs = cli(Args(pty, {"--address", "3", "compare", file}));
    EXPECT_EQ(differs.status, 1);
    EXPECT_EQ(
        differs.out,
        "hold-time (file 0C 0A 0A 0B, detector 0A 0A 0A 0A)\n"
        "  Hold time loop 1: file 12, detector 10\n  Hold time loop 4: file 11, detector 10\n");
    received(sim);

    // Without --yes and without a terminal, nothing is written.
    Outcome refused = cli(Args(pty, {"--address", "3", "restore", file}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Has(refused.err, "nothing was written")) << refused.err;
    EXPECT_FALSE(Has(received(sim), "rx 02 07 07 02 21")) << "a write went out";

    Outcome restore = cli(Args(pty, {"--address", "3", "restore", file, "--yes"}));
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(restore.out, "detector 3: restored and verified (1 records written)\n");
    // Exactly the one differing record went out, with the hold time block's write code 0x21
    // and its mask: 02 07 07 02, 21 03 08, 0C 0A 0A 0B, checksum, 04.
    const std::string wire = received(sim);
    const std::string write = "rx 02 07 07 02 21 03 08 0C 0A 0A 0B 57 04";
    EXPECT_TRUE(Has(wire, write)) << wire;
    EXPECT_EQ(wire.find("rx 02 07 07 02 21"), wire.rfind("rx 02 07 07 02 21"));

    Outcome after = cli(Args(pty, {"--address", "3", "compare", file}));
    EXPECT_EQ(after.status, 0) << after.out << after.err;
}

TEST_F(CliTest, WriteSetsValuesByNameAndReadsThemBack) {
    SimProcess sim;
    const std::string pty = startSim(sim, "17");
    ASSERT_FALSE(pty.empty());
    Outcome w = cli(Args(pty, {"--address", "17", "write", "hold-time-loop-2=25",
                               "Hold time loop 3=-30", "level-loop-1=110"}));
    EXPECT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(
        w.out,
        "level-loop-1 = 110\ttook\nhold-time-loop-2 = 25\ttook\nhold-time-loop-3 = -30\ttook\n");
    // One write per record, built as its panel builds it over what the detector held: the
    // hold times 10, 25, -30, 10 with the write code 0x21 and the hold time's mask.
    const std::string wire = received(sim);
    EXPECT_TRUE(Has(wire, "rx 02 07 07 02 21 11 08 0A 19 E2 0A")) << wire;
    Outcome r = cli(Args(pty, {"--address", "17", "read", "hold-time"}));
    EXPECT_TRUE(Has(r.out, "Hold time loop 2 = 25\n  Hold time loop 3 = -30\n")) << r.out;
}

// Runs the program with standard input and error on a terminal of its own: `answer` is typed
// once it asks; standard output goes to a pipe.
Outcome OnTerminal(const std::vector<std::string>& args, const std::string& answer,
                   const std::string& prompt = "Type yes to write: ") {
    Outcome r;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
    const std::string slave = ptsname(master);
    int out[2];
    if (pipe(out) != 0) return r;
    std::vector<std::string> all = {ZAN_CLI_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int tty = open(slave.c_str(), O_RDWR);
        dup2(tty, 0);
        dup2(tty, 2);
        dup2(out[1], 1);
        close(out[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    const auto deadline = Clock::now() + 30s;
    r.err = simtest::ReadUntil(master, deadline,
                               [&prompt](const std::string& g) { return Has(g, prompt); });
    if (write(master, answer.data(), answer.size()) < 0) return r;
    r.out = simtest::ReadUntil(out[0], deadline, [](const std::string&) { return false; });
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    close(out[0]);
    close(master);
    return r;
}

TEST_F(CliTest, RestoreOnATerminalWritesOnlyAfterATypedYes) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d3.zans");
    ASSERT_EQ(cli(Args(pty, {"--address", "3", "save", file})).status, 0);
    std::string text = readFile(file);
    text.replace(text.find("hold-time 0A 0A 0A 0A"), 21, "hold-time 0B 0A 0A 0A");
    std::ofstream(file) << text;
    received(sim);

    Outcome no = OnTerminal(Args(pty, {"--address", "3", "restore", file}), "no\n");
    EXPECT_EQ(no.status, 1);
    EXPECT_TRUE(Has(no.err, "Write 1 records to the detector?")) << no.err;
    EXPECT_FALSE(Has(received(sim), "rx 02 07 07 02 21")) << "a write went out";

    Outcome yes = OnTerminal(Args(pty, {"--address", "3", "restore", file}), "yes\n");
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(yes.out, "detector 3: restored and verified (1 records written)\n");
    EXPECT_TRUE(Has(received(sim), "rx 02 07 07 02 21 03 08 0B 0A 0A 0A"));

    // Asked in German, the German word is the answer; the result line stays as it is.
    text.replace(text.find("hold-time 0B 0A 0A 0A"), 21, "hold-time 0C 0A 0A 0A");
    std::ofstream(file) << text;
    Outcome ja = OnTerminal(Args(pty, {"--lang", "de", "--address", "3", "restore", file}), "ja\n",
                            "Zum Schreiben ja eingeben: ");
    EXPECT_EQ(ja.status, 0) << ja.err;
    EXPECT_TRUE(Has(ja.err, "1 Datensätze in den Detektor schreiben? Zum Schreiben ja eingeben: "))
        << ja.err;
    EXPECT_EQ(ja.out, yes.out);
    EXPECT_TRUE(Has(received(sim), "rx 02 07 07 02 21 03 08 0C 0A 0A 0A"));
}

TEST_F(CliTest, RestoreOfANewBusAddressVerifiesAtThatAddress) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d3.zans");
    ASSERT_EQ(cli(Args(pty, {"--address", "3", "save", file})).status, 0);
    std::string text = readFile(file);
    const auto at = text.find("bus-address 03 00");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 17, "bus-address 04 00");
    std::ofstream(file) << text;

    // Without --bus-address the address is left out, and says so.
    Outcome kept = cli(Args(pty, {"--address", "3", "restore", file, "--yes"}));
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(Has(kept.err, "bus-address: left out: bus address not ticked")) << kept.err;

    received(sim);
    Outcome moved = cli(Args(pty, {"--address", "3", "restore", file, "--bus-address", "--yes"}));
    EXPECT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out, "detector 4: restored and verified (1 records written)\n");
    // Before the write, address 4 was asked twice, as the search asks, and nobody answered.
    const std::string wire = received(sim);
    const std::string asked4 = "rx 02 03 03 02 12 04 02 18 04";
    const auto write = wire.find("rx 02 05 05 02 22 03 02 04 00");
    ASSERT_NE(write, std::string::npos) << wire;
    const auto first = wire.find(asked4);
    ASSERT_LT(first, write) << wire;
    const auto second = wire.find(asked4, first + 1);
    EXPECT_LT(second, write) << wire;
    EXPECT_EQ(cli(Args(pty, {"--address", "4", "version"})).status, 0);
    EXPECT_EQ(cli(Args(pty, {"--address", "3", "version"})).status, 1);
}

// Detector 5's file restored onto detector 42 while 5 is on the same bus: the address would
// give the bus two detectors 5, and the read-back would hear the wrong one.
TEST_F(CliTest, RestoreWritesNoBusAddressWhereAnotherDetectorAnswers) {
    SimProcess sim;
    const std::string pty = startSim(sim, "5,42");
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d5.zans");
    ASSERT_EQ(cli(Args(pty, {"--address", "5", "save", file})).status, 0);
    std::string text = readFile(file);
    ASSERT_TRUE(Has(text, "bus-address 05 00")) << text;
    text.replace(text.find("hold-time 0A 0A 0A 0A"), 21, "hold-time 0B 0A 0A 0A");
    std::ofstream(file) << text;
    received(sim);

    const std::string inTheWay =
        "bus-address: left out: detector 5 answers at address 5 and is in the way";
    // Without --yes: the report names detector 5, and nothing at all is written.
    Outcome refused = cli(Args(pty, {"--address", "42", "restore", file, "--bus-address"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Has(refused.err, inTheWay)) << refused.err;
    EXPECT_TRUE(Has(refused.err, "nothing was written")) << refused.err;
    std::string wire = received(sim);
    EXPECT_TRUE(Has(wire, "rx 02 03 03 02 12 05 02 19 04")) << "address 5 was not asked";
    EXPECT_FALSE(Has(wire, "rx 02 05 05 02 22")) << wire;
    EXPECT_FALSE(Has(wire, "rx 02 07 07 02 21")) << wire;

    // With --yes the other records are written and verified at 42, the address is not, and
    // the status says that not all was done.
    Outcome partly = cli(Args(pty, {"--address", "42", "restore", file, "--bus-address", "--yes"}));
    EXPECT_EQ(partly.status, 1) << partly.err;
    EXPECT_TRUE(Has(partly.err, inTheWay)) << partly.err;
    EXPECT_EQ(partly.out, "detector 42: restored and verified (1 records written)\n");
    EXPECT_TRUE(Has(partly.err,
                    "the bus address was not written: detector 5 answers at "
                    "address 5 and is in the way"))
        << partly.err;
    wire = received(sim);
    EXPECT_FALSE(Has(wire, "rx 02 05 05 02 22")) << wire;
    EXPECT_TRUE(Has(wire, "rx 02 07 07 02 21 2A 08 0B 0A 0A 0A")) << wire;

    // Both detectors are where they were.
    EXPECT_EQ(cli(Args(pty, {"--address", "5", "version"})).status, 0);
    Outcome still = cli(Args(pty, {"--address", "42", "read", "bus-address"}));
    EXPECT_EQ(still.out, "bus-address\n  Bus address = 42\n  Address offset = 0\n") << still.err;
}

TEST_F(CliTest, SaveAllOverThreeBusesAtOnce) {
    SimProcess a, b, c;
    const std::string pa = startSim(a, "3,17"), pb = startSim(b, "5"), pc = startSim(c, "9,200");
    ASSERT_FALSE(pa.empty() || pb.empty() || pc.empty());
    const std::string dir = files_.path().toStdString();
    Outcome all =
        cli({"--port", pa, "--port", pb, "--port", pc, "--baud", "115200", "save", "--all", dir});
    EXPECT_EQ(all.status, 0) << all.err;
    const auto name = [](const std::string& pty) {
        std::string n = pty.substr(1);
        for (char& ch : n)
            if (ch == '/') ch = '_';
        return n;
    };
    const std::vector<std::pair<std::string, int>> expected = {
        {pa, 3}, {pa, 17}, {pb, 5}, {pc, 9}, {pc, 200}};
    for (const auto& [pty, address] : expected) {
        const std::string file = dir + "/" + name(pty) + "-" + std::to_string(address) + ".zans";
        EXPECT_TRUE(Has(readFile(file), "\naddress " + std::to_string(address) + "\n")) << file;
        EXPECT_TRUE(Has(all.out, "saved\t" + pty + "\t" + std::to_string(address) + "\t" + file))
            << all.out;
    }
    EXPECT_TRUE(Has(all.err, "5 saved, 0 failed")) << all.err;
}

TEST_F(CliTest, AStalledProgramSavesEveryDetectorAllTheSame) {
    SimProcess a, b;
    const std::string pa = startSim(a, "3,17"), pb = startSim(b, "200");
    ASSERT_FALSE(pa.empty() || pb.empty());
    const std::string dir = files_.path().toStdString();
    SimProcess p;
    spawn(p, {"--port", pa, "--port", pb, "--baud", "115200", "save", "--all", dir});
    // Once the search is under way, the program stands still for a while (a stopped process,
    // as a loaded machine stops it) while the detectors answer into the line.
    const std::string first =
        a.errorsUntil(Clock::now() + 10s, [](const std::string& g) { return Has(g, "rx "); });
    ASSERT_TRUE(Has(first, "rx "));
    ASSERT_EQ(p.signal(SIGSTOP), 0);
    p.allOutput(Clock::now() + 300ms);  // nothing comes: the stall
    ASSERT_EQ(p.signal(SIGCONT), 0);
    Outcome r = finish(p);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "3 saved, 0 failed")) << r.err;
}

TEST_F(CliTest, SaveAllNamesTheSilentBusAndSavesTheOthers) {
    SimProcess good, silent;
    const std::string pg = startSim(good, "3");
    const std::string ps = startSim(silent, "4", {"--fault", "drop=1"});
    ASSERT_FALSE(pg.empty() || ps.empty());
    const std::string dir = files_.path().toStdString();
    // One bus whose detector never answers, one whose port cannot be opened at all.
    Outcome all = cli({"--port", pg, "--port", ps, "--port", "/dev/zan-no-device", "--baud",
                       "115200", "--json", "save", "--all", dir});
    EXPECT_EQ(all.status, 1);
    EXPECT_TRUE(Has(all.out, "\"saved\":true")) << all.out;
    EXPECT_TRUE(Has(all.out,
                    "{\"port\":\"" + ps + "\",\"saved\":false,\"error\":\"no detector answered\"}"))
        << all.out;
    EXPECT_TRUE(Has(all.out,
                    "{\"port\":\"/dev/zan-no-device\",\"saved\":false,\"error\":\"/dev/"
                    "zan-no-device"))
        << all.out;
    EXPECT_TRUE(Has(all.err, "1 saved, 2 failed")) << all.err;
    EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(CliTest, PortsListsTheMapAndHelpAndVersionAnswerWithoutAPort) {
    QDir(config_.path()).mkpath("zanr2q");
    std::ofstream(config_.path().toStdString() + "/zanr2q/zanr2q.conf")
        << "[ports]\nCOM7=/dev/zan-not-here\nCOM9=tcp://127.0.0.1:4001\n";
    Outcome ports = cli({"ports"});
    EXPECT_EQ(ports.status, 0) << ports.err;
    EXPECT_TRUE(Has(ports.out, "COM7\t/dev/zan-not-here\t(not present)\n")) << ports.out;
    EXPECT_TRUE(Has(ports.out, "COM9\ttcp://127.0.0.1:4001\n")) << ports.out;
    Outcome help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: zanr2q-cli")) << help.out;
    Outcome version = cli({"scan", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("zanr2q-cli (ZAN R2Q Service) ")) << version.out;
}

TEST_F(CliTest, BadInputIsToldAndNothingGoesOnTheWire) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    const std::string damaged = path("damaged.zans");
    std::ofstream(damaged) << "ZAN R2Q settings format 1\nversion x\naddress 3\nsaved now\n"
                              "record 11.3 hold-time 0A 0A\nend 1\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--port", "COM999", "scan"}, 2, "no such port COM999"},
        {{"--port", "nowhere", "scan"}, 2, "unknown port 'nowhere'"},
        {{"--port", "/dev/zan-no-such-device", "scan"}, 1, "/dev/zan-no-such-device"},
        {Args(pty, {"--address", "3", "read", "hold-tme"}), 2, "unknown record 'hold-tme'"},
        {Args(pty, {"--address", "3", "write", "hold-time-loop-9=3"}), 2,
         "unknown name 'hold-time-loop-9'"},
        {Args(pty, {"--address", "3", "write", "hold-time-loop-1=128"}), 2,
         "hold-time-loop-1: 128 is outside -128 to 127"},
        {Args(pty, {"--address", "3", "write", "on-delay-output-1=150"}), 2, "steps of 100"},
        {Args(pty, {"--address", "3", "write", "mode-output-1=9"}), 2, "is none of 0, 1"},
        {Args(pty, {"--address", "3", "write", "hold-time-loop-1=ten"}), 2, "not a whole number"},
        {Args(pty, {"--address", "3", "compare", damaged}), 2, "line 5"},
        {Args(pty, {"--address", "3", "restore", damaged, "--yes"}), 2, "line 5"},
        {Args(pty, {"--address", "3", "compare", path("missing.zans")}), 2, "could not be read"},
        {Args(pty, {"save", "--all", path("no-folder")}), 2, "no such folder"},
    };
    for (const Case& c : cases) {
        Outcome r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(Has(received(sim), "rx ")) << "a frame went out";
}

// The line pulled out while the new bus address is asked: that is no silence at the address,
// and nothing is written.
TEST_F(CliTest, DevicePulledOutWhileTheNewAddressIsAskedWritesNothing) {
    auto sim = std::make_unique<SimProcess>();
    const std::string pty = startSim(*sim, "3");
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d3.zans");
    ASSERT_EQ(cli(Args(pty, {"--address", "3", "save", file})).status, 0);
    std::string text = readFile(file);
    text.replace(text.find("bus-address 03 00"), 17, "bus-address 04 00");
    std::ofstream(file) << text;
    received(*sim);
    SimProcess p;
    // Long answer windows leave time to pull the line out while address 4 goes unanswered.
    spawn(p, Args(pty, {"--timeout-scale", "50", "--address", "3", "restore", file, "--bus-address",
                        "--yes"}));
    const std::string asked = sim->errorsUntil(
        Clock::now() + 20s, [](const std::string& g) { return Has(g, "rx 02 03 03 02 12 04 02"); });
    ASSERT_TRUE(Has(asked, "rx 02 03 03 02 12 04 02")) << asked;
    sim.reset();
    Outcome r = finish(p);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "Nothing was written")) << r.err;
    EXPECT_FALSE(Has(r.err, "Write 1 records")) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
}

TEST_F(CliTest, DevicePulledOutDuringSaveWritesNoFile) {
    auto sim = std::make_unique<SimProcess>();
    // Slow answers leave time to pull the line out after the first request.
    const std::string pty = startSim(*sim, "3", {"--reply-delay", "300"});
    ASSERT_FALSE(pty.empty());
    const std::string file = path("pulled.zans");
    SimProcess p;
    spawn(p, Args(pty, {"--timeout-scale", "20", "--address", "3", "save", file}));
    const std::string first =
        sim->errorsUntil(Clock::now() + 10s, [](const std::string& g) { return Has(g, "rx "); });
    ASSERT_TRUE(Has(first, "rx ")) << first;
    sim.reset();  // killed: the pseudo-terminal's other end is gone
    Outcome r = finish(p);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "Nothing was written")) << r.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
    EXPECT_TRUE(QDir(files_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CliTest, CtrlCDuringRestoreStopsAtOnceAndSaysWhatWasWritten) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3", {"--reply-delay", "200"});
    ASSERT_FALSE(pty.empty());
    const std::string file = path("d3.zans");
    // Answers come late: the answer windows are stretched to wait for them.
    ASSERT_EQ(cli(Args(pty, {"--timeout-scale", "20", "--address", "3", "save", file})).status, 0);
    std::string text = readFile(file);
    text.replace(text.find("hold-time 0A 0A 0A 0A"), 21, "hold-time 0C 0A 0A 0B");
    std::ofstream(file) << text;
    received(sim);

    SimProcess p;
    spawn(p, Args(pty, {"--timeout-scale", "20", "--address", "3", "restore", file, "--yes"}));
    // The first write on the line: Ctrl-C while the detector has not answered it.
    const std::string wire = sim.errorsUntil(
        Clock::now() + 20s, [](const std::string& g) { return Has(g, "rx 02 07 07 02 21"); });
    ASSERT_TRUE(Has(wire, "rx 02 07 07 02 21")) << wire;
    Outcome r;
    r.status = p.stop(SIGINT, Clock::now() + 5s);
    r.err = p.allErrors(Clock::now() + 5s);
    EXPECT_EQ(r.status, 130);
    EXPECT_TRUE(Has(r.err,
                    "stopped. The detector keeps the records written so far (none); the "
                    "write of hold-time was on the line and may or may not have taken"))
        << r.err;
}

TEST_F(CliTest, CtrlCWhileANetworkPortConnectsStopsAtOnce) {
    // A server that takes the connection and never says a word: the program waits for its
    // answer to COM port control, up to 30 s.
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(server, 4), 0);
    socklen_t size = sizeof a;
    getsockname(server, reinterpret_cast<sockaddr*>(&a), &size);
    const std::string address =
        "rfc2217://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "?timeout=30000";
    SimProcess p;
    spawn(p, {"--port", address, "--address", "3", "save", path("never.zans")});
    pollfd connecting{server, POLLIN, 0};
    ASSERT_EQ(poll(&connecting, 1, 10000), 1) << "the program did not connect";
    EXPECT_EQ(p.stop(SIGINT, Clock::now() + 3s), 130);
    EXPECT_TRUE(Has(p.allErrors(Clock::now() + 1s), "stopped. Nothing was written"));
    close(server);
}

TEST_F(CliTest, MonitorLogsEveryFrameOnTheLine) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3", {"--service-rate", "200"});
    ASSERT_FALSE(pty.empty());
    Outcome r = cli(Args(pty, {"monitor", "--seconds", "1"}));
    EXPECT_EQ(r.status, 0) << r.err;
    // "R:     7 12:00:01.234   3| A2 80 2A": numbered receive lines, each one service frame of
    // the four channels in turn, none lost or glued together. The line is joined while the
    // simulator streams, so what comes before the first whole service frame is the rest of a
    // frame, taken in whatever way its bytes happen to look (stray bytes, the start of another
    // kind of frame); from the first service frame on, every line is one.
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    unsigned last = 0;
    bool inStep = false;
    while (std::getline(lines, line)) {
        unsigned n = 0, h = 0, m = 0, len = 0, b0 = 0, b1 = 0, b2 = 0;
        double sec = 0;
        const int read = std::sscanf(line.c_str(), "R: %u %u:%u:%lf %u| %x %x %x", &n, &h, &m, &sec,
                                     &len, &b0, &b1, &b2);
        if (!inStep) {
            if (read != 8 || len != 3 || (b0 & 0xF0) != 0xA0) continue;
            inStep = true;
            last = n - 1;
        }
        ASSERT_EQ(read, 8) << line;
        ++count;
        EXPECT_EQ(n, last + 1) << line;
        last = n;
        EXPECT_EQ(len, 3u) << line;
        EXPECT_EQ(b0 & 0xF0, 0xA0u) << line;
        EXPECT_EQ(b1 >> 6, (b0 & 3)) << line;
    }
    EXPECT_GT(count, 50) << r.out;
}

TEST_F(CliTest, WatchGivesCsvWithAHeaderOrJsonLines) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    Outcome csv = cli(Args(pty, {"--address", "3", "watch", "--interval", "0.1", "--count", "3"}));
    EXPECT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header, line;
    std::getline(lines, header);
    EXPECT_TRUE(header.starts_with("time,address,loop1,loop2,loop3,loop4,state1")) << header;
    const auto fields = [](const std::string& l) {
        return std::count(l.begin(), l.end(), ',') + 1;
    };
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        EXPECT_EQ(fields(line), fields(header)) << line;
        EXPECT_TRUE(line.find(",3,") == 24) << line;  // after the time stamp, the address
        EXPECT_EQ(line.find(",,"), std::string::npos) << "a value is missing: " << line;
    }
    EXPECT_EQ(rows, 3);

    Outcome json =
        cli(Args(pty, {"--address", "3", "--json", "watch", "--interval", "0.1", "--count", "2"}));
    EXPECT_EQ(json.status, 0) << json.err;
    std::istringstream objects(json.out);
    rows = 0;
    while (std::getline(objects, line)) {
        ++rows;
        QJsonParseError error;
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_EQ(o.value("address").toInt(), 3);
        EXPECT_TRUE(o.contains("presence4") && o.contains("amplitude1")) << line;
    }
    EXPECT_EQ(rows, 2);
}

// A person is told in the language chosen; what scripts read is the same in every language.
TEST_F(CliTest, MessagesTakeTheLanguageAndResultsStayAsTheyAre) {
    SimProcess sim;
    const std::string pty = startSim(sim, "3");
    ASSERT_FALSE(pty.empty());
    struct Language {
        std::vector<std::string> lang;  // the option, none for the C locale's source texts
        std::string silent;             // what an address without a detector tells
        std::string usage;              // how --help begins
    };
    const std::vector<Language> languages = {
        {{}, "detector 5 did not answer for its version", "Usage: zanr2q-cli"},
        {{"--lang", "en"}, "detector 5 did not answer for its version", "Usage: zanr2q-cli"},
        {{"--lang", "de"},
         "Detektor 5 hat auf die Versionsanfrage nicht geantwortet",
         "Aufruf: zanr2q-cli"},
    };
    auto in = [&](const Language& l, std::vector<std::string> args) {
        args.insert(args.begin(), l.lang.begin(), l.lang.end());
        return cli(std::move(args));
    };
    std::string sourceRead, sourceVersion, sourceHelp;
    for (const Language& l : languages) {
        const std::string name = l.lang.empty() ? "LANG=C" : l.lang.back();
        Outcome silent = in(l, Args(pty, {"--address", "5", "version"}));
        EXPECT_EQ(silent.status, 1) << name;
        EXPECT_TRUE(Has(silent.err, "zanr2q-cli: " + l.silent)) << name << ": " << silent.err;
        EXPECT_TRUE(silent.out.empty()) << name << ": " << silent.out;

        Outcome read = in(l, Args(pty, {"--address", "3", "read", "hold-time", "bus-address"}));
        Outcome version = in(l, Args(pty, {"--address", "3", "version"}));
        EXPECT_EQ(read.status, 0) << name << ": " << read.err;
        EXPECT_EQ(version.status, 0) << name << ": " << version.err;
        Outcome help = in(l, {"--help"});
        EXPECT_TRUE(help.out.starts_with(l.usage)) << name << ": " << help.out;
        if (l.lang.empty()) {
            sourceRead = read.out;
            sourceVersion = version.out;
            sourceHelp = help.out;
            EXPECT_TRUE(Has(read.out, "  Hold time loop 1 = 10\n")) << read.out;
            continue;
        }
        EXPECT_EQ(read.out, sourceRead) << name;
        EXPECT_EQ(version.out, sourceVersion) << name;
    }
    // The manual page is made from the source --help; English is the same text.
    EXPECT_EQ(cli({"--lang", "source", "--help"}).out, sourceHelp);
    EXPECT_EQ(cli({"--lang", "en", "--help"}).out, sourceHelp);
}

// Without --lang the desktop's language, read as gettext reads it; --lang goes over it, and a
// wrong --lang is told in the desktop's language.
TEST_F(CliTest, TheDesktopsLanguageComesFromTheEnvironment) {
    const std::string source = "zanr2q-cli: no such port COM999 (COM1 to COM256)\n";
    const std::string german = "zanr2q-cli: Port COM999 gibt es nicht (COM1 bis COM256)\n";
    struct Case {
        std::vector<std::string> env;
        std::vector<std::string> lang;
        std::string told;
    };
    const std::vector<Case> cases = {
        {{"LANG=de_DE.UTF-8"}, {}, german},
        {{"LANGUAGE=de", "LANG=en_US.UTF-8"}, {}, german},
        {{"LANGUAGE=fr:de", "LANG=en_GB.UTF-8"}, {}, german},
        {{"LANGUAGE=de", "LANG=C"}, {}, source},
        {{"LANGUAGE=de", "LANG=C.UTF-8"}, {}, source},
        {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, {}, source},
        {{"LC_ALL=de_DE.UTF-8", "LANG=C"}, {}, german},
        {{"LANG=de_DE.UTF-8"}, {"--lang", "source"}, source},
        {{"LANG=C"}, {"--lang=de"}, german},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.lang;
        args.insert(args.end(), {"--port", "COM999", "scan"});
        Outcome r = cliIn(c.env, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.starts_with(c.told)) << c.env.front() << ": " << r.err;
    }
    Outcome wrong = cliIn({"LANG=de_DE.UTF-8"}, {"--lang", "fr", "--port", "COM1", "scan"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err,
              "zanr2q-cli: --lang fr: weder en noch de noch source\n"
              "Hilfe mit 'zanr2q-cli --help'.\n");
}

TEST_F(CliTest, VersionAndSaveThroughSer2net) {
    // ser2net runs its lines at 9600 bit/s. Each accepter has a line of its own: a device the
    // server has just let go of is not at once free for its other accepter.
    SimProcess raw, telnet;
    for (SimProcess* sim : {&raw, &telnet})
        ASSERT_TRUE(sim->start(ZAN_SIM_BINARY, {"--pty", "--addresses", "3", "--baud", "9600"}));
    const std::string rawPty = raw.firstLine(Clock::now() + 5s);
    const std::string telnetPty = telnet.firstLine(Clock::now() + 5s);
    ASSERT_FALSE(rawPty.empty() || telnetPty.empty());
    nettest::Ser2net server;
    if (!server.start(rawPty, telnetPty)) GTEST_SKIP() << server.error();
    Outcome version = cli({"--port", server.rawAddress(), "--address", "3", "version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "ZAN R2Q-B V1.07c  14.06.23\n");
    const std::string file = path("net.zans");
    Outcome save = cli({"--port", server.telnetAddress(), "--address", "3", "save", file});
    EXPECT_EQ(save.status, 0) << save.err;
    EXPECT_TRUE(Has(readFile(file), "\naddress 3\n"));
}

}  // namespace
