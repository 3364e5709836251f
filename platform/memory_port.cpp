// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory serial device: a port attached to it opens onto a byte queue in each direction
// instead of a real device, and the test plays the far end of the line.
#include "memory_port.h"

#include <QTimer>
#include <QtGlobal>
#include <array>
#include <cstring>
#include <memory>

#include "serial.h"
#include "serial_backend.h"

namespace {

void DeliverHeldLater(int port);

class MemoryDevice final : public MemoryPortPeer, public SerialDevice {
  public:
    explicit MemoryDevice(int port) : port_(port) {
        input_.reserve(4096);
        written_.reserve(4096);
    }

    // The peer's end.

    // A line that nobody listens to loses what is sent on it: bytes sent while the port is
    // closed are dropped, as a real device drops what an earlier user left behind.
    void Send(const std::vector<std::uint8_t>& bytes) override {
        if (!open_ || bytes.empty()) return;
        if (head_ == input_.size()) {
            input_.clear();
            head_ = 0;
        }
        input_.insert(input_.end(), bytes.begin(), bytes.end());
        SerialInputArrived();
    }

    void SendHeld(const std::vector<std::uint8_t>& bytes) override {
        if (!open_ || bytes.empty()) return;
        held_.insert(held_.end(), bytes.begin(), bytes.end());
        DeliverHeldLater(port_);
    }

    void TakeInput() override {
        if (held_.empty()) return;
        std::vector<std::uint8_t> bytes;
        bytes.swap(held_);
        Send(bytes);
    }

    std::vector<std::uint8_t> TakeWritten() override {
        std::vector<std::uint8_t> out(written_.begin(), written_.end());
        written_.clear();  // keeps its storage, so the writes that follow do not allocate
        return out;
    }

    void Hangup() override {
        if (!open_) return;
        Drop();
        SerialDeviceFailed(port_, this, "the device hung up");
    }

    void FailNextRead() override { failRead_ = open_; }
    void RefuseOpen(bool refuse) override { refuseOpen_ = refuse; }
    void RefuseConfig(bool refuse) override { refuseConfig_ = refuse; }
    bool IsOpen() const override { return open_; }
    long BaudRate() const override { return line_.baudRate; }
    int Parity() const override { return line_.parity; }

    void SetWriteHook(WriteHook hook, void* data) override {
        hook_ = hook;
        hookData_ = data;
    }

    // The port's end.

    int Open(const std::string&, const LineSettings& line, std::string& reason) override {
        if (refuseOpen_) {
            reason = "Device or resource busy";
            return SerialErrOpen;
        }
        open_ = true;
        line_ = line;
        handshake_ = false;
        input_.clear();
        head_ = 0;
        written_.clear();
        return SerialOk;
    }

    int Configure(const LineSettings& line, std::string& reason) override {
        if (refuseConfig_) {
            reason = "the device does not support these line settings";
            return SerialErrConfig;
        }
        line_ = line;
        return SerialOk;
    }

    int SetHandshake(bool on) override {
        handshake_ = on;
        return SerialOk;
    }

    void Close() override { Drop(); }

    int InQueue() override { return static_cast<int>(input_.size() - head_); }

    int Read(std::uint8_t* buffer, int count) override {
        if (failRead_) {
            failRead_ = false;
            return SerialErrIo;
        }
        const std::size_t waiting = input_.size() - head_;
        const std::size_t n =
            waiting < static_cast<std::size_t>(count) ? waiting : static_cast<std::size_t>(count);
        if (n > 0) std::memcpy(buffer, input_.data() + head_, n);
        head_ += n;
        if (head_ == input_.size()) {
            input_.clear();
            head_ = 0;
        }
        return static_cast<int>(n);
    }

    int Write(const std::uint8_t* bytes, int count) override {
        written_.insert(written_.end(), bytes, bytes + count);
        // The hook may send an answer, hang up or write again; this object outlives the call,
        // and nothing of it is used afterwards.
        if (hook_ != nullptr) hook_(*this, bytes, count, hookData_);
        return count;
    }

    int FlushInput() override {
        input_.clear();
        head_ = 0;
        return SerialOk;
    }

  private:
    void Drop() {
        open_ = false;
        failRead_ = false;
        input_.clear();
        held_.clear();
        head_ = 0;
    }

    int port_;
    bool open_ = false;
    bool refuseOpen_ = false;
    bool refuseConfig_ = false;
    bool failRead_ = false;
    bool handshake_ = false;
    LineSettings line_;
    std::vector<std::uint8_t> input_;  // bytes from head_ on wait to be read
    std::size_t head_ = 0;
    std::vector<std::uint8_t> held_;  // reached the system, not yet the input queue
    std::vector<std::uint8_t> written_;
    WriteHook hook_ = nullptr;
    void* hookData_ = nullptr;
};

std::array<std::unique_ptr<MemoryDevice>, 257> attached;

// Held bytes reach the queue when the event loop runs next, as a real device's do; the device
// is found by its port then, so one detached meanwhile is simply gone.
void DeliverHeldLater(int port) {
    QTimer::singleShot(0, [port] {
        if (auto& d = attached[static_cast<std::size_t>(port)]) d->TakeInput();
    });
}

}  // namespace

MemoryPortPeer& AttachMemoryPort(int port) {
    if (port < 1 || port > 256) qFatal("AttachMemoryPort: port %d outside 1 to 256", port);
    auto& slot = attached[static_cast<std::size_t>(port)];
    if (!slot) {
        slot = std::make_unique<MemoryDevice>(port);
        SetPortOverride(port, slot.get());
    }
    return *slot;
}

void DetachMemoryPort(int port) {
    if (port < 1 || port > 256) return;
    auto& slot = attached[static_cast<std::size_t>(port)];
    if (!slot) return;
    SetPortOverride(port, nullptr);
    slot.reset();
}
