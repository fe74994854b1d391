// Where the autopilot's tracker puts the car on a racing line: always forward, and on the first
// look anywhere along the line, so a car restarted at a checkpoint of a winding course drives
// on from there rather than back to the start.
#include <gtest/gtest.h>

#include "app/line_tracker.hpp"

namespace {

using app::LinePoint;
using app::LineTracker;

// A hairpin: out along +z, round, and back along -z 30 m to the side, then up and over the start
// on a bridge 8 m high.
std::vector<LinePoint> hairpin() {
    return {{{0, 0, 0}}, {{0, 0, 100}}, {{30, 0, 100}}, {{30, 0, 0}}, {{15, 8, -20}}, {{0, 8, 40}}, {{0, 8, 80}}};
}

TEST(LineTracker, PicksTheLineUpWhereARestartedCarStands) {
    LineTracker line(hairpin());
    line.track({30, 0.5f, 40});  // on the way back
    EXPECT_NEAR(line.progress(), 100 + 30 + 60, 0.5);
    EXPECT_NEAR(line.offset(), 0, 0.01);
    // From there it only looks ahead: the outward leg, 30 m away, is behind it for good.
    line.track({2, 0.5f, 50});
    EXPECT_GE(line.progress(), 190);
}

TEST(LineTracker, TellsTheBridgeFromTheRoadUnderItByHeight) {
    LineTracker onBridge(hairpin());
    onBridge.track({0, 8.5f, 60});
    EXPECT_GT(onBridge.progress(), 250) << "the pass 8 m up";
    LineTracker onRoad(hairpin());
    onRoad.track({0, 0.5f, 60});
    EXPECT_NEAR(onRoad.progress(), 60, 0.5);
}

}  // namespace
