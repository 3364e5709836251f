// SPDX-License-Identifier: GPL-3.0-or-later
#include "telnet.h"

namespace telnet {

namespace {

// Options we take on for ourselves, and options we let the server take on.
bool WeDo(std::uint8_t option) {
    return option == OptBinary || option == OptSuppressGoAhead || option == OptComPort;
}
bool TheyMay(std::uint8_t option) {
    return option == OptBinary || option == OptSuppressGoAhead;
}

}  // namespace

void Codec::Reset() {
    state_ = State::Data;
    ours_.fill(OptionState::No);
    theirs_.fill(OptionState::No);
    sbOption_ = 0;
    sbLength_ = 0;
    sbOverflow_ = false;
    reports_.fill(Report{});
    out_.clear();
}

void Codec::Start() {
    for (std::uint8_t option : {OptBinary, OptSuppressGoAhead, OptComPort}) {
        if (ours_[option] != OptionState::No) continue;
        ours_[option] = OptionState::Asked;
        Put3(Iac, Will, option);
    }
    for (std::uint8_t option : {OptBinary, OptSuppressGoAhead}) {
        if (theirs_[option] != OptionState::No) continue;
        theirs_[option] = OptionState::Asked;
        Put3(Iac, Do, option);
    }
}

Codec::Decoded Codec::Decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> data) {
    std::size_t i = 0;
    std::size_t produced = 0;
    for (; i < in.size(); ++i) {
        const std::uint8_t b = in[i];
        switch (state_) {
            case State::Data:
                if (b == Iac) {
                    state_ = State::AfterIac;
                } else {
                    if (produced == data.size()) return {i, produced};
                    data[produced++] = b;
                }
                break;
            case State::AfterIac:
                if (b == Iac) {
                    // A doubled 255 is one data byte; it waits here until there is room for it.
                    if (produced == data.size()) return {i, produced};
                    data[produced++] = b;
                    state_ = State::Data;
                } else {
                    Command(b);
                }
                break;
            case State::AfterWill:
            case State::AfterWont:
            case State::AfterDo:
            case State::AfterDont:
                Negotiate(state_, b);
                state_ = State::Data;
                break;
            case State::SbOption:
                sbOption_ = b;
                sbLength_ = 0;
                sbOverflow_ = false;
                state_ = State::SbData;
                break;
            case State::SbData:
                if (b == Iac) {
                    state_ = State::SbIac;
                } else if (sbLength_ < sb_.size()) {
                    sb_[sbLength_++] = b;
                } else {
                    sbOverflow_ = true;
                }
                break;
            case State::SbIac:
                if (b == Iac) {
                    if (sbLength_ < sb_.size())
                        sb_[sbLength_++] = b;
                    else
                        sbOverflow_ = true;
                    state_ = State::SbData;
                } else if (b == Se) {
                    EndSubnegotiation();
                    state_ = State::Data;
                } else {
                    // A command inside a subnegotiation that was never ended: the server has
                    // lost its way. Drop what was gathered and take the command as it stands.
                    Command(b);
                }
                break;
        }
    }
    return {i, produced};
}

// The byte after an IAC outside a subnegotiation (or one that ends a broken one).
void Codec::Command(std::uint8_t command) {
    switch (command) {
        case Will:
            state_ = State::AfterWill;
            break;
        case Wont:
            state_ = State::AfterWont;
            break;
        case Do:
            state_ = State::AfterDo;
            break;
        case Dont:
            state_ = State::AfterDont;
            break;
        case Sb:
            state_ = State::SbOption;
            break;
        default:
            // No operation, go ahead, data mark, break, interrupt, abort output, are you there,
            // erase character and line, a stray end of subnegotiation: none of them means
            // anything on a binary serial line.
            state_ = State::Data;
            break;
    }
}

void Codec::Negotiate(State verb, std::uint8_t option) {
    switch (verb) {
        case State::AfterWill:  // the server will do it
            if (!TheyMay(option)) {
                Put3(Iac, Dont, option);
            } else if (theirs_[option] == OptionState::No) {
                theirs_[option] = OptionState::Yes;
                Put3(Iac, Do, option);
            } else {
                theirs_[option] = OptionState::Yes;  // the answer to our own request
            }
            break;
        case State::AfterWont:
            if (theirs_[option] == OptionState::Yes) Put3(Iac, Dont, option);
            theirs_[option] = OptionState::No;
            break;
        case State::AfterDo:  // the server asks us to do it
            if (!WeDo(option)) {
                Put3(Iac, Wont, option);
            } else if (ours_[option] == OptionState::No) {
                ours_[option] = OptionState::Yes;
                Put3(Iac, Will, option);
            } else {
                ours_[option] = OptionState::Yes;
            }
            break;
        case State::AfterDont:
            if (ours_[option] == OptionState::Yes) Put3(Iac, Wont, option);
            ours_[option] = OptionState::No;
            break;
        default:
            break;
    }
}

// The server reports a setting of its line: the client's command code plus ServerReply, then
// the value, four bytes for the baud rate and one for the others.
void Codec::EndSubnegotiation() {
    if (sbOverflow_ || sbOption_ != OptComPort || sbLength_ < 1) return;
    const int code = sb_[0] - ServerReply;
    if (code < 0 || code >= ComPortCommands) return;
    std::uint32_t value = 0;
    if (code == CpSetBaudRate) {
        if (sbLength_ < 5) return;
        value = static_cast<std::uint32_t>(sb_[1]) << 24 |
                static_cast<std::uint32_t>(sb_[2]) << 16 | static_cast<std::uint32_t>(sb_[3]) << 8 |
                sb_[4];
    } else if (code == CpSignature) {
        value = 0;  // a text; only its arrival is noted
    } else if (code == CpFlowControlSuspend || code == CpFlowControlResume) {
        value = 0;
    } else {
        if (sbLength_ < 2) return;
        value = sb_[1];
    }
    reports_[code].value = value;
    ++reports_[code].count;
}

void Codec::SendData(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) PutEscaped(b);
}

void Codec::SendComPort(ComPortCommand command, std::uint32_t value, int width) {
    out_.push_back(Iac);
    out_.push_back(Sb);
    out_.push_back(OptComPort);
    out_.push_back(command);
    for (int shift = (width == 4 ? 24 : 0); shift >= 0; shift -= 8)
        PutEscaped(static_cast<std::uint8_t>(value >> shift));
    out_.push_back(Iac);
    out_.push_back(Se);
}

void Codec::Put3(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    out_.push_back(a);
    out_.push_back(b);
    out_.push_back(c);
}

void Codec::PutEscaped(std::uint8_t byte) {
    out_.push_back(byte);
    if (byte == Iac) out_.push_back(Iac);
}

}  // namespace telnet
