// SPDX-License-Identifier: GPL-3.0-or-later
#include "line.h"

#include <algorithm>
#include <cmath>

namespace zansim {

// Each byte becomes two digits with a space before every byte but the first, so 0x02 0x0A gives
// "02 0A" and no bytes give an empty string.
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!s.empty()) s.push_back(' ');
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 0x0F]);
    }
    return s;
}

namespace {

// A byte that a receiver can only take for noise: it starts no frame of any kind.
bool StartsFrame(std::uint8_t b) {
    // The last test accepts the whole range 0xA0 to 0xAF, wider than the four marks 0xA0 to 0xA3
    // that BuildService can produce.
    return b == kLongStart || b == kAck || b == kShortStart || (b & 0xF0) == 0xA0;
}

}  // namespace

// A byte is ten bits, so 19200 baud gives 520833 ns per byte. A service frame is three bytes, or
// 30 bits, which caps the service rate at baud / 30, here 640 frames per second; an unpaced line
// keeps the configured rate.
Line::Line(Bus& bus, const LineConfig& config, std::int64_t startUs)
    : bus_(bus),
      config_(config),
      startUs_(startUs),
      byteNs_(config.baud > 0 ? 10'000'000'000LL / config.baud : 0),
      serviceRate_(config.baud > 0 ? std::min(config.serviceRate, config.baud / 30.0)
                                   : config.serviceRate),
      faults_(config.seed ^ 0xFA017ull),
      lineFreeUs_(startUs),
      serviceBaseUs_(startUs) {
    if (bus_.size() > 0) bus_.detector(0).setServiceMode(serviceRate_ > 0);
}

std::int64_t Line::serviceDueUs() const {
    // Due times are computed from the base and the index instead of adding up a rounded period, so
    // rounding errors do not pile up: at 3 frames per second they fall at 333333, 666667 and
    // 1000000 us.
    if (!(serviceRate_ > 0)) return kNever;
    return serviceBaseUs_ + static_cast<std::int64_t>(std::llround(
                                static_cast<double>(serviceIndex_) * 1e6 / serviceRate_));
}

std::int64_t Line::nextStartUs(bool& isService) const {
    // Only the front answer is considered, so answers leave in the order they were queued and a
    // late one also holds back those behind it.
    const std::int64_t answer =
        answers_.empty() ? kNever : std::max(answers_.front().readyUs, lineFreeUs_);
    const std::int64_t due = serviceDueUs();
    const std::int64_t service = due == kNever ? kNever : std::max(due, lineFreeUs_);
    // An answer that is due goes before a service frame due at the same moment.
    isService = service < answer;
    return std::min(answer, service);
}

void Line::receive(std::span<const std::uint8_t> bytes, std::int64_t nowUs) {
    const std::size_t stray = receiver_.feed(bytes, nowUs, frames_);
    if (stray > 0) {
        stats_.strayBytes += stray;
        log("rx " + std::to_string(stray) + " stray byte(s) ignored");
    }
    handleFrames(nowUs);
}

void Line::handleFrames(std::int64_t nowUs) {
    for (const Frame& f : frames_) {
        ++stats_.framesReceived;
        log("rx " + Hex(f.bytes));
        if (auto answer = bus_.handle(f, msAt(nowUs))) queueAnswer(std::move(*answer), nowUs);
    }
    // frames_ is shared scratch space that the receiver appends to; without the clear, the next
    // call would answer these frames again.
    frames_.clear();
}

void Line::queueAnswer(Answer answer, std::int64_t nowUs) {
    ++stats_.answers;
    const FaultRates& r = config_.faults;
    // All five chances are asked before any is acted on, so a dropped answer makes the same calls
    // on the generator as one that is sent.
    const bool drop = faults_.chance(r.drop);
    const bool corrupt = faults_.chance(r.corrupt);
    const bool noise = faults_.chance(r.noise);
    const bool split = faults_.chance(r.split);
    const bool late = faults_.chance(r.late);
    if (drop || answers_.size() >= kMaxWaitingAnswers) {
        ++stats_.dropped;
        log("tx (dropped) " + Hex(answer.bytes));
        return;
    }

    std::vector<std::uint8_t>& bytes = answer.bytes;
    std::string notes;
    if (corrupt) {
        if (answer.kind == Answer::Kind::Ack) {
            bytes[0] = 0x15;  // no acknowledge any more, and no frame start either
        } else {
            // Flipping bits of the checksum byte always leaves it wrong.
            bytes[bytes.size() - 2] ^= static_cast<std::uint8_t>(faults_.between(1, 255));
        }
        notes += " corrupt";
    }

    Unit unit;
    if (split && bytes.size() >= 2) {
        // The piece count may not exceed the byte count: two bytes have a single place to cut, and
        // asking for three pieces would leave the loop below searching for a second one for ever.
        const int maxPieces = std::min<int>(3, static_cast<int>(bytes.size()));
        const int pieces = faults_.between(2, maxPieces);
        std::vector<std::size_t> cuts;
        while (cuts.size() + 1 < static_cast<std::size_t>(pieces)) {
            const auto c =
                static_cast<std::size_t>(faults_.between(1, static_cast<int>(bytes.size()) - 1));
            if (std::find(cuts.begin(), cuts.end(), c) == cuts.end()) cuts.push_back(c);
        }
        std::sort(cuts.begin(), cuts.end());
        std::size_t from = 0;
        // Cuts at 3 and 5 in an 8-byte answer give bytes 0 to 2, 3 to 4 and 5 to 7, with the pause
        // before the second and third piece.
        for (std::size_t i = 0; i <= cuts.size(); ++i) {
            const std::size_t to = i < cuts.size() ? cuts[i] : bytes.size();
            unit.pieces.push_back(Piece{{bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(to)},
                                        i == 0 ? 0 : kSplitPauseUs});
            from = to;
        }
        notes += " split";
    } else {
        unit.pieces.push_back(Piece{bytes, 0});
    }
    if (noise) {
        Piece stray;
        const int n = faults_.between(1, 4);
        while (stray.bytes.size() < static_cast<std::size_t>(n)) {
            const auto b = static_cast<std::uint8_t>(faults_.between(0, 255));
            if (!StartsFrame(b)) stray.bytes.push_back(b);
        }
        notes += " noise " + Hex(stray.bytes);
        // The stray bytes are a last piece without a pause, so they follow the answer directly and
        // no other unit can come between.
        unit.pieces.push_back(std::move(stray));
    }
    unit.readyUs = nowUs + config_.replyDelayUs * (late ? 2 : 1);
    if (late) notes += " late";
    log("tx " + Hex(bytes) + (notes.empty() ? "" : " (" + notes.substr(1) + ")"));
    answers_.push_back(std::move(unit));
}

void Line::poll(std::int64_t nowUs, std::vector<std::uint8_t>& out) {
    // This runs before sending because giving up the start of an unfinished frame can uncover a
    // complete one behind it, which then has to be answered.
    const std::int64_t expiry = receiver_.expiryUs();
    if (expiry >= 0 && nowUs >= expiry) {
        const std::size_t stray = receiver_.expire(nowUs, frames_);
        stats_.strayBytes += stray;
        log("rx " + std::to_string(stray) + " byte(s) of an unfinished frame given up");
        handleFrames(nowUs);
    }
    const std::int64_t nowNs = nowUs * 1000;
    for (;;) {
        if (!current_) {
            bool isService = false;
            std::int64_t start = nextStartUs(isService);
            if (start == kNever || start > nowUs) return;
            if (isService) {
                // Restarting the schedule at now makes this frame number 0, so the next is due one
                // full period later.
                if (nowUs - serviceDueUs() > kServiceResyncUs) {
                    serviceBaseUs_ = nowUs;
                    serviceIndex_ = 0;
                    start = std::max(nowUs, lineFreeUs_);
                }
                Detector& d = bus_.detector(0);
                // The sample is taken when the frame starts, not when it was scheduled, and the
                // detector must be moved there first because serviceSample() reads its current
                // moment.
                d.advanceTo(msAt(start));
                Unit unit;
                unit.service = true;
                unit.pieces.push_back(
                    Piece{BuildService(serviceChannel_, d.serviceSample(serviceChannel_)), 0});
                current_ = std::move(unit);
                ++serviceIndex_;
                serviceChannel_ = (serviceChannel_ + 1) % 4;
                ++stats_.serviceFrames;
            } else {
                current_ = std::move(answers_.front());
                answers_.pop_front();
            }
            piece_ = 0;
            byte_ = 0;
            // Pacing counts from the planned start rather than from nowUs, so a poll that comes
            // late sends all bytes due by then and loses no line time.
            cursorNs_ = start * 1000;
        }
        const Unit& u = *current_;
        bool finished = false;
        for (;;) {
            const Piece& p = u.pieces[piece_];
            if (byte_ == p.bytes.size()) {
                byte_ = 0;
                if (++piece_ == u.pieces.size()) {
                    finished = true;
                    break;
                }
                cursorNs_ += u.pieces[piece_].pauseBeforeUs * 1000;
                continue;
            }
            // A byte counts as sent once all of its ten bits are on the line.
            const std::int64_t release = cursorNs_ + byteNs_;
            // piece_, byte_ and cursorNs_ keep their values, and the next poll resumes at this
            // byte.
            if (release > nowNs) break;
            out.push_back(p.bytes[byte_++]);
            cursorNs_ = release;
        }
        if (!finished) return;
        // Rounding up keeps the next unit from starting before the last bit is out: three bytes
        // from time 0 at 19200 baud end at 1562499 ns, so the line is free at 1563 us.
        lineFreeUs_ = (cursorNs_ + 999) / 1000;
        current_.reset();
    }
}

std::int64_t Line::nextEventUs() const {
    std::int64_t next = receiver_.expiryUs() >= 0 ? receiver_.expiryUs() : kNever;
    // The cursor already includes any pause before the next piece. Rounding up matters here too: a
    // byte done at 520833 ns is reported as 521 us, since a poll at 520 us would find nothing to
    // send.
    if (current_) {
        // poll() leaves the unit at a byte not yet sent.
        return std::min(next, (cursorNs_ + byteNs_ + 999) / 1000);
    }
    bool isService = false;
    return std::min(next, nextStartUs(isService));
}

}  // namespace zansim
