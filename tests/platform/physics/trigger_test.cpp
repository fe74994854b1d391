// Trigger volumes: enter once, stay every fixed step inside, exit once, and exit when the body
// inside is switched off or destroyed.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;
using skytest::CallbackLog;

namespace {

constexpr double kStep = 0.02;

// A weightless ball gliding along +X at 5 m/s.
GameObject& addBall(Scene& scene, Vec3 at) {
    GameObject& ball = scene.create("Ball");
    ball.transform().setPosition(at);
    ball.addComponent<SphereCollider>().setRadius(0.25f);
    auto& rb = ball.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({5, 0, 0});
    return ball;
}

}  // namespace

TEST(Trigger, BodyPassingThroughGetsEnterStayAndExitOnceEachWay) {
    skytest::TestApp app;
    GameObject& volume = skytest::addTrigger(app.scene(), "Volume", {0, 0, 0});
    auto& volumeLog = volume.addComponent<CallbackLog>();
    GameObject& ball = addBall(app.scene(), {-2, 0, 0});
    auto& ballLog = ball.addComponent<CallbackLog>();

    app.step(100, kStep);  // 10 m: in and well out again
    for (auto [log, other] : {std::pair{&volumeLog, "Ball"}, std::pair{&ballLog, "Volume"}}) {
        const std::string o = other;
        EXPECT_EQ(log->count("enter " + o), 1) << o;
        EXPECT_EQ(log->count("exit " + o), 1) << o;
        // In for about (1 m + ball) / 5 m/s = 0.3 s: stays in the steps after the entering one.
        EXPECT_GE(log->count("stay " + o), 12) << o;
        EXPECT_LE(log->count("stay " + o), 16) << o;
        ASSERT_FALSE(log->lines.empty());
        EXPECT_EQ(log->lines.front(), "enter " + o);
        EXPECT_EQ(log->lines.back(), "exit " + o);
    }
    // A trigger does not stop the body.
    EXPECT_NEAR(ball.transform().position().x, 8, 0.01f);
}

TEST(Trigger, SwitchingOffOrDestroyingABodyInsideSendsExit) {
    for (bool destroyIt : {false, true}) {
        skytest::TestApp app;
        GameObject& volume = skytest::addTrigger(app.scene(), "Volume", {0, 0, 0}, {4, 4, 4});
        auto& log = volume.addComponent<CallbackLog>();
        GameObject& ball = addBall(app.scene(), {0, 0, 0});
        ball.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
        app.step(3, kStep);
        ASSERT_EQ(log.count("enter Ball"), 1);

        if (destroyIt) platform::destroy(ball);
        else ball.setActive(false);
        app.step(3, kStep);
        EXPECT_EQ(log.count("exit Ball"), 1) << destroyIt;
        EXPECT_EQ(log.lines.back(), "exit Ball");
        if (!destroyIt) {
            ball.setActive(true);  // back inside: a fresh entry
            app.step(2, kStep);
            EXPECT_EQ(log.count("enter Ball"), 2);
        }
    }
}

TEST(Trigger, StaticTriggerIgnoresStaticCollidersAndDisabledReceiversStillHear) {
    skytest::TestApp app;
    GameObject& volume = skytest::addTrigger(app.scene(), "Volume", {0, 0, 0}, {4, 4, 4});
    auto& log = volume.addComponent<CallbackLog>();
    log.setEnabled(false);  // physics messages reach disabled behaviours, so they can wake up
    skytest::addBox(app.scene(), "Wall", {0, 0, 0});
    addBall(app.scene(), {0, 0, 0}).getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    app.step(3, kStep);
    EXPECT_EQ(log.count("enter Wall"), 0);
    EXPECT_EQ(log.count("enter Ball"), 1);
}

TEST(Trigger, TriggerChildOfABodyRidesWithItAndReportsToTheBodyObject) {
    skytest::TestApp app;
    skytest::addBox(app.scene(), "Post", {3, 0, 0});  // static, solid: x 2.5..3.5
    GameObject& car = skytest::addBox(app.scene(), "Car", {0, 0, 0}, {1, 1, 1}, 10);
    auto& rb = *car.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    auto& carLog = car.addComponent<CallbackLog>();
    // A sensor reaching 1.75 m past the car's nose (x 2.25), overlapping the car's own box.
    GameObject& sensor = app.scene().create("Sensor", &car.transform());
    sensor.transform().setLocalPosition({1, 0, 0});
    auto& sensorBox = sensor.addComponent<BoxCollider>();
    sensorBox.setSize({2.5f, 1, 1});
    sensorBox.setTrigger(true);
    app.step(2, kStep);
    EXPECT_EQ(rb.colliders().size(), 1u);  // the trigger is not part of the body's shape
    EXPECT_TRUE(carLog.lines.empty());  // nor does it report its own body

    rb.setVelocity({1, 0, 0});
    app.step(20, kStep);  // 0.4 m on: the sensor reaches the post, the car's box does not
    EXPECT_NEAR(sensor.transform().position().x, 1.4f, 0.01f);
    EXPECT_EQ(carLog.count("enter Post"), 1);
    EXPECT_EQ(carLog.count("hit Post"), 0);
    rb.setVelocity({-1, 0, 0});
    app.step(20, kStep);
    EXPECT_EQ(carLog.count("exit Post"), 1);
}

// A trigger turning where it stands (a spinning pickup) reaches with its corners what its faces
// do not: a still ball just off one face is met each time a corner sweeps past, four times a turn.
TEST(Trigger, ASpinningTriggerMeetsWhatItsCornersReach) {
    skytest::TestApp app;
    GameObject& volume = skytest::addTrigger(app.scene(), "Volume", {0, 0, 0}, {2, 2, 2});
    GameObject& ball = addBall(app.scene(), {1.4f, 0, 0});
    ball.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    auto& ballLog = ball.addComponent<CallbackLog>();
    app.step(5, kStep);
    EXPECT_EQ(ballLog.count("enter Volume"), 0) << "0.15 m off the face";
    for (int i = 1; i <= 120; ++i) {
        volume.transform().setRotation(platform::quatFromEuler({0, 3.0f * float(i), 0}));
        app.step(1, kStep);
    }
    EXPECT_EQ(ballLog.count("enter Volume"), 4);
    EXPECT_EQ(ballLog.count("exit Volume"), 4);
    EXPECT_NEAR(ball.transform().position().x, 1.4f, 1e-4f) << "a trigger does not push";
}
