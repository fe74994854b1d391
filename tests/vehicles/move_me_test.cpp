// Moving hurdles: the hurdle prefab stands still until the car has passed through it, then its
// MoveMe throws it away and removes it 4 s of game time later; it moves only at normal speed.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/move_me.hpp"

namespace {

using namespace platform;
using game::MoveMe;

// The real hurdle prefab, and a floating player's car (a HealthScript on a box body) before it.
constexpr const char* kHurdleScene = R"({ "objects": [
  { "prefab": "prefabs/hurdle.json", "id": "hurdle", "position": [0, 0, 10] },
  { "id": "car", "name": "Car", "tag": "Player", "position": [0, 1, 0],
    "components": [ { "type": "Rigidbody", "useGravity": false },
                    { "type": "BoxCollider", "size": [2, 1, 4] },
                    { "type": "HealthScript" } ] } ] })";

TEST(MovingHurdle, StandsUntilTheCarHasPassedThenFliesOffAndIsGone) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, kHurdleScene), "");
    GameObject* hurdle = app.scene().find("Hurdle");
    GameObject* car = app.scene().find("Car");
    ASSERT_TRUE(hurdle && car);
    const Vec3 start = hurdle->transform().position();

    car->transform().setPosition({0, 1, 10});  // inside the hurdle's volume
    app.stepSeconds(0.5);
    EXPECT_EQ(hurdle->transform().position(), start) << "a hurdle the car is still in stays put";
    EXPECT_FALSE(hurdle->getComponent<MoveMe>()->enabled());

    car->transform().setPosition({0, 1, 20});  // out through the far side
    app.stepSeconds(1);
    EXPECT_GT(glm::distance(hurdle->transform().position(), start), 5);
    EXPECT_GT(hurdle->transform().position().y, start.y + 3) << "knocked up and away";
    app.stepSeconds(3.1);
    EXPECT_EQ(app.scene().find("Hurdle"), nullptr) << "removed 4 s after it started";
}

class MoveMeRates : public ::testing::Test {
protected:
    MoveMe& add(Vec3 euler) {
        GameObject& object = app.scene().create("Hurdle");
        object.transform().setEulerAngles(euler);
        return object.addComponent<MoveMe>();
    }
    skytest::TestApp app;
};

TEST_F(MoveMeRates, SlidesInItsOwnAxesWithTheDirectionOnZOnly) {
    MoveMe& backwards = add({0, 90, 0});  // its own z is the world's +x
    backwards.translate = true;
    backwards.translation = {0, 2, 5};
    backwards.direction = -1;
    app.step();  // the first frame
    const Vec3 from = backwards.transform().position();
    app.step(60);
    const Vec3 moved = backwards.transform().position() - from;
    EXPECT_NEAR(moved.x, -5, 0.01) << "5 units a second backwards along its own z";
    EXPECT_NEAR(moved.y, 2, 0.01) << "the direction leaves y alone";
    EXPECT_NEAR(moved.z, 0, 0.01);
}

TEST_F(MoveMeRates, SpinsAboutItsOwnAxes) {
    MoveMe& spinner = add({0, 0, 0});
    spinner.rotate = true;
    spinner.rotation = {0, 45, 0};
    app.step();
    const float from = spinner.transform().eulerAngles().y;
    app.step(60);
    EXPECT_NEAR(spinner.transform().eulerAngles().y - from, 45, 0.01);
}

TEST_F(MoveMeRates, HoldsStillWhilePausedOrSlowedButStillGoesOnGameTime) {
    MoveMe& hurdle = add({0, 0, 0});
    hurdle.translate = true;
    hurdle.translation = {0, 0, 10};
    app.step();
    const Vec3 from = hurdle.transform().position();

    PauseHold pause;
    pause.take();
    app.stepSeconds(5);
    EXPECT_EQ(hurdle.transform().position(), from);
    ASSERT_NE(app.scene().find("Hurdle"), nullptr) << "the pause does not use up its 4 s";
    pause.release();

    platform::setTimeScale(0.5f);
    app.stepSeconds(2);  // one second of game time
    EXPECT_EQ(hurdle.transform().position(), from) << "slowed play freezes it too";
    platform::setTimeScale(1);
    app.stepSeconds(1);
    EXPECT_GT(hurdle.transform().position().z, from.z + 9);
    app.stepSeconds(2.1);  // 1 + 1 + 2.1 s of game time since it started
    EXPECT_EQ(app.scene().find("Hurdle"), nullptr);
}

}  // namespace
