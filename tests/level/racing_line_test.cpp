// The racing line stored with a layout: points in the layout's own space, and what a missing
// speed or tilt reads as.
#include <gtest/gtest.h>

#include "level/racing_line.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "support/scene_fixture.hpp"

namespace {

game::RacingLine* load(skytest::TestApp& app, const std::string& line) {
    EXPECT_EQ(skytest::loadSceneText(app, R"({ "objects": [ { "name": "Layout", "position": [10, 2, 100], "euler": [0, 90, 0],
        "components": [ { "type": "RacingLine", )" + line + R"( } ] } ] })"),
              "");
    return app.scene().findObjectOfType<game::RacingLine>();
}

TEST(RacingLine, PointsAreInTheLayoutsSpace) {
    skytest::TestApp app;
    game::RacingLine* line = load(app, R"("points": [[0, 0, 0], [0, 1, 20]], "speeds": [60, 80], "tilts": [0, 0.5])");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 2);
    // Turned a quarter to the right: the layout's +z runs along the world's +x.
    const platform::Vec3 p = line->worldPoint(1);
    EXPECT_NEAR(p.x, 30, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    EXPECT_NEAR(p.z, 100, 1e-4);
    EXPECT_EQ(line->speedAt(1), 80);
    EXPECT_EQ(line->tiltAt(1), 0.5f);
    EXPECT_FALSE(platform::logContains("RacingLine"));
}

TEST(RacingLine, ShortListsKeepTheLastSpeedAndNoTiltAndAreReported) {
    skytest::TestApp app;
    game::RacingLine* line = load(app, R"("points": [[0, 0, 0], [0, 0, 10], [0, 0, 20]], "speeds": [50])");
    EXPECT_EQ(line->speedAt(2), 50);
    EXPECT_EQ(line->tiltAt(2), 0);
    EXPECT_TRUE(platform::logContains("RacingLine on 'Layout': 3 points, 1 speeds, 0 tilts"));
}

}  // namespace
