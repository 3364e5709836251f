// SPDX-License-Identifier: GPL-3.0-or-later
#include "detector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zansim {

namespace {

// Simulates one detector with four loops in two lanes, from the passing vehicles to the bytes of
// its answers. Time moves in advanceTo(), which runs ticks; a tick starts and ends vehicles, then
// evaluateLoop() turns their positions, the slot settings and the states set by hand into
// occupancy, busy times, counts and past passages. read() copies stored parameters or computes
// live records from that state, while write() and command() change it and evaluate the loops again
// at once. These three work at the time last reached, so the caller advances the detector first.
constexpr std::array<std::uint8_t, 5> kStoredCodes{kBlockParameters, kBlockRs485, kBlockCan,
                                                   kBlockCrossing, kBlockMatrices};

// Gives the place of a block in params_, or -1 for a block whose records are computed when they
// are read.
int StoredIndex(std::uint8_t readCode) {
    for (std::size_t i = 0; i < kStoredCodes.size(); ++i)
        if (kStoredCodes[i] == readCode) return static_cast<int>(i);
    return -1;
}

// Date (year, month, day), variant letter, major and minor version, revision letter.
constexpr std::array<std::uint8_t, 8> kVersion{23, 6, 14, 'B', 1, 7, 'c', 0};

// Unit of the times in the timer blocks; their record 1 reports it, so a reader can scale the
// others.
constexpr std::uint16_t kTimeBaseMs = 10;

// High byte first: 0x1234 goes out as 0x12, 0x34. A negative amplitude cast to 16 bits goes out in
// two's complement, so -2 becomes 0xFF, 0xFE.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
}

// Saturates instead of wrapping: 70000 gives 65535 and -5 gives 0.
std::uint16_t Clamp16(std::int64_t v) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 0xFFFF));
}

// The rise and fall of a loop's amplitude while a vehicle passes over it, 0 to 1 over the
// vehicle's time on the loop: a quick rise, a shallow dip between the axles, a quick fall.
double Shape(double pos) {
    // Runs from 0 to 1 with a level slope at both ends. Position 0.1 gives u = 0.5 and an
    // amplitude of 0.5; in the middle of the vehicle the dip leaves 0.88. The pieces meet at 1 at
    // positions 0.2 and 0.8, so the curve has no step.
    auto smooth = [](double u) { return u * u * (3.0 - 2.0 * u); };
    if (pos < 0.2) return smooth(pos / 0.2);
    if (pos > 0.8) return smooth((1.0 - pos) / 0.2);
    return 1.0 - 0.12 * std::sin(std::numbers::pi * (pos - 0.2) / 0.6);
}

}  // namespace

// The address goes into both seeds, so detectors built with one seed see different traffic. The
// copy in defaults_ is taken after loadDefaults() and includes the start address, which a factory
// reset therefore restores.
Detector::Detector(std::uint8_t address, std::uint64_t seed)
    : startAddress_(address),
      random_(seed ^ (0x51AB0000ull + address)),
      noiseSeed_(seed + address) {
    loadDefaults();
    defaults_ = params_;
    for (Lane& lane : lanes_) lane.nextArrivalMs = random_.between(300, 3000);
}

void Detector::loadDefaults() {
    // Clears the whole record first, so a list shorter than the record leaves zeros behind it. The
    // list must not be longer than a Record, as the copy does not check.
    auto set = [this](std::uint8_t code, int bit, std::initializer_list<std::uint8_t> bytes) {
        Record& r = store(code)[static_cast<std::size_t>(bit)];
        r.fill(0);
        std::copy(bytes.begin(), bytes.end(), r.begin());
    };
    // Speed 0 with the cycle flag, loops 1 to 4 in slots 1 to 4.
    set(kBlockParameters, 0, {0x04, 0xE4});
    set(kBlockParameters, 1, {2, 2, 2, 2});
    set(kBlockParameters, 2, {10, 10, 12, 12, 5, 5, 6, 6});
    set(kBlockParameters, 3, {10, 10, 10, 10});
    set(kBlockParameters, 4, {0x01, 0x01, 0x01, 0x01});
    set(kBlockParameters, 5, {0x21, 0x21});
    set(kBlockParameters, 6, {0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1});
    set(kBlockParameters, 7, {1, 1, 1, 1, 5, 5, 5, 5, 2, 2, 2, 2});
    set(kBlockRs485, 0, {0x13});
    set(kBlockRs485, 1, {startAddress_, 0});
    set(kBlockRs485, 2, {0x01, 0x00});
    set(kBlockCan, 0, {0x02});
    set(kBlockCan, 1, {startAddress_, 0});
    set(kBlockCan, 2, {0x00, 0x00});
    set(kBlockCrossing, 0, {12, 30, 0, 0});
    // Loop n drives output n; no direction or classification assignment.
    set(kBlockMatrices, 0, {0x11, 0x22, 0x44, 0x88});
    set(kBlockMatrices, 1, {0, 0, 0, 0});
    set(kBlockMatrices, 2, {0, 0, 0, 0});
}

// Only for the codes in kStoredCodes: the -1 of any other code would become a huge index.
Detector::BlockStore& Detector::store(std::uint8_t readCode) {
    return params_[static_cast<std::size_t>(StoredIndex(readCode))];
}

const Detector::BlockStore& Detector::store(std::uint8_t readCode) const {
    return params_[static_cast<std::size_t>(StoredIndex(readCode))];
}

// Returns a view into params_, cut to the size the block table gives the record, so a later write
// shows through it. Unknown codes, live blocks and bits outside 0 to 7 give an empty span.
std::span<const std::uint8_t> Detector::stored(std::uint8_t readCode, int bit) const {
    const BlockInfo* block = FindBlock(readCode);
    if (!block || StoredIndex(readCode) < 0 || bit < 0 || bit > 7) return {};
    const Record& r = store(readCode)[static_cast<std::size_t>(bit)];
    return std::span<const std::uint8_t>(r).first(block->sizes[static_cast<std::size_t>(bit)]);
}

// The first byte of RS485 record 1 is the address in force, so a write to it counts from the next
// frame on. A stored 0 falls back to the start address, because 0 on the bus means whichever
// detector is alone on the line.
std::uint8_t Detector::address() const {
    const std::uint8_t a = store(kBlockRs485)[1][0];
    return a != 0 ? a : startAddress_;
}

// The byte holds four slots of two bits, lowest first, each naming a loop from 0 to 3. 0xE4 reads
// 0, 1, 2, 3, so all loops are in use; 0x00 names loop 0 four times and leaves the other three
// unused.
bool Detector::loopInUse(int loop) const {
    const std::uint8_t slots = store(kBlockParameters)[0][1];
    for (int s = 0; s < 4; ++s)
        if (((slots >> (2 * s)) & 0x03) == loop) return true;
    return false;
}

// The vehicle reaches one loop of the pair at startMs and the other offsetMs later, and stays
// durationMs on each; the end is exclusive. Forward with start 1000, offset 200 and duration 500,
// it covers the first loop from 1000 to 1499 and the second from 1200 to 1699, so at 1250 the
// positions are 0.5 and 0.1. The position is left untouched when the result is false.
bool Detector::overLoop(const Vehicle& v, int which, std::int64_t ms, double& position) const {
    if (!v.active) return false;
    const int first = v.forward ? 0 : 1;
    const std::int64_t start = v.startMs + (which == first ? 0 : v.offsetMs);
    if (ms < start || ms >= start + v.durationMs) return false;
    position = static_cast<double>(ms - start) / v.durationMs;
    return true;
}

std::int16_t Detector::measuredAmplitude(int loop, std::int64_t ms) const {
    if (!loopInUse(loop)) return 0;
    const auto idx = static_cast<std::size_t>(loop);
    // Noise of -2 to 2 computed from seed, time and loop. It is not drawn from random_, so asking
    // for an amplitude does not shift the sequence that shapes the traffic.
    const int noise =
        static_cast<int>(Mix(noiseSeed_, static_cast<std::uint64_t>(ms) * 4 + idx) % 5) - 2;
    const Vehicle& v = lanes_[idx / 2].vehicle;
    double pos = 0;
    if (ms >= loops_[idx].ignoreUntilMs && overLoop(v, loop % 2, ms, pos))
        return static_cast<std::int16_t>(std::lround(v.peak[idx % 2] * Shape(pos)) + noise);
    return static_cast<std::int16_t>(noise);
}

// The order of the draws is part of the result: moving one changes all later traffic for a given
// seed. The duration must come before the offset, which is at most half of it, so the vehicle
// covers both loops together for a while.
void Detector::startVehicle(int lane, std::int64_t ms) {
    Vehicle& v = lanes_[static_cast<std::size_t>(lane)].vehicle;
    v.active = true;
    v.forward = random_.chance(0.6);
    v.startMs = ms;
    v.durationMs = random_.between(300, 1400);
    v.offsetMs = random_.between(120, v.durationMs / 2);
    const bool truck = random_.chance(0.1);
    const int peak = truck ? random_.between(1800, 3200) : random_.between(250, 1300);
    // Each loop sees the same vehicle up to a tenth stronger or weaker.
    for (int& p : v.peak) p = peak * random_.between(90, 110) / 100;
}

void Detector::tick(std::int64_t ms) {
    for (std::size_t l = 0; l < lanes_.size(); ++l) {
        Lane& lane = lanes_[l];
        Vehicle& v = lane.vehicle;
        // The vehicle is gone when it has left the loop it reached last, whichever direction it
        // took.
        if (v.active && ms >= v.startMs + v.offsetMs + v.durationMs) {
            v.active = false;
            // A vehicle seen on both loops of its lane is counted in its direction, per lane
            // (first and second pair) and for both lanes together (third pair).
            if (loopInUse(static_cast<int>(2 * l)) && loopInUse(static_cast<int>(2 * l + 1))) {
                // Lane 0 counts in entries 0 and 1, lane 1 in 2 and 3, and both in 4 and 5,
                // forward first. A forward vehicle in lane 1 raises entries 2 and 4.
                const std::size_t dir = v.forward ? 0 : 1;
                ++directionCounts_[2 * l + dir];
                ++directionCounts_[4 + dir];
            }
            lane.nextArrivalMs = ms + random_.between(600, 6000);
        }
        // A lane holds one vehicle at a time; the next arrival is drawn only when the last one has
        // left.
        if (!v.active && ms >= lane.nextArrivalMs) startVehicle(static_cast<int>(l), ms);
    }
    // Runs after the traffic has moved, so the loops see the vehicles of this tick.
    for (int i = 0; i < 4; ++i) evaluateLoop(i, ms);
}

// Compares the new occupancy with the stored one to find the moments a loop becomes covered or
// free. A loop taken out of use counts as free, which ends a passage in progress.
void Detector::evaluateLoop(int loop, std::int64_t ms) {
    const auto idx = static_cast<std::size_t>(loop);
    Loop& s = loops_[idx];
    const bool inUse = loopInUse(loop);
    double pos = 0;
    s.measured =
        inUse && ms >= s.ignoreUntilMs && overLoop(lanes_[idx / 2].vehicle, loop % 2, ms, pos);
    const bool occupied = inUse && (s.measured || s.forcedCovered);
    if (occupied && !s.occupied) {
        s.occupiedSinceMs = ms;
        ++s.presenceCount;
    } else if (!occupied && s.occupied) {
        s.busyMs = Clamp16(ms - s.occupiedSinceMs);
        // Moves the older passages back one place and drops the third, so entry 0 is the newest.
        // The copy runs from the end because source and target overlap.
        std::copy_backward(s.passages.begin(), s.passages.end() - 1, s.passages.end());
        // Takes lastStopMs while it still holds the end of the passage before, so it must come
        // ahead of the update below.
        s.passages[0] = Passage{s.occupiedSinceMs, ms, s.lastStopMs};
        s.passageCount = std::min(s.passageCount + 1, 3);
        s.lastStopMs = ms;
    }
    // Grows while the loop is covered; after that the length of the last passage stays until the
    // next one begins.
    if (occupied) s.busyMs = Clamp16(ms - s.occupiedSinceMs);
    s.occupied = occupied;
    s.maxAmplitude = std::max(s.maxAmplitude, measuredAmplitude(loop, ms));
    const std::uint16_t actual = actualValue(loop);
    s.minActual = std::min(s.minActual, actual);
    s.maxActual = std::max(s.maxActual, actual);
}

void Detector::advanceTo(std::int64_t ms) {
    if (ms <= nowMs_) return;
    // After a long pause only the last kMaxCatchUpMs are simulated, which bounds the work of one
    // call; traffic in the skipped span never happens.
    if (ms - lastTickMs_ > kMaxCatchUpMs) lastTickMs_ = ms - kMaxCatchUpMs;
    while (lastTickMs_ + kTickMs <= ms) {
        lastTickMs_ += kTickMs;
        tick(lastTickMs_);
    }
    // The time may lie past the last tick by less than one tick. The rest is kept, as the next
    // call goes on from lastTickMs_.
    nowMs_ = ms;
}

std::int16_t Detector::amplitude(int loop) const {
    return measuredAmplitude(loop, nowMs_);
}

std::uint8_t Detector::loopStatus(int loop) const {
    const Loop& s = loops_[static_cast<std::size_t>(loop)];
    if (!loopInUse(loop)) return kStatusUnused;
    if (!s.occupied) return kStateFree;
    // A loop held covered by a write shows presence without the loop bit, which needs a vehicle
    // measured on it.
    return static_cast<std::uint8_t>(kStateCovered | kStatusPresence |
                                     (s.measured ? kStatusLoop : 0));
}

// Low four bits are the output states, high four tell which outputs are set by hand. Bit 4 + j in
// the matrix byte of a loop lets it drive output j. With the defaults, loop 1 covered and output 0
// held off by hand, the result is 0x12.
std::uint8_t Detector::outputs() const {
    const Record& presence = store(kBlockMatrices)[0];
    const Record& modes = store(kBlockParameters)[4];
    unsigned out = 0;
    for (unsigned j = 0; j < 4; ++j) {
        bool active = false;
        for (unsigned i = 0; i < 4; ++i)
            if ((presence[i] & (0x10u << j)) && loops_[i].occupied) active = true;
        if (modes[j] & 0x08) active = !active;
        // Comes after the inversion, so a state set by hand is the final one.
        if (handMask_ & (1u << j)) active = (handState_ & (1u << j)) != 0;
        if (active) out |= 1u << j;
    }
    return static_cast<std::uint8_t>(out | (static_cast<unsigned>(handMask_) << 4));
}

unsigned Detector::frequencyCode(int loop) const {
    return store(kBlockParameters)[1][static_cast<std::size_t>(loop)] & 0x0Fu;
}

// The loop's resting measurement, which depends on its frequency range.
std::uint16_t Detector::baseValue(int loop) const {
    // Loop 2 with frequency code 2 rests at 20000 + 2000 + 500 = 22500.
    return static_cast<std::uint16_t>(20000 + 1000 * static_cast<unsigned>(loop) +
                                      250 * frequencyCode(loop));
}

// A vehicle over the loop lowers the measurement in step with the amplitude it raises.
std::uint16_t Detector::actualValue(int loop) const {
    // With that resting value of 22500, an amplitude of 1000 gives 19500.
    return Clamp16(static_cast<std::int64_t>(baseValue(loop)) -
                   3 * static_cast<std::int64_t>(measuredAmplitude(loop, nowMs_)));
}

std::uint16_t Detector::serviceSample(int loop) const {
    const int a = measuredAmplitude(loop & 3, nowMs_);
    // The offset of 40 keeps the noise of a free loop above zero, at 38 to 42; the result fits in
    // 12 bits.
    return static_cast<std::uint16_t>(std::clamp(40 + a, 0, 4095));
}

void Detector::appendLive(std::uint8_t readCode, int bit, std::vector<std::uint8_t>& out) {
    const auto b = static_cast<unsigned>(bit);
    if (readCode == kBlockLive) {
        switch (b) {
            case 0:
                for (int i = 0; i < 4; ++i) {
                    const auto code = static_cast<int>(frequencyCode(i));
                    // Code 2 gives 44 on a free loop and 54 at an amplitude of 1500. The integer
                    // division swallows the noise.
                    const int f = loopInUse(i) ? 20 + 12 * code + amplitude(i) / 150 : 0;
                    out.push_back(static_cast<std::uint8_t>(std::clamp(f, 0, 255)));
                }
                return;
            case 1:
                for (int i = 0; i < 4; ++i) Put16(out, static_cast<std::uint16_t>(amplitude(i)));
                return;
            case 2:
                for (int i = 0; i < 4; ++i) out.push_back(loopStatus(i));
                return;
            case 3:
                for (const Loop& s : loops_) Put16(out, s.busyMs);
                return;
            case 4:
                for (int i = 0; i < 4; ++i) {
                    Loop& s = loops_[static_cast<std::size_t>(i)];
                    // Takes in the present moment, which may be later than the last tick, and
                    // keeps it: this read can raise the stored maximum.
                    s.maxAmplitude = std::max(s.maxAmplitude, amplitude(i));
                    Put16(out, static_cast<std::uint16_t>(s.maxAmplitude));
                }
                return;
            case 5:
                out.insert(out.end(), kVersion.begin(), kVersion.end());
                return;
            case 6:
                out.push_back(outputs());
                return;
            default:
                return;
        }
    }
    if (readCode >= kBlockTimer1 && readCode <= kBlockTimer3) {
        // Picks the passage: 0, the newest, for the first timer block, and an older one for each
        // block after it.
        const auto set = static_cast<std::size_t>(readCode - kBlockTimer1);
        // Start and stop times wrap after 65536 units, about 655 seconds, whereas the durations
        // and gaps below saturate. 1234 ms becomes 123.
        auto units = [](std::int64_t ms) {
            return static_cast<std::uint16_t>((ms / kTimeBaseMs) & 0xFFFF);
        };
        if (b == 0) {
            for (int i = 0; i < 4; ++i) {
                const Loop& s = loops_[static_cast<std::size_t>(i)];
                out.push_back(!loopInUse(i) ? 0x04 : s.occupied ? 0x01 : 0x00);
            }
            return;
        }
        if (b == 1) {
            Put16(out, kTimeBaseMs);
            return;
        }
        for (const Loop& s : loops_) {
            // Places not yet filled by a passage are reported as 0, so the record keeps its four
            // values.
            const bool known = static_cast<std::size_t>(s.passageCount) > set;
            const Passage& p = s.passages[set];
            std::uint16_t v = 0;
            if (known) {
                if (b == 2) v = units(p.startMs);
                if (b == 3) v = units(p.stopMs);
                if (b == 4) v = Clamp16((p.stopMs - p.startMs) / kTimeBaseMs);
                // A previous stop of 0 stands for no earlier passage, and the gap stays 0.
                if (b == 5 && p.previousStopMs > 0)
                    v = Clamp16((p.startMs - p.previousStopMs) / kTimeBaseMs);
            }
            Put16(out, v);
        }
        return;
    }
    if (readCode == kBlockCounters) {
        if (b == 0) {
            for (const Loop& s : loops_) Put16(out, s.presenceCount);
        } else {
            // Records 1 to 3 are the two lanes and their sum: record 3 reads entries 4 and 5.
            Put16(out, directionCounts_[2 * (b - 1)]);
            Put16(out, directionCounts_[2 * (b - 1) + 1]);
        }
        return;
    }
    if (readCode == kBlockService) {
        if (b == 5) {
            // Miscellaneous bits: bit 0 of the first byte tells that the service stream is on.
            out.push_back(serviceMode_ ? 0x01 : 0x00);
            out.insert(out.end(), 7, 0x00);
            return;
        }
        for (int i = 0; i < 4; ++i) {
            const Loop& s = loops_[static_cast<std::size_t>(i)];
            const std::uint16_t actual = actualValue(i);
            switch (b) {
                case 0:
                    Put16(out, baseValue(i));
                    break;
                case 1:
                    Put16(out, actual);
                    break;
                case 2:
                    // Takes in the current measurement without storing it, here and in the maximum
                    // below.
                    Put16(out, std::min(s.minActual, actual));
                    break;
                case 3:
                    Put16(out, std::max(s.maxActual, actual));
                    break;
                default:
                    Put16(out, 1000 + 100 * frequencyCode(i));
                    break;
            }
        }
    }
}

bool Detector::read(std::uint8_t readCode, std::uint8_t mask, std::uint8_t& replyMask,
                    std::vector<std::uint8_t>& records) {
    const BlockInfo* block = FindBlock(readCode);
    if (!block) return false;
    // Bits for records the block lacks are dropped, and the reply mask tells the caller what
    // follows. With records 0 to 2 only, a mask of 0xFF becomes 0x07. The records follow without
    // separators, lowest bit first.
    replyMask = static_cast<std::uint8_t>(mask & RecordBits(*block));
    for (int bit = 0; bit < 8; ++bit) {
        if (!(replyMask & (1u << bit))) continue;
        if (StoredIndex(readCode) >= 0) {
            const auto r = stored(readCode, bit);
            records.insert(records.end(), r.begin(), r.end());
        } else {
            appendLive(readCode, bit, records);
        }
    }
    return true;
}

// Makes the loop blind until the vehicle now over it has left: with start 1000, offset 200 and
// duration 500, the second loop ignores it until 1700. A vehicle that has not yet reached the loop
// is still seen when it does, and the other loop of the lane is not affected.
void Detector::retuneLoop(int loop) {
    const auto idx = static_cast<std::size_t>(loop);
    const Vehicle& v = lanes_[idx / 2].vehicle;
    double pos = 0;
    if (overLoop(v, loop % 2, nowMs_, pos)) {
        const int first = v.forward ? 0 : 1;
        loops_[idx].ignoreUntilMs = v.startMs + (loop % 2 == first ? 0 : v.offsetMs) + v.durationMs;
    }
}

// Every check comes before the first change, so a refused write leaves the detector as it was.
// Mask bits the block lacks are ignored, as are bytes beyond the named records.
bool Detector::write(std::uint8_t writeCode, std::uint8_t mask,
                     std::span<const std::uint8_t> data) {
    if (writeCode < kWriteOffset) return false;
    const auto readCode = static_cast<std::uint8_t>(writeCode - kWriteOffset);
    const BlockInfo* block = FindBlock(readCode);
    if (!block || !block->writable) return false;
    const auto named = static_cast<std::uint8_t>(mask & RecordBits(*block));
    // Of the live block only the loop states and the outputs can be set.
    if (readCode == kBlockLive && (named & ~0x44u)) return false;
    // Guards the subspan calls below, which do not check their range.
    if (data.size() < RecordsSize(*block, named)) return false;

    std::size_t pos = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(named & (1u << bit))) continue;
        const std::size_t size = block->sizes[static_cast<std::size_t>(bit)];
        const auto rec = data.subspan(pos, size);
        // Advances only for named records, since the data holds them packed in bit order.
        pos += size;
        if (readCode != kBlockLive) {
            std::copy(rec.begin(), rec.end(),
                      store(readCode)[static_cast<std::size_t>(bit)].begin());
        } else if (bit == 2) {
            // A byte with bit 7 set sets its loop: bit 0 set holds it covered, clear frees it,
            // and a vehicle over it then goes unseen until it has left. Other bytes change nothing.
            for (int i = 0; i < 4; ++i) {
                const std::uint8_t b = rec[static_cast<std::size_t>(i)];
                if (!(b & 0x80)) continue;
                Loop& s = loops_[static_cast<std::size_t>(i)];
                s.forcedCovered = (b & 0x01) != 0;
                if (!s.forcedCovered) retuneLoop(i);
            }
        } else {
            // The high half picks the outputs set by hand, the low half their states. 0x31 holds
            // output 0 on and output 1 off and returns outputs 2 and 3 to their loops; 0x00
            // releases all four.
            handMask_ = static_cast<std::uint8_t>((rec[0] >> 4) & 0x0F);
            handState_ = static_cast<std::uint8_t>(rec[0] & handMask_);
        }
    }
    // Lets a read at the same time already see the new state, without waiting for a tick.
    for (int i = 0; i < 4; ++i) evaluateLoop(i, nowMs_);
    return true;
}

// Returns false for a code it does not know, which the bus turns into silence. A factory reset
// also does all that a plain reset does; neither clears the counters, which have their own
// command.
bool Detector::command(std::uint8_t code) {
    switch (code) {
        case kCmdFactoryReset:
            params_ = defaults_;
            [[fallthrough]];
        case kCmdReset:
            handMask_ = 0;
            handState_ = 0;
            for (int i = 0; i < 4; ++i) {
                Loop& s = loops_[static_cast<std::size_t>(i)];
                s.forcedCovered = false;
                s.maxAmplitude = 0;
                s.busyMs = 0;
                // Starting values that any measurement replaces; the evaluation below fills them
                // in at once.
                s.minActual = 0xFFFF;
                s.maxActual = 0;
                retuneLoop(i);
            }
            // Runs after all loops are cleared, so one that was covered ends its passage here.
            for (int i = 0; i < 4; ++i) evaluateLoop(i, nowMs_);
            return true;
        case kCmdCounterReset:
            for (Loop& s : loops_) s.presenceCount = 0;
            directionCounts_.fill(0);
            return true;
        default:
            return false;
    }
}

}  // namespace zansim
