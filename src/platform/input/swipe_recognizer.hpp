#pragma once
// The touch-gesture recogniser: tells subscribers when a press turns into a swipe and when that
// swipe ends, with its direction as a name ("Right", "UpLeft", ...). Any touch counts (on
// desktop the mouse drag too) unless the UI claimed the press (Input::claimTouch).
//
//   id_ = platform::swipeRecognizer().subscribe({.onSwipeEnd = [this](const platform::Swipe& s) {
//       if (s.directionName() == "Right") MoveRight();
//   }});
//   ...
//   platform::swipeRecognizer().unsubscribe(id_);
//
// Notifications are sent at the start of the frame (right after input), so a swipe that ends
// in a frame is seen by that frame's updates.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/module.hpp"

namespace platform {

enum class SwipeDirection { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

// "Right", "UpRight", ...; "None" for a swipe that ended back where it started.
[[nodiscard]] std::string_view swipeDirectionName(SwipeDirection direction);
// The direction of a screen-pixel movement (y down), in eight equal 45° sectors; None for none.
[[nodiscard]] SwipeDirection swipeDirectionOf(Vec2 movement);

struct Swipe {
    int fingerId = 0;
    Vec2 startPosition{0, 0};  // where the press began (screen pixels)
    Vec2 position{0, 0};       // where it is now (at the end: where it was lifted)
    float duration = 0;        // real seconds since the press began
    SwipeDirection direction = SwipeDirection::None;  // start: travel so far; end: whole travel

    [[nodiscard]] std::string_view directionName() const { return swipeDirectionName(direction); }
};

struct SwipeListener {
    std::function<void(const Swipe&)> onSwipeStart = nullptr;
    std::function<void(const Swipe&)> onSwipeEnd = nullptr;
};

class SwipeRecognizer : public Module {
public:
    using SubscriptionId = int;

    // A press is a swipe once it has travelled minDistance pixels from where it began, within
    // maxDuration real seconds of beginning; a slower press is a hold, never a swipe. At the end,
    // a swipe that came back closer than minDistance to its start has direction None.
    float minDistance = 40.0f;
    float maxDuration = 1.0f;

    explicit SwipeRecognizer(Engine&) {}

    // Listeners may subscribe and unsubscribe from inside a notification.
    SubscriptionId subscribe(SwipeListener listener);
    void unsubscribe(SubscriptionId id);  // an unknown id is ignored
    [[nodiscard]] int subscriberCount() const { return int(listeners_.size()); }

    void beginFrame() override;

private:
    void notify(bool start, const Swipe& swipe);

    std::map<SubscriptionId, SwipeListener> listeners_;
    SubscriptionId nextId_ = 1;
    std::vector<int> swiping_;  // fingers whose press is a swipe in progress
};

// The running engine's swipe recogniser.
[[nodiscard]] SwipeRecognizer& swipeRecognizer();

}  // namespace platform
