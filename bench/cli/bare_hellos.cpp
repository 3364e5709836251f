// SPDX-License-Identifier: GPL-3.0-or-later
// The bare baseline of cli_save_all: the least a program can do for the search of one bus in
// which nobody answers. A QCoreApplication with a QSerialPort on the line writes COUNT hello
// frames, one each WINDOW milliseconds (a single-shot precise timer: one wake-up for each
// frame), and looks at the line before each, as the receive engine does at the end of an
// answer window.
//
//   bare_hellos DEVICE [COUNT] [WINDOW]     (default: 508 frames, two for each of 254
//                                            addresses, 27 ms, the window at 115200 bit/s)
#include <QCoreApplication>
#include <QSerialPort>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_hellos DEVICE [COUNT] [WINDOW]\n");
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 508;
    const int window = argc > 3 ? std::atoi(argv[3]) : 27;
    QSerialPort port(QString::fromLocal8Bit(argv[1]));
    port.setBaudRate(115200);
    if (!port.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], port.errorString().toLocal8Bit().constData());
        return 1;
    }
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    int sent = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        port.waitForReadyRead(0);
        port.readAll();
        if (sent == count) {
            QCoreApplication::quit();
            return;
        }
        const int address = 1 + sent / 2;
        const char frame[5] = {0x10, 0x0A, static_cast<char>(address),
                               static_cast<char>((0x0A + address) & 0xFF), 0x04};
        port.write(frame, sizeof frame);
        ++sent;
        timer.start(window);
    });
    timer.start(0);
    return QCoreApplication::exec();
}
