// SPDX-License-Identifier: GPL-3.0-or-later
// A real serial device through QSerialPort, one per port number, covering what QSerialPort
// leaves to its user: buffers kept from an earlier user of the device, a hang-up that it keeps
// signalling without end, and the receive delay of USB adapters.
#pragma once

#include <QSerialPort>

#include "serial_backend.h"

class QtSerialDevice final : public SerialDevice {
  public:
    explicit QtSerialDevice(int port);
    ~QtSerialDevice() override;
    QtSerialDevice(const QtSerialDevice&) = delete;
    QtSerialDevice& operator=(const QtSerialDevice&) = delete;

    int Open(const std::string& path, const LineSettings& line, std::string& reason) override;
    int Configure(const LineSettings& line, std::string& reason) override;
    int SetHandshake(bool on) override;
    void Close() override;
    int InQueue() override;
    void TakeInput() override;
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* bytes, int count) override;
    int FlushInput() override;

  private:
    bool Apply(const LineSettings& line, std::string& reason);
    bool Took(const LineSettings& line, std::string& reason) const;
    void OnError(QSerialPort::SerialPortError error);
    std::string FailureReason() const;
    void RequestLowLatency();
    void RestoreLatency();

    int port_;
    QSerialPort* serial_ = nullptr;
    bool active_ = false;  // open, and its failures go to the port table
    LineSettings line_;
    bool latencyChanged_ = false;
    bool takingInput_ = false;  // inside TakeInput
    int savedSerialFlags_ = 0;
};
