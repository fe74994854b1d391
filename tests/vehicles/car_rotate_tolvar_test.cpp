// Air control of the player's car: the tilt, the self-levelling over the track, the pull while
// rising and the tyre tap on landing, each read off the car's body after real physics steps.
#include <gtest/gtest.h>

#include <optional>

#include "level/health_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"
#include "vehicles/car_rotate_tolvar.hpp"

namespace {

using namespace platform;
using game::CarRotateTolvar;

constexpr double kStep = 0.02;  // one frame, one physics step
constexpr float kTiltGain = 2.5f;

struct AirSetup {
    float height = 10;                          // of the car's origin above the ground's top
    float pitch = 0;                            // degrees, positive nose down
    std::optional<std::string> ground = "DriveableArea";  // its layer; none: nothing below
    bool health = true;                         // a HealthScript beside the air control
};

class AirControl : public ::testing::Test {
protected:
    void build(const AirSetup& setup) {
        app.loadBuilt([&](Scene& scene) {
            if (setup.ground) skytest::addGround(scene, 0, 400, layerFromName(*setup.ground));
            GameObject& built = skytest::addCar(scene, {0, setup.height, 0});
            built.transform().setEulerAngles({setup.pitch, 0, 0});
            auto& control = built.addComponent<CarRotateTolvar>();
            control.car_Rot_Speed_WithVelocity = kTiltGain;
            control.SpeedRotation = 100000;
            control.distance = 1.5f;
            GameObject& tap = scene.create("TyreTap", &built.transform());
            auto& source = tap.addComponent<AudioSource>();
            source.clip = {"tyre_tap"};
            source.playOnAwake = false;
            control.tiretapSound = &source;
            if (setup.health) built.addComponent<game::HealthScript>();
        });
        car = app.scene().find("Car");
        ASSERT_NE(car, nullptr);
        body = car->getComponent<Rigidbody>();
        air = car->getComponent<CarRotateTolvar>();
        // The next frame starts the components, then runs its one physics step.
    }
    // Pitch rate about the car's right axis, rad/s: negative is nose up.
    [[nodiscard]] float pitchRate() const { return glm::dot(body->angularVelocity(), car->transform().right()); }
    [[nodiscard]] bool tapPlaying() const { return air->tiretapSound->isPlaying(); }
    // Frames until the car stands on its wheels again; the seconds it took.
    double fallToGround() {
        const double start = app.time().time;
        EXPECT_TRUE(app.stepUntil([&] { return body->velocity().y > -0.05f && car->transform().position().y < 1.0f; },
                                  5, kStep));
        return app.time().time - start;
    }

    skytest::TestApp app;
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    CarRotateTolvar* air = nullptr;
};

TEST_F(AirControl, HeldTiltTurnsTheCarOnlyInTheAir) {
    build({.height = 10, .ground = std::nullopt});
    body->setUseGravity(false);
    air->Rotate(1);
    const float before = pitchRate();
    app.step(1, kStep);
    // A velocity change: the gain times the step, whatever the car's mass.
    EXPECT_NEAR(pitchRate() - before, kTiltGain * kStep, 1e-3);

    air->Rotate(-1);
    app.step(1, kStep);
    EXPECT_NEAR(pitchRate() - before, 0, 1e-3);
}

TEST_F(AirControl, HeldTiltDoesNothingOnTheGround) {
    build({.height = 0.6f});
    app.stepSeconds(1.5, kStep);  // settle on the wheels
    air->Rotate(1);
    const float before = pitchRate();
    app.step(5, kStep);
    EXPECT_NEAR(pitchRate(), before, 0.01);
}

struct LevellingCase {
    const char* name;
    AirSetup setup;
    int expectedSign;  // -1 nose up, +1 nose down, 0 none
};

class SelfLevelling : public AirControl, public ::testing::WithParamInterface<LevellingCase> {};

TEST_P(SelfLevelling, PushesTowardsLevelOnlyHighAboveTheTrack) {
    build(GetParam().setup);
    body->setUseGravity(false);
    app.step(1, kStep);
    const float rate = pitchRate();
    switch (GetParam().expectedSign) {
        case -1: EXPECT_LT(rate, -0.005f); break;
        case 1: EXPECT_GT(rate, 0.005f); break;
        default: EXPECT_NEAR(rate, 0, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfLevelling,
    ::testing::Values(LevellingCase{"LevelOverTheTrackNoseUp", {.height = 10, .pitch = 0}, -1},
                      LevellingCase{"NoseUpTenDegreesNoseDown", {.height = 10, .pitch = -10}, 1},
                      LevellingCase{"NoseDownFortyNoseUp", {.height = 10, .pitch = 40}, -1},
                      LevellingCase{"NoseUpSeventyFlipsFurther", {.height = 10, .pitch = -70}, -1},
                      LevellingCase{"OverAnotherLayerNothing", {.height = 10, .ground = "Default"}, 0},
                      LevellingCase{"OverNothingNothing", {.height = 10, .ground = std::nullopt}, 0},
                      LevellingCase{"WithinDistanceNothing", {.height = 1.2f}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PullCase {
    const char* name;
    float verticalSpeed;
    float extraPull;  // m/s taken off in one step on top of gravity
};

class RisingPull : public AirControl, public ::testing::WithParamInterface<PullCase> {};

TEST_P(RisingPull, PullsDownOnlyWhileRising) {
    build({.height = 20, .ground = std::nullopt});
    body->setVelocity({0, GetParam().verticalSpeed, 0});
    app.step(1, kStep);
    const float gravityOnly = GetParam().verticalSpeed - 9.81f * float(kStep);
    // 900000 N for each second of step on a 1200 kg car.
    EXPECT_NEAR(body->velocity().y, gravityOnly - GetParam().extraPull, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, RisingPull,
                         ::testing::Values(PullCase{"Rising", 5, 900000 * 0.02f / skytest::kCarMass * 0.02f},
                                           PullCase{"Falling", -5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlightCase {
    const char* name;
    float height;  // of the drop
    bool tap;
};

class TyreTap : public AirControl, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(TyreTap, PlaysAfterALongEnoughFlight) {
    build({.height = GetParam().height});
    const double flight = fallToGround();
    app.step(1, kStep);
    EXPECT_EQ(tapPlaying(), GetParam().tap) << "flight of " << flight << " s";
    EXPECT_FALSE(air->_playTireSound);
    EXPECT_EQ(air->_inAirtimer, 0);
}

// From 2 m the car flies about 0.5 s before its wheels touch; from 5.7 m about 1 s.
INSTANTIATE_TEST_SUITE_P(Cases, TyreTap,
                         ::testing::Values(FlightCase{"HalfSecondFlightNoTap", 2.0f, false},
                                           FlightCase{"OneSecondFlightTaps", 5.7f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AirControl, TiltHeldThroughTheLandingDelaysTheTap) {
    build({.height = 5.7f});
    app.stepUntil([&] { return air->_playTireSound; }, 2, kStep);
    air->Rotate(1);  // held from here until well after the landing
    fallToGround();
    app.step(10, kStep);
    EXPECT_FALSE(tapPlaying());
    EXPECT_TRUE(air->_playTireSound);
    air->Rotate(0);
    app.step(1, kStep);
    EXPECT_TRUE(tapPlaying());
}

TEST_F(AirControl, NoHealthComponentNoTap) {
    build({.height = 5.7f, .health = false});
    fallToGround();
    app.step(1, kStep);
    EXPECT_FALSE(tapPlaying());
    EXPECT_EQ(air->_inAirtimer, 0);
}

TEST_F(AirControl, SwitchedOffDoesNothing) {
    build({.height = 20, .ground = std::nullopt});
    air->CanRotateCar = false;
    body->setVelocity({0, 5, 0});
    air->Rotate(1);
    app.step(1, kStep);
    EXPECT_NEAR(body->velocity().y, 5 - 9.81f * float(kStep), 2e-3);  // no pull
    EXPECT_NEAR(pitchRate(), 0, 1e-4);                                  // no tilt
    EXPECT_EQ(air->_inAirtimer, 0);                                     // no flight counted
}

TEST_F(AirControl, SwitchedOffNoTapAfterALongFlight) {
    build({.height = 5.7f});
    air->CanRotateCar = false;
    fallToGround();
    app.step(1, kStep);
    EXPECT_FALSE(tapPlaying());
}

TEST_F(AirControl, BalancingPutsBackTheFirstFrameRotation) {
    build({.height = 10, .pitch = 0, .ground = std::nullopt});
    body->setUseGravity(false);
    car->transform().setEulerAngles({30, 0, 15});
    app.step(1, kStep);
    air->CarBalancing();
    app.step(1, kStep);
    const Vec3 euler = car->transform().eulerAngles();
    EXPECT_NEAR(std::min(euler.x, 360 - euler.x), 0, 0.5);
    EXPECT_NEAR(std::min(euler.z, 360 - euler.z), 0, 0.5);
}

TEST_F(AirControl, AcceleratorAndBrakeSetTheLevellingGain) {
    build({.height = 10, .ground = std::nullopt});
    air->backsuspensionspeed = 800;
    air->OnBreak(true, 1, true);
    EXPECT_EQ(air->SpeedRotation, 400);
    air->OnBreak(false, 2, false);
    EXPECT_EQ(air->SpeedRotation, 800);
    EXPECT_EQ(air->_angleRot, 2);
    air->frontSuspensionspeed = 1200;
    air->OnAccelerator(false, 3);
    EXPECT_EQ(air->SpeedRotation, 1200);
    EXPECT_FALSE(air->_isAcceleratorPressed);
}

}  // namespace
