// The frame-time record's percentiles: nearest rank, whatever order the frames came in.
#include <gtest/gtest.h>

#include "app/frame_stats.hpp"

namespace {

TEST(FrameStats, PercentilesAreTheNearestRankOfTheSortedTimes) {
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);  // 100 ms down to 1 ms
        return v;
    }();
    struct Case {
        std::vector<double> values;
        double q, expected;
    };
    const Case cases[] = {
        {hundred, 0.50, 50}, {hundred, 0.95, 95}, {hundred, 0.99, 99}, {hundred, 1.0, 100},
        {{7}, 0.50, 7},      {{7}, 0.99, 7},      {{3, 1, 2}, 0.50, 2}, {{3, 1, 2}, 0.99, 3},
        {{}, 0.50, 0},  // no frames: nothing to report
    };
    for (const Case& c : cases) EXPECT_EQ(app::percentile(c.values, c.q), c.expected) << c.values.size() << " at " << c.q;
}

}  // namespace
