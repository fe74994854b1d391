// Checkpoint gates (from their prefab): the first pass stores the gate as the respawn point and
// shows the notice; passing it again stores nothing; a later gate takes over.
#include <gtest/gtest.h>

#include "health_rig.hpp"
#include "level/checkpoint.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/scene_loader.hpp"
#include "trigger_scene.hpp"

using game::GameManagerScript;
using healthtest::HealthRig;
using platform::GameObject;
using platform::Vec3;

namespace {

// The car starts 30 m short of the first gate and well clear of it; the gates follow along +z.
constexpr Vec3 kBefore{0, 5, -30};

// Sets up a gate from the prefab, unturned. The name matters, because it is what the gate stores
// as the checkpoint.
GameObject& placeGate(HealthRig& rig, const std::string& name, Vec3 at) {
    platform::SceneLoader loader(SKYRAMP_TEST_ASSETS);
    platform::Prefab prefab;
    EXPECT_EQ(loader.loadPrefab("prefabs/checkpoint_gate.json", prefab), "");
    GameObject& gate = rig.app.scene().instantiate(*prefab.root, at, platform::Quat(1, 0, 0, 0));
    gate.setName(name);
    return gate;
}

// Puts the car inside the gate, then 10 m beyond it, with steps after each move so that the
// physics sees it enter and leave.
void driveThrough(HealthRig& rig, const GameObject& gate) {
    rig.moveCar(gate.transform().position() + Vec3(0, 3, 0));
    rig.app.step(2);
    rig.moveCar(gate.transform().position() + Vec3(0, 3, 10));
    rig.app.step(2);
}

}  // namespace

TEST(Checkpoint, StoresOncePerLoadAndALaterGateOverwrites) {
    HealthRig rig(kBefore);
    GameObject& first = placeGate(rig, "Checkpoint1", {0, 0, 0});
    GameObject& second = placeGate(rig, "Checkpoint2", {0, 0, 100});
    auto& probe = rig.app.scene().create("Probe").addComponent<healthtest::EventProbe>();
    // Only the first gate reports to the probe, so its hits count that gate's passes alone.
    first.getComponent<game::checkpoint>()->enteredEvents = healthtest::callTo(probe);
    rig.app.step();

    driveThrough(rig, first);
    EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint1");
    EXPECT_EQ(GameManagerScript::checkpointpostion, Vec3(0, 0, 0));
    EXPECT_TRUE(rig.ui->CheckPointUi->activeSelf());
    EXPECT_EQ(probe.hits, 1);

    // Back through the same gate: nothing is stored or fired again.
    GameManagerScript::checkpointname = "elsewhere";
    // With the name overwritten and the notice hidden, a second store by the gate would show up in
    // either one.
    rig.ui->CheckPointUi->setActive(false);
    // The car goes back outside first, so that the next pass really enters the trigger again.
    rig.moveCar(kBefore);
    rig.app.step(2);
    driveThrough(rig, first);
    EXPECT_EQ(GameManagerScript::checkpointname, "elsewhere");
    EXPECT_FALSE(rig.ui->CheckPointUi->activeSelf());
    EXPECT_EQ(probe.hits, 1);

    driveThrough(rig, second);
    EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint2");
    // The second gate stands at z = 100, so the position shows that both values were replaced, not
    // just the name.
    EXPECT_EQ(GameManagerScript::checkpointpostion, Vec3(0, 0, 100));
}

TEST(Checkpoint, IgnoresEveryoneButThePlayer) {
    HealthRig rig(kBefore);
    GameObject& gate = placeGate(rig, "Checkpoint1", {0, 0, 0});
    game::HealthScript& enemy = rig.addEnemy({30, 5, 0});
    rig.app.step();
    // The enemy is put where driveThrough puts the player's car, so only who it is can make the
    // difference.
    enemy.transform().setPosition({0, 3, 0});
    rig.app.step(3);
    EXPECT_EQ(GameManagerScript::checkpointname, "");
    // The gate must still be enabled: an enemy in it may not use up the one store meant for the
    // player.
    EXPECT_TRUE(gate.getComponent<game::checkpoint>()->enabled());
}
