// A car, a rope link and a trigger written as a scene file: every physics and vehicle field a
// designer sets reaches the components.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/scene_fixture.hpp"

using namespace platform;

namespace {

// One wheel at (x, -0.1, z) under the car.
std::string wheel(const char* id, float x, float z) {
    // The id doubles as the name: the controller's "#fl/Wheel" references go by id, while
    // scene().find("fr") in the test goes by name. std::to_string writes plain decimals such as
    // -0.800000, which are valid JSON numbers.
    return std::string(R"({ "id": ")") + id + R"(", "name": ")" + id + R"(", "position": [)" + std::to_string(x) +
           ", -0.1, " + std::to_string(z) + R"(], "components": [ { "type": "Wheel", "radius": 0.35, "spring": 40000 } ] })";
}

}  // namespace

TEST(VehicleSceneFile, CarJointAndTriggerLoadFromDataAndWork) {
    skytest::TestApp app;
    // The controller names its wheels before the text defines them as children, so references must
    // be resolved once the objects exist. The gate lies 20 m ahead on the car's path. The link
    // hangs at y = 4 with its anchor 1 above its centre, which puts the joint at y = 5, right on
    // the kinematic hook.
    const std::string json = R"({ "scene": "yard", "objects": [
        { "name": "Ground", "layer": "DriveableArea", "position": [0, -0.5, 0],
          "components": [ { "type": "BoxCollider", "size": [200, 1, 200] } ] },
        { "id": "gate", "name": "Gate", "position": [0, 1, 20],
          "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [10, 3, 1] },
                          { "type": "CallbackLog" } ] },
        { "id": "car", "name": "Car", "tag": "Player", "position": [0, 0.7, 0],
          "components": [
            { "type": "BoxCollider", "size": [1.8, 0.6, 4.2], "friction": 0.3 },
            { "type": "Rigidbody", "mass": 1200, "collisionDetection": "Continuous", "angularDrag": 0.1 },
            { "type": "VehicleController", "frontLeft": "#fl/Wheel", "frontRight": "#fr/Wheel",
              "rearLeft": "#rl/Wheel", "rearRight": "#rr/Wheel", "drive": "All", "topSpeed": 60,
              "torqueCurve": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0.5 } ] } ],
          "children": [ )" + wheel("fl", -0.8f, 1.35f) + ", " + wheel("fr", 0.8f, 1.35f) + ", " +
                             wheel("rl", -0.8f, -1.35f) + ", " + wheel("rr", 0.8f, -1.35f) + R"( ] },
        { "id": "hook", "name": "Hook", "position": [30, 5, 0],
          "components": [ { "type": "SphereCollider", "radius": 0.1 },
                          { "type": "Rigidbody", "isKinematic": true } ] },
        { "name": "Link", "position": [30, 4, 0],
          "components": [ { "type": "CapsuleCollider", "radius": 0.1, "height": 0.8 },
                          { "type": "Rigidbody", "mass": 2 },
                          { "type": "CharacterJoint", "connectedBody": "#hook/Rigidbody", "anchor": [0, 1, 0],
                            "axis": [0, 1, 0], "swing1Limit": 60 } ] } ] })";
    // Stops the test on a load error, since the lines below dereference what find() returns.
    ASSERT_EQ(skytest::loadSceneText(app, json), "");

    GameObject& car = *app.scene().find("Car");
    auto& vc = *car.getComponent<VehicleController>();
    EXPECT_EQ(vc.drive, DriveWheels::All);
    // Compares pointers: the reference must lead to the very component on the child object.
    EXPECT_EQ(vc.frontRight.get(), app.scene().find("fr")->getComponent<Wheel>());
    EXPECT_FLOAT_EQ(car.getComponent<Rigidbody>()->mass(), 1200);
    EXPECT_EQ(car.getComponent<Rigidbody>()->collisionDetection(), CollisionDetection::Continuous);

    app.step(50, 0.02);
    for (Wheel* w : vc.wheels()) EXPECT_TRUE(w->isGrounded());
    vc.throttleInput = 1;
    // Four seconds must be enough both to reach 60 km/h and to carry the whole car through the
    // gate.
    app.step(200, 0.02);
    EXPECT_NEAR(vc.speed(), 60, 2);  // its own top speed
    auto& gateLog = *app.scene().find("Gate")->getComponent<skytest::CallbackLog>();
    // Exactly one of each: the car is in contact with the trigger over many steps, but that counts
    // as a single pass.
    EXPECT_EQ(gateLog.count("enter Car"), 1);
    EXPECT_EQ(gateLog.count("exit Car"), 1);

    GameObject& link = *app.scene().find("Link");
    EXPECT_TRUE(link.getComponent<CharacterJoint>()->isConnected());
    // The link may swing but must stay one anchor length from the hook. After five seconds of
    // simulation the joint may have stretched or shrunk by no more than 5 cm.
    EXPECT_NEAR(glm::length(link.transform().position() - Vec3(30, 5, 0)), 1, 0.05f);
}
