#include "platform/input/swipe_recognizer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"

namespace platform {

// Right after Input (10), so this frame's touches are ready.
SKYRAMP_MODULE(SwipeRecognizer)

SwipeRecognizer& swipeRecognizer() { return *engine().module<SwipeRecognizer>(); }

std::string_view swipeDirectionName(SwipeDirection direction) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "None", "Right", "UpRight", "Up", "UpLeft", "Left", "DownLeft", "Down", "DownRight"};
    return kNames.at(std::size_t(direction));
}

SwipeDirection swipeDirectionOf(Vec2 movement) {
    if (movement == Vec2(0, 0)) return SwipeDirection::None;
    // Screen y grows downwards; a swipe "up" goes towards the top of the screen.
    const float degrees = std::atan2(-movement.y, movement.x) * 180.0f / 3.14159265f;
    const int sector = (int(std::lround(degrees / 45.0f)) + 8) % 8;  // 0 = Right, counter-clockwise
    return SwipeDirection(1 + sector);
}

SwipeRecognizer::SubscriptionId SwipeRecognizer::subscribe(SwipeListener listener) {
    const SubscriptionId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SwipeRecognizer::unsubscribe(SubscriptionId id) { listeners_.erase(id); }

void SwipeRecognizer::notify(bool start, const Swipe& swipe) {
    // A copy of the ids: listeners may (un)subscribe while being told.
    std::vector<SubscriptionId> ids;
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (SubscriptionId id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        // Copied so that unsubscribing from inside the call leaves the running one intact.
        auto handler = start ? it->second.onSwipeStart : it->second.onSwipeEnd;
        if (handler) handler(swipe);
    }
}

void SwipeRecognizer::beginFrame() {
    const double now = engine().time().realtimeSinceStartup;
    // Copied: a listener may inject input or claim touches while being told.
    const std::vector<Touch> touches = input().touches();
    for (const Touch& t : touches) {
        auto swiping = std::find(swiping_.begin(), swiping_.end(), t.fingerId);
        if (t.claimedByUi) {
            if (swiping != swiping_.end()) swiping_.erase(swiping);
            continue;
        }
        Swipe swipe;
        swipe.fingerId = t.fingerId;
        swipe.startPosition = t.startPosition;
        swipe.position = t.position;
        swipe.duration = float(now - t.startTime);
        const Vec2 travel = t.position - t.startPosition;
        const bool farEnough = glm::length(travel) >= minDistance;

        if (swiping == swiping_.end() && t.phase != TouchPhase::Began && farEnough &&
            swipe.duration <= maxDuration) {
            swipe.direction = swipeDirectionOf(travel);
            swiping_.push_back(t.fingerId);
            notify(true, swipe);
            swiping = std::find(swiping_.begin(), swiping_.end(), t.fingerId);
        }
        if (t.phase == TouchPhase::Ended && swiping != swiping_.end()) {
            swiping_.erase(swiping);
            swipe.direction = farEnough ? swipeDirectionOf(travel) : SwipeDirection::None;
            notify(false, swipe);
        }
    }
}

}  // namespace platform
