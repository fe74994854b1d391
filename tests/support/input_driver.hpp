#pragma once
// Player input for tests: events are injected and take effect in the next frame, exactly as
// SDL's would. Each helper runs the frames it needs.
#include <cstdint>
#include <vector>

#include "platform/input/input.hpp"
#include "support/test_app.hpp"

namespace skytest {

// Injects the events and runs the one frame that sees them.
void stepWith(TestApp& app, const std::vector<platform::InputEvent>& events);
// Key down in one frame, up in the next.
void pressKey(TestApp& app, platform::Key key);
// Left button down at `from`, `moves` frames of motion in even steps, up at `to`.
void dragMouse(TestApp& app, platform::Vec2 from, platform::Vec2 to, int moves = 5);
// The same with a finger on the touch screen.
void dragFinger(TestApp& app, std::int64_t finger, platform::Vec2 from, platform::Vec2 to, int moves = 5);
// Left button down in one frame, up in the next, without moving.
void clickMouse(TestApp& app, platform::Vec2 at);

}  // namespace skytest
