// SPDX-License-Identifier: GPL-3.0-or-later
// zanr2q: the service and diagnostic program for the ZAN R2Q detector.
//
// zanr2q --check loads every panel from the resource files the program finds, prints the path of
// the main resource file it read, and ends: status 0 when everything loaded. It lets an install
// or a package be checked without a person at the screen. --version answers before anything of
// Qt starts, and --help once the language is chosen, with no more of Qt than what reads its
// catalogue: both work without a display (the build makes the manual page from them, in the
// source language).
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "ZAN_R2Q.h"
#include "ZAN_R2Q_ids.h"
#include "resource.h"
#include "tr.h"
#include "ui.h"
#include "zan_version.h"

namespace {

constexpr const char* HelpText = ZAN_TR_NOOP(
    "app",
    "Usage: zanr2q [--check] [--lang en|de|source] [QT-OPTION]...\n"
    "\n"
    "The service and diagnostic program for the ZAN R2Q four-loop inductive vehicle\n"
    "detector, on a serial line or an RS-485 bus of several detectors: live loop and\n"
    "output state, the detector's parameters, commands, the bus search, the amplitude\n"
    "diagram of the service stream, and a protocol monitor of every byte for each port.\n"
    "\n"
    "  --check      load every panel from the resource files, print the path of the\n"
    "               main resource file that was read, and end; checks an install\n"
    "               without a person at the screen\n"
    "  --lang WORD  the language of the texts: en (English), de (German) or source\n"
    "               (the texts as written: the serial link's German, the panels'\n"
    "               English); without it the desktop's language (LANGUAGE, LC_ALL,\n"
    "               LC_MESSAGES, LANG), and the C or POSIX locale keeps the source\n"
    "  --help       show this text and end\n"
    "  --version    show the version and end\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt.\n"
    "\n"
    "Exit status: 0 when the program ends normally (with --check: when every panel\n"
    "loaded), 1 when it cannot start.\n");

// The help in the chosen language. The source text needs no catalogue and so no Qt at all.
int PrintHelp(int argc, char** argv, Language language) {
    std::string error;
    if (language != Language::Source) {
        QCoreApplication app(argc, argv);
        if (SetLanguage(language, &error) != 0) std::fprintf(stderr, "zanr2q: %s\n", error.c_str());
        std::fputs(Tr("app", HelpText), stdout);
        SetLanguage(Language::Source);
        return 0;
    }
    std::fputs(HelpText, stdout);
    return 0;
}

int CheckResources() {
    RegisterProgram();
    std::printf("%s\n", ResourcePath(ZanR2qUir).c_str());
    return StartUp(ZanR2qUir) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The first of --help and --version answers.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) break;
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(ZanVersionText("zanr2q").c_str(), stdout);
            return 0;
        }
    }
    Language language = Language::Source;
    bool chosen = false;
    std::string error;
    if (!TakeLanguageOption(argc, argv, language, chosen, error)) {
        std::fprintf(stderr, "zanr2q: %s\n", error.c_str());
        return 2;
    }
    if (!chosen) language = LanguageFromEnvironment();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) return PrintHelp(argc, argv, language);
    // The desktop entry the windows belong to (zanr2q.desktop), for the task bar's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zanr2q"));
    if (InitUserInterface(argc, argv) != 0) return 1;
    if (SetLanguage(language, &error) != 0) std::fprintf(stderr, "zanr2q: %s\n", error.c_str());
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckResources();
    return WinMain(argc, argv) == 0 ? 0 : 1;
}
