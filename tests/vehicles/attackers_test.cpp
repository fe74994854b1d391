// The attackers and their projectiles: the spawner near the player, bullets, the gun that
// faces a target, the bomb's fuse, the fire-setting truck and an enemy's crash dents.
#include <gtest/gtest.h>

#include "level/health_script.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/physics/collision.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/attackontruck.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/enemy_damage.hpp"
#include "vehicles/flash.hpp"
#include "vehicles/look_at.hpp"

namespace {

using namespace platform;

// Counts top-level objects only. One already marked for destruction may still be in the list, so
// it is left out.
int rootsNamed(const Scene& scene, const std::string& name) {
    int n = 0;
    for (Transform* root : scene.roots()) n += root->gameObject().name() == name && !root->gameObject().destroying();
    return n;
}

// A run controller whose vehicle is `Car`, and a spawner of bullets `distance` metres from it.
std::string spawnerScene(float distance) {
    // The car is at the origin and the gun on the x axis, so the number put into the text is the
    // range itself.
    return R"({ "objects": [
  { "name": "GameManagerPrefab", "components": [ { "type": "GameManagerScript", "Vehicles": ["#car"] } ] },
  { "id": "car", "name": "Car", "position": [0, 0, 0] },
  { "name": "Gun", "position": [)" + std::to_string(distance) + R"(, 0, 0],
    "components": [ { "type": "flash", "SpawnObject": "prefabs/flak_round.json", "lifetime": 3 } ] } ] })";
}

TEST(Spawner, SpawnsEveryTwoSecondsOnlyWithTheCarInRange) {
    skytest::TestApp near;
    // 299 and 300 m sit on either side of the range limit, and 300 is already too far.
    ASSERT_EQ(skytest::loadSceneText(near, spawnerScene(299)), "");
    near.stepSeconds(4.1);
    EXPECT_EQ(rootsNamed(near.scene(), "FlakRound"), 2) << "one at 2 s, one at 4 s";
    EXPECT_TRUE(near.scene().find("Gun")->getComponent<game::flash>()->startspawn);
    // At 6.1 s there have been three spawns, at 2, 4 and 6 s. The first expired at 5 s and the
    // second lasts until 7 s, which leaves two.
    near.stepSeconds(2);  // the first one is 4 s old: its 3 s are over
    EXPECT_EQ(rootsNamed(near.scene(), "FlakRound"), 2) << "copies expire";

    skytest::TestApp far;
    ASSERT_EQ(skytest::loadSceneText(far, spawnerScene(300)), "");
    far.stepSeconds(4.1);
    EXPECT_EQ(rootsNamed(far.scene(), "FlakRound"), 0);
    // Now 290 m from the gun, so the spawn due at 6 s goes ahead; those at 2 and 4 s were skipped
    // and are not made up for.
    far.scene().find("Car")->transform().setPosition({10, 0, 0});  // the sequence ran on all along
    far.stepSeconds(2);
    EXPECT_EQ(rootsNamed(far.scene(), "FlakRound"), 1);
}

TEST(Spawner, SpawnsNothingWhileTheGameIsFrozen) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, spawnerScene(10)), "");
    PauseHold pause;
    pause.take();
    // Long enough for three spawns at this range, so a count of zero can only come from the pause.
    app.stepSeconds(6);
    EXPECT_EQ(rootsNamed(app.scene(), "FlakRound"), 0);
}

TEST(Bullet, FliesAlongItsNoseAndLivesTwoRealSecondsPausedOrNot) {
    skytest::TestApp app;
    GameObject& shot = app.scene().create("Shot");
    // A quarter turn to the right points the nose from +z to +x, which is why the distance is read
    // on x.
    shot.transform().setEulerAngles({0, 90, 0});
    auto& bullet = shot.addComponent<game::Bullet>();
    bullet.speed = 50;
    app.step();
    const Vec3 from = shot.transform().position();
    app.stepSeconds(0.5);
    // 50 m/s for 0.5 s is 25 m; the tolerance equals a hundredth of a second of flight.
    EXPECT_NEAR(shot.transform().position().x - from.x, 25, 0.5);
    PauseHold pause;
    pause.take();
    // Adds up to 2.1 s of real time, while game time stopped at about 0.5 s. A lifetime counted in
    // game time would leave the shot alive here.
    app.stepSeconds(1.6);
    ASSERT_EQ(app.scene().find("Shot"), nullptr) << "gone 2 s of real time after its first frame";
}

TEST(LookAt, TurnsToItsTargetAboutTheVerticalOnly) {
    skytest::TestApp app;
    GameObject& gun = app.scene().create("Gun");
    GameObject& plane = app.scene().create("Plane");
    // Equal x and z offsets make a heading of 45 degrees, and the 50 m of height must not count.
    plane.transform().setPosition({10, 50, 10});
    auto& look = gun.addComponent<game::LookAt>();
    look.target = {&plane};
    app.step();
    EXPECT_NEAR(gun.transform().eulerAngles().y, 45, 0.01);
    EXPECT_NEAR(gun.transform().forward().y, 0, 1e-5) << "level: it turns, it does not tilt";

    // i picks the entry of target to face, and the list holds just one, at 0. The plane's new
    // place would mean a heading of 315 degrees, so staying at 45 shows that the gun did not turn.
    look.i = 1;  // past the end: nothing happens
    plane.transform().setPosition({-10, 0, 10});
    app.step();
    EXPECT_NEAR(gun.transform().eulerAngles().y, 45, 0.01);
}

TEST(Bomb, BlowsAfterItsFuseWhenLitAndHurtsWhatIsNear) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [ { "prefab": "prefabs/bomb.json" },
      { "name": "Near", "tag": "Enemy", "position": [3, 1, 2],
        "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "BoxCollider", "size": [2, 1, 4] },
                        { "type": "HealthScript" } ] },
      { "name": "Far", "tag": "Enemy", "position": [0, 1, 30],
        "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "BoxCollider", "size": [2, 1, 4] },
                        { "type": "HealthScript" } ] } ] })"),
              "");
    GameObject* model = app.scene().findPath("Bomb/Model");
    GameObject* blast = app.scene().findPath("Bomb/Blast");
    app.stepSeconds(5);
    EXPECT_TRUE(model->activeSelf()) << "unlit, it lies there";
    // Enabling this component is what lights the fuse, so the test needs no car to drive into the
    // zone.
    app.scene().findPath("Bomb/Zone")->getComponent("PArtscript")->setEnabled(true);  // a car drove in
    EXPECT_TRUE(app.scene().findPath("Bomb/Fuse")->activeSelf());
    // The two waits bracket the fuse: still whole at 1.4 s, gone by 1.6 s.
    app.stepSeconds(1.4);
    EXPECT_TRUE(model->activeSelf());
    app.stepSeconds(0.2);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    // A few frames for the blast to reach the enemies' health.
    app.step(3);
    EXPECT_FALSE(app.scene().find("Near")->getComponent<game::HealthScript>()->enabled()) << "blown up";
    EXPECT_EQ(app.scene().find("Far")->getComponent<game::HealthScript>()->currentHealth, 100);
}

// A truck with its gun pitched down at a terrain, a trigger volume in the line of fire.
constexpr const char* kTruckScene = R"({ "objects": [
  { "name": "Field", "tag": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400], "euler": [0, 0, 5],
    "components": [ { "type": "BoxCollider" } ] },
  { "name": "Mist", "position": [0, 2, 6], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [40, 6, 4] } ] },
  { "name": "Truck", "position": [0, 0, 0],
    "components": [ { "type": "attackontruck", "BigRigGameobject": "#gun", "BonFire": "prefabs/bonfire.json" } ],
    "children": [ { "id": "gun", "name": "Gun", "position": [0, 3, 0], "euler": [12, 0, 0] } ] } ] })";

TEST(FireTruck, SetsAFireOnTheTerrainEveryFourToSixSeconds) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, kTruckScene), "");
    // Just short of 4 s, the earliest a fire may come.
    app.stepSeconds(3.9);
    EXPECT_EQ(rootsNamed(app.scene(), "BonFire"), 0);
    // At 6.1 s the first fire is due even after the longest wait, and a second cannot come before
    // 8 s, so the count is exactly one.
    app.stepSeconds(2.2);
    ASSERT_EQ(rootsNamed(app.scene(), "BonFire"), 1) << "through the trigger volume, onto the ground";
    GameObject* fire = nullptr;
    for (Transform* root : app.scene().roots())
        if (root->gameObject().name() == "BonFire") fire = &root->gameObject();
    EXPECT_LT(std::fabs(fire->transform().position().y), 2) << "on the ground, some 14 m out";
    // The trigger volume spans z from 4 to 8, so a fire beyond 8 m was not stopped at its face.
    EXPECT_GT(glm::length(fire->transform().position()), 8);
    // Stood up on the slope: its up is the ground's normal (the field leans 5 degrees).
    const Vec3 normal = quatFromEuler({0, 0, 5}) * Vec3(0, 1, 0);
    // Both are unit vectors, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(glm::dot(fire->transform().up(), normal), 1, 1e-4);
    // Angles are read from 0 to 360, so a swing of up to 60 degrees to the left shows as 300 or
    // more.
    const float heading = app.scene().find("Gun")->transform().localEulerAngles().y;
    EXPECT_TRUE(heading <= 60 || heading >= 300) << heading;
    app.stepSeconds(12);
    EXPECT_GE(rootsNamed(app.scene(), "BonFire"), 2);
    EXPECT_LE(rootsNamed(app.scene(), "BonFire"), 4) << "old fires burn out";
}

TEST(FireTruck, SetsNoFireWhereItsLineMissesTheTerrain) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, kTruckScene), "");
    // The collider stays and the line still hits it; only the tag changes, so the tag decides.
    // Even with the longest waits, 13 s cover two attempts.
    app.scene().find("Field")->setTag("Untagged");
    app.stepSeconds(13);
    EXPECT_EQ(rootsNamed(app.scene(), "BonFire"), 0);
}

TEST(EnemyDamage, DentsTheEnemysMeshesUnlessSwitchedOff) {
    for (bool on : {true, false}) {
        skytest::TestApp app;
        GameObject& enemy = app.scene().create("Enemy");
        GameObject& body = app.scene().create("Body", &enemy.transform());
        body.addComponent<MeshRenderer>().mesh = {"box"};
        auto& mesh = body.addComponent<MeshFilter>();
        auto& damage = enemy.addComponent<game::EnemyDamage>();
        damage.deformableMeshFilters.emplace_back(&mesh);
        damage.setEnabled(on);
        // A copy, since the dents go into the mesh's own vertices.
        const std::vector<Vec3> before = mesh.vertices();
        Collision hit;
        hit.gameObject = &app.scene().create("Wall");
        hit.relativeVelocity = {0, 0, 12};  // driving forwards into the wall
        hit.contacts.push_back({{0, 0, 0.5f}, {0, 0, -1}});
        // The handler is called by hand with a made-up contact at the front, its normal facing
        // back, so no physics step is needed. It also means the switched-off case rests on the
        // component's own check, not on the engine holding the call back.
        damage.onCollisionEnter(hit);
        EXPECT_EQ(mesh.vertices() != before, on) << (on ? "dented at the front" : "a wreck takes no dents");
    }
}

}  // namespace
