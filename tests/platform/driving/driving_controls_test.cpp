// The player's controls: keys, on-screen buttons and a controller all drive the same values.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/input/input.hpp"
#include "support/input_driver.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

using namespace platform;

namespace {

// Makes the two protected hooks of DrivingControls observable, so the tests can count how often
// each one runs.
class CountingControls : public DrivingControls {
public:
    int frames = 0;
    int resets = 0;
    std::vector<float> leftSeen;

protected:
    void controlsUpdated() override {
        ++frames;
        leftSeen.push_back(steerLeft());
    }
    void resetPressed() override { ++resets; }
};

// The controls sit on an object of their own and reach the car only through its "Player" tag, so
// the tag has to be set before the first frames run.
class DrivingControlsTest : public ::testing::Test {
protected:
    skytest::TestApp app;
    GameObject* car = nullptr;
    VehicleController* vc = nullptr;
    CountingControls* controls = nullptr;

    void SetUp() override {
        skytest::addGround(app.scene(), 0, 400, layerFromName("DriveableArea"));
        car = &skytest::addCar(app.scene(), {0, 0.7f, 0});
        car->setTag("Player");  // found by its tag: the controls' field is left empty
        vc = car->getComponent<VehicleController>();
        controls = &app.scene().create("Controls").addComponent<CountingControls>();
        // These ten frames run before every test, so the frames counter already stands at 10 when
        // a test body begins.
        app.step(10);
    }
};

}  // namespace

TEST_F(DrivingControlsTest, KeysDriveThePlayersCarAndSteeringEasesIn) {
    // Feeds both key presses and runs one frame, which is the first 1 in the frame sum at the end.
    skytest::stepWith(app, {InputEvent::keyDown(Key::Up), InputEvent::keyDown(Key::Left)});
    EXPECT_EQ(controls->accelerate(), 1);
    EXPECT_GT(controls->steerLeft(), 0);
    // At 60 frames a second, one frame of that fifth of a second gives about 0.08.
    EXPECT_LT(controls->steerLeft(), 0.2f);  // a key turns the wheel over a fifth of a second
    app.step(30);
    EXPECT_EQ(controls->steerLeft(), 1);
    EXPECT_EQ(vc->throttleInput, 1);
    // The car takes one signed steering value with left negative, so a full steerLeft of 1 arrives
    // as -1.
    EXPECT_EQ(vc->steerInput, -1);
    EXPECT_GT(vc->speed(), 5);

    skytest::stepWith(app, {InputEvent::keyUp(Key::Up), InputEvent::keyUp(Key::Left), InputEvent::keyDown(Key::Space)});
    // The throttle drops to 0 in the very frame the key is released, while steering is given 30
    // more frames to ease back.
    EXPECT_EQ(controls->accelerate(), 0);
    EXPECT_EQ(vc->handbrakeInput, 1);
    app.step(30);
    EXPECT_EQ(controls->steerLeft(), 0);
    EXPECT_EQ(controls->frames, 10 + 1 + 30 + 1 + 30);  // the hook runs every frame
}

TEST_F(DrivingControlsTest, OnScreenButtonsAndTheControllerFeedTheSameValues) {
    // The on-screen setters hold their value until they are set again, so each press here needs
    // its matching call with 0.
    controls->setGas(1);
    controls->setTiltForward(1);
    app.step(1);
    EXPECT_EQ(controls->accelerate(), 1);
    // Tilt is one signed value: forward gives 1 and back gives -1.
    EXPECT_EQ(controls->tilt(), 1);
    controls->setGas(0);
    // Forward is let go before back is pressed, so the -1 below comes from the back button alone.
    controls->setTiltForward(0);
    controls->setTiltBack(1);
    app.step(1);
    EXPECT_EQ(controls->accelerate(), 0);
    EXPECT_EQ(controls->tilt(), -1);
    controls->setTiltBack(0);

    // The controller is announced before its axes move, and all three events carry the same id, 1.
    skytest::stepWith(app, {InputEvent::controllerAdded(1), InputEvent::controllerAxisMove(ControllerAxis::TriggerLeft, 0.5f, 1),
                            InputEvent::controllerAxisMove(ControllerAxis::LeftX, 0.75f, 1)});
    // No new events arrive in this frame, so the axes must keep their last positions.
    app.step(1);
    // The trigger is analogue: half pulled means half braking, where a key would give 0 or 1.
    EXPECT_FLOAT_EQ(controls->brake(), 0.5f);
    EXPECT_FLOAT_EQ(controls->steerRight(), 0.75f);  // the stick steers at once
    EXPECT_FLOAT_EQ(vc->steerInput, 0.75f);
}

TEST_F(DrivingControlsTest, ResetKeyCallsTheResetHookOnce) {
    skytest::pressKey(app, Key::R);
    // Five more frames without a new press must not raise the count again.
    app.step(5);
    EXPECT_EQ(controls->resets, 1);
    controls->pressReset();  // the on-screen button
    // No frame is stepped in between, so pressReset() has to call the hook directly.
    EXPECT_EQ(controls->resets, 2);
}
