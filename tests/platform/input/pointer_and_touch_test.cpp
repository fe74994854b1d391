/*
 * Follows mouse and touch events through the shared input() state, frame by frame. The two feed
 * each other: a held left button appears as a touch, and a finger drives the pointer when nothing
 * else holds it. Positions persist between frames, while movement, edges and touch phases describe
 * a single frame, so the order and grouping of the stepWith calls matter. The last test sends
 * window events down the same path.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/render/screen.hpp"
#include "support/input_driver.hpp"

namespace {

using platform::InputEvent;
using platform::PointerButton;
using platform::TouchPhase;
using platform::Vec2;
using platform::input;
using skytest::stepWith;

TEST(Pointer, MotionAndWheelDriveTheMouseAxes) {
    skytest::TestApp app;
    // Sets a known starting point in a frame of its own, so the movement measured next does not
    // include the jump to it.
    stepWith(app, {InputEvent::pointerMove({100, 100})});
    // Both moves count towards one frame: 10 + 10 = 20 to the right, and y going from 100 to 80 is
    // 20 upwards.
    stepWith(app, {InputEvent::pointerMove({110, 90}), InputEvent::pointerMove({120, 80}), InputEvent::scroll(2)});
    EXPECT_EQ(input().pointerPosition(), Vec2(120, 80));
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 20 * platform::Input::kPointerAxisScale);
    EXPECT_FLOAT_EQ(input().axis("Mouse Y"), 20 * platform::Input::kPointerAxisScale) << "moving up reads positive";
    EXPECT_FLOAT_EQ(input().axis("Mouse ScrollWheel"), 2 * platform::Input::kScrollAxisScale);
    app.step();
    EXPECT_EQ(input().axis("Mouse X"), 0.0f);
    EXPECT_EQ(input().axis("Mouse ScrollWheel"), 0.0f);
    // An unknown axis reads as zero and leaves a message in the log, so a misspelt name can be
    // found.
    EXPECT_EQ(input().axis("Mouse Z"), 0.0f);
    EXPECT_TRUE(platform::logContains("no axis named 'Mouse Z'"));
}

TEST(Pointer, ButtonsHaveEdgesAndAPressIsNotMotion) {
    skytest::TestApp app;
    // No move came before this press, so the pointer jumps to a new place. The jump must not be
    // reported as movement.
    stepWith(app, {InputEvent::pointerDown({300, 200}, PointerButton::Right)});
    EXPECT_TRUE(input().pointerButtonDown(PointerButton::Right));
    EXPECT_FALSE(input().pointerButton(PointerButton::Left));
    EXPECT_EQ(input().axis("Mouse X"), 0.0f);
    EXPECT_EQ(input().touchCount(), 0) << "only the left button stands in for a finger";
    stepWith(app, {InputEvent::pointerUp({300, 200}, PointerButton::Right)});
    EXPECT_TRUE(input().pointerButtonUp(PointerButton::Right));
}

// A finger's life, frame by frame: the phases a drag-to-orbit camera reads.
TEST(Touches, GoThroughBeganMovedStationaryEnded) {
    skytest::TestApp app;
    // The fourth frame brings a move event to the same place, which still counts as stationary:
    // the phase follows the change in position, not the arrival of an event. The lift in the fifth
    // is at a new place, so it ends the touch and also supplies the last delta, (35, 12) - (30,
    // 10) = (5, 2).
    const std::pair<std::vector<InputEvent>, TouchPhase> frames[] = {
        {{InputEvent::touchDown(42, {10, 10})}, TouchPhase::Began},
        {{}, TouchPhase::Stationary},
        {{InputEvent::touchMove(42, {30, 10})}, TouchPhase::Moved},
        {{InputEvent::touchMove(42, {30, 10})}, TouchPhase::Stationary},
        {{InputEvent::touchUp(42, {35, 12})}, TouchPhase::Ended},
    };
    for (const auto& [events, phase] : frames) {
        stepWith(app, events);
        ASSERT_EQ(input().touchCount(), 1);
        EXPECT_EQ(input().touches()[0].phase, phase) << "frame " << app.time().frameCount;
    }
    const platform::Touch& t = input().touches()[0];
    // Fingers are numbered from 0 here, whatever id the event carried (42).
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.startPosition, Vec2(10, 10));
    EXPECT_EQ(t.position, Vec2(35, 12));
    EXPECT_EQ(t.deltaPosition, Vec2(5, 2));
    // An ended touch stays in the list for the frame in which it ends and is dropped on the next.
    app.step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST(Touches, AFingerTakesThePointerWhenItIsFreeAndFingersTakeTheLowestFreeId) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::touchDown(7, {50, 60}), InputEvent::touchDown(9, {400, 60})});
    EXPECT_TRUE(input().pointerButtonDown(PointerButton::Left));
    EXPECT_EQ(input().pointerPosition(), Vec2(50, 60));
    // The second finger moves 100 to the right, yet the axis shows only the first one's 20.
    stepWith(app, {InputEvent::touchMove(7, {70, 60}), InputEvent::touchMove(9, {500, 0})});
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 20 * platform::Input::kPointerAxisScale) << "the first finger only";
    stepWith(app, {InputEvent::touchUp(7, {70, 60})});
    EXPECT_TRUE(input().pointerButtonUp(PointerButton::Left));
    // Lets the ended touch leave the list, which frees its number for the next finger.
    app.step();
    stepWith(app, {InputEvent::touchDown(11, {5, 5})});
    ASSERT_EQ(input().touchCount(), 2);
    // The list keeps the order of arrival, so the older finger comes first although its number is
    // higher.
    EXPECT_EQ(input().touches()[0].fingerId, 1);
    EXPECT_EQ(input().touches()[1].fingerId, 0) << "finger 0 was free again";
    EXPECT_TRUE(input().pointerButtonDown(PointerButton::Left)) << "the pointer was free again";
    EXPECT_EQ(input().pointerPosition(), Vec2(5, 5));
    // Finger 9 never held the pointer, so lifting it must not release the button that finger 11 is
    // holding.
    stepWith(app, {InputEvent::touchUp(9, {500, 0})});
    EXPECT_TRUE(input().pointerButton(PointerButton::Left)) << "still held by the finger that took it";
}

TEST(Touches, TheMouseIsTheFirstTouchWhileItsLeftButtonIsHeld) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::pointerMove({20, 20}), InputEvent::pointerDown({20, 20})});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().touches()[0].fromMouse);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    // The mouse touch goes through the same phases as a finger, with its delta taken from the
    // pointer's movement.
    stepWith(app, {InputEvent::pointerMove({25, 20})});
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input().touches()[0].deltaPosition, Vec2(5, 0));
    stepWith(app, {InputEvent::pointerUp({25, 20})});
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    // With the button up, moving the mouse makes no touch.
    stepWith(app, {InputEvent::pointerMove({90, 90})});
    EXPECT_EQ(input().touchCount(), 0);
}

TEST(Touches, AQuickTapInOneFrameIsStillSeenBeganThenEnded) {
    skytest::TestApp app;
    // The lift waits for the next frame, so code that polls once a frame sees both ends of the
    // tap. The pointer button that the finger drives is released a frame late too.
    stepWith(app, {InputEvent::touchDown(1, {10, 10}), InputEvent::touchUp(1, {10, 10})});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    app.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input().pointerButtonUp(PointerButton::Left));
}

TEST(Window, QuitAndResizeTakeTheInputPath) {
    skytest::TestApp app;
    // The screen size is held outside the app, so it is put back afterwards to keep it from
    // reaching other tests.
    const platform::ScreenSize before = platform::screenSize();
    stepWith(app, {InputEvent::windowResized(800, 450)});
    EXPECT_EQ(platform::screenSize().width, 800);
    EXPECT_EQ(platform::screenSize().height, 450);
    platform::setScreenSize(before);
    EXPECT_FALSE(app.engine().quitRequested());
    stepWith(app, {InputEvent::quit()});
    EXPECT_TRUE(app.engine().quitRequested());
}

}  // namespace
