// Delayed sequences and delayed calls: clocks, ownership and stop rules.
#include <gtest/gtest.h>

#include "platform/core/type_registry.hpp"
#include "support/test_app.hpp"

namespace {

// Coroutine sequences and delayed calls run on this component, and its log shows how far each one
// got. The fixture below loads a scene with one such component for each test; a test starts
// sequences or calls on it, steps the app by frames or seconds, and compares the log or the count
// of fired calls. Sequences and delayed calls can also be looked up by the names registered in
// describe. Most waits are checked with a total time just short of the deadline and then just past
// it.
class Stepper : public platform::Component {
public:
    std::vector<std::string> log;
    int fired = 0;

    // One entry on each side of the wait: "before" alone means the sequence is still waiting or
    // was stopped, and both mean that it resumed.
    platform::Sequence gameWait(float s) {
        log.push_back("before");
        co_await platform::wait(s);
        log.push_back("after");
    }
    platform::Sequence realWait(float s) {
        co_await platform::waitRealtime(s);
        log.push_back("real");
    }
    // The name is taken by value, so the coroutine keeps its own copy across frames. A reference
    // to the caller's temporary string would dangle after the first wait.
    platform::Sequence ticker(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back(name + std::to_string(i));
            co_await platform::nextFrame();
        }
    }
    platform::Sequence outer() {
        log.push_back("outer");
        co_await gameWait(0.1f);
        log.push_back("outer-done");
    }
    // Not a coroutine itself: it hands back the sequence gameWait creates. Having no arguments, it
    // can be registered and started by name alone.
    platform::Sequence named() { return gameWait(1.0f); }
    void Fire() { ++fired; }
    static void describe(platform::Describe<Stepper>& d) {
        // The strings given here are the names that startSequence, stopSequence and invoke look
        // up; "missing" is not among them and is refused in a test below.
        d.sequence("named", &Stepper::named).call("Fire", &Stepper::Fire);
    }
};
SKYRAMP_COMPONENT(Stepper)

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) { stepper = &s.create("S").addComponent<Stepper>(); });
    }
    skytest::TestApp app;
    // Points into the loaded scene, which owns the component; after the object is destroyed a test
    // may not use it any more.
    Stepper* stepper = nullptr;
};

TEST_F(Sequences, RunsSynchronouslyToTheFirstWaitAndZeroWaitResumesNextFrame) {
    stepper->startSequence(stepper->gameWait(0));
    // Checked before any frame is stepped, so "before" was written inside startSequence. A wait of
    // zero still costs one frame.
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"before"}));
    app.step();
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Sequences, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsRun) {
    platform::setTimeScale(0);
    stepper->startSequence(stepper->gameWait(0.5f));
    stepper->startSequence(stepper->realWait(0.5f));
    app.stepSeconds(1.0);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"before", "real"}));
    platform::setTimeScale(1);
    // The game-time wait used up nothing while the scale was zero, so it needs its full 0.5 s now.
    app.stepSeconds(0.6);
    EXPECT_EQ(stepper->log.back(), "after");
}

TEST_F(Sequences, GameTimeWaitEndsOnTheFirstFrameItsTimeHasPassed) {
    stepper->startSequence(stepper->gameWait(0.5f));
    app.stepSeconds(0.45);
    EXPECT_EQ(stepper->log.size(), 1u);
    app.stepSeconds(0.1);
    EXPECT_EQ(stepper->log.size(), 2u);
}

TEST_F(Sequences, TwoSequencesInterleaveFrameByFrame) {
    stepper->startSequence(stepper->ticker("a", 3));
    stepper->startSequence(stepper->ticker("b", 3));
    // a0 and b0 are logged at the start, the first frame adds a1 and b1, and the second a2 and b2.
    // In the third both loops end without another entry.
    app.step(3);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
}

TEST_F(Sequences, AwaitingAnotherSequenceRunsItToItsEnd) {
    stepper->startSequence(stepper->outer());
    app.stepSeconds(0.2);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"outer", "before", "after", "outer-done"}));
    // Zero means that neither the outer sequence nor the one it awaited is left behind.
    EXPECT_EQ(stepper->runningSequences(), 0);
}

TEST_F(Sequences, DeactivatingTheObjectStopsItsSequencesButDisablingTheComponentDoesNot) {
    stepper->startSequence(stepper->gameWait(0.2f));
    stepper->setEnabled(false);
    app.stepSeconds(0.3);
    EXPECT_EQ(stepper->log.back(), "after");

    stepper->setEnabled(true);
    stepper->startSequence(stepper->gameWait(0.2f));
    stepper->gameObject().setActive(false);
    // Stopped at once, without a frame in between.
    EXPECT_EQ(stepper->runningSequences(), 0);
    stepper->gameObject().setActive(true);
    app.stepSeconds(0.3);
    // The one "after" comes from the first sequence. Switching the object on again does not revive
    // the stopped one.
    EXPECT_EQ(std::count(stepper->log.begin(), stepper->log.end(), "after"), 1);
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    stepper->gameObject().setActive(false);
    EXPECT_FALSE(stepper->startSequence(stepper->gameWait(0)));
    EXPECT_FALSE(stepper->startSequence("named"));
    EXPECT_TRUE(platform::logContains("is inactive"));
    // Not even "before" was written: creating the coroutine runs none of its body, only a
    // successful start does.
    EXPECT_TRUE(stepper->log.empty());
}

TEST_F(Sequences, StartAndStopByName) {
    EXPECT_TRUE(stepper->startSequence("named"));
    EXPECT_FALSE(stepper->startSequence("missing"));
    stepper->stopSequence("named");
    app.stepSeconds(1.5);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"before"}));
}

TEST_F(Sequences, DestroyEndsSequencesAndDelayedCalls) {
    stepper->startSequence(stepper->gameWait(0.5f));
    stepper->invoke("Fire", 0.5f);
    platform::destroy(stepper->gameObject());
    app.step();
    // Asked of the engine, because the component that owned the sequence is gone after the step.
    EXPECT_EQ(app.engine().runningSequences(), 0u);
    app.stepSeconds(1.0);  // nothing fires into the freed component
}

TEST_F(Sequences, DelayedCallsFireOnADisabledComponentInGameTime) {
    stepper->invoke("Fire", 1.0f);
    stepper->setEnabled(false);
    EXPECT_TRUE(stepper->isInvoking("Fire"));
    app.stepSeconds(0.9);
    EXPECT_EQ(stepper->fired, 0);
    app.stepSeconds(0.2);
    EXPECT_EQ(stepper->fired, 1);
    EXPECT_FALSE(stepper->isInvoking("Fire"));
}

TEST_F(Sequences, CancelInvokeAndRepeatingCalls) {
    stepper->invoke("Fire", 0.5f);
    stepper->cancelInvoke("Fire");
    stepper->invokeRepeating("Fire", 0.1f, 0.25f);
    app.stepSeconds(1.0);
    // The cancelled call at 0.5 s would have made it five, and the next repeat is due only at 1.1
    // s.
    EXPECT_EQ(stepper->fired, 4);  // at 0.1, 0.35, 0.6, 0.85
    stepper->cancelInvoke();
    app.stepSeconds(1.0);
    EXPECT_EQ(stepper->fired, 4);
}

TEST_F(Sequences, NextFixedStepWaitsForPhysicsSteps) {
    struct Counter {
        // A sequence need not be a member of the component it is started on. The log is passed by
        // reference, which holds here because it belongs to the component that runs the sequence.
        static platform::Sequence run(std::vector<std::string>& log) {
            co_await platform::nextFixedStep();
            log.push_back("fixed");
        }
    };
    platform::setTimeScale(0);
    stepper->startSequence(Counter::run(stepper->log));
    // Frames pass but no fixed step does at time scale zero, so the wait can't end.
    app.stepSeconds(0.5);
    EXPECT_TRUE(stepper->log.empty());
    platform::setTimeScale(1);
    app.step(2);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"fixed"}));
}

}  // namespace
