// SPDX-License-Identifier: GPL-3.0-or-later
// A telnet server with COM port control that the test scripts: it listens on a free loopback
// port, runs in a thread of its own (a client may wait on its connection alone, without the
// test's event loop), and reads what the client sends with a parser of its own (not the
// program's codec). It answers the offer of COM port control (or refuses it, or
// says nothing at all), reports each line setting it is sent, and can refuse baud rates by
// reporting the one it keeps.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace nettest {

class FakeComPortServer {
  public:
    enum class Mode {
        Normal,         // agrees to COM port control and reports every setting
        Silent,         // takes the connection and never sends a byte
        RefuseComPort,  // refuses COM port control
    };

    explicit FakeComPortServer(Mode mode) : mode_(mode) {
        context_.moveToThread(&thread_);
        thread_.start();
        InThread([this] {
            server_ = new QTcpServer();
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
            QObject::connect(server_, &QTcpServer::newConnection, [this] {
                while (QTcpSocket* s = server_->nextPendingConnection()) {
                    client_ = s;
                    QObject::connect(s, &QTcpSocket::readyRead, [this, s] { Read(s); });
                }
            });
        });
    }
    ~FakeComPortServer() {
        InThread([this] {
            delete server_;  // with its connections
            client_ = nullptr;
        });
        thread_.quit();
        thread_.wait();
    }
    FakeComPortServer(const FakeComPortServer&) = delete;
    FakeComPortServer& operator=(const FakeComPortServer&) = delete;

    int port() const { return port_; }
    std::string address(const std::string& query = "") const {
        return "rfc2217://127.0.0.1:" + std::to_string(port()) + query;
    }

    // Baud rates the server does not take: it reports the one it runs at instead.
    void Refuse(std::set<std::uint32_t> bauds) {
        std::lock_guard lock(mutex_);
        refusedBauds_ = std::move(bauds);
    }
    // Whether the server reports the settings it is sent.
    std::atomic<bool> answerSettings = true;
    // The baud rates the client asked for, in order, and the line bytes it sent.
    std::vector<std::uint32_t> BaudsAsked() {
        std::lock_guard lock(mutex_);
        return baudsAsked_;
    }
    void ClearBaudsAsked() {
        std::lock_guard lock(mutex_);
        baudsAsked_.clear();
    }
    std::vector<std::uint8_t> Data() {
        std::lock_guard lock(mutex_);
        return data_;
    }

    // Line bytes to the client, 255 doubled.
    void Send(const std::vector<std::uint8_t>& bytes) {
        QByteArray out;
        for (std::uint8_t b : bytes) {
            out.append(static_cast<char>(b));
            if (b == 0xFF) out.append(static_cast<char>(0xFF));
        }
        InThread([this, out] {
            if (client_ != nullptr) client_->write(out);
        });
    }
    void Hangup() {
        InThread([this] {
            if (client_ != nullptr) client_->abort();
        });
    }

  private:
    enum class State { Data, Iac, Verb, Sb, SbIac };

    template <typename F>
    void InThread(F f) {
        QMetaObject::invokeMethod(&context_, f, Qt::BlockingQueuedConnection);
    }

    void Read(QTcpSocket* s) {
        std::lock_guard lock(mutex_);
        for (char ch : s->readAll()) {
            const auto b = static_cast<std::uint8_t>(ch);
            switch (state_) {
                case State::Data:
                    if (b == 0xFF)
                        state_ = State::Iac;
                    else
                        data_.push_back(b);
                    break;
                case State::Iac:
                    if (b == 0xFF) {
                        data_.push_back(b);
                        state_ = State::Data;
                    } else if (b >= 251 && b <= 254) {
                        verb_ = b;
                        state_ = State::Verb;
                    } else if (b == 250) {
                        sb_.clear();
                        state_ = State::Sb;
                    } else {
                        state_ = State::Data;
                    }
                    break;
                case State::Verb:
                    if (verb_ == 251 && b == 44) Offered(s);
                    state_ = State::Data;
                    break;
                case State::Sb:
                    if (b == 0xFF)
                        state_ = State::SbIac;
                    else
                        sb_.push_back(b);
                    break;
                case State::SbIac:
                    if (b == 0xFF) {
                        sb_.push_back(b);
                        state_ = State::Sb;
                    } else {
                        if (b == 240) Setting(s);
                        state_ = State::Data;
                    }
                    break;
            }
        }
    }

    void Offered(QTcpSocket* s) {
        if (mode_ == Mode::Normal) s->write(QByteArray("\xFF\xFD\x2C", 3));
        if (mode_ == Mode::RefuseComPort) s->write(QByteArray("\xFF\xFE\x2C", 3));
    }

    void Setting(QTcpSocket* s) {
        if (mode_ != Mode::Normal || sb_.size() < 2 || sb_[0] != 44) return;
        const std::uint8_t command = sb_[1];
        std::vector<std::uint8_t> value(sb_.begin() + 2, sb_.end());
        if (command == 1 && value.size() == 4) {
            const std::uint32_t asked = std::uint32_t(value[0]) << 24 |
                                        std::uint32_t(value[1]) << 16 |
                                        std::uint32_t(value[2]) << 8 | value[3];
            baudsAsked_.push_back(asked);
            if (refusedBauds_.count(asked) == 0) baud_ = asked;
            value = {std::uint8_t(baud_ >> 24), std::uint8_t(baud_ >> 16), std::uint8_t(baud_ >> 8),
                     std::uint8_t(baud_)};
        }
        if (!answerSettings) return;
        QByteArray out("\xFF\xFA\x2C", 3);
        out.append(static_cast<char>(command + 100));
        for (std::uint8_t v : value) {
            out.append(static_cast<char>(v));
            if (v == 0xFF) out.append(static_cast<char>(0xFF));
        }
        out.append("\xFF\xF0", 2);
        s->write(out);
    }

    Mode mode_;
    QThread thread_;
    QObject context_;  // lives in the thread; what runs there runs through it
    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    int port_ = 0;
    std::mutex mutex_;  // guards what the test reads and sets
    std::set<std::uint32_t> refusedBauds_;
    std::vector<std::uint32_t> baudsAsked_;
    std::vector<std::uint8_t> data_;
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    std::vector<std::uint8_t> sb_;
    std::uint32_t baud_ = 9600;
};

}  // namespace nettest
