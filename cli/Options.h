// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of zanr2q-cli, read into one plain record before anything is opened: a
// mistake in it is found and told with exit status 2 while nothing has gone on the wire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;  // a detector, a line or a verification failed
inline constexpr int ExitUsage = 2;   // a usage error or a bad file
inline constexpr int ExitInterrupted = 130;

// One --port as given, and the port number it is opened as: COMn is port n; a device path or a
// network address gets a port number of its own that no COMn of the command line uses.
struct PortArg {
    std::string given;
    int port = 0;
    std::string device;    // empty for COMn: the settings file maps it
    std::string fileName;  // the port's name as a part of a file name
};

struct Options {
    std::vector<PortArg> ports;
    long baud = 9600;
    int parity = 0;
    int address = -1;  // -1: not given
    bool json = false;
    double timeoutScale = 1.0;
    bool help = false;
    bool version = false;
    std::string command;
    std::vector<std::string> args;  // the command's own words, options taken out
    // Options of the commands.
    bool all = false;  // save --all DIR
    bool busAddress = false, rs485Interface = false, rs485Protocol = false, yes = false;
    double interval = 1.0;  // watch
    long count = -1;        // watch: -1 for ever
    double seconds = -1;    // monitor: -1 until stopped
};

// Reads argv[1..]. Returns 0, or ExitUsage with `error` saying what is wrong.
int ParseOptions(const std::vector<std::string>& argv, Options& out, std::string& error);

// The part of a file name that stands for a port: letters, digits, '-' and '_' kept, a dot only
// between two parts of a name, every other run of characters one '_', so "tcp://cab-12:4001" is
// "tcp_cab-12_4001" and "/dev/ttyUSB0" is "dev_ttyUSB0"; never empty, never hidden, no "..".
std::string PortFileName(std::string_view port);

// The text of --help.
std::string UsageText();
