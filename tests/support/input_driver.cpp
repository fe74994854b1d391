/*
 * Turns player gestures into input events and spends one engine frame on each step of a gesture,
 * so a press and its release are never seen in the same frame. The other helpers all go through
 * stepWith, which injects before it steps because the events are meant for the frame that follows.
 */
#include "support/input_driver.hpp"

namespace skytest {

using platform::InputEvent;

void stepWith(TestApp& app, const std::vector<InputEvent>& events) {
    platform::input().inject(events);
    app.step();
}

void pressKey(TestApp& app, platform::Key key) {
    stepWith(app, {InputEvent::keyDown(key)});
    stepWith(app, {InputEvent::keyUp(key)});
}

void dragMouse(TestApp& app, platform::Vec2 from, platform::Vec2 to, int moves) {
    stepWith(app, {InputEvent::pointerDown(from)});
    // Counting from 1 makes the last move land on `to`: five moves stop at 0.2, 0.4, 0.6, 0.8 and
    // 1.0 of the way.
    for (int i = 1; i <= moves; ++i) stepWith(app, {InputEvent::pointerMove(from + (to - from) * (float(i) / float(moves)))});
    stepWith(app, {InputEvent::pointerUp(to)});
}

void dragFinger(TestApp& app, std::int64_t finger, platform::Vec2 from, platform::Vec2 to, int moves) {
    stepWith(app, {InputEvent::touchDown(finger, from)});
    for (int i = 1; i <= moves; ++i)
        stepWith(app, {InputEvent::touchMove(finger, from + (to - from) * (float(i) / float(moves)))});
    stepWith(app, {InputEvent::touchUp(finger, to)});
}

void clickMouse(TestApp& app, platform::Vec2 at) {
    stepWith(app, {InputEvent::pointerDown(at)});
    stepWith(app, {InputEvent::pointerUp(at)});
}

}  // namespace skytest
