// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q-password: sets the service password of ZAN R2Q Service. It asks for the new password
// twice without showing it and stores only its salted hash in the program's settings file.
//
//   zanr2q-password            ask for the new password (twice, on a terminal)
//   zanr2q-password --stdin    read it from the first line of standard input
//   zanr2q-password --clear    remove the password; the service functions close again
//   zanr2q-password --help, --version
//
// Its messages are in the language of --lang en|de|source, else the desktop's, as zanr2q's.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "ServicePassword.h"
#include "settings.h"
#include "tr.h"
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
    ZAN_TR_NOOP("app",
                "Usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]\n"
                "\n"
                "Sets the service password of ZAN R2Q Service, which opens the service functions\n"
                "(the RS-485 protocol panel). It asks for the new password twice without showing\n"
                "it and keeps only a salted hash (Argon2id) in the program's settings file, never\n"
                "the text.\n"
                "\n"
                "  --stdin      read the password from the first line of standard input, without\n"
                "               asking twice\n"
                "  --clear      remove the password; the service functions close again\n"
                "  --lang WORD  the language of the messages: en (English), de (German) or source\n"
                "               (the texts as written); without it the desktop's language, as\n"
                "               for zanr2q\n"
                "  --help       show this text and end\n"
                "  --version    show the version and end\n"
                "\n"
                "Exit status: 0 when the password was set or removed, 1 when nothing changed, 2\n"
                "for a bad argument.\n");

int Usage() {
    std::cerr << Tr("app",
                    "usage: zanr2q-password [--stdin | --clear] [--lang en|de|source]\n"
                    "Try 'zanr2q-password --help'.\n");
    return 2;
}

// A message on standard error, after the program's name.
void Complain(std::string_view text) {
    std::cerr << "zanr2q-password: " << text << "\n";
}

// The program once the language is chosen and the --lang option taken out.
int Run(int argc, char** argv) {
    bool fromStdin = false, clear = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << Tr("app", HelpText);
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
            Complain(TrArgs(Tr("app", "cannot write %1"), {file}));
            return 1;
        }
        std::cerr << TrArgs(Tr("app", "Service password removed from %1"), {file}) << "\n";
        return 0;
    }

    std::string first, second;
    int result = 1;
    if (!ReadSecretLine(Tr("app", "New service password: "), first, fromStdin)) {
        Complain(Tr("app", "no password given"));
    } else if (!fromStdin &&
               (!ReadSecretLine(Tr("app", "Again: "), second, false) || second != first)) {
        Complain(Tr("app", "the two entries differ; nothing changed"));
    } else {
        switch (StoreServicePassword(first)) {
            case 0:
                std::cerr << TrArgs(Tr("app", "Service password set in %1"), {file}) << "\n";
                result = 0;
                break;
            case -1:
                Complain(
                    TrArgs(Tr("app", "the password must have 1 to %1 characters; nothing changed"),
                           {std::to_string(ServicePasswordMaxLength)}));
                break;
            case -2:
                Complain(Tr("app", "hashing the password failed; nothing changed"));
                break;
            default:
                Complain(TrArgs(Tr("app", "cannot write %1"), {file}));
                break;
        }
    }
    WipeSecret(first);
    WipeSecret(second);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // The first of --help and --version answers; --version before anything else.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") break;
        if (arg == "--version") {
            std::cout << ZanVersionText("zanr2q-password");
            return 0;
        }
    }
    Language language = Language::Source;
    bool chosen = false;
    std::string error;
    if (!TakeLanguageOption(argc, argv, language, chosen, error)) {
        Complain(error);
        return Usage();
    }
    if (!chosen) language = LanguageFromEnvironment();
    // The catalogue is read through Qt, which wants its application object; the source texts
    // need neither.
    std::unique_ptr<QCoreApplication> app;
    if (language != Language::Source) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        if (SetLanguage(language, &error) != 0) Complain(error);
    }
    const int result = Run(argc, argv);
    if (app) SetLanguage(Language::Source);
    return result;
}
