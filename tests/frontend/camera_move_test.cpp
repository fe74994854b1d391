// The menu camera's move between two poses, counted in physics steps, and what takes the camera
// over when it arrives.
#include <gtest/gtest.h>

#include "frontend/mm_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "support/test_app.hpp"
#include "vehicles/camera_rotate.hpp"

namespace {

using platform::Vec3;

// Moves a camera between two poses with a real MMController and checks its position after each
// physics step. SetUp builds a fresh scene for each test; SetCameraLerp then starts a move of
// interpolationFramesCount steps, time counts the steps taken, and lerp turns false at the end.
// From (0, 0, 0) to (3, 0, 6) in three steps, each step covers (1, 0, 2).
class CameraMove : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) {
            camera = &s.create("Camera");
            // Starts disabled, so that finding it enabled later proves that the arrival switched
            // it on.
            camera->addComponent<game::CameraRotate>().setEnabled(false);
            from = &s.create("From").transform();
            to = &s.create("To").transform();
            from->setPositionAndRotation({0, 0, 0}, platform::quatFromEuler({0, 0, 0}));
            to->setPositionAndRotation({3, 0, 6}, platform::quatFromEuler({0, 90, 0}));
            menu = &s.create("Menu").addComponent<game::MMController>();
            menu->MainCamera.reset(camera);
            menu->interpolationFramesCount = 3;
        });
    }
    // One physics step (frames of exactly one fixed step).
    void physicsStep() { app.step(1, 0.02); }
    Vec3 cameraAt() const { return camera->transform().position(); }

    skytest::TestApp app;
    platform::GameObject* camera = nullptr;
    platform::Transform *from = nullptr, *to = nullptr;
    game::MMController* menu = nullptr;
};

TEST_F(CameraMove, ThreeStepsApplyAThirdTwoThirdsAndTheEndPoseThenTheArrivalRuns) {
    // Selects the arrival that enables CameraRotate; the arrival clears the flag again, as checked
    // below.
    menu->ToCarSelection = true;
    menu->SetCameraLerp(from, to);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(camera->getComponent<game::CameraRotate>()->enabled()) << "before step " << k;
        physicsStep();
        EXPECT_EQ(menu->time, float(k));
        // After step 2, for example, the camera must be at (2, 0, 4).
        EXPECT_NEAR(glm::distance(cameraAt(), Vec3(1, 0, 2) * float(k)), 0, 1e-4f) << "step " << k;
    }
    EXPECT_FALSE(menu->lerp);
    EXPECT_LT(platform::angleBetween(camera->transform().rotation(), to->rotation()), 0.01f);
    EXPECT_TRUE(camera->getComponent<game::CameraRotate>()->enabled());
    EXPECT_FALSE(menu->ToCarSelection);

    physicsStep();
    EXPECT_NEAR(glm::distance(cameraAt(), to->position()), 0, 1e-4f) << "it stays put after the move";
}

TEST_F(CameraMove, ANewMoveStartsAgainFromItsOwnPosesAndAPoseToItselfHoldsStill) {
    menu->SetCameraLerp(from, to);
    physicsStep();
    // Interrupts the first move at (1, 0, 2). The new one takes its start from the pose passed in,
    // not from where the camera is, so the first step already puts it at the end pose.
    menu->SetCameraLerp(to, to);
    EXPECT_EQ(menu->time, 0);
    for (int k = 0; k < 3; ++k) {
        physicsStep();
        EXPECT_NEAR(glm::distance(cameraAt(), to->position()), 0, 1e-4f);
    }
    EXPECT_FALSE(menu->lerp);
}

TEST_F(CameraMove, AStepCountThatIsNotAWholeNumberIsRoundedAndAtLeastOne) {
    // Naming std::pair on the first entry settles the element type for the other two. Counts of 0
    // and -2 give one step, and 2.6 gives three.
    for (const auto& [count, steps] : {std::pair{0.0f, 1}, {-2.0f, 1}, {2.6f, 3}}) {
        menu->interpolationFramesCount = count;
        menu->SetCameraLerp(from, to);
        // The limit of 10 ends the loop even if lerp never turns false, and the count check then
        // fails.
        int taken = 0;
        while (menu->lerp && taken < 10) physicsStep(), ++taken;
        EXPECT_EQ(taken, steps) << count;
        EXPECT_NEAR(glm::distance(cameraAt(), to->position()), 0, 1e-4f) << count;
        // Takes the camera away from the end pose, or the next case's position check would pass
        // without any movement.
        camera->transform().setPosition(from->position());
    }
}

}  // namespace
