#pragma once
// One finger on the screen (or, on desktop, the mouse while its left button is held).
#include "platform/core/math.hpp"

namespace platform {

enum class TouchPhase {
    Began,       // touched down this frame
    Moved,       // moved this frame
    Stationary,  // held without moving this frame
    Ended,       // lifted this frame (listed for this one frame, then gone)
};

struct Touch {
    int fingerId = 0;          // the lowest number free when it began; stays for its life
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};       // screen pixels, origin top left, y down (as the overlay)
    Vec2 deltaPosition{0, 0};  // movement this frame
    Vec2 startPosition{0, 0};
    double startTime = 0;      // real time (realtimeSinceStartup) when it began
    bool fromMouse = false;    // the desktop mouse standing in for a finger
    bool claimedByUi = false;  // the UI took this press: gestures ignore it (Input::claimTouch)
};

}  // namespace platform
