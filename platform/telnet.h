// SPDX-License-Identifier: GPL-3.0-or-later
// The telnet side of a serial line on a network server with COM port control: the client end of
// a telnet connection that carries the line's bytes in binary mode and sets the server's line
// through subnegotiation. Pure: bytes in, bytes out, no sockets and no clock, so every corner of
// it can be fed from a table of cases and from a fuzzer.
//
// Data bytes of value 255 travel doubled (IAC IAC) in both directions; the decoder undoubles them
// also when a pair is split between two reads. Commands and subnegotiations that arrive between
// data bytes are taken out of the stream wherever they fall, even in the middle of a detector
// frame. The codec answers every option request of the server, so that neither side waits: it
// agrees to binary transmission and to suppressing go-ahead both ways and to COM port control
// on its own side, and refuses everything else (echo among it: an echoing server would hand our
// own requests back to us as if they were answers). It never answers a request for a state that
// is already in force, so two such ends cannot talk each other into a loop.
//
// Whatever the server sends, the decoder writes only into the caller's data span and into its
// own subnegotiation buffer of fixed size; a subnegotiation longer than that is read to its end
// and dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace telnet {

inline constexpr std::uint8_t Iac = 255;
inline constexpr std::uint8_t Dont = 254;
inline constexpr std::uint8_t Do = 253;
inline constexpr std::uint8_t Wont = 252;
inline constexpr std::uint8_t Will = 251;
inline constexpr std::uint8_t Sb = 250;
inline constexpr std::uint8_t Se = 240;

inline constexpr std::uint8_t OptBinary = 0;
inline constexpr std::uint8_t OptEcho = 1;
inline constexpr std::uint8_t OptSuppressGoAhead = 3;
inline constexpr std::uint8_t OptComPort = 44;

// COM port control commands from the client; the server reports each setting back under the
// command's code plus ServerReply.
enum ComPortCommand : std::uint8_t {
    CpSignature = 0,
    CpSetBaudRate = 1,
    CpSetDataSize = 2,
    CpSetParity = 3,    // 1 none, 2 odd, 3 even, 4 mark, 5 space; 0 asks for the current one
    CpSetStopSize = 4,  // 1 one stop bit, 2 two, 3 one and a half
    CpSetControl = 5,   // 1 no flow control, 3 hardware flow control
    CpNotifyLineState = 6,
    CpNotifyModemState = 7,
    CpFlowControlSuspend = 8,
    CpFlowControlResume = 9,
    CpSetLineStateMask = 10,
    CpSetModemStateMask = 11,
    CpPurgeData = 12,
};
inline constexpr int ComPortCommands = 13;
inline constexpr std::uint8_t ServerReply = 100;

// Where an option stands on one side of the connection.
enum class OptionState : std::uint8_t { No, Yes, Asked };

class Codec {
  public:
    // The longest subnegotiation kept; longer ones are dropped whole.
    static constexpr std::size_t SubnegotiationCapacity = 64;

    struct Decoded {
        std::size_t consumed;  // bytes of the input taken
        std::size_t produced;  // data bytes written to the data span
    };
    // A setting the server reported: its value and how many reports of it came so far.
    struct Report {
        std::uint32_t value = 0;
        std::uint32_t count = 0;
    };

    Codec() = default;

    // Forgets everything of an earlier connection.
    void Reset();
    // The client's opening offers: binary both ways, no go-ahead both ways, and COM port
    // control on the client's side. Appended to the output.
    void Start();

    // Decodes bytes from the server: data into `data`, answers to the output. Takes input until
    // it is used up or until the next data byte would not fit; with a data span at least as long
    // as the input, all of it is taken.
    Decoded Decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> data);

    // Appends line data to the output, with every 255 doubled.
    void SendData(std::span<const std::uint8_t> bytes);
    // Appends a COM port command with a value of `width` bytes (1 or 4), high byte first.
    void SendComPort(ComPortCommand command, std::uint32_t value, int width);

    // What is to go to the server: answers, offers, commands and data, in order.
    std::span<const std::uint8_t> Output() const { return out_; }
    void ClearOutput() { out_.clear(); }

    OptionState Ours(std::uint8_t option) const { return ours_[option]; }
    OptionState Theirs(std::uint8_t option) const { return theirs_[option]; }
    // The server's last report of a setting, by the client's command code.
    Report Reported(ComPortCommand command) const { return reports_[command]; }

  private:
    enum class State : std::uint8_t {
        Data,
        AfterIac,
        AfterWill,
        AfterWont,
        AfterDo,
        AfterDont,
        SbOption,
        SbData,
        SbIac
    };

    void Command(std::uint8_t command);
    void Negotiate(State verb, std::uint8_t option);
    void EndSubnegotiation();
    void Put3(std::uint8_t a, std::uint8_t b, std::uint8_t c);
    void PutEscaped(std::uint8_t byte);

    State state_ = State::Data;
    std::array<OptionState, 256> ours_{};    // what we do
    std::array<OptionState, 256> theirs_{};  // what the server does
    std::uint8_t sbOption_ = 0;
    std::size_t sbLength_ = 0;
    bool sbOverflow_ = false;
    std::array<std::uint8_t, SubnegotiationCapacity> sb_{};
    std::array<Report, ComPortCommands> reports_{};
    std::vector<std::uint8_t> out_;
};

}  // namespace telnet
