// Driving animation state machines: cross-fading layers on enabling, switching one off.
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_state.hpp"
#include "presentation/disable_after_anim.hpp"
#include "presentation/play_animation_script.hpp"
#include "support/test_app.hpp"

namespace {

using platform::GameObject;

// A state is a component on the animated object itself, so one object carries several of them,
// told apart by name and layer. The length is in seconds and also sets how long a blend into the
// state lasts.
void addState(GameObject& object, const char* name, int layer, float length) {
    auto& state = object.addComponent<platform::AnimatorState>();
    state.stateName = name;
    state.layer = layer;
    state.length = length;
}

// A camera rig with two layers: "Idle"/"Orbit" on layer 0, "Still"/"Null" on layer 1.
class AnimatorHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) {
            rig = &s.create("Rig");
            addState(*rig, "Idle", 0, 1);
            addState(*rig, "Orbit", 0, 3);
            addState(*rig, "Still", 1, 1);
            addState(*rig, "Null", 1, 2);
            rig->addComponent<platform::Animator>();
        });
    }
    platform::Animator& animator() { return *rig->getComponent<platform::Animator>(); }

    skytest::TestApp app;
    // Set while SetUp builds the scene. The scene holds the object, and this only points at it.
    GameObject* rig = nullptr;
};

TEST_F(AnimatorHelpers, EnablingCrossFadesEachLayerAndAnEmptyEntryMeansNull) {
    auto& script = rig->addComponent<game::PlayAnimationScript>();
    // The position in the list is the layer: "Orbit" goes to layer 0 and the empty entry to layer
    // 1.
    script.stateNames = {"Orbit", ""};
    // The names were filled in after the component was added, so the object is switched off and on
    // to give the script an enabling that sees them.
    rig->setActive(false);
    rig->setActive(true);
    // No animator was assigned, so the script took the one on its own object.
    EXPECT_EQ(script.animator.get(), &animator());
    EXPECT_EQ(animator().currentState(0), "Orbit");
    EXPECT_EQ(animator().currentState(1), "Null");

    // The blend lasts a tenth of the target state: 0.3 s into "Orbit", 0.2 s into "Null".
    app.stepSeconds(0.25);
    // After 0.25 s the 0.3 s blend on layer 0 is still running, while the 0.2 s blend on layer 1
    // is over.
    EXPECT_TRUE(animator().isInTransition(0));
    EXPECT_FALSE(animator().isInTransition(1));
}

TEST_F(AnimatorHelpers, PlayAnimsWithAListDrivesTheAnimatorOfAnotherObject) {
    GameObject& button = app.scene().create("Button");
    auto& script = button.addComponent<game::PlayAnimationScript>();
    // The button has no Animator of its own, so the script is told which one to drive.
    script.animator = &animator();
    // The empty entry asks layer 0 for "Null", which exists only on layer 1. That layer logs the
    // unknown state and stays in "Idle", and the next entry is still played.
    script.PlayAnims({"", "Null"});
    EXPECT_EQ(animator().currentState(0), "Idle") << "layer 0 has no state \"Null\"";
    EXPECT_EQ(animator().currentState(1), "Null");
    EXPECT_TRUE(platform::logContains("unknown state 'Null' on layer 0"));
}

TEST_F(AnimatorHelpers, DisableAnimatorSwitchesOffTheObjectsStateMachine) {
    rig->addComponent<game::disableAfterAnim>().DisableAnimator();
    // The Animator stays on the object and can still be looked up; only its enabled flag is
    // cleared.
    EXPECT_FALSE(animator().enabled());
}

}  // namespace
