// The arcade car on flat ground: top speed, brakes, resting loads, hard landings, righting.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

using namespace platform;

namespace {

// Fifty of these steps make one second, so app.step(25, kStep) below is half a second and
// app.step(200, kStep) is four.
constexpr double kStep = 0.02;

class VehicleTest : public ::testing::Test {
protected:
    skytest::TestApp app;  // its build settings name the "DriveableArea" layer

    // The layer is looked up by name here and not earlier because app, a member, is already built
    // when SetUp runs.
    void SetUp() override { skytest::addGround(app.scene(), 0, 2000, layerFromName("DriveableArea")); }
};

}  // namespace

TEST_F(VehicleTest, AtRestAllFourWheelsCarryAQuarterOfTheWeight) {
    GameObject& car = skytest::addCar(app.scene(), {0, 0.8f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    app.step(100, kStep);
    // At rest the four springs together hold up the weight, so each wheel should report mass times
    // 9.81 over 4. The check allows a tenth either way for a car that is still settling after two
    // seconds.
    const float quarter = skytest::kCarMass * 9.81f / 4;
    for (Wheel* w : vc.wheels()) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
        EXPECT_NEAR(w->contact().force, quarter, 0.1f * quarter) << w->gameObject().name();
        EXPECT_EQ(w->contact().layer, layerFromName("DriveableArea"));
        EXPECT_EQ(w->contact().collider->gameObject().name(), "Ground");
        EXPECT_NEAR(w->contact().normal.y, 1, 1e-3f);
    }
    EXPECT_FALSE(vc.isInAir);
    EXPECT_LT(vc.speed(), 0.1f);
    // Left alone it settles and falls asleep, keeping its wheels' contacts.
    app.step(200, kStep);
    EXPECT_TRUE(vc.isAsleep());
    EXPECT_TRUE(vc.rearLeft->isGrounded());
}

TEST_F(VehicleTest, AcceleratesToTopSpeedAndStopsUnderBrakes) {
    // The car drives towards positive z, so starting far back leaves it a long straight run.
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, -900});
    auto& vc = *car.getComponent<VehicleController>();
    app.step(25, kStep);
    vc.throttleInput = 1;
    float best = 0;
    // forwardSpeed() is in metres per second and topSpeed in km/h, hence the 3.6. The loop ends
    // within 1 km/h of the limit, or after 1000 steps (20 s) so that a car that never gets there
    // fails the check below instead of hanging.
    for (int i = 0; i < 1000 && vc.forwardSpeed() * 3.6f < vc.topSpeed - 1; ++i) app.step(1, kStep);
    app.step(100, kStep);  // held on the limit a while
    best = vc.speed();
    EXPECT_NEAR(best, vc.topSpeed, 3) << "top speed";
    EXPECT_NEAR(car.transform().position().x, 0, 0.5f);  // straight ahead
    EXPECT_NEAR(car.transform().up().y, 1, 0.01f);

    vc.throttleInput = 0;
    // The wait below ends at 1 km/h and not at zero, because a brake still held at a standstill
    // drives the car backwards.
    vc.brakeInput = 1;
    const float from = car.transform().position().z;
    int steps = 0;
    while (vc.speed() > 1 && steps < 1000) app.step(1, kStep), ++steps;
    // Stays positive because the car is still rolling towards positive z while it brakes.
    const float stoppingDistance = car.transform().position().z - from;
    EXPECT_LT(steps * kStep, 8) << "seconds to stop";
    // About v² / (2 μ g) with the tyres' grip.
    EXPECT_NEAR(stoppingDistance, std::pow(vc.topSpeed / 3.6f, 2) / (2 * 1.1f * 9.81f), 25);
    // Let go before the held brake turns into reverse; one second later the car must be standing
    // by itself.
    vc.brakeInput = 0;
    app.step(50, kStep);
    EXPECT_LT(vc.speed(), 0.5f);  // parked, not creeping
}

TEST_F(VehicleTest, BrakeHeldAtAStandstillReversesUpToReverseSpeed) {
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    app.step(25, kStep);
    vc.brakeInput = 1;
    app.step(500, kStep);
    // forwardSpeed() carries the sign of the direction, while speed() is compared with a positive
    // reverseSpeed, so both are needed to show that the car is going backwards at the right pace.
    EXPECT_LT(vc.forwardSpeed(), 0);
    EXPECT_NEAR(vc.speed(), vc.reverseSpeed, 2);
}

TEST_F(VehicleTest, SteeringTurnsTheCarAndTheLockNarrowsWithSpeed) {
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    app.step(25, kStep);
    vc.steerInput = 1;
    app.step(25, kStep);
    // Half a second at full input is enough to reach the full lock while standing, and only the
    // front wheels turn.
    EXPECT_NEAR(vc.frontLeft->steerAngle, vc.maxSteerAngle, 0.5f);
    EXPECT_EQ(vc.rearLeft->steerAngle, 0);

    vc.throttleInput = 0.6f;
    app.step(200, kStep);
    const float yaw = car.transform().eulerAngles().y;
    EXPECT_GT(wrapDegrees(yaw), 20);  // turned right
    // The steering input is still 1, so an angle below the maximum can only come from the lock
    // narrowing as the car gathers speed.
    EXPECT_LT(vc.steerAngle(), vc.maxSteerAngle);
    EXPECT_NEAR(car.transform().up().y, 1, 0.1f);  // round the bend on its wheels
}

TEST_F(VehicleTest, LandingAFiveMetreDropLoadsTheWheelsAboveTenKilonewtons) {
    GameObject& car = skytest::addCar(app.scene(), {0, 5.7f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    float peak = 0;
    bool airborneAtFirst = false;
    // Three seconds cover the fall, the impact and the settling. The load is sampled after each
    // step because the landing peak is short and would be missed by looking only at the end.
    for (int i = 0; i < 150; ++i) {
        app.step(1, kStep);
        // The sixth step is 0.12 s into the fall, when the car has dropped about 7 cm of its five
        // metres.
        if (i == 5) airborneAtFirst = vc.isInAir;
        for (Wheel* w : vc.wheels()) peak = std::max(peak, w->contact().force);
    }
    EXPECT_TRUE(airborneAtFirst);
    EXPECT_GT(peak, 10000);
    // And it ends up standing on its wheels, not through the floor or bounced away.
    EXPECT_NEAR(car.transform().position().y, 0.68f, 0.1f);
    EXPECT_FALSE(vc.isInAir);
}

namespace {

// Counts the calls and does nothing else, so the car stays on its side and the hook can be seen to
// come round again.
class CountingController : public VehicleController {
public:
    int resets = 0;
    void resetVehicle() override { ++resets; }
};

}  // namespace

TEST_F(VehicleTest, OverturnedCarIsRightedAfterTheResetTimeOrCallsTheHook) {
    {
        GameObject& car = skytest::addCar(app.scene(), {0, 1.2f, 0});
        // The roll of 90 puts it on its side; the yaw of 30 is there so that the check after
        // righting can tell a kept heading from one reset to zero.
        car.transform().setRotation(quatFromEuler({0, 30, 90}));  // on its side
        auto& vc = *car.getComponent<VehicleController>();
        // After one second the timer is running but the car has not been righted yet; the 150
        // steps further down bring the total to four seconds, by which time it must have been.
        app.step(50, kStep);
        EXPECT_TRUE(vc.isOverturned());
        EXPECT_GT(vc.resetTimer, 0);
        app.step(150, kStep);
        EXPECT_FALSE(vc.isOverturned());
        EXPECT_NEAR(car.transform().eulerAngles().y, 30, 1);  // facing the way it faced
        app.step(100, kStep);
        EXPECT_NEAR(car.transform().up().y, 1, 0.02f);
        // The scene outlives this block, so the first car has to be removed explicitly before the
        // second one is added.
        destroy(car);
    }
    GameObject& car = skytest::addCarOf<CountingController>(app.scene(), {10, 1.2f, 0});
    car.transform().setRotation(quatFromEuler({0, 0, 90}));
    auto& vc = *car.getComponent<CountingController>();
    vc.resetTime = 1;
    ASSERT_TRUE(app.stepUntil([&] { return vc.resets == 1; }, 3, kStep));
    app.step(49, kStep);  // lying still on its side: the hook again exactly a second later
    EXPECT_EQ(vc.resets, 1);
    // 49 steps are 0.98 s, just short of resetTime; this one makes it 1.00 s. The count of 2 shows
    // that the timer starts again from zero after each call.
    app.step(1, kStep);
    EXPECT_EQ(vc.resets, 2);
    EXPECT_TRUE(vc.isOverturned());
    EXPECT_FALSE(vc.end);

    vc.autoReset = false;
    // Two seconds is twice resetTime, so a timer that was still active would have called the hook
    // again.
    app.step(100, kStep);
    EXPECT_EQ(vc.resets, 2);
}

TEST_F(VehicleTest, SwitchedOffControllerLetsGoOfTheThrottle) {
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    app.step(25, kStep);
    vc.throttleInput = 1;
    app.step(100, kStep);
    const float moving = vc.speed();
    // Makes sure the car is really moving, as otherwise the comparison with half this speed would
    // prove nothing.
    ASSERT_GT(moving, 30);
    // throttleInput is deliberately left at 1: the car must slow down although the input still
    // asks for full power.
    vc.setEnabled(false);
    app.step(200, kStep);
    EXPECT_LT(vc.speed(), moving * 0.5f);
    EXPECT_TRUE(vc.rearLeft->isGrounded());  // the wheels still carry it
}
