// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery.h"

namespace zansim {

void Delivery::take(std::vector<std::uint8_t>& bytes, std::int64_t nowUs) {
    if (bytes.empty()) return;
    // The latency timer starts with the first byte the adapter holds.
    if (held_.empty()) dueUs_ = nowUs + periodUs_;
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    bytes.clear();
}

void Delivery::deliver(std::int64_t nowUs, std::vector<std::uint8_t>& out) {
    if (held_.empty() || nowUs < dueUs_) return;
    out.insert(out.end(), held_.begin(), held_.end());
    held_.clear();
}

std::int64_t Delivery::dueUs() const {
    return held_.empty() ? -1 : dueUs_;
}

}  // namespace zansim
