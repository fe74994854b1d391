// The second air helper: the vehicle controller's in-air flag and the in-air sound once the
// level hands over, and its own per-frame pull and tilt.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"
#include "vehicles/car_rotate.hpp"

namespace {

using namespace platform;
using game::CarRotate;

class InAirFlag : public ::testing::Test {
protected:
    void build(float height, bool checkAir) {
        app.loadBuilt([&](Scene& scene) {
            skytest::addGround(scene, 0, 400, layerFromName("DriveableArea"));
            GameObject& built = skytest::addCar(scene, {0, height, 0});
            auto& helper = built.addComponent<CarRotate>();
            helper.checkAir = checkAir;
            auto& sound = scene.create("Wind", &built.transform()).addComponent<AudioSource>();
            sound.clip = {"air_wind"};
            sound.loop = true;
            sound.playOnAwake = false;
            helper.inAirSound = &sound;
        });
        car = app.scene().find("Car");
        ASSERT_NE(car, nullptr);
        helper = car->getComponent<CarRotate>();
        vehicle = car->getComponent<VehicleController>();
        app.step();
    }

    skytest::TestApp app;
    GameObject* car = nullptr;
    CarRotate* helper = nullptr;
    VehicleController* vehicle = nullptr;
};

TEST_F(InAirFlag, FollowsTheWheelsAndTheSoundFollowsTheFlight) {
    build(4, true);
    app.step(3);
    EXPECT_TRUE(vehicle->isInAir);
    EXPECT_TRUE(helper->inAir);
    EXPECT_TRUE(helper->inAirSound->isPlaying());

    ASSERT_TRUE(app.stepUntil([&] { return !helper->inAir; }, 3));
    EXPECT_FALSE(vehicle->isInAir);
    EXPECT_FALSE(helper->inAirSound->isPlaying());
    app.stepSeconds(1);
    EXPECT_FALSE(helper->inAir);  // it stays down on its wheels
}

TEST_F(InAirFlag, LeftAloneUntilTheLevelHandsOver) {
    build(4, false);
    app.step(3);
    EXPECT_FALSE(helper->inAir);
    EXPECT_FALSE(helper->inAirSound->isPlaying());
}

TEST_F(InAirFlag, PullsARisingCarDownEveryFrame) {
    build(20, false);
    auto* body = car->getComponent<Rigidbody>();
    body->setVelocity({0, 5, 0});
    app.step(1, 0.02);  // the frame's pull goes into the next physics step
    const float before = body->velocity().y;
    app.step(1, 0.02);
    // Gravity and 900000 N for each second of frame.
    EXPECT_NEAR(body->velocity().y, before - 9.81f * 0.02f - 900000 * 0.02f / skytest::kCarMass * 0.02f, 2e-3);
}

}  // namespace
