// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_qt.h"

#include <cerrno>
#include <climits>

#include "serial.h"
#include "tr.h"

#ifdef Q_OS_UNIX
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace {

QSerialPort::Parity ToQtParity(int parity) {
    switch (parity) {
        case ParityOdd:
            return QSerialPort::OddParity;
        case ParityEven:
            return QSerialPort::EvenParity;
        case ParityMark:
            return QSerialPort::MarkParity;
        case ParitySpace:
            return QSerialPort::SpaceParity;
        default:
            return QSerialPort::NoParity;
    }
}

QSerialPort::DataBits ToQtDataBits(int bits) {
    switch (bits) {
        case 5:
            return QSerialPort::Data5;
        case 6:
            return QSerialPort::Data6;
        case 7:
            return QSerialPort::Data7;
        default:
            return QSerialPort::Data8;
    }
}

// Why a device could not be opened, in the system's words, with a hint at the usual cause of
// a refused permission: the user is not in the group that owns the device.
std::string OpenFailureReason(const QSerialPort& serial, const std::string& path) {
    std::string reason = serial.errorString().toStdString();
#ifdef Q_OS_UNIX
    // QSerialPort takes the device's lock file before it opens the device, and a lock held by
    // another program (one trying the same name at that moment, or one still holding a pulled
    // adapter) is reported as a permission error. A device that is not there is named as such.
    if (serial.error() == QSerialPort::PermissionError) {
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return qt_error_string(errno).toStdString();
    }
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && st.st_gid != 0) {
            if (const group* g = getgrgid(st.st_gid); g != nullptr && g->gr_name != nullptr) {
                reason += TrArgs(Tr("platform", " (is the user in the %1 group?)"), {g->gr_name});
            }
        }
    }
#else
    (void)path;
#endif
    return reason;
}

}  // namespace

QtSerialDevice::QtSerialDevice(int port) : port_(port) {}

QtSerialDevice::~QtSerialDevice() {
    Close();
    delete serial_;
}

int QtSerialDevice::Open(const std::string& path, const LineSettings& line, std::string& reason) {
    if (serial_ == nullptr) {
        serial_ = new QSerialPort();
        QObject::connect(serial_, &QSerialPort::errorOccurred,
                         [this](QSerialPort::SerialPortError e) { OnError(e); });
        // A look taken from inside the link (TakeInput) must not run the receive engine under
        // the caller's feet: that input only wakes the cycle.
        QObject::connect(serial_, &QSerialPort::readyRead,
                         [this] { SerialInputArrived(!takingInput_); });
    }
    Close();
    serial_->setPortName(QString::fromLocal8Bit(path.c_str()));
    if (!serial_->open(QIODevice::ReadWrite)) {
        reason = OpenFailureReason(*serial_, path);
        return SerialErrOpen;
    }
    if (!Apply(line, reason)) {
        serial_->close();
        return SerialErrConfig;
    }
    serial_->setFlowControl(QSerialPort::NoFlowControl);
    RequestLowLatency();
    // QSerialPort keeps what the device held before: bytes an earlier user left unread, or that
    // arrived while nobody listened. None of them belong to this session. Nothing has been
    // read into QSerialPort's own buffer yet, since that happens only in the event loop.
    serial_->clear(QSerialPort::AllDirections);
    line_ = line;
    active_ = true;
    return SerialOk;
}

// Sets the line and checks that the device took it. Drivers that cannot do a setting may drop
// it without an error (a pseudo-terminal keeps no parity and always 8 data bits, some USB
// adapters know no mark or space parity); such a setting counts as refused.
bool QtSerialDevice::Apply(const LineSettings& line, std::string& reason) {
    auto refused = [&](const std::string& what) {
        reason =
            TrArgs(Tr("platform", "%1 refused (%2)"), {what, serial_->errorString().toStdString()});
        return false;
    };
    if (!serial_->setBaudRate(static_cast<qint32>(line.baudRate)))
        return refused(TrArgs(Tr("platform", "baud rate %1"), {std::to_string(line.baudRate)}));
    if (!serial_->setParity(ToQtParity(line.parity))) return refused(ParityName(line.parity));
    if (!serial_->setDataBits(ToQtDataBits(line.dataBits)))
        return refused(TrArgs(Tr("platform", "%1 data bits"), {std::to_string(line.dataBits)}));
    if (!serial_->setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop))
        return refused(TrArgs(Tr("platform", "%1 stop bits"), {std::to_string(line.stopBits)}));
    return Took(line, reason);
}

bool QtSerialDevice::Took(const LineSettings& line, std::string& reason) const {
#ifdef Q_OS_UNIX
    termios t{};
    if (tcgetattr(static_cast<int>(serial_->handle()), &t) != 0) return true;
    const bool parity = line.parity != ParityNone;
    bool ok = ((t.c_cflag & PARENB) != 0) == parity;
    if (ok && parity) {
        const bool odd = line.parity == ParityOdd || line.parity == ParityMark;
        ok = ((t.c_cflag & PARODD) != 0) == odd;
#ifdef CMSPAR
        const bool stick = line.parity == ParityMark || line.parity == ParitySpace;
        ok = ok && ((t.c_cflag & CMSPAR) != 0) == stick;
#endif
    }
    if (!ok) {
        reason = TrArgs(Tr("platform", "%1 refused"), {ParityName(line.parity)});
        return false;
    }
    static constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    if ((t.c_cflag & CSIZE) != sizes[line.dataBits - 5]) {
        reason = TrArgs(Tr("platform", "%1 data bits refused"), {std::to_string(line.dataBits)});
        return false;
    }
    if (((t.c_cflag & CSTOPB) != 0) != (line.stopBits == 2)) {
        reason = TrArgs(Tr("platform", "%1 stop bits refused"), {std::to_string(line.stopBits)});
        return false;
    }
#else
    (void)line;
    (void)reason;
#endif
    return true;
}

int QtSerialDevice::Configure(const LineSettings& line, std::string& reason) {
    if (!active_) return SerialErrNotOpen;
    if (Apply(line, reason)) {
        line_ = line;
        return SerialOk;
    }
    // A setting refused half way leaves the line mixed; go back to what worked. If the device
    // failed altogether meanwhile, it has been closed and reported already.
    std::string ignored;
    if (active_) Apply(line_, ignored);
    return SerialErrConfig;
}

int QtSerialDevice::SetHandshake(bool on) {
    if (!active_) return SerialErrNotOpen;
    return serial_->setFlowControl(on ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl)
               ? SerialOk
               : SerialErrConfig;
}

void QtSerialDevice::Close() {
    active_ = false;
    if (serial_ == nullptr || !serial_->isOpen()) return;
    RestoreLatency();
    serial_->close();
}

int QtSerialDevice::InQueue() {
    const qint64 n = serial_->bytesAvailable();
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

void QtSerialDevice::TakeInput() {
    // A zero timeout only looks: it reads what the system holds and returns at once. A failure
    // found here goes the usual way, through the error handler.
    if (serial_ == nullptr || !serial_->isOpen()) return;
    takingInput_ = true;
    serial_->waitForReadyRead(0);
    takingInput_ = false;
}

int QtSerialDevice::Read(std::uint8_t* buffer, int count) {
    const qint64 n = serial_->read(reinterpret_cast<char*>(buffer), count);
    return n < 0 ? SerialErrIo : static_cast<int>(n);
}

int QtSerialDevice::Write(const std::uint8_t* bytes, int count) {
    int done = 0;
#ifdef Q_OS_UNIX
    // QSerialPort buffers what it is given and arms a write notifier for it, and the notifier
    // costs the event loop two more turns for every request. A request is a few bytes that the
    // system takes whole: hand them over directly while QSerialPort holds nothing of its own,
    // so the order on the line stays. What the system does not take, and any failure, goes
    // through QSerialPort, which reports a failure the usual way.
    if (count > 0 && serial_->isOpen() && serial_->bytesToWrite() == 0) {
        const int savedErrno = errno;
        ssize_t n;
        do {
            n = ::write(static_cast<int>(serial_->handle()), bytes, static_cast<size_t>(count));
        } while (n < 0 && errno == EINTR);
        errno = savedErrno;
        if (n > 0) done = static_cast<int>(n);
        if (done == count) return done;
    }
#endif
    const qint64 n = serial_->write(reinterpret_cast<const char*>(bytes + done), count - done);
    // QSerialPort writes from the event loop; a stall right after this call would hold the
    // request back while its answer timer already runs. Hand it to the system now.
    if (n > 0) serial_->flush();
    return n < 0 ? SerialErrIo : done + static_cast<int>(n);
}

int QtSerialDevice::FlushInput() {
    return serial_->clear(QSerialPort::Input) ? SerialOk : SerialErrIo;
}

// When the device hangs up, QSerialPort 6.4 reports a read error with whatever error code was
// left over from an earlier call, and keeps the device open with its read notifier armed: the
// same error comes again at every turn of the event loop, without end. The first read, write
// or resource error therefore ends the session: the device is closed, which silences the
// notifier, and the port table is told once. Later signals find the session over.
void QtSerialDevice::OnError(QSerialPort::SerialPortError error) {
    if (!active_) return;
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError &&
        error != QSerialPort::ResourceError)
        return;
    active_ = false;
    const std::string reason = FailureReason();
    RestoreLatency();
    serial_->close();
    SerialDeviceFailed(port_, this, reason);
}

std::string QtSerialDevice::FailureReason() const {
#ifdef Q_OS_UNIX
    // The error text may be stale; a hang-up is what the descriptor itself says.
    pollfd p{static_cast<int>(serial_->handle()), POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        return Tr("platform", "the device hung up");
#endif
    return serial_->errorString().toStdString();
}

// USB serial adapters hold received bytes back for up to 16 ms by default, which delays every
// answer by as much. Drivers that know the low-latency flag pass bytes on at once; others
// (pseudo-terminals, plain UARTs without it) refuse the request, and the port works as it is.
void QtSerialDevice::RequestLowLatency() {
#ifdef __linux__
    const int savedErrno = errno;
    const int fd = static_cast<int>(serial_->handle());
    serial_struct info{};
    if (ioctl(fd, TIOCGSERIAL, &info) == 0 && (info.flags & ASYNC_LOW_LATENCY) == 0) {
        savedSerialFlags_ = info.flags;
        info.flags |= ASYNC_LOW_LATENCY;
        latencyChanged_ = ioctl(fd, TIOCSSERIAL, &info) == 0;
    }
    // QSerialPort reports errno in its error texts; leave it as it was.
    errno = savedErrno;
#endif
}

// The flag outlives the session in the driver; the next user of the adapter gets it as it was.
void QtSerialDevice::RestoreLatency() {
#ifdef __linux__
    if (!latencyChanged_) return;
    latencyChanged_ = false;
    const int savedErrno = errno;
    const int fd = static_cast<int>(serial_->handle());
    serial_struct info{};
    if (ioctl(fd, TIOCGSERIAL, &info) == 0) {
        info.flags = static_cast<int>((info.flags & ~ASYNC_LOW_LATENCY) |
                                      (savedSerialFlags_ & ASYNC_LOW_LATENCY));
        ioctl(fd, TIOCSSERIAL, &info);
    }
    errno = savedErrno;
#endif
}
