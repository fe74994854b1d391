// The animation state machine: parameters switch states and their bindings, cross-fades by name
// per layer, unknown names are harmless, a switched-off machine stands still.
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_state.hpp"
#include "platform/anim/animator_transition.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

// One animator with two independent layers. Layer 0 is the chain Idle, FirstPose, SecondPose,
// driven by parameters. Layer 1 has states but no transitions, so there only a call by name such
// as crossFade changes the state.
class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([&](Scene& s) {
            recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
            shown = &s.create("IntroText");
            hidden = &s.create("Hud");
            shown->setActive(false);
            vcam = &s.create("IntroCam").addComponent<VirtualCamera>();
            camera = &s.create("CameraMain");
            animator = &camera->addComponent<Animator>();
            // No state on layer 0 is flagged as default here, and the tests count on starting in
            // Idle, so keep it the first one added.
            state(0, "Idle", 1);
            AnimatorState& first = state(0, "FirstPose", 0.5f);
            first.activate = {shown};
            first.deactivate = {hidden};
            first.cameras = {vcam};
            // Pairs with the cameras list entry by entry: vcam is given priority 30 when the state
            // is entered.
            first.cameraPriorities = {30};
            first.poseTarget = &camera->transform();
            first.posePosition = {0, 2, -6};
            first.poseEuler = {10, 0, 0};
            first.onEnter.add(skytest::callTo(*recorder, "first"));
            // Comes when the state's 0.5 s have run, whereas onEnter comes with the switch itself;
            // the differing texts let a test check the order.
            first.onComplete.add(skytest::callTo(*recorder, "first done"));
            state(0, "SecondPose", 0.5f).poseTarget = &camera->transform();
            transition(0, "Idle", "FirstPose", {"firstpose"});
            // A condition is either a bare bool name or a comparison written as text. Both must
            // hold together, so secondpose alone leaves the machine in FirstPose.
            transition(0, "FirstPose", "SecondPose", {"secondpose", "speed > 0.5"});
            state(1, "Wave", 2).isDefault = true;
            state(1, "Null", 1);
            state(1, "Spin", 2);
        });
    }
    AnimatorState& state(int layer, std::string name, float length) {
        auto& st = camera->addComponent<AnimatorState>();
        st.layer = layer;
        st.stateName = std::move(name);
        st.length = length;
        return st;
    }
    void transition(int layer, std::string from, std::string to, std::vector<std::string> conditions) {
        auto& t = camera->addComponent<AnimatorTransition>();
        t.layer = layer;
        t.from = std::move(from);
        t.to = std::move(to);
        t.conditions = std::move(conditions);
        // With no blend time, a single step after the conditions come true is enough for the tests
        // to expect the new state.
        t.duration = 0;
    }

    skytest::TestApp app;
    skytest::CallRecorder* recorder = nullptr;
    GameObject *camera = nullptr, *shown = nullptr, *hidden = nullptr;
    VirtualCamera* vcam = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, ABoolSwitchesTheStateAndItsBindingsApply) {
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_EQ(animator->currentState(1), "Wave");  // the layer's default, not its first state
    app.step(5);
    EXPECT_EQ(animator->currentState(0), "Idle");

    animator->setBool("firstpose", true);
    // Setting a parameter changes nothing by itself; conditions are looked at during a step,
    // unlike crossFade, which names its target as current at once.
    app.step();
    EXPECT_EQ(animator->currentState(0), "FirstPose");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(vcam->priority, 30);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first"}));
    // The pose eases in over the state's length.
    app.stepSeconds(0.25);
    // The height goes from 0 to 2 and half of the 0.5 s has passed. The wide band around 1 leaves
    // room for the shape of the easing curve.
    const float halfway = camera->transform().localPosition().y;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.5f);
    // Brings the total to 0.55 s, just past the state's length, so the pose must have arrived and
    // the completion call must have come exactly once.
    app.stepSeconds(0.3);
    EXPECT_NEAR(camera->transform().localPosition().z, -6, 1e-4f);
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 10, 0.01f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first", "first done"}));

    // Every condition must hold.
    animator->setBool("secondpose", true);
    // speed has not been set yet and fails the comparison with 0.5, so three frames with
    // secondpose true must not switch.
    app.step(3);
    EXPECT_EQ(animator->currentState(0), "FirstPose");
    animator->setFloat("speed", 1);
    app.step();
    EXPECT_EQ(animator->currentState(0), "SecondPose");
}

TEST_F(Animators, CrossFadeOfANamedStateOnLayerOne) {
    // No frame runs before the next three checks: the target counts as current from the call on,
    // while the transition stays open for the blend.
    animator->crossFade("Spin", 0.1f, 1);
    EXPECT_EQ(animator->currentState(1), "Spin");
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_TRUE(animator->isInTransition(1));
    app.stepSeconds(0.25);  // a tenth of Spin's two seconds
    EXPECT_FALSE(animator->isInTransition(1));
    animator->crossFade("Null", 0.1f, 1);
    EXPECT_EQ(animator->currentState(1), "Null");
}

TEST_F(Animators, UnknownStateNamesLogAndChangeNothing) {
    // Moves layer 1 off its default first; otherwise a bad name that sent the layer back to Wave
    // would go unnoticed.
    animator->crossFade("Spin", 0.1f, 1);
    clearCapturedLog();
    animator->crossFade("Idle", 0.1f, 1);  // exists, but on layer 0
    animator->play("NoSuchState");
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_EQ(animator->currentState(1), "Spin");
    EXPECT_TRUE(logContains("unknown state 'Idle' on layer 1"));
    EXPECT_TRUE(logContains("unknown state 'NoSuchState'"));
}

TEST_F(Animators, ASwitchedOffMachineStandsStill) {
    animator->setEnabled(false);
    // On a running machine this would enter FirstPose within one step and show IntroText, so the
    // unchanged state and object prove that the updates stopped.
    animator->setBool("firstpose", true);
    app.step(10);
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_FALSE(shown->activeSelf());
    camera->transform().setLocalPosition({1, 1, 1});
    app.step(5);
    EXPECT_EQ(camera->transform().localPosition(), Vec3(1, 1, 1));
}

TEST_F(Animators, AnUnreadableConditionNeverHoldsAndIsReported) {
    clearCapturedLog();
    // The log is cleared before this so that the report is caught whenever the text is read. A
    // speed of 5 is set so that a lenient reading as "greater than" could pass, and firstpose
    // stays unset to keep the valid way out of Idle closed.
    transition(0, "Idle", "SecondPose", {"speed >> fast"});
    animator->setFloat("speed", 5);
    app.step(3);
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_TRUE(logContains("cannot read the condition 'speed >> fast'"));
}

}  // namespace
