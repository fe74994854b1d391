/*
 * Feeds controller and key events in one frame at a time through stepWith and reads the outcome
 * back from the shared input() state. Controllers are addressed by their place in plug order, not
 * by the id their events carry, and the named axes combine keys with the left stick. Each test
 * builds its own TestApp before it touches input(). The last test needs no app, as it only
 * converts names.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "support/input_driver.hpp"

namespace {

using platform::ControllerAxis;
using platform::ControllerButton;
using platform::InputEvent;
using platform::Key;
using platform::input;
using skytest::stepWith;

TEST(Controllers, ComeAndGoInPlugOrder) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::controllerAdded(5, "Pad A"), InputEvent::controllerAdded(9, "Pad B")});
    ASSERT_EQ(input().controllerCount(), 2);
    EXPECT_EQ(input().controller(0)->name, "Pad A");
    // Pad 9 is pressed in the same frame in which pad 5 leaves. It moves from index 1 to index 0,
    // and the press must move with it.
    stepWith(app, {InputEvent::controllerButtonDown(ControllerButton::A, 9), InputEvent::controllerRemoved(5)});
    ASSERT_EQ(input().controllerCount(), 1);
    EXPECT_EQ(input().controller(0)->id, 9);
    EXPECT_TRUE(input().controllerButtonDown(ControllerButton::A));
    app.step();
    EXPECT_FALSE(input().controllerButtonDown(ControllerButton::A));
    EXPECT_TRUE(input().controllerButton(ControllerButton::A));
    // An index past the last controller is allowed: it gives null here and an unpressed button
    // below.
    EXPECT_EQ(input().controller(1), nullptr);
    EXPECT_FALSE(input().controllerButton(ControllerButton::A, 1));
}

TEST(Controllers, SticksAndKeysDriveTheDrivingAxes) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::keyDown(Key::Right), InputEvent::keyDown(Key::S)});
    EXPECT_EQ(input().axis("Horizontal"), 1.0f);
    EXPECT_EQ(input().axis("Vertical"), -1.0f);
    // The keys are released in the same frame as the stick moves, so the axes show the stick
    // alone.
    stepWith(app, {InputEvent::keyUp(Key::Right), InputEvent::keyUp(Key::S),
                   InputEvent::controllerAxisMove(ControllerAxis::LeftX, -0.6f),
                   InputEvent::controllerAxisMove(ControllerAxis::LeftY, -0.1f)});
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), -0.6f);
    EXPECT_EQ(input().axis("Vertical"), 0.0f) << "inside the dead zone";
    EXPECT_FLOAT_EQ(input().controllerAxis(ControllerAxis::LeftY), -0.1f) << "the raw axis keeps it";
    // The raw stick is negative when pushed up, so -3 is turned round to 3 and then limited to 1.
    stepWith(app, {InputEvent::controllerAxisMove(ControllerAxis::LeftY, -3.0f)});
    EXPECT_EQ(input().axis("Vertical"), 1.0f) << "stick up is forward, clamped";
}

TEST(Controllers, ButtonAndAxisNamesRoundTrip) {
    // Running over the whole count means that a button added without a matching name fails here.
    for (std::size_t i = 0; i < platform::kControllerButtonCount; ++i) {
        const auto b = ControllerButton(i);
        EXPECT_EQ(platform::controllerButtonFromName(platform::controllerButtonName(b)), b);
    }
    for (std::size_t i = 0; i < platform::kControllerAxisCount; ++i) {
        const auto a = ControllerAxis(i);
        EXPECT_EQ(platform::controllerAxisFromName(platform::controllerAxisName(a)), a);
    }
    EXPECT_EQ(platform::controllerButtonFromName("back"), ControllerButton::Back);
    // An unknown name gives an empty result, not some default button.
    EXPECT_FALSE(platform::controllerButtonFromName("Z"));
}

}  // namespace
