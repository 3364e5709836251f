// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes come off the line one by one; the adapter hands them over together once the first has
// waited its period, and starts afresh with the next.
TEST(SimDelivery, HoldsBytesUntilTheFirstHasWaitedItsPeriod) {
    zansim::Delivery d(1000);
    Bytes out;
    EXPECT_EQ(d.dueUs(), -1);
    for (std::int64_t t = 100; t < 1100; t += 87) {
        Bytes b{static_cast<std::uint8_t>(t & 0xFF)};
        d.take(b, t);
        EXPECT_TRUE(b.empty());
        d.deliver(t, out);
    }
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.dueUs(), 1100);
    d.deliver(1099, out);
    EXPECT_TRUE(out.empty());
    d.deliver(1100, out);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out.front(), 100);
    EXPECT_FALSE(d.holding());

    Bytes next{0x10, 0x20};
    d.take(next, 5000);
    EXPECT_EQ(d.dueUs(), 6000);
    d.deliver(6000, out);
    EXPECT_EQ(out.size(), 14u);
    EXPECT_EQ(out.back(), 0x20);
}

TEST(SimDelivery, WithoutAPeriodEveryByteGoesAtOnce) {
    zansim::Delivery d(0);
    Bytes out;
    Bytes b{1, 2, 3};
    d.take(b, 42);
    d.deliver(42, out);
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
    EXPECT_FALSE(d.holding());
    Bytes none;
    d.take(none, 50);
    EXPECT_FALSE(d.holding());
}

}  // namespace
