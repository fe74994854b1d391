// The finish camera is pulled in front of a wall that stands between it and the car, never into
// it; trigger volumes and the car's own body are no walls.
#include <gtest/gtest.h>

#include "level/camera_clearance.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using platform::Vec3;

// A car whose body reaches out behind it, and a camera wanted 10 m behind it; `wall` is what
// stands 5 m behind the car.
std::string scene(const std::string& wall) {
    return R"({ "objects": [
  { "id": "car", "name": "Car", "components": [ { "type": "Rigidbody", "useGravity": false, "isKinematic": true },
                                                { "type": "BoxCollider", "size": [2, 1, 8] } ] },
  { "name": "Wall", "position": [0, 1, -5], "components": [ )" + wall + R"( ] },
  { "name": "Camera", "components": [
      { "type": "VirtualCamera", "follow": "#car", "followOffset": [0, 1, -10], "lookAtOffset": [0, 1, 0], "damping": 0 },
      { "type": "CameraClearance", "clearance": 0.4 } ] } ] })";
}

TEST(CameraClearance, PullsTheCameraInFrontOfAWallButNotOfATriggerOrTheCar) {
    const struct {
        const char* name;
        std::string wall;
        float z;
    } cases[] = {
        {"open ground", "", -10},
        {"a wall", R"({ "type": "BoxCollider", "size": [20, 10, 1] })", -4.1f},
        {"a trigger volume", R"({ "type": "BoxCollider", "size": [20, 10, 1], "isTrigger": true })", -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skytest::TestApp app;
        ASSERT_EQ(skytest::loadSceneText(app, scene(c.wall)), "");
        app.step();
        auto* camera = app.scene().find("Camera")->getComponent<platform::VirtualCamera>();
        const Vec3 at = camera->updatePose().position;
        EXPECT_NEAR(at.z, c.z, 1e-3);
        EXPECT_NEAR(at.y, 1, 1e-3) << "along the line from the aim point on the car";
    }
}

TEST(CameraClearance, SwitchedOffTheCameraGoesWhereItWants) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, scene(R"({ "type": "BoxCollider", "size": [20, 10, 1] })")), "");
    app.scene().find("Camera")->getComponent<game::CameraClearance>()->setEnabled(false);
    app.step(2);
    EXPECT_NEAR(app.scene().find("Camera")->getComponent<platform::VirtualCamera>()->updatePose().position.z, -10, 1e-3);
}

}  // namespace
