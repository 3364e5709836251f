// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-password: sets the service password of ZAN R2Q Service. It asks for the new password
// twice without showing it and stores only its salted hash in the program's settings file.
//
//   zanr2q-password            ask for the new password (twice, on a terminal)
//   zanr2q-password --stdin    read it from the first line of standard input
//   zanr2q-password --clear    remove the password; the service functions close again
//   zanr2q-password --help, --version
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "ServicePassword.h"
#include "settings.h"
#include "zan_version.h"

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// One line from standard input without echo when it is a terminal. False at the end of input.
bool ReadSecretLine(const char* prompt, std::string& line, bool quiet) {
    bool hidden = false;
#ifndef _WIN32
    termios saved{};
    if (!quiet && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios silent = saved;
        silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
        hidden = tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent) == 0;
    }
#endif
    if (!quiet) std::cerr << prompt << std::flush;
    const bool ok = static_cast<bool>(std::getline(std::cin, line));
#ifndef _WIN32
    if (hidden) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << "\n";
    }
#endif
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return ok;
}

constexpr const char* HelpText =
    "Usage: zanr2q-password [--stdin | --clear]\n"
    "\n"
    "Sets the service password of ZAN R2Q Service, which opens the service functions\n"
    "(the RS-485 protocol panel). It asks for the new password twice without showing\n"
    "it and keeps only a salted hash (Argon2id) in the program's settings file, never\n"
    "the text.\n"
    "\n"
    "  --stdin      read the password from the first line of standard input, without\n"
    "               asking twice\n"
    "  --clear      remove the password; the service functions close again\n"
    "  --help       show this text and end\n"
    "  --version    show the version and end\n"
    "\n"
    "Exit status: 0 when the password was set or removed, 1 when nothing changed, 2\n"
    "for a bad argument.\n";

int Usage() {
    std::cerr << "usage: zanr2q-password [--stdin | --clear]\n"
                 "Try 'zanr2q-password --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool fromStdin = false, clear = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << HelpText;
            return 0;
        }
        if (arg == "--version") {
            std::cout << ZanVersionText("zanr2q-password");
            return 0;
        }
        if (arg == "--stdin")
            fromStdin = true;
        else if (arg == "--clear")
            clear = true;
        else
            return Usage();
    }
    if (fromStdin && clear) return Usage();
    const std::string file = SettingsFilePath();
    if (clear) {
        if (ClearServicePassword() != 0) {
            std::cerr << "zanr2q-password: cannot write " << file << "\n";
            return 1;
        }
        std::cerr << "Service password removed from " << file << "\n";
        return 0;
    }

    std::string first, second;
    int result = 1;
    if (!ReadSecretLine("New service password: ", first, fromStdin)) {
        std::cerr << "zanr2q-password: no password given\n";
    } else if (!fromStdin && (!ReadSecretLine("Again: ", second, false) || second != first)) {
        std::cerr << "zanr2q-password: the two entries differ; nothing changed\n";
    } else {
        switch (StoreServicePassword(first)) {
            case 0:
                std::cerr << "Service password set in " << file << "\n";
                result = 0;
                break;
            case -1:
                std::cerr << "zanr2q-password: the password must have 1 to "
                          << ServicePasswordMaxLength << " characters; nothing changed\n";
                break;
            case -2:
                std::cerr << "zanr2q-password: hashing the password failed; nothing changed\n";
                break;
            default:
                std::cerr << "zanr2q-password: cannot write " << file << "\n";
                break;
        }
    }
    WipeSecret(first);
    WipeSecret(second);
    return result;
}
