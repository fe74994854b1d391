/*
 * Drives the shared swipe recognizer with simulated mouse and finger drags and compares the start
 * and end notifications it sends. A press becomes a swipe when it travels far enough soon enough
 * and nothing has claimed it; the direction at the end is judged from the whole travel. SwipeLog
 * subscribes on construction and unsubscribes on destruction, so each test declares it after its
 * TestApp and reads the log once the drag is over.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/input/swipe_recognizer.hpp"
#include "support/input_driver.hpp"

namespace {

using platform::InputEvent;
using platform::Swipe;
using platform::SwipeDirection;
using platform::Vec2;
using platform::input;
using platform::swipeRecognizer;

// Records every notification as "start:Right" / "end:Right".
struct SwipeLog {
    // Declared before id because members are initialised in this order, and the callbacks
    // subscribed there append to it. They hold this, so a log must stay where it was constructed
    // until its destructor unsubscribes.
    std::vector<std::string> seen;
    platform::SwipeRecognizer::SubscriptionId id = swipeRecognizer().subscribe({
        .onSwipeStart = [this](const Swipe& s) { seen.push_back("start:" + std::string(s.directionName())); },
        .onSwipeEnd = [this](const Swipe& s) { seen.push_back("end:" + std::string(s.directionName())); },
    });
    ~SwipeLog() { swipeRecognizer().unsubscribe(id); }
};

using Seen = std::vector<std::string>;

TEST(SwipeRecognizer, AMouseDragToTheRightEndsAsARightSwipe) {
    skytest::TestApp app;
    SwipeLog log;
    skytest::dragMouse(app, {100, 300}, {400, 310});
    EXPECT_EQ(log.seen, (Seen{"start:Right", "end:Right"}));
}

TEST(SwipeRecognizer, ATapOrAShortWiggleIsNoSwipe) {
    skytest::TestApp app;
    SwipeLog log;
    skytest::clickMouse(app, {100, 300});
    // Five pixels short of the threshold, so neither a start nor an end may be reported.
    skytest::dragFinger(app, 1, {100, 300}, {100 + swipeRecognizer().minDistance - 5, 300});
    EXPECT_EQ(log.seen, Seen{});
}

TEST(SwipeRecognizer, APressTheUiClaimedIsNoSwipe) {
    skytest::TestApp app;
    SwipeLog log;
    skytest::stepWith(app, {InputEvent::pointerDown({100, 300})});
    // Claimed after the frame of the press and before any movement, so the 200 pixels that follow
    // are ignored.
    input().claimPointer();  // the UI found a button under the press
    for (float x : {200.0f, 300.0f}) skytest::stepWith(app, {InputEvent::pointerMove({x, 300})});
    skytest::stepWith(app, {InputEvent::pointerUp({300, 300})});
    EXPECT_EQ(log.seen, Seen{});

    // The next, unclaimed press swipes as usual; a claimed second finger does not.
    skytest::stepWith(app, {InputEvent::touchDown(1, {500, 500}), InputEvent::touchDown(2, {500, 100})});
    // Claims only the finger that started at (500, 100). Its 300 pixels down would otherwise be
    // reported next to the other finger's 300 up.
    input().claimTouch(input().touches()[1].fingerId);
    skytest::stepWith(app, {InputEvent::touchUp(1, {500, 200}), InputEvent::touchUp(2, {500, 400})});
    EXPECT_EQ(log.seen, (Seen{"start:Up", "end:Up"}));
}

TEST(SwipeRecognizer, NamesEightDirections) {
    // Screen y grows downwards, so a negative y is up. The last two lie on either side of a sector
    // edge: (100, 40) is at about 21.8 degrees and still Right, (100, 45) at about 24.2 and
    // already DownRight.
    const std::pair<Vec2, const char*> cases[] = {
        {{100, 0}, "Right"}, {{-100, 0}, "Left"}, {{0, -100}, "Up"}, {{0, 100}, "Down"},
        {{70, -70}, "UpRight"}, {{-70, -70}, "UpLeft"}, {{70, 70}, "DownRight"}, {{-70, 70}, "DownLeft"},
        {{100, 40}, "Right"}, {{100, 45}, "DownRight"},  // the sectors split at 22.5 degrees
    };
    for (const auto& [travel, name] : cases) {
        skytest::TestApp app;
        SwipeLog log;
        skytest::dragFinger(app, 3, {500, 400}, Vec2(500, 400) + travel, 2);
        EXPECT_EQ(log.seen, (Seen{std::string("start:") + name, std::string("end:") + name}))
            << travel.x << "," << travel.y;
    }
    // No travel has no angle, so it gets a value of its own and not one of the eight directions.
    EXPECT_EQ(platform::swipeDirectionOf({0, 0}), SwipeDirection::None);
}

TEST(SwipeRecognizer, AFlickWithinTwoFramesCountsButASlowDragDoesNot) {
    skytest::TestApp app;
    SwipeLog log;
    // Press and lift come in one frame, but the lift is handled on the next, hence the extra step
    // before the log is read.
    skytest::stepWith(app, {InputEvent::touchDown(1, {100, 100}), InputEvent::touchUp(1, {10, 100})});
    app.step();
    EXPECT_EQ(log.seen, (Seen{"start:Left", "end:Left"}));

    log.seen.clear();
    skytest::stepWith(app, {InputEvent::touchDown(1, {100, 100})});
    // Holds still past the time limit first, so that the 200 pixels that follow are long enough
    // but too late.
    app.stepSeconds(swipeRecognizer().maxDuration + 0.1);
    skytest::stepWith(app, {InputEvent::touchMove(1, {300, 100})});
    skytest::stepWith(app, {InputEvent::touchUp(1, {300, 100})});
    EXPECT_EQ(log.seen, Seen{}) << "a hold that moves late is not a swipe";
}

TEST(SwipeRecognizer, ASwipeThatComesBackEndsWithNoDirection) {
    skytest::TestApp app;
    SwipeLog log;
    skytest::stepWith(app, {InputEvent::touchDown(1, {100, 100})});
    // 100 pixels to the right is enough to start the swipe. The lift is only 10 from where the
    // finger went down, so the end has no direction even though the last move was 90 to the left.
    skytest::stepWith(app, {InputEvent::touchMove(1, {200, 100})});
    skytest::stepWith(app, {InputEvent::touchUp(1, {110, 100})});
    EXPECT_EQ(log.seen, (Seen{"start:Right", "end:None"}));
}

TEST(SwipeRecognizer, UnsubscribingStopsNotificationsEvenFromInsideOne) {
    skytest::TestApp app;
    auto& swipes = swipeRecognizer();
    int calls = 0;
    // Declared on its own because the callback needs the id that subscribe() returns only after
    // the callback has been passed in.
    platform::SwipeRecognizer::SubscriptionId self = 0;
    self = swipes.subscribe({.onSwipeEnd = [&](const Swipe&) {
        ++calls;
        // Removes the subscription while its own notification is being delivered. The log,
        // subscribed after it, must still get this one.
        swipes.unsubscribe(self);
    }});
    SwipeLog log;
    skytest::dragMouse(app, {100, 100}, {300, 100});
    skytest::dragMouse(app, {100, 100}, {300, 100});
    EXPECT_EQ(calls, 1);
    // Two drags with a start and an end each make four entries.
    EXPECT_EQ(log.seen.size(), 4u) << "the other subscriber still hears both";
    // Only the log is left, which also shows that no other subscription is still registered.
    EXPECT_EQ(swipes.subscriberCount(), 1);
    swipes.unsubscribe(12345);  // unknown: ignored
}

}  // namespace
