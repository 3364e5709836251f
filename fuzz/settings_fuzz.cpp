// SPDX-License-Identifier: GPL-3.0-or-later
// Writes arbitrary bytes as the settings file and reads it the ways the program does: the device
// of a port, a key named by the input, and a write that must leave a refused file alone.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "serial.h"
#include "settings.h"

namespace {
QTemporaryDir* dir = nullptr;
std::string path;
volatile std::size_t sink = 0;
void Quiet(const std::string& text) {
    sink = sink + text.size();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    (void)app;
    dir = new QTemporaryDir();
    path = (dir->path() + "/zanr2q.conf").toStdString();
    SetSettingsFile(path);
    SetSettingsProblemHandler(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    std::size_t n = 0;
    for (int port : {1, 3, 256}) n += ComDeviceName(port).size();
    // A section and key named by the first bytes of the input.
    const std::size_t cut = size < 16 ? size : 16;
    const std::string name(reinterpret_cast<const char*>(data), cut);
    n += GetSetting(name.substr(0, cut / 2), name.substr(cut / 2), "").size();
    n += GetSetting("General", "ServicePassword", "").size();
    if (size % 7 == 0)
        n += static_cast<std::size_t>(SetSetting("ports", "COM2", "/dev/ttyUSB1") + 1);
    sink = sink + n;
    return 0;
}
