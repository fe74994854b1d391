// The volumes the car drives into: coins and clocks (from their prefabs) pay once and fly off,
// health packs restore and come back, explosives cost 300, the finish starts the completion.
#include <gtest/gtest.h>

#include "health_rig.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/scene_loader.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"

using game::GameManagerScript;
using healthtest::HealthRig;
using platform::GameObject;
using platform::Vec3;

namespace {

// Thirty units from where the pickups stand, so no car touches one before the test moves it there.
constexpr Vec3 kAway{0, 5, -30};

// Loads the game's own prefab file, so the collider, tag and component values under test are the
// shipped ones. The rotation is the identity, with w first.
GameObject& place(HealthRig& rig, const std::string& prefabFile, Vec3 at) {
    platform::SceneLoader loader(SKYRAMP_TEST_ASSETS);
    platform::Prefab prefab;
    const std::string error = loader.loadPrefab(prefabFile, prefab);
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // only noted here.
    EXPECT_EQ(error, "");
    return rig.app.scene().instantiate(*prefab.root, at, platform::Quat(1, 0, 0, 0));
}

}  // namespace

TEST(Pickups, CoinsAndClocksPayOnceAndFlyOff) {
    struct Case {
        const char* prefab;
        const char* driver;
        int coins;
        float extraSeconds;
    };
    // The third row shows that an enemy car collects coins for the player's balance too.
    for (const Case& c : {Case{"prefabs/coin.json", "Player", 10, 0}, Case{"prefabs/clock.json", "Player", 0, 10},
                          Case{"prefabs/coin.json", "Enemy", 10, 0}}) {
        SCOPED_TRACE(std::string(c.prefab) + " by " + c.driver);
        HealthRig rig(kAway);
        GameObject* driver = rig.car;
        if (std::string(c.driver) == "Enemy") {
            // Ten units to the side of the player's car, so the two do not collide while waiting.
            driver = &rig.addEnemy(kAway + Vec3(10, 0, 0)).gameObject();
            // The added car gets its first frame before it is moved, so its components have
            // started when it meets the pickup.
            rig.app.step();
        }
        const Vec3 at{0, 5, 0};
        // Held through a Ref because the pickup is destroyed during the test. The Ref turns empty
        // then, where a plain reference would dangle.
        platform::Ref<GameObject> pickup = &place(rig, c.prefab, at);
        auto* spin = pickup->getComponentInChildren<platform::TweenRotation>();
        ASSERT_TRUE(spin);
        rig.app.stepSeconds(0.3);
        // The model spins; the trigger stands still (a moving one costs the physics every step).
        EXPECT_EQ(pickup->transform().rotation(), platform::Quat(1, 0, 0, 0));
        EXPECT_NE(spin->transform().rotation(), platform::Quat(1, 0, 0, 0));

        driver->transform().setPosition(at);
        rig.app.step(2);
        EXPECT_EQ(platform::store().getInt(progress::kGetCoins, 0), c.coins);
        // The run's own total goes up beside the stored balance. Both start from zero with each
        // new rig, or the third row would find 20.
        EXPECT_EQ(GameManagerScript::coins, c.coins);
        EXPECT_FLOAT_EQ(rig.gm->Level_clockTime, 60 + c.extraSeconds);
        ASSERT_TRUE(pickup);
        // The collider goes off at the first contact, while the object lives on for its flight.
        // That is what keeps a car standing in it from being paid again.
        EXPECT_FALSE(pickup->getComponent<platform::BoxCollider>()->enabled()) << "stops colliding at once";
        EXPECT_FLOAT_EQ(spin->duration, 1.0f) << "spins up";

        rig.app.stepSeconds(0.5);  // about half-way up, still paid once
        // The flight covers 25 units in one second, so half a second gives about 12.5. The
        // tolerance allows for the two steps already taken.
        EXPECT_NEAR(pickup->transform().position().y, at.y + 12.5f, 1.0f);
        EXPECT_EQ(platform::store().getInt(progress::kGetCoins, 0), c.coins);
        rig.app.stepSeconds(0.55);
        EXPECT_FALSE(pickup) << "gone after its second in the air";
        // The time is read once more after the pickup has gone, so a second payment at the end of
        // the flight would show.
        EXPECT_FLOAT_EQ(rig.gm->Level_clockTime, 60 + c.extraSeconds);
    }
}

// An unhurt car must not use up the pack. The reference g staying empty shows that it was never
// taken, not merely that it is still visible.
TEST(Pickups, HealthPackIsIgnoredAtFullHealth) {
    HealthRig rig(kAway);
    GameObject& pack = place(rig, "prefabs/health_pack.json", {0, 5, 0});
    rig.moveCar({0, 5, 0});
    rig.app.stepSeconds(2);
    EXPECT_TRUE(pack.activeSelf());
    EXPECT_EQ(rig.health->g.get(), nullptr);
}

TEST(Pickups, HealthPackRestoresHidesAndComesBackTenSecondsLater) {
    HealthRig rig(kAway);
    GameObject& first = place(rig, "prefabs/health_pack.json", {0, 5, 0});
    GameObject& second = place(rig, "prefabs/health_pack.json", {0, 5, 20});
    GameObject& revival = rig.app.scene().create("Revival");
    // Starts hidden, so finding it active later proves that the pack switched it on.
    revival.setActive(false);
    rig.health->PartilcesRevival = &revival;

    rig.health->Damage(30);  // 40 left, smoking
    rig.moveCar({0, 5, 0});
    rig.app.step(2);
    EXPECT_FLOAT_EQ(rig.health->currentHealth, 100);
    EXPECT_FLOAT_EQ(rig.bar->fillAmount(), 1);
    EXPECT_FALSE(rig.smoke->activeSelf());
    EXPECT_TRUE(revival.activeSelf());
    // The pack taken is remembered here. The next one replaces it, so the return of the first
    // cannot rely on this field alone.
    EXPECT_EQ(rig.health->g.get(), &first);
    EXPECT_TRUE(first.activeSelf()) << "still there for a second";
    rig.app.stepSeconds(1);
    EXPECT_FALSE(first.activeSelf());

    // A second pack taken while the first is away: both come back, each ten seconds after.
    rig.app.stepSeconds(5.1);  // past the damage grace
    // Full health would make the second pack be ignored, so some has to be lost first.
    rig.health->Damage(10);
    rig.moveCar({0, 5, 20});
    rig.app.stepSeconds(1.1);
    EXPECT_FALSE(second.activeSelf());
    // The second pack was taken about four seconds ago, so it must still be away when the first
    // returns. A shared timer would bring both back together or lose one.
    rig.app.stepSeconds(2.9);  // 10.1 s after the first
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    // Another 6.1 s makes about 10.1 s since the second was taken.
    rig.app.stepSeconds(6.1);
    EXPECT_TRUE(second.activeSelf());
}

TEST(Pickups, ExplosiveCosts300AndIsGone) {
    for (bool enemyDrives : {false, true}) {
        SCOPED_TRACE(enemyDrives ? "enemy" : "player");
        HealthRig rig(kAway);
        game::HealthScript* victim = rig.health;
        if (enemyDrives) {
            victim = &rig.addEnemy(kAway + Vec3(10, 0, 0));
            rig.app.step();
        }
        GameObject& barrel = place(rig, "prefabs/explosive_barrel.json", {0, 5, 0});
        // Set half a unit above the barrel's origin, still within reach of its trigger.
        victim->transform().setPosition({0, 5.5f, 0});
        rig.app.step(2);
        EXPECT_FALSE(barrel.activeSelf());
        EXPECT_FALSE(victim->enabled()) << "wrecked";
        // The cost is more than the car has, and health stops at zero instead of going negative.
        EXPECT_FLOAT_EQ(victim->currentHealth, 0);
        // The player's crash fails the run; an enemy's keeps the last kill off the cinematic camera.
        EXPECT_EQ(rig.gm->ended, !enemyDrives);
        EXPECT_EQ(rig.gm->CameraActive, !enemyDrives);
        // The kill is counted when an enemy is wrecked, even though no shot was fired.
        EXPECT_EQ(rig.gm->EnemiesKilled, enemyDrives ? 1 : 0);
    }
}

TEST(Pickups, FinishHidesTheControlsShowsTheFinishCameraAndCompletesTheLevel) {
    HealthRig rig(kAway);
    // The gate is placed two units below the car's height, and the car still has to fall within
    // its trigger.
    GameObject& finish = place(rig, "prefabs/finish_gate.json", {0, 3, 0});
    auto* body = rig.car->getComponent<platform::Rigidbody>();
    rig.moveCar({0, 5, 0});
    // The controls vanish and the run ends within two steps, long before the completion panel.
    // Nothing can fail the run in between.
    rig.app.step(2);
    EXPECT_FALSE(rig.ui->InGameUI->activeSelf());
    EXPECT_EQ(rig.gm->gameObject().getComponent<platform::Animator>()->currentState(), "Complete");
    EXPECT_TRUE(rig.gm->ended);

    rig.app.stepSeconds(4);
    // Four seconds hold ten intervals of 0.4 s, and ten times 0.5 is 5. The tolerance accepts 5.0
    // to 6.0, so the first addition may come at once or after an interval.
    EXPECT_NEAR(body->drag(), 5.5f, 0.51f) << "0.5 more every 0.4 s: the car brakes to a stop";
    EXPECT_FALSE(rig.ui->LevelCompleteP->activeSelf());
    // The panel opens between about 4 and 5.8 seconds after the crossing, which leaves time for
    // the braking and the finish camera.
    rig.app.stepSeconds(1.8);
    EXPECT_TRUE(rig.ui->LevelCompleteP->activeSelf());
    // The gate is not used up like a pickup and stays in view behind the panel.
    EXPECT_TRUE(finish.activeSelf());
}
