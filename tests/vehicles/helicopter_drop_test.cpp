// The level opening's helicopter drop: the helicopter flies to the drop zone, lets the car fall,
// hovers a second and leaves at speed; the zone then hides itself.
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/transmove.hpp"

namespace {

using namespace platform;
using game::transmove;

// A run controller with its camera states, a car hanging under a helicopter 40 m short of the
// drop zone, and the zone over a ground to land on.
constexpr const char* kScene = R"({ "objects": [
  { "id": "gm", "name": "GameManagerPrefab",
    "components": [
      { "type": "GameManagerScript", "Vehicles": ["#car"] },
      { "type": "Animator" },
      { "type": "AnimatorState", "stateName": "Complete", "isDefault": true },
      { "type": "AnimatorState", "stateName": "stop" } ] },
  { "name": "Ground", "layer": "DriveableArea", "position": [0, -0.5, 0], "scale": [200, 1, 200],
    "components": [ { "type": "BoxCollider" } ] },
  { "id": "heli", "name": "Helicopter", "position": [0, 10, -40],
    "components": [
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
      { "type": "transmove", "Target": ["#drop", "#exit"], "speed": 20 } ],
    "children": [
      { "name": "Body", "tag": "helicopter",
        "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 4] } ] },
      { "id": "car", "name": "Car", "position": [0, -4, 0],
        "components": [ { "type": "Rigidbody", "mass": 1200, "isKinematic": true },
                        { "type": "BoxCollider", "size": [1.8, 1, 4] } ] } ] },
  { "id": "drop", "name": "HeliDrop", "position": [0, 10, 0] },
  { "id": "exit", "name": "HeliExit", "position": [0, 60, 400] },
  { "name": "DropZone", "position": [0, 10, 0],
    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [6, 6, 6] },
                    { "type": "helcopterlanding" } ] } ] })";

class HelicopterDrop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(skytest::loadSceneText(app, kScene), "");
        heli = app.scene().find("Helicopter");
        car = app.scene().find("Car");
        zone = app.scene().find("DropZone");
        ASSERT_TRUE(heli && car && zone);
        mover = heli->getComponent<transmove>();
    }
    [[nodiscard]] bool released() const { return car->transform().parent() == nullptr; }

    skytest::TestApp app;
    GameObject* heli = nullptr;
    GameObject* car = nullptr;
    GameObject* zone = nullptr;
    transmove* mover = nullptr;
};

TEST_F(HelicopterDrop, ReleasesTheCarAtTheZoneThenLeaves) {
    // 40 m at 20 m/s, less the half-sizes of the zone and the body.
    ASSERT_TRUE(app.stepUntil([&] { return released(); }, 3));
    EXPECT_NEAR(app.time().time, (40.0 - 3 - 2) / 20, 0.1);
    EXPECT_NEAR(heli->transform().position().z, -5, 0.5);
    EXPECT_FALSE(car->getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(mover->enabled());
    EXPECT_EQ(app.scene().find("GameManagerPrefab")->getComponent<Animator>()->currentState(), "stop");

    // It hovers a second while the car falls.
    const Vec3 hover = heli->transform().position();
    const float carHeight = car->transform().position().y;
    app.stepSeconds(0.9);
    EXPECT_NEAR(glm::distance(heli->transform().position(), hover), 0, 1e-3);
    EXPECT_LT(car->transform().position().y, carHeight - 2);
    EXPECT_TRUE(zone->activeSelf());

    app.stepSeconds(0.2);
    EXPECT_TRUE(mover->enabled());
    EXPECT_EQ(mover->currentTarget, 1);
    EXPECT_EQ(mover->speed, 60);
    EXPECT_FALSE(zone->activeSelf());
    app.stepSeconds(1);
    EXPECT_GT(glm::distance(heli->transform().position(), hover), 50);
}

TEST_F(HelicopterDrop, ReEntryWhileLeavingOnlyHidesTheCollider) {
    mover->currentTarget = 1;
    mover->Target[1] = mover->Target[0];  // back through the zone on its way out
    ASSERT_TRUE(app.stepUntil([&] { return !heli->transform().find("Body")->gameObject().activeSelf(); }, 3));
    EXPECT_FALSE(released());
    EXPECT_TRUE(mover->enabled());
    EXPECT_EQ(mover->speed, 20);
    EXPECT_TRUE(zone->activeSelf());
    app.stepSeconds(1.5);
    EXPECT_FALSE(released());
}

TEST_F(HelicopterDrop, OtherCollidersPassThroughTheZone) {
    heli->transform().find("Body")->gameObject().setTag("Untagged");
    app.stepSeconds(3);
    EXPECT_FALSE(released());
    EXPECT_TRUE(mover->enabled());
}

TEST_F(HelicopterDrop, StaysPutWithoutAWaypoint) {
    mover->currentTarget = 5;
    const Vec3 start = heli->transform().position();
    app.stepSeconds(1);
    EXPECT_EQ(heli->transform().position(), start);
}

}  // namespace
