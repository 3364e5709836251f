// zanr2q: the service and diagnostic program for the ZAN R2Q detector.
//
// zanr2q --check loads every panel from the resource files the program finds, prints the path of
// the main resource file it read, and ends: status 0 when everything loaded. It lets an install
// or a package be checked without a person at the screen.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "ZAN_R2Q.h"
#include "ZAN_R2Q_ids.h"
#include "resource.h"
#include "ui.h"

namespace {

int CheckResources(int argc, char** argv) {
    if (InitUserInterface(argc, argv) != 0) return 1;
    RegisterProgram();
    std::printf("%s\n", ResourcePath(ZanR2qUir).c_str());
    return StartUp(ZanR2qUir) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The desktop entry the windows belong to (zanr2q.desktop), for the task bar's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zanr2q"));
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckResources(argc, argv);
    return WinMain(argc, argv) == 0 ? 0 : 1;
}
