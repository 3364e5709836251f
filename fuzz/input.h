// SPDX-License-Identifier: GPL-3.0-or-later
// The input of the fuzz targets that play a line: a series of records [control][length][length
// bytes]. A record that the end of the input cuts off holds what is left of it.
#pragma once

#include <cstddef>
#include <cstdint>

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Moves on to the next record; false when no control and length byte are left.
    bool Next() {
        if (at_ + 2 > size_) return false;
        control = data_[at_];
        length = data_[at_ + 1];
        at_ += 2;
        take = length < size_ - at_ ? length : size_ - at_;
        bytes = data_ + at_;
        at_ += take;
        return true;
    }

    // The record at hand: its control byte, the length it asks for, and the bytes it holds.
    std::uint8_t control = 0;
    std::uint8_t length = 0;
    const std::uint8_t* bytes = nullptr;
    std::size_t take = 0;

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
