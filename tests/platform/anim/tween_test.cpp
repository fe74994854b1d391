// Simple tweens: value over time in game and real time, reverse, delay, styles, completion,
// and tweens added from code.
#include <gtest/gtest.h>

#include "platform/anim/tween_alpha.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

// Tests call slide() for a ready tween, or build their own scene when they need other objects. The
// recorder notes "done" for each finish, which shows both missing and repeated completions.
class Tweens : public ::testing::Test {
protected:
    // A one-second position tween from (0,0,0) to (10,0,0) on a fresh object, playing.
    TweenPosition& slide(float duration = 1, float delay = 0) {
        app.loadBuilt([&](Scene& s) {
            object = &s.create("Mover");
            recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
        });
        auto& t = object->addComponent<TweenPosition>();
        t.to = {10, 0, 0};
        t.duration = duration;
        t.delay = delay;
        t.onFinished.add(skytest::callTo(*recorder, "done"));
        app.step();  // the tween's first frame runs its start
        // The step above has already used up a little of the tween's time. Going back to the start
        // lets the tests count their seconds from zero.
        t.resetToBeginning();
        return t;
    }
    float x() const { return object->transform().localPosition().x; }

    skytest::TestApp app;
    GameObject* object = nullptr;
    skytest::CallRecorder* recorder = nullptr;
};

TEST_F(Tweens, HalfWayInGameTimeIsHalfWayAndTheEndFinishesOnce) {
    TweenPosition& t = slide();
    app.stepSeconds(0.5);
    EXPECT_NEAR(x(), 5, 0.01f);
    EXPECT_TRUE(t.enabled());
    // 1.1 s in all, beyond the one-second duration: the value must stop at exactly 10 and not
    // overshoot.
    app.stepSeconds(0.6);
    EXPECT_EQ(x(), 10);
    EXPECT_FALSE(t.enabled());  // enabled only while it plays
    app.stepSeconds(1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"done"}));
}

TEST_F(Tweens, GameTimeTweensFreezeAtTimeScaleZeroRealTimeOnesRun) {
    TweenPosition& t = slide();
    app.stepSeconds(0.25);
    platform::setTimeScale(0);
    // stepSeconds still runs frames at time scale zero, but they add no game time, so x stays at
    // the 2.5 reached after 0.25 s.
    app.stepSeconds(2);
    EXPECT_NEAR(x(), 2.5f, 0.01f);
    // Changing the time base in mid-play keeps the progress: 0.25 s more of real time leads from
    // 2.5 to 5.
    t.useRealTime = true;
    app.stepSeconds(0.25);
    EXPECT_NEAR(x(), 5, 0.01f);
}

TEST_F(Tweens, PlayReverseRunsBackFromWhereItIs) {
    TweenPosition& t = slide();
    app.stepSeconds(0.75);
    t.playReverse();
    // Progress goes from 0.75 back to 0.5, so x is 5. The further second is more than the rest of
    // the way and must stop at 0.
    app.stepSeconds(0.25);
    EXPECT_NEAR(x(), 5, 0.01f);
    app.stepSeconds(1);
    EXPECT_EQ(x(), 0);
    // The forward play was turned round before its end, so only the arrival at the start counts as
    // a finish.
    EXPECT_EQ(recorder->calls.size(), 1u);
    // Reset in reverse goes to the end value, the start of a backward play.
    t.resetToBeginning();
    EXPECT_EQ(x(), 10);
}

TEST_F(Tweens, TheDelayHoldsTheStartAndEasingShapesTheWay) {
    TweenPosition& t = slide(1, 0.5f);
    // The delay takes up this whole half second; the small tolerance allows for a frame's worth of
    // movement.
    app.stepSeconds(0.5);
    EXPECT_NEAR(x(), 0, 1e-3f);
    t.method = Tweener::Method::EaseIn;
    app.stepSeconds(0.5);
    EXPECT_NEAR(x(), 2.5f, 0.05f);  // half the time, a quarter of the way
}

TEST_F(Tweens, LoopAndPingPongKeepGoing) {
    TweenPosition& t = slide();
    t.style = Tweener::Style::PingPong;
    // Reaches 10 after one second, then turns and spends 0.25 s on the way back, which gives 7.5.
    app.stepSeconds(1.25);
    EXPECT_NEAR(x(), 7.5f, 0.02f);
    EXPECT_FALSE(t.playingForward());
    t.style = Tweener::Style::Loop;
    // The ping-pong left the tween running backward, so the direction must be set again for the
    // loop to count upward.
    t.playForward();
    app.stepSeconds(1.5);  // from 0.75 up to 1, round once, and on to 0.25
    EXPECT_NEAR(x(), 2.5f, 0.02f);
    EXPECT_TRUE(t.enabled());
    // Neither style reaches a finish, so onFinished must stay silent although the end value was
    // passed.
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(Tweens, ATweenAddedFromCodeSlidesFromWhereTheObjectIs) {
    app.loadBuilt([&](Scene& s) { object = &s.create("Strip"); });
    object->transform().setLocalPosition({-1000, 5, 0});
    // begin() takes the object's present local position as the start, so the object has to be
    // placed before this call.
    TweenPosition& t = TweenPosition::begin(*object, 0.5f, {-2000, 5, 0});
    EXPECT_EQ(t.from, Vec3(-1000, 5, 0));
    app.stepSeconds(0.25);
    EXPECT_NEAR(x(), -1500, 1);
    app.stepSeconds(0.3);
    EXPECT_EQ(x(), -2000);
    // A second slide reuses the object's tween.
    TweenPosition::begin(*object, 0.5f, {-3000, 5, 0});
    EXPECT_EQ(object->getComponents<TweenPosition>().size(), 1u);
}

TEST_F(Tweens, RotationScaleAndAlphaTweens) {
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    app.loadBuilt([&](Scene& s) {
        object = &s.create("Badge");
        group = &s.create("Group").addComponent<CanvasGroup>();
        image = &s.create("Icon").addComponent<Image>();
    });
    auto& spin = object->addComponent<TweenRotation>();
    // Two full turns, which works only because the angles themselves are interpolated: 0.55 of 720
    // is 396, read back as 36. A shortest-way rotation would not move at all.
    spin.to = {0, 0, 720};
    auto& grow = object->addComponent<TweenScale>();
    grow.from = {1, 1, 1};
    grow.to = {3, 3, 3};
    // The same tween type fades a CanvasGroup's alpha here and an Image's colour alpha below,
    // depending on what its object carries.
    auto& fadeGroup = group->gameObject().addComponent<TweenAlpha>();
    fadeGroup.from = 1;
    fadeGroup.to = 0;
    auto& fadeImage = image->gameObject().addComponent<TweenAlpha>();
    fadeImage.from = 0;
    fadeImage.to = 1;
    app.step();
    // Puts all four back to zero together after their first frame. At 0.55 of the way the scale is
    // 1 + 2 x 0.55 = 2.1, the group's alpha 0.45 and the image's 0.55.
    for (Tweener* t : std::vector<Tweener*>{&spin, &grow, &fadeGroup, &fadeImage}) t->resetToBeginning();
    app.stepSeconds(0.55);  // 360 + 36 degrees of the turn
    EXPECT_NEAR(object->transform().localEulerAngles().z, 36, 0.1f);
    EXPECT_NEAR(object->transform().localScale().x, 2.1f, 0.01f);
    EXPECT_NEAR(group->alpha, 0.45f, 0.01f);
    EXPECT_NEAR(image->color.a, 0.55f, 0.01f);
}

}  // namespace
