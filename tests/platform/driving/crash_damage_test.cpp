// Crash damage: driving into a wall dents the front of the body mesh, not the back; a soft
// bump or a car without damage keeps its shape; a repair pulls the dents out again.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

using namespace platform;

namespace {

struct Crash {
    std::vector<Vec3> before, after;
    MeshFilter* body = nullptr;
    VehicleController* car = nullptr;
};

// Drives a car whose body mesh is a box at a wall 15 m ahead, from a standstill.
Crash crashIntoWall(skytest::TestApp& app, bool useDamage, float minimumSpeed) {
    skytest::addGround(app.scene(), 0, 200, layerFromName("DriveableArea"));
    skytest::addBox(app.scene(), "Wall", {0, 1, 15}, {10, 2, 1});
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    GameObject& body = app.scene().create("Body", &car.transform());
    body.transform().setLocalScale({1.8f, 0.6f, 4.2f});
    body.addComponent<MeshRenderer>().mesh = {"box"};
    Crash crash;
    crash.body = &body.addComponent<MeshFilter>();
    crash.car = car.getComponent<VehicleController>();
    crash.car->deformableMeshFilters.emplace_back(crash.body);
    crash.car->useDamage = useDamage;
    crash.car->minimumCollisionForce = minimumSpeed;
    crash.before = crash.body->vertices();
    crash.car->throttleInput = 1;
    app.step(150, 0.02);
    crash.after = crash.body->vertices();
    return crash;
}

}  // namespace

TEST(CrashDamage, HittingAWallDentsTheFrontOnly) {
    skytest::TestApp app;
    Crash crash = crashIntoWall(app, true, 4);
    ASSERT_EQ(crash.before.size(), crash.after.size());
    float deepest = 0;
    for (size_t i = 0; i < crash.before.size(); ++i) {
        const float pushedBack = crash.before[i].z - crash.after[i].z;  // local: the box is 1 unit long
        if (crash.before[i].z > 0.4f) deepest = std::max(deepest, pushedBack);
        if (crash.before[i].z < -0.4f) {
            EXPECT_EQ(crash.after[i], crash.before[i]) << i;
        }
        // Never further than the maximum (0.4 m over a 4.2 m long body).
        EXPECT_LE(glm::length((crash.after[i] - crash.before[i]) * Vec3(1.8f, 0.6f, 4.2f)), 0.4f + 1e-4f);
    }
    EXPECT_GT(deepest * 4.2f, 0.05f);  // dented by more than 5 cm

    crash.car->repairNow = true;
    app.step(120);
    EXPECT_FALSE(crash.car->repairNow);
    EXPECT_EQ(crash.body->vertices(), crash.before);
}

TEST(CrashDamage, NoDentWithDamageOffOrBelowTheMinimumImpact) {
    for (auto [useDamage, minimum] : {std::pair{false, 4.0f}, std::pair{true, 100.0f}}) {
        skytest::TestApp app;
        Crash crash = crashIntoWall(app, useDamage, minimum);
        EXPECT_EQ(crash.after, crash.before) << useDamage << " " << minimum;
    }
}
