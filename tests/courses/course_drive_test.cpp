// The courses driven in the real level scene through the on-screen controls. The first three,
// one in each mode, from the helicopter drop to the finish along their racing lines (coins paid
// in mode 2, the countdown running in mode 3); every course past the fifth, with the throttle
// alone, to show it asks for more; and a car driven off the course, which ends in the water like
// any other crash. (Every level to its finish through the real binary: tests/e2e.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/line_driver.hpp"
#include "level/game_manager_script.hpp"
#include "level/health_script.hpp"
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

std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

class CourseDrive : public ::testing::TestWithParam<int> {};

TEST_P(CourseDrive, FinishesFromTheDropToTheLine) {
    const int levelNo = GetParam();
    skytest::LevelFixture level(levelNo);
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
    EXPECT_EQ(gm.allowTimer, levelNo > 60);
    const float clockAtStart = gm.Level_clockTime;
    const double start = app.time().time;
    ASSERT_TRUE(app.stepUntil(
        [&] {
            driver.drive(*car, *controls, float(app.time().deltaTime));
            return gm.ended;
        },
        120))
        << "the car stopped at " << driver.line().progress() << " of " << driver.line().length() << " m";
    const double drove = app.time().time - start;
    const float clockAtFinish = gm.Level_clockTime;
    app.stepSeconds(6);
    EXPECT_TRUE(level.ui().LevelCompleteP->activeSelf()) << "finished after " << drove << " s";

    if (levelNo > 30 && levelNo <= 60) {
        EXPECT_GE(GameManagerScript::coins, 100);
        EXPECT_GE(platform::store().getInt(progress::kGetCoins), GameManagerScript::coins);
    }
    if (levelNo > 60) {
        // The clock ran down all the way and each clock taken gave 10 s back.
        const float given = clockAtFinish - (clockAtStart - float(drove));
        EXPECT_GE(given, 9.5f);
        EXPECT_NEAR(given / 10, std::round(given / 10), 0.05);
        EXPECT_GT(clockAtFinish, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(OneInEachMode, CourseDrive, ::testing::Values(1, 32, 63), levelName);

// Held gas and nothing else, from the end of the intro until the run ends, the car is wrecked,
// or a minute and a half has gone by.
class ThrottleAlone : public ::testing::TestWithParam<int> {};

TEST_P(ThrottleAlone, DoesNotFinishTheCourse) {
    skytest::LevelFixture level(GetParam());
    level.skipIntro();
    GameManagerScript& gm = level.gm();
    auto* controls = level.app().scene().findObjectOfType<platform::DrivingControls>();
    auto* health = gm.Vehicle->getComponent<game::HealthScript>();
    ASSERT_TRUE(controls && health);
    level.app().stepUntil(
        [&] {
            controls->setGas(1);
            return gm.ended || !health->enabled();
        },
        90);
    if (!gm.ended) return;  // wrecked or stuck: not through
    level.app().stepSeconds(6);
    EXPECT_FALSE(level.ui().LevelCompleteP->activeSelf())
        << "full throttle, no steering, no tilt finished it; it ended at z "
        << gm.Vehicle->transform().position().z;
}

std::vector<int> pastTheFifth() {
    std::vector<int> levels;
    for (int level = 6; level <= 30; ++level) levels.push_back(level);
    return levels;
}
INSTANTIATE_TEST_SUITE_P(PastTheFifth, ThrottleAlone, ::testing::ValuesIn(pastTheFifth()), levelName);

// A car driven off the edge of its course comes down in the lake: before any checkpoint the
// level fails; past one, the car is put back at it. (Turned off the road and left on it, the
// heading aid would turn it back: these stand at the very edge.)
TEST(LeavingTheCourse, EndsInTheWaterAndFailsTheLevelBeforeAnyCheckpoint) {
    skytest::LevelFixture level(7);
    level.skipIntro();
    GameManagerScript& gm = level.gm();
    // At the island's shore, at right angles to the road.
    gm.Vehicle->transform().setPositionAndRotation({21, 0.6f, 20}, platform::quatFromEuler({0, 90, 0}));
    auto* controls = level.app().scene().findObjectOfType<platform::DrivingControls>();
    ASSERT_TRUE(level.app().stepUntil(
        [&] {
            controls->setGas(1);
            return gm.ended;
        },
        20));
    level.app().stepSeconds(3);
    EXPECT_TRUE(level.ui().LevelFailedP->activeSelf());
    EXPECT_FALSE(gm.Vehicle->getComponent<game::HealthScript>()->enabled()) << "a crash, not a finish";
}

TEST(LeavingTheCourse, PastACheckpointPutsTheCarBackAtIt) {
    skytest::LevelFixture level(12);
    level.skipIntro();
    platform::GameObject* gate = nullptr;
    for (platform::Transform* t : level.object("Layout12/Gates").transform().children())
        if (t->gameObject().name().find("Checkpoint") != std::string::npos) gate = &t->gameObject();
    ASSERT_NE(gate, nullptr);
    const platform::Vec3 at = gate->transform().position();
    // Through the gate, front wheels over the deck's edge.
    GameManagerScript& gm = level.gm();
    gm.Vehicle->transform().setPositionAndRotation(at + platform::Vec3(6, 0.5f, 0), platform::quatFromEuler({0, 90, 0}));
    auto* controls = level.app().scene().findObjectOfType<platform::DrivingControls>();
    ASSERT_TRUE(level.app().stepUntil(
        [&] {
            controls->setGas(1);
            return !gm.Vehicle->getComponent<game::HealthScript>()->enabled();
        },
        20));
    EXPECT_EQ(GameManagerScript::checkpointname, gate->name());
    // The restart loads the level scene again with the car at the gate.
    const int loads = level.app().engine().scenes().loadedCount();
    level.app().stepSeconds(4);
    ASSERT_EQ(level.app().engine().scenes().loadedCount(), loads + 1);
    GameManagerScript& restarted = level.gm();
    const platform::Vec3 now = restarted.Vehicle->transform().position();
    EXPECT_LT(std::hypot(now.x - at.x, now.z - at.z), 3.0f);
    EXPECT_TRUE(restarted.Vehicle->getComponent<game::HealthScript>()->enabled());
}

}  // namespace
