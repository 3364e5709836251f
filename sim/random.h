// SPDX-License-Identifier: GPL-3.0-or-later
// A small generator of our own, so that a seed gives the same traffic and the same faults on
// every machine and with every standard library.
#pragma once

#include <cstdint>

namespace zansim {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [lo, hi], both ends included; hi must not be below lo.
    int between(int lo, int hi) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return lo + static_cast<int>(next() % span);
    }

    // True with the given probability.
    bool chance(double p) { return p > 0.0 && uniform() < p; }

  private:
    std::uint64_t state_;
};

// A value that depends only on its inputs: noise that does not use up a generator.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    Random r(a * 0x2545F4914F6CDD1Dull ^ b);
    return r.next();
}

}  // namespace zansim
