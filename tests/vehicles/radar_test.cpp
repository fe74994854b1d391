// The enemy radar: a marker for each enemy, moved to the rim when the enemy is far, gone with a
// destroyed enemy; the radar and the aircraft's map stay over their target, turned with it.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/enemy_radar.hpp"
#include "vehicles/followplane.hpp"

namespace {

using namespace platform;
using game::EnemyRadar;

// The car stands at the origin, so an enemy's coordinates are also its offset from the car: 50 m
// for Near, 300 m for Far. Their order in trackedObjects fixes the indices the tests use, 0 for
// Near and 1 for Far. The car's yaw of 30 degrees gives the heading test a non-zero value to look
// for.
constexpr const char* kRadarScene = R"({ "objects": [
  { "name": "GameManagerPrefab", "components": [ { "type": "GameManagerScript", "Vehicles": ["#car"] } ] },
  { "id": "car", "name": "Car", "position": [0, 0, 0], "euler": [0, 30, 0] },
  { "id": "near", "name": "Near", "position": [0, 0, 50] },
  { "id": "far", "name": "Far", "position": [300, 0, 0] },
  { "prefab": "prefabs/enemy_radar.json", "components": [ { "type": "EnemyRadar", "trackedObjects": ["#near", "#far"] } ] } ] })";

class Radar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(skytest::loadSceneText(app, kRadarScene), "");
        // The first radar test reads the markers without a step of its own, so these two frames
        // must have created them and sorted near from far.
        app.step(2);
        radar = app.scene().find("EnemyRadar")->getComponent<EnemyRadar>();
    }
    skytest::TestApp app;
    EnemyRadar* radar = nullptr;
    // A marker is shown or hidden by its layer, so the tests compare layers and not active flags.
    const int radarLayer = layerFromName("Radar"), invisible = layerFromName("Invisible");
};

TEST_F(Radar, MarksEachEnemyAndPinsAFarOneToTheRim) {
    ASSERT_EQ(radar->radarObjects.size(), 2u);
    ASSERT_EQ(radar->borderObjects.size(), 2u);
    GameObject* near = app.scene().find("Near");
    EXPECT_EQ(radar->radarObjects[0]->transform().parent(), &near->transform()) << "markers ride on their enemy";
    EXPECT_EQ(radar->borderObjects[0]->transform().parent(), &near->transform());

    EXPECT_EQ(radar->radarObjects[0]->layer(), radarLayer) << "50 m: shown where it is";
    EXPECT_EQ(radar->borderObjects[0]->layer(), invisible);
    EXPECT_EQ(radar->radarObjects[1]->layer(), invisible) << "300 m: beyond the 120 m rim";
    EXPECT_EQ(radar->borderObjects[1]->layer(), radarLayer);
    // The offset (300, 0, 0) cut to 120 m gives (120, 0, 0). This is a world position, so the
    // car's yaw does not turn it.
    const Vec3 rim = radar->borderObjects[1]->transform().position();
    EXPECT_NEAR(rim.x, 120, 1e-3) << "on the rim, towards the enemy";
    EXPECT_NEAR(rim.z, 0, 1e-3);

    app.scene().find("Far")->transform().setPosition({0, 0, -80});
    app.step();
    EXPECT_EQ(radar->radarObjects[1]->layer(), radarLayer) << "come close, shown where it is";
    EXPECT_EQ(radar->borderObjects[1]->layer(), invisible);
}

TEST_F(Radar, ADestroyedEnemyLeavesTheRadarAndTheOthersStayOnIt) {
    // The marker is a child of Near and goes with it, but its slot stays in the list as an empty
    // reference, so Far keeps index 1.
    destroy(*app.scene().find("Near"));
    app.step(2);
    EXPECT_EQ(radar->radarObjects[0].get(), nullptr);
    // At 60 m Far has to change from its rim marker to the one in place, which shows that the
    // update gets past the empty slot before it.
    app.scene().find("Far")->transform().setPosition({0, 0, 60});
    app.step();
    EXPECT_EQ(radar->radarObjects[1]->layer(), radarLayer);
}

TEST_F(Radar, StandsWhereThePlayersCarIsTurnedWithIt) {
    GameObject* car = app.scene().find("Car");
    car->transform().setPosition({40, 2, 10});
    app.step();
    const Transform& rig = radar->transform();
    EXPECT_NEAR(glm::distance(rig.position(), Vec3(40, 2, 10)), 0, 1e-4);
    EXPECT_NEAR(rig.eulerAngles().y, 30, 1e-3);
}

TEST(PlaneMap, HangsHighAboveTheAircraftTurnedWithItsHeadingOnly) {
    skytest::TestApp app;
    GameObject& plane = app.scene().create("Plane");
    // Pitch, yaw and roll all differ from zero, so a map that copied the whole rotation would
    // fail; only the 70 may reach it, while its own pitch of 90 stays.
    plane.transform().setPositionAndRotation({10, 50, 20}, quatFromEuler({15, 70, 20}));
    GameObject& map = app.scene().create("Map");
    map.transform().setEulerAngles({90, 0, 0});
    map.addComponent<game::followplane>().planeTarget = &plane;
    app.step();
    // The map hangs 1000 m above the aircraft: 50 + 1000 = 1050.
    EXPECT_NEAR(glm::distance(map.transform().position(), Vec3(10, 1050, 20)), 0, 1e-3);
    const Vec3 euler = map.transform().eulerAngles();
    EXPECT_NEAR(euler.x, 90, 1e-2);
    EXPECT_NEAR(euler.y, 70, 1e-2);
}

}  // namespace
