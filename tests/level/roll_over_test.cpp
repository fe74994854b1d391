// A car that comes down on its side or roof takes 300 damage (twice over, as ordinary damage)
// once per load of the level, and the game does not right it by itself.
#include <gtest/gtest.h>

#include "health_rig.hpp"
#include "level/car_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody.hpp"

using healthtest::HealthRig;
using platform::Vec3;

namespace {

// Drops the car from 1.5 m with the given roll and lets it settle.
void dropWithRoll(HealthRig& rig, float roll) {
    rig.car->transform().setPositionAndRotation({0, 2.5f, 0}, platform::quatFromEuler({0, 0, roll}));
    auto* body = rig.car->getComponent<platform::Rigidbody>();
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
    body->setUseGravity(true);
    rig.app.stepSeconds(1.5);
}

}  // namespace

TEST(RollOver, LandingOnTheSideOrRoofHurtsWhenAutoResetIsOn) {
    struct Case {
        float roll;
        bool autoReset;
        float healthLost;
    };
    for (const Case& c : {Case{0, true, 0}, Case{90, true, 600}, Case{180, true, 600}, Case{270, true, 600},
                          Case{90, false, 0}}) {
        SCOPED_TRACE("roll " + std::to_string(c.roll) + (c.autoReset ? "" : ", no auto reset"));
        HealthRig rig({0, 5, 0}, 1000);
        rig.controller->autoReset = c.autoReset;
        dropWithRoll(rig, c.roll);
        EXPECT_FLOAT_EQ(rig.health->currentHealth, 1000 - c.healthLost);
        EXPECT_EQ(rig.controller->end, c.healthLost > 0);
    }
}

TEST(RollOver, HurtsOncePerLoadAndTheCarStaysWhereItFell) {
    HealthRig rig({0, 5, 0}, 1000);
    dropWithRoll(rig, 90);
    ASSERT_FLOAT_EQ(rig.health->currentHealth, 400);

    rig.app.stepSeconds(4);  // lying still on its side, past the package's own reset time
    EXPECT_LT(rig.car->transform().up().y, 0.5f) << "not righted";

    rig.app.stepSeconds(1.2);  // past the damage grace, so only the once-per-load rule holds it back
    dropWithRoll(rig, 180);
    EXPECT_FLOAT_EQ(rig.health->currentHealth, 400);
}
