// HealthScript's operations for scene events, and props that a car knocks over.
#include <gtest/gtest.h>

#include "health_rig.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"

using healthtest::HealthRig;
using platform::Vec3;

// The thirty percent is taken of the current health, not of the full value: 40 becomes 52, not 70.
// From 90 the sum would be 117, so it stops at 100.
TEST(HealthOperations, UpdateHealthAddsThirtyPercentUpToFull) {
    HealthRig rig;
    for (auto [now, after] : {std::pair{40.0f, 52.0f}, std::pair{90.0f, 100.0f}}) {
        rig.health->currentHealth = now;
        rig.health->UpdateHealth();
        EXPECT_FLOAT_EQ(rig.health->currentHealth, after);
    }
}

// Starts from a tipped, kinematic wreck so that each part of the respawn has something to undo.
// The car rises by 3, from 5 to 8, and its rotation returns to identity, so the 30 degree heading
// is lost along with the roll.
TEST(HealthOperations, RespawnedCarComesBackIntactAtHalfHealthUprightAndHigher) {
    HealthRig rig({4, 5, 0});
    rig.car->getComponent<platform::Rigidbody>()->setKinematic(true);
    rig.car->transform().setRotation(platform::quatFromEuler({0, 30, 90}));
    rig.intact->setActive(false);
    rig.wreck->setActive(true);
    rig.smoke->setActive(true);

    rig.health->reSpawnPlayerCar();
    EXPECT_FLOAT_EQ(rig.health->currentHealth, 50);
    EXPECT_TRUE(rig.intact->activeSelf());
    EXPECT_FALSE(rig.wreck->activeSelf());
    EXPECT_FALSE(rig.smoke->activeSelf());
    EXPECT_LT(platform::angleBetween(rig.car->transform().rotation(), platform::Quat(1, 0, 0, 0)), 0.01f);
    EXPECT_EQ(rig.car->transform().position(), Vec3(4, 8, 0));
    EXPECT_FALSE(rig.car->getComponent<platform::Rigidbody>()->isKinematic());
}

TEST(HealthOperations, APropTheCarHitsGoesSevenSecondsLater) {
    HealthRig rig({0, 5, 0});
    platform::GameObject& cone = rig.app.scene().create("Cone");
    cone.setTag("Props");
    // The car's box is 4 long, so its front is at z 2; at speed 4 it covers the 0.6 to the cone's
    // centre in 0.15 seconds. Seven seconds from the hit therefore fall between the two checks, at
    // 6.5 and 7.5.
    cone.transform().setPosition({0, 5, 2.6f});
    cone.addComponent<platform::BoxCollider>();
    cone.addComponent<platform::Rigidbody>().setUseGravity(false);
    platform::Ref<platform::GameObject> prop = &cone;
    rig.car->getComponent<platform::Rigidbody>()->setVelocity({0, 0, 4});
    rig.app.stepSeconds(6.5);
    EXPECT_TRUE(prop);
    rig.app.stepSeconds(1);
    EXPECT_FALSE(prop);
}
