// The three built courses driven end to end in the real level scene, from the helicopter drop
// to the finish, along their racing lines through the on-screen controls: each mode finishes,
// with the coins of mode 2 paid and the countdown of mode 3 still running at the finish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/line_driver.hpp"
#include "level/game_manager_script.hpp"
#include "level/racing_line.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "support/level_fixture.hpp"

namespace {

using game::GameManagerScript;

app::LineTracker trackerFor(const game::RacingLine& line) {
    std::vector<app::LinePoint> points;
    for (int i = 0; i < line.count(); ++i) points.push_back({line.worldPoint(i), line.speedAt(i), line.tiltAt(i)});
    return app::LineTracker(std::move(points));
}

struct Course {
    int level;
    double withinSeconds;  // of driving, after the intro
};

class CourseDrive : public ::testing::TestWithParam<Course> {};

TEST_P(CourseDrive, FinishesFromTheDropToTheLine) {
    const Course c = GetParam();
    skytest::LevelFixture level(c.level);
    skytest::TestApp& app = level.app();
    level.skipIntro();
    GameManagerScript& gm = level.gm();
    ASSERT_TRUE(gm.Vehicle);
    EXPECT_EQ(gm.Vehicle->transform().parent(), nullptr) << "the helicopter let the car go";
    EXPECT_LT(gm.Vehicle->transform().position().y, 1.0f) << "and it stands on the road";

    auto* line = app.scene().findObjectOfType<game::RacingLine>();
    auto* controls = app.scene().findObjectOfType<platform::DrivingControls>();
    auto* car = gm.Vehicle->getComponent<platform::VehicleController>();
    ASSERT_TRUE(line && controls && car);
    app::LineDriver driver(trackerFor(*line));

    // The countdown runs in mode 3 only, from the end of the intro.
    EXPECT_EQ(gm.allowTimer, c.level > 60);
    const float clockAtStart = gm.Level_clockTime;
    const double start = app.time().time;
    ASSERT_TRUE(app.stepUntil(
        [&] {
            driver.drive(*car, *controls, float(app.time().deltaTime));
            return gm.ended;
        },
        c.withinSeconds))
        << "the car stopped at z " << gm.Vehicle->transform().position().z;
    const double drove = app.time().time - start;
    const float clockAtFinish = gm.Level_clockTime;
    app.stepSeconds(6);
    EXPECT_TRUE(level.ui().LevelCompleteP->activeSelf()) << "finished after " << drove << " s";

    if (c.level > 30 && c.level <= 60) {
        EXPECT_GE(GameManagerScript::coins, 100);
        EXPECT_GE(platform::store().getInt(progress::kGetCoins), GameManagerScript::coins);
    }
    if (c.level > 60) {
        // The clock ran down all the way and each clock taken gave 10 s back.
        const float given = clockAtFinish - (clockAtStart - float(drove));
        EXPECT_GE(given, 9.5f);
        EXPECT_NEAR(given / 10, std::round(given / 10), 0.05);
        // Slack left for a less tidy run.
        EXPECT_GT(clockAtFinish, 0.4f * clockAtStart);
    }
}

std::string levelName(const ::testing::TestParamInfo<Course>& info) { return "Level" + std::to_string(info.param.level); }

// The three built courses, one in each mode.
INSTANTIATE_TEST_SUITE_P(Built, CourseDrive, ::testing::Values(Course{1, 40}, Course{32, 40}, Course{63, 45}), levelName);

// The plain courses of the other slots, in mode 1.
std::vector<Course> plainCourses() {
    std::vector<Course> out;
    for (int level = 4; level <= 30; ++level) out.push_back({level, 40});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Plain, CourseDrive, ::testing::ValuesIn(plainCourses()), levelName);

}  // namespace
