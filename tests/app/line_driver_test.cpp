// The autopilot's driver on small courses: it keeps to the line and to the line's speeds through
// the player's driving controls, backs off a wall it drives into, and flies the level's aircraft
// along a flown line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/line_driver.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

using namespace platform;
using app::LinePoint;

namespace {

constexpr double kFrame = 0.02;

struct Course {
    const char* name;
    std::vector<LinePoint> points;
    float maxOffset;  // metres the car may stray from the line
};

class LineDriverTest : public ::testing::TestWithParam<Course> {
protected:
    skytest::TestApp app;
    VehicleController* car = nullptr;
    DrivingControls* controls = nullptr;

    void SetUp() override {
        skytest::addGround(app.scene(), 0, 2000, layerFromName("DriveableArea"));
        car = skytest::addCar(app.scene(), {0, 0.7f, 0}).getComponent<VehicleController>();
        controls = &app.scene().create("Controls").addComponent<DrivingControls>();
        controls->vehicle.reset(car);
        app.step(10, kFrame);  // settle on the wheels
    }

    // Frames until the line is finished or `seconds` pass; the largest offset seen.
    float driveTo(app::LineDriver& driver, double seconds) {
        float worst = 0;
        for (double t = 0; t < seconds && !driver.line().finished(); t += kFrame) {
            driver.drive(*car, *controls, float(kFrame));
            app.step(1, kFrame);
            worst = std::max(worst, driver.line().offset());
        }
        return worst;
    }
};

TEST_P(LineDriverTest, FollowsTheLineToItsEnd) {
    const Course& course = GetParam();
    app::LineDriver driver{app::LineTracker(course.points)};
    const float worst = driveTo(driver, 60);
    EXPECT_TRUE(driver.line().finished()) << "stopped at " << driver.line().progress() << " of "
                                          << driver.line().length() << " m";
    EXPECT_LT(worst, course.maxOffset);
    EXPECT_EQ(driver.backOffs(), 0);
    EXPECT_GT(car->transform().up().y, 0.9f) << "on its wheels";
}

INSTANTIATE_TEST_SUITE_P(
    Courses, LineDriverTest,
    ::testing::Values(
        Course{"Straight", {{{0, 0, 0}, 80}, {{0, 0, 250}, 80}}, 0.5f},
        Course{"Offset start", {{{4, 0, 0}, 60}, {{4, 0, 200}, 60}}, 4.5f},
        Course{"SBend",
               {{{0, 0, 0}, 70}, {{0, 0, 60}, 50}, {{20, 0, 110}, 45}, {{20, 0, 150}, 50}, {{0, 0, 200}, 60},
                {{0, 0, 260}, 60}},
               2.5f},
        Course{"RightAngle", {{{0, 0, 0}, 50}, {{0, 0, 80}, 25}, {{60, 0, 80}, 50}, {{140, 0, 80}, 50}}, 4}),
    [](const auto& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

TEST_F(LineDriverTest, KeepsToTheLineSpeedsAndBrakesInTimeForASlowPoint) {
    app::LineDriver driver{app::LineTracker({{{0, 0, 0}, 90}, {{0, 0, 300}, 30}, {{0, 0, 400}, 30}})};
    // Held at 90 on the long straight...
    while (car->transform().position().z < 200) {
        driver.drive(*car, *controls, float(kFrame));
        app.step(1, kFrame);
        ASSERT_LT(app.time().time, 40);
    }
    EXPECT_NEAR(car->forwardSpeed() * 3.6f, 90, 5);
    // ...and down to 30 by the slow point, not long after it.
    while (car->transform().position().z < 300) {
        driver.drive(*car, *controls, float(kFrame));
        app.step(1, kFrame);
    }
    EXPECT_NEAR(car->forwardSpeed() * 3.6f, 30, 6);
    // Past the end it stops.
    driveTo(driver, 30);
    ASSERT_TRUE(driver.line().finished());
    for (int i = 0; i < 400; ++i) {
        driver.drive(*car, *controls, float(kFrame));
        app.step(1, kFrame);
    }
    EXPECT_LT(car->speed(), 1);
}

TEST_F(LineDriverTest, BacksOffAWallItFacesAndGetsBackOnTheLine) {
    // Knocked sideways, nose against a wall beside the line.
    car->transform().setPositionAndRotation({0, 0.7f, 10}, quatFromEuler({0, 90, 0}));
    skytest::addBox(app.scene(), "Wall", {3.6f, 1, 10}, {1, 2, 8});
    app.step(10, kFrame);
    app::LineDriver driver{app::LineTracker({{{0, 0, 0}, 30}, {{0, 0, 120}, 30}})};
    driveTo(driver, 40);
    EXPECT_GE(driver.backOffs(), 1);
    EXPECT_TRUE(driver.line().finished()) << "stopped at " << driver.line().progress() << " m";
    EXPECT_LT(driver.line().offset(), 1);
}

// The aircraft from a standstill on a long strip: the line rolls it 60 m, climbs to 20 m, holds
// that, comes down to the strip again and stops there.
TEST(LineDriverFlight, TakesOffHoldsTheLinesHeightAndComesDownToAStop) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
      { "name": "Strip", "layer": "DriveableArea", "tag": "Terrain", "position": [0, -0.5, 600], "scale": [60, 1, 1400],
        "components": [ { "type": "BoxCollider" } ] },
      { "prefab": "prefabs/aircraft.json" },
      { "name": "Controls", "components": [ { "type": "DrivingControls" } ] } ] })"),
              "");
    auto* plane = app.scene().findPath("AircraftStand/Aircraft")->getComponent<VehicleController>();
    auto* controls = app.scene().findObjectOfType<DrivingControls>();
    controls->vehicle.reset(plane);
    plane->canControl = true;
    app.stepSeconds(1, kFrame);
    app::LineDriver driver{app::LineTracker(
        {{{0, 0, 0}, 160}, {{0, 0, 60}, 160}, {{0, 20, 300}, 160}, {{0, 20, 700}, 150}, {{0, 0, 1000}, 95},
         {{0, 0, 1150}, 0}},
        true)};
    float highest = 0, lowestCruise = 100, highestCruise = 0;
    for (double t = 0; t < 90 && !(driver.line().finished() && plane->speed() < 0.5f); t += kFrame) {
        driver.drive(*plane, *controls, float(kFrame));
        app.step(1, kFrame);
        const Vec3 at = plane->transform().position();
        highest = std::max(highest, at.y);
        if (at.z > 450 && at.z < 700) {
            lowestCruise = std::min(lowestCruise, at.y);
            highestCruise = std::max(highestCruise, at.y);
        }
    }
    EXPECT_TRUE(driver.line().finished()) << "stopped at " << driver.line().progress() << " m";
    EXPECT_GT(lowestCruise, 16) << "held near the line's 20 m";
    EXPECT_LT(highestCruise, 24);
    EXPECT_LT(highest, 26);
    const Vec3 end = plane->transform().position();
    EXPECT_LT(end.y, 0.5f) << "back on the strip";
    EXPECT_GT(end.z, 1000);
    EXPECT_LT(glm::length(plane->body()->velocity()), 0.5f);
    EXPECT_GT(plane->transform().up().y, 0.95f) << "on its wheels";
}

}  // namespace
