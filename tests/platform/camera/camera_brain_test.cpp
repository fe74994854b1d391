// The brain on the main camera: which virtual camera is live, the blend between them, and
// standing aside while disabled.
#include <gtest/gtest.h>

#include "camera_scene.hpp"
#include "support/test_app.hpp"

namespace {

using platform::Vec3;
using platform::VirtualCamera;

// Two fixed virtual cameras ten metres apart on X compete for one main camera, so the main
// camera's x shows which one is driving and how far a blend has got: 10 is all `high`, 0 is all
// `low`. Tests change priority, enabled state or the objects themselves, then step the app,
// because the brain acts on such changes during a frame. Expected values depend on the half-second
// blend time set in SetUp, unless a test sets it to 0 for cuts.
constexpr float kEps = 1e-3f;

class CameraBrainTest : public ::testing::Test {
protected:
    skytest::TestApp app;
    skytest::MainCameraRig rig;
    VirtualCamera* low = nullptr;   // priority 10 at x = 0
    VirtualCamera* high = nullptr;  // priority 20 at x = 10

    void SetUp() override {
        app.loadBuilt([&](platform::Scene& s) {
            rig = skytest::MainCameraRig::add(s);
            rig.brain->blendTime = 0.5f;
            // `low` is created, and so enabled, before `high`; the test for ties relies on that
            // order.
            low = &skytest::addFixedCamera(s, "Low", Vec3(0, 0, 0), 10);
            high = &skytest::addFixedCamera(s, "High", Vec3(10, 0, 0), 20);
            high->fieldOfView = 40;
        });
    }
    [[nodiscard]] float cameraX() const { return rig.position().x; }
};

TEST_F(CameraBrainTest, CutsToTheHighestPriorityCameraOnItsFirstFrame) {
    // No step comes first: loading the scene has already run the brain once, and with no earlier
    // view to blend from it cut straight to `high`.
    EXPECT_EQ(rig.brain->liveCamera(), high);
    EXPECT_NEAR(cameraX(), 10, kEps);
    EXPECT_NEAR(rig.camera->fieldOfView, 40, kEps) << "the live camera's lens is the camera's";
    EXPECT_FALSE(rig.brain->blending());
}

TEST_F(CameraBrainTest, APriorityChangeBlendsOverTheBlendTime) {
    low->priority = 30;
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), low);
    EXPECT_TRUE(rig.brain->blending());
    EXPECT_GT(cameraX(), 9) << "an ease-in starts gently";
    // Together with the frame above this is just over half of the 0.5 s blend, so x should be near
    // 5; the tolerance of 1 takes up the extra frame.
    app.stepSeconds(0.25);
    EXPECT_NEAR(cameraX(), 5, 1) << "half way in time is about half way in space";
    // The lens blends along with the position, from the 40 of `high` to the 60 that `low` has by
    // default.
    EXPECT_GT(rig.camera->fieldOfView, 40);
    EXPECT_LT(rig.camera->fieldOfView, 60);
    // One frame plus 0.25 s plus 0.3 s passes the 0.5 s blend time, so the end pose must now be
    // exact.
    app.stepSeconds(0.3);
    EXPECT_FALSE(rig.brain->blending());
    EXPECT_NEAR(cameraX(), 0, kEps);
    EXPECT_NEAR(rig.camera->fieldOfView, 60, kEps);
}

TEST_F(CameraBrainTest, OnlyEnabledCamerasOnActiveObjectsCount) {
    rig.brain->blendTime = 0;
    high->setEnabled(false);
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), low);
    EXPECT_NEAR(cameraX(), 0, kEps) << "blend time 0 cuts";
    high->setEnabled(true);
    low->gameObject().setActive(false);
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), high);
    platform::destroy(high->gameObject());
    // A destroyed object lasts until the end of its frame, so the second step is the first one the
    // brain runs without `high`. `low` is still inactive, which leaves no candidate.
    app.step(2);
    EXPECT_EQ(rig.brain->liveCamera(), nullptr);
    EXPECT_NEAR(cameraX(), 10, kEps) << "with no live camera the view stays where it was";
}

TEST_F(CameraBrainTest, TiesGoToTheCameraEnabledLast) {
    low->priority = 20;  // now level with `high`, which was enabled after it
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), high);
    low->setEnabled(false);
    low->setEnabled(true);
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), low);
    high->gameObject().setActive(false);
    high->gameObject().setActive(true);  // re-activating the object counts as enabling
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), high);
}

TEST_F(CameraBrainTest, AChangeInMidBlendEasesOnFromTheViewOnScreen) {
    low->priority = 30;
    app.stepSeconds(0.25);
    const float midway = cameraX();
    // Priority 0 puts `low` under the 20 of `high`, which turns the blend round while the view is
    // between the two.
    low->priority = 0;  // back to `high` before the blend is over
    app.step();
    EXPECT_NEAR(cameraX(), midway, 0.5f) << "no jump back to where the first blend started";
    app.stepSeconds(0.6);
    EXPECT_NEAR(cameraX(), 10, kEps);
}

TEST_F(CameraBrainTest, TheOutgoingCameraKeepsMovingWhileItFadesOut) {
    auto& car = app.scene().create("Car");
    car.transform().setPosition(Vec3(10, 0, 6));
    high->follow = &car.transform();
    // Without damping the virtual camera keeps up with the car exactly, so any lag in the view
    // comes from the blend alone.
    high->damping = 0;
    app.step();
    low->priority = 30;
    const float start = cameraX();
    // At 60 frames a second the car moves a third of a metre per frame, 2 m over the loop, while
    // 0.1 s of a 0.5 s ease-in has pulled little towards `low`. Had the outgoing view been frozen,
    // x could only have fallen towards 0.
    for (int i = 0; i < 6; ++i) {  // the car runs on along +X at 20 m/s
        car.transform().translate(Vec3(20 * float(skytest::TestApp::kFrame), 0, 0), platform::Space::World);
        app.step();
    }
    EXPECT_GT(cameraX(), start) << "early in the blend the view still goes with the car";
}

TEST_F(CameraBrainTest, WhileDisabledTheCameraStaysWhereItIsAndReenablingCuts) {
    rig.brain->setEnabled(false);
    low->priority = 30;
    app.step(10);
    EXPECT_NEAR(cameraX(), 10, kEps) << "a disabled brain drives nothing";
    rig.object->transform().setPosition(Vec3(-5, 3, 0));  // something else moves the camera
    app.step();
    EXPECT_NEAR(cameraX(), -5, kEps);

    // Enabling starts afresh: although `high` was live before and the blend time is still 0.5 s,
    // the brain goes to `low` in a single frame.
    rig.brain->setEnabled(true);
    app.step();
    EXPECT_EQ(rig.brain->liveCamera(), low);
    EXPECT_FALSE(rig.brain->blending());
    EXPECT_NEAR(cameraX(), 0, kEps);
}

TEST_F(CameraBrainTest, ItDrivesTheCameraInWorldSpaceEvenUnderAParent) {
    auto& carrier = app.scene().create("Car");
    carrier.transform().setPosition(Vec3(100, 0, 0));
    rig.object->transform().setParent(&carrier.transform());
    app.step();
    // `high` stands at world x = 10. Writing that as a local position under a parent at 100 would
    // put the camera at 110.
    EXPECT_NEAR(cameraX(), 10, kEps);
}

}  // namespace
