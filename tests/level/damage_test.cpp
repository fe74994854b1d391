// Damage and where a crash leads: ordinary damage on the player's car (twice over, then a
// 5 s grace), the knock-outs past a checkpoint (a free restart first, the revive offer next),
// the failed level, and an enemy's health, smoke, death and kill count.
#include <gtest/gtest.h>

#include "health_rig.hpp"
#include "level/car_controller.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/ai_driver.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "trigger_scene.hpp"

using game::GameManagerScript;
using healthtest::HealthRig;

namespace {

// What the run looks like 2.6 s after the hit.
enum class Then { Playing, CheckpointRestart, ReviveOffer, Failed };

// One hit on the player's car: the state of the run before it, what must hold right after it, and
// where the run stands once the delayed outcome has come.
struct PlayerCase {
    const char* what;
    bool checkpointReached;
    int lifeUsed;
    float damage;
    float health;  // right after the hit (a wreck reads 0)
    bool knockedOut;
    Then then;
    int lifeUsedAfter;
};

// Health starts at 100. Ordinary damage counts twice, so a ram of 5 leaves 90; past a checkpoint
// with a restart or revive to come it counts once and leaves 95. After two restarts the checkpoint
// no longer helps: damage is ordinary again and lifeUsed goes from 2 back to 0.
const PlayerCase kPlayerCases[] = {
    {"ram, no checkpoint", false, 0, 5, 90, false, Then::Playing, 0},
    {"ram past a checkpoint, first crash", true, 0, 5, 95, true, Then::CheckpointRestart, 1},
    {"ram past a checkpoint, second crash", true, 1, 5, 95, true, Then::ReviveOffer, 1},
    {"ram past a checkpoint, after two restarts", true, 2, 5, 90, false, Then::Playing, 0},
    {"explosive, no checkpoint", false, 0, 300, 0, true, Then::Failed, 0},
    {"explosive past a checkpoint, first crash", true, 0, 300, 0, true, Then::CheckpointRestart, 1},
    {"explosive past a checkpoint, after two restarts", true, 2, 300, 0, true, Then::Failed, 0},
};

}  // namespace

TEST(Damage, PlayerCrashLeadsWhereTheCheckpointAndLivesSay) {
    for (const PlayerCase& c : kPlayerCases) {
        SCOPED_TRACE(c.what);
        HealthRig rig;
        if (c.checkpointReached) GameManagerScript::checkpointname = "Checkpoint1";
        // Both values are statics that outlive a rig, so they are set for each row before the hit,
        // which reads them to choose its path.
        GameManagerScript::lifeUsed = c.lifeUsed;

        rig.health->Damage(c.damage);
        EXPECT_FLOAT_EQ(rig.health->currentHealth, c.health);
        EXPECT_EQ(rig.knockedOut(), c.knockedOut);
        EXPECT_EQ(rig.wreck->activeSelf(), c.health <= 0) << "the wreck shows only below zero";
        EXPECT_EQ(rig.intact->activeSelf(), c.health > 0);
        // A hit is ordinary without a checkpoint, or with one once two lives are used. The rows
        // with a checkpoint and lifeUsed 0 or 1 take the knock-out path instead.
        const bool ordinary = !c.checkpointReached || c.lifeUsed >= 2;
        EXPECT_EQ(rig.health->damageactive, ordinary);
        EXPECT_EQ(rig.brain->enabled(), !ordinary) << "ordinary damage leaves the main camera standing";
        // The knock-out path leaves the bar full although health has dropped to 95 or 0. On the
        // ordinary path the bar follows health, 90 giving 0.9, and stops at 0.
        EXPECT_FLOAT_EQ(rig.bar->fillAmount(), ordinary ? std::max(0.0f, c.health / 100) : 1.0f);
        EXPECT_EQ(rig.gm->ended, c.then == Then::Failed) << "a knock-out fails the run at once only without a life left";

        // Long enough for the restart, the revive offer or the failed panel, none of which comes
        // at the moment of the hit.
        rig.app.stepSeconds(2.6);
        EXPECT_EQ(GameManagerScript::lifeUsed, c.lifeUsedAfter);
        if (c.then == Then::CheckpointRestart) {
            // The level scene loads again, to put the car at the checkpoint.
            EXPECT_EQ(rig.app.engine().scenes().activeIndex(), 1);
            EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint1");
            continue;  // the rig's objects went with the old scene
        }
        EXPECT_EQ(rig.ui->revivePanel->activeSelf(), c.then == Then::ReviveOffer);
        EXPECT_EQ(rig.ui->LevelFailedP->activeSelf(), c.then == Then::Failed);
        // Both panels freeze the game, so only a run that goes on is left unpaused here.
        EXPECT_EQ(platform::paused(), c.then != Then::Playing);
    }
}

TEST(Damage, OrdinaryDamageIsIgnoredForFiveSecondsAfterAHit) {
    HealthRig rig;
    rig.health->Damage(5);
    rig.app.stepSeconds(4.9);
    rig.health->Damage(5);
    // The first hit took 5 twice. The second came at 4.9 s, inside the grace, and changes nothing;
    // the third, at 5.1 s, takes another 10.
    EXPECT_FLOAT_EQ(rig.health->currentHealth, 90);
    rig.app.stepSeconds(0.2);
    rig.health->Damage(5);
    EXPECT_FLOAT_EQ(rig.health->currentHealth, 80);
}

TEST(Damage, AWreckPastACheckpointIsRestartedOnceHoweverOftenItIsHit) {
    HealthRig rig;
    GameManagerScript::checkpointname = "Checkpoint1";
    rig.health->Damage(5);  // a ram and a roll-over in the same contact
    // This hit would wreck the car by itself, but the crash before it already has the restart
    // under way.
    rig.health->Damage(300);
    rig.app.stepSeconds(0.5);
    // Half a second later the old scene is still there, so the rig may still be used. After the
    // next wait only the static lifeUsed is read, because the restart has loaded the level again.
    rig.health->Damage(5);
    rig.app.stepSeconds(2.6);
    EXPECT_EQ(GameManagerScript::lifeUsed, 1) << "one crash uses one life";
}

TEST(Damage, PlayerSmokesAtHalfHealth) {
    HealthRig rig;
    rig.health->Damage(20);  // 60 left
    EXPECT_FALSE(rig.smoke->activeSelf());
    // Waits out the 5 s grace; without it the next hit would be ignored and health would stay at
    // 60.
    rig.app.stepSeconds(5.1);
    rig.health->Damage(5);  // 50 left
    // Exactly 50 already counts as half, so the limit itself is included.
    EXPECT_TRUE(rig.smoke->activeSelf());
}

TEST(Damage, EnemyLosesHealthOnceAndShowsItOnItsBar) {
    // Enemies take damage once, not twice: 30 leaves 70, and the bar's z scale is that health over
    // 100. The second row sits right on the limit for smoke.
    struct Case {
        float damage, health, barZ;
        bool smoke;
    };
    for (const Case& c : {Case{30, 70, 0.7f, false}, Case{50, 50, 0.5f, true}}) {
        HealthRig rig;
        game::HealthScript& enemy = rig.addEnemy({20, 5, 0});
        rig.app.step();
        enemy.Damage(c.damage);
        EXPECT_FLOAT_EQ(enemy.currentHealth, c.health);
        EXPECT_FLOAT_EQ(enemy.HealthBar->transform().localScale().z, c.barZ);
        EXPECT_EQ(enemy.SmokeParticle->activeSelf(), c.smoke);
        EXPECT_TRUE(enemy.enabled());
        // Hitting an enemy must leave the player's lives alone.
        EXPECT_EQ(GameManagerScript::lifeUsed, 0);
    }
}

TEST(Damage, EnemyBelowZeroIsWreckedCountedAndRemoved) {
    HealthRig rig;
    game::HealthScript& enemy = rig.addEnemy({20, 5, 0});
    platform::GameObject& enemyCar = enemy.gameObject();
    rig.app.step();

    // More than the full 100, so this one hit kills.
    enemy.Damage(120);
    EXPECT_EQ(enemyCar.layer(), 19);
    EXPECT_FALSE(enemyCar.transform().find("Collider")->gameObject().activeSelf());
    EXPECT_EQ(rig.gm->EnemiesKilled, 1);
    EXPECT_FALSE(enemy.HealthBar->activeSelf());
    EXPECT_FALSE(enemy.Wheel->activeSelf());
    // The script switches itself off along with the driving, yet Damage can still be called
    // directly, as the next hit does.
    EXPECT_FALSE(enemy.enabled());
    EXPECT_FALSE(enemyCar.getComponent<game::CarController>()->enabled());
    EXPECT_FALSE(enemyCar.getComponent<platform::AIDriver>()->enabled());

    enemy.Damage(50);  // a wreck counts once
    EXPECT_EQ(rig.gm->EnemiesKilled, 1);

    // The Ref turns false when the object is destroyed, so it can be asked after the removal, when
    // a plain pointer or the enemy reference would dangle.
    platform::Ref<platform::GameObject> wreck = &enemyCar;
    // 2.9 s and then 3.1 s after the death enclose the 3 s removal from both sides.
    rig.app.stepSeconds(2.9);
    EXPECT_TRUE(wreck);
    rig.app.stepSeconds(0.2);
    EXPECT_FALSE(wreck) << "removed 3 s after its death";
}

TEST(Damage, KillEventsFireForThisEnemyTheCountAndTheLastOne) {
    HealthRig rig;
    // The level is won at two kills, which is also when AllKilled is due.
    rig.gm->Total_Enemies = 2;
    auto& thisKilled = rig.app.scene().create("ThisKilled").addComponent<healthtest::EventProbe>();
    auto& countReached = rig.app.scene().create("NoOfKilled").addComponent<healthtest::EventProbe>();
    auto& allKilled = rig.app.scene().create("AllKilled").addComponent<healthtest::EventProbe>();
    game::HealthScript* enemies[2] = {&rig.addEnemy({20, 5, 0}), &rig.addEnemy({40, 5, 0})};
    for (game::HealthScript* e : enemies) {
        // NoOfKilled is due when the kill count is 1. That is the first enemy's death; at the
        // second the count is 2, so the probe stays at one hit.
        e->NoKilled = 1;
        e->ThisKilled = healthtest::callTo(thisKilled);
        e->NoOfKilled = healthtest::callTo(countReached);
        e->AllKilled = healthtest::callTo(allKilled);
    }
    rig.app.step();

    enemies[0]->Damage(200);
    EXPECT_EQ(thisKilled.hits, 1);
    EXPECT_EQ(countReached.hits, 1);
    EXPECT_EQ(allKilled.hits, 0);
    EXPECT_FALSE(rig.gm->ended);

    enemies[1]->Damage(200);
    // Both enemies share this probe, so each death adds a hit.
    EXPECT_EQ(thisKilled.hits, 2);
    EXPECT_EQ(countReached.hits, 1);
    EXPECT_EQ(allKilled.hits, 1);
    EXPECT_TRUE(rig.gm->ended) << "the last enemy completes the level";
}

// Rams go through the physics: the enemy sideswipes a heavy player's car on frictionless sides,
// so each keeps its speed along the road through the contact.
TEST(Damage, EnemyRamCostsFiveOrThreeWhenAFastEnemyCatchesASlowPlayer) {
    using AfterHit = game::HealthScript::AfterHit;
    // One ram: what the attacker is set to do, both speeds before the contact, and the health the
    // player has lost after it.
    struct Case {
        const char* what;
        AfterHit action;
        float playerSpeed, enemySpeed;  // along the road (+z)
        float healthLost;               // twice the ram's damage
    };
    // A ram of 3 costs 6 and one of 5 costs 10. The first three rows show that both speeds count:
    // 12 against 0 costs the smaller amount, while 3 against 0 and 12 against 8 cost the larger.
    // The last two repeat the speeds of the first with other actions and cost nothing.
    const Case cases[] = {
        {"fast attacker, standing player", AfterHit::Attack, 0, 12, 6},
        {"slow attacker, standing player", AfterHit::Attack, 0, 3, 10},
        {"fast attacker, fast player", AfterHit::Attack, 8, 12, 10},
        {"runner", AfterHit::Run, 0, 12, 0},
        {"bystander", AfterHit::None, 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HealthRig rig({0, 5, 0});
        auto* playerBody = rig.car->getComponent<platform::Rigidbody>();
        // With this much mass the push of the contact hardly changes the player's speed, so the
        // row's value still holds when the ram is judged.
        playerBody->setMass(1e5f);
        playerBody->setVelocity({0, 0, c.playerSpeed});
        // The enemy starts 2.2 m to the side and 1 m behind, and closes in at 2 m/s, which is 0.6
        // m sideways in the 0.3 s that follow.
        game::HealthScript& enemy = rig.addEnemy({2.2f, 5, -1}, c.action);
        enemy.gameObject().getComponent<platform::Rigidbody>()->setVelocity({-2, 0, c.enemySpeed});
        // Friction between the sides would pull the two speeds together along the road and could
        // move a row into the other damage.
        for (auto* car : {rig.car, &enemy.gameObject()}) car->getComponent<platform::BoxCollider>()->setFriction(0);

        rig.app.stepSeconds(0.3);
        // Further contacts in these 0.3 s fall within the grace after the first, so just one ram
        // is counted.
        EXPECT_FLOAT_EQ(rig.health->currentHealth, 100 - c.healthLost);
        EXPECT_FLOAT_EQ(enemy.currentHealth, 100) << "a ram does not hurt the enemy";
    }
}
