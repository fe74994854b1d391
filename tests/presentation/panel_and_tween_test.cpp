// Panels opened by request and tweens replayed on enabling.
#include <gtest/gtest.h>

#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_alpha.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/ui/canvas_group.hpp"
#include "presentation/animate_on_enable.hpp"
#include "presentation/play_tween.hpp"
#include "presentation/play_ui_anim.hpp"
#include "support/test_app.hpp"

namespace {

using platform::GameObject;

// PlayAnim works as a toggle: on the hidden panel it switches the object on and opens it, and on
// the open one it runs the closing and leaves the object inactive.
TEST(PlayUIAnim, APanelPlayedTwiceOpensThenCloses) {
    skytest::TestApp app;
    GameObject* panel = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        panel = &s.create("PausePanel");
        auto& anim = panel->addComponent<platform::PanelAnimation>();
        anim.closedScale = 0.5f;
        anim.setDuration(0.4f);
        panel->addComponent<game::PlayUIAnim>();
        // The panel starts hidden, so the first PlayAnim has to activate it as well as animate it.
        panel->setActive(false);
    });
    auto& anim = *panel->getComponent<platform::PanelAnimation>();

    panel->getComponent<game::PlayUIAnim>()->PlayAnim();
    EXPECT_TRUE(panel->activeSelf());
    // 0.45 s is just past the 0.4 s duration, so the opening has finished.
    app.stepSeconds(0.45);
    EXPECT_TRUE(anim.isOpen());
    EXPECT_NEAR(panel->transform().localScale().x, 1, 1e-5);

    panel->getComponent<game::PlayUIAnim>()->PlayAnim();
    // Half of the closing has run: the scale is on its way from 1 to 0.5 and the object is still
    // active. The 0.25 s further down brings the total to 0.45 s, past the end.
    app.stepSeconds(0.2);
    EXPECT_TRUE(anim.isAnimating());
    EXPECT_LT(panel->transform().localScale().x, 1);
    app.stepSeconds(0.25);
    EXPECT_FALSE(panel->activeSelf());
}

// A prop with one tween of each kind (one second long), all run to their ends.
class Replay : public ::testing::Test {
protected:
    // Each tween sets only one end and leaves the other at its default. Position runs from 0 to 10
    // on x, scale from 0.5 to 1 and alpha from 0.25 to 1, the alpha being written to the
    // CanvasGroup.
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) {
            prop = &s.create("Prop");
            prop->addComponent<platform::TweenPosition>().to = {10, 0, 0};
            prop->addComponent<platform::TweenRotation>().to = {0, 90, 0};
            prop->addComponent<platform::TweenScale>().from = {0.5f, 0.5f, 0.5f};
            prop->addComponent<platform::TweenAlpha>().from = 0.25f;
            prop->addComponent<platform::CanvasGroup>();
        });
        app.stepSeconds(1.1);
        // A finished tween switches itself off. The tests depend on that: a tween found enabled
        // later must have been started again.
        ASSERT_FALSE(position().enabled());
    }
    platform::TweenPosition& position() { return *prop->getComponent<platform::TweenPosition>(); }
    platform::TweenRotation& rotation() { return *prop->getComponent<platform::TweenRotation>(); }
    platform::TweenScale& scale() { return *prop->getComponent<platform::TweenScale>(); }
    platform::TweenAlpha& alpha() { return *prop->getComponent<platform::TweenAlpha>(); }
    float x() { return prop->transform().localPosition().x; }
    float groupAlpha() { return prop->getComponent<platform::CanvasGroup>()->alpha; }
    // One frame passes while the object is off, but none after it is switched on again. Checks
    // made right after this call therefore see what the enabling itself did, before any tween has
    // advanced.
    void reenable() {
        prop->setActive(false);
        app.step();
        prop->setActive(true);
    }

    skytest::TestApp app;
    GameObject* prop = nullptr;
};

TEST_F(Replay, AnimateOnEnableReplaysOnlyTheChosenTweensFromTheirStart) {
    struct Case {
        bool position, rotation, scale, color;
    };
    // Each case sets a single flag, so a tween started by the wrong flag shows up in the checks of
    // the other three.
    for (const Case c : {Case{true, false, false, false}, Case{false, true, false, false},
                         Case{false, false, true, false}, Case{false, false, false, true}}) {
        auto& animate = prop->addComponent<game::AnimateOnEnable>();
        animate._PositionTween = c.position;
        animate._RotationTween = c.rotation;
        animate._ScaleTween = c.scale;
        animate._ColorTween = c.color;
        reenable();
        EXPECT_EQ(position().enabled(), c.position);
        EXPECT_EQ(rotation().enabled(), c.rotation);
        EXPECT_EQ(scale().enabled(), c.scale);
        EXPECT_EQ(alpha().enabled(), c.color);
        // A chosen tween is back at its start at once, while the others keep their end values: x
        // is 0 or 10, scale 0.5 or 1, alpha 0.25 or 1.
        EXPECT_FLOAT_EQ(x(), c.position ? 0 : 10);
        EXPECT_FLOAT_EQ(prop->transform().localScale().x, c.scale ? 0.5f : 1);
        EXPECT_FLOAT_EQ(groupAlpha(), c.color ? 0.25f : 1);
        // Running past the one second returns all the values to their ends, which the next case
        // takes as its starting point.
        app.stepSeconds(1.1);
        EXPECT_FLOAT_EQ(x(), 10);
        // The next case adds a component of its own. If this one stayed, it would replay its tween
        // as well on the next enabling.
        platform::destroy(animate);
        app.step();
    }
}

TEST_F(Replay, AnimateOnEnableStartsThePanelBeforeTheFade) {
    auto& panel = prop->addComponent<platform::PanelAnimation>();
    // With fade on, the panel writes the same CanvasGroup alpha as the alpha tween, so whichever
    // starts last decides what is seen at first.
    panel.fade = true;
    auto& animate = prop->addComponent<game::AnimateOnEnable>();
    animate._PanelTween = true;
    animate._ColorTween = true;
    reenable();
    EXPECT_TRUE(panel.isAnimating());
    EXPECT_FLOAT_EQ(groupAlpha(), 0.25f) << "the alpha tween starts last, over the closed panel's look";
}

TEST_F(Replay, PlayTweenEnabledHalfWayRestartsFromTheStart) {
    prop->addComponent<game::PlayTween>();
    reenable();
    app.stepSeconds(0.5);
    // Position covers 10 units in one second, so half a second gives about 5. The margin allows
    // for the frame steps not landing exactly on the half.
    ASSERT_NEAR(x(), 5, 0.2);

    // Half-way, and even turned round, it starts over from `from` the moment it is enabled.
    position().playReverse();
    reenable();
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(prop->transform().localScale().x, 0.5f);
    // PlayTween restarts the position and scale tweens here, but leaves the finished rotation
    // tween alone.
    EXPECT_FALSE(rotation().enabled());
    app.stepSeconds(0.5);
    EXPECT_NEAR(x(), 5, 0.2);
    // With the 0.5 s before it this makes 1.1 s, past the end of the one-second tweens.
    app.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_FLOAT_EQ(prop->transform().localScale().x, 1);
}

}  // namespace
