// Ray casts: nearest hit, layer masks, maximum distance, triggers, the ignored body.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;

// Both boxes lie on the same ray from the origin along +Z, so only the mask and the maximum
// distance decide which one is reported.
TEST(Raycast, LayerMaskPicksWhichCollidersTheRaySees) {
    skytest::TestApp app;
    // The names have to be registered before the table below runs, since layerMask looks layers up
    // by name.
    skytest::ScopedLayers layers({{9, "DriveableArea"}, {10, "Radar"}});
    GameObject& near = skytest::addBox(app.scene(), "Near", {0, 0, 5});  // faces at z 4.5 and 9.5
    near.setLayer(10);
    GameObject& far = skytest::addBox(app.scene(), "Far", {0, 0, 10});
    far.setLayer(9);

    // Each case expects either a box with the distance to its front face, or a miss. With the
    // "DriveableArea" mask, Near is filtered out and Far's face is at 9.5, so a limit of 9 must
    // find nothing.
    struct Case {
        std::uint32_t mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    for (const Case& c : {Case{kAllLayers, Physics::kUnlimited, "Near", 4.5f},
                          Case{layerMask({"DriveableArea"}), Physics::kUnlimited, "Far", 9.5f},
                          Case{layerMask({"Radar"}), 100, "Near", 4.5f},
                          Case{layerMask({"DriveableArea"}), 9, nullptr, 0},
                          Case{layerMask({"Invisible"}), Physics::kUnlimited, nullptr, 0}}) {
        RaycastHit hit;
        const bool any = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
        ASSERT_EQ(any, c.expected != nullptr) << c.mask;
        // After a miss there is nothing to compare; the 0 in those cases is only a filler.
        if (!any) continue;
        EXPECT_EQ(hit.gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at z 0 and runs along +Z, so the hit point's z equals the distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    }
    // The direction has length 2 on purpose: it need not be a unit vector. Without a mask both
    // layers count, and the checks below rely on the hits coming nearest first.
    const auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 2}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject().name(), "Near");
    EXPECT_EQ(all[1].gameObject().name(), "Far");
}

// From y 10 downwards the ray meets the car's top at 5.5, then the zone around y 2, then the
// ground at 0. Each cast takes away or adds one of these.
TEST(Raycast, TriggersOnlyWhenAskedAndTheIgnoredBodyNever) {
    skytest::TestApp app;
    skytest::addTrigger(app.scene(), "Zone", {0, 2, 0});
    GameObject& car = skytest::addBox(app.scene(), "Car", {0, 5, 0}, {1, 1, 1}, 1);
    skytest::addGround(app.scene());
    const Rigidbody* carBody = car.getComponent<Rigidbody>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Car");
    EXPECT_EQ(hit.rigidbody(), carBody);

    RayFilter skipCar;
    skipCar.ignoreBody = carBody;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kUnlimited, skipCar));
    // The ray has passed through the zone as well as the car, which shows that a default filter
    // leaves triggers out.
    EXPECT_EQ(hit.gameObject().name(), "Ground");
    EXPECT_NEAR(hit.distance, 10, 1e-3f);

    // The car is still ignored by the same filter, so the zone becomes the nearest hit.
    skipCar.hitTriggers = true;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kUnlimited, skipCar));
    EXPECT_EQ(hit.gameObject().name(), "Zone");
}

TEST(Raycast, SeesAStaticTriangleMeshAndAColliderMovedByAComponent) {
    skytest::TestApp app;
    // The height is half of z, so the ray at z 2 meets the slope at y 1. The index order 0, 2, 1
    // makes the face normal point up, with y about 0.89; the order 0, 1, 2 would turn it down.
    GameObject& ramp = app.scene().create("Ramp");
    // One triangle, sloping up along +Z from y 0 to y 2 over 4 m.
    ramp.addComponent<MeshCollider>().setMesh({{-2, 0, 0}, {2, 0, 0}, {0, 2, 4}}, {0, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.8f);

    // The renderer's ramp by name, and the ramp an object draws: slopes rising 2 m over 8 m.
    GameObject& named = app.scene().create("Named");
    named.transform().setPosition({10, 0, 0});
    named.transform().setLocalScale({4, 2, 8});
    named.addComponent<MeshCollider>().mesh = {"wedge"};
    GameObject& drawn = app.scene().create("Drawn");
    drawn.transform().setPosition({-10, 0, 0});
    drawn.transform().setLocalScale({4, 2, 8});
    drawn.addComponent<MeshRenderer>().mesh = {"wedge"};
    // No mesh is set on this collider, so it has to take the one from the MeshRenderer beside it.
    drawn.addComponent<MeshCollider>();
    // Both ramps have the same scale, so the same ray must meet them at the same height whichever
    // way the mesh was given.
    for (float x : {10.0f, -10.0f}) {
        ASSERT_TRUE(Physics::raycast({x, 5, 2}, {0, -1, 0}, hit)) << x;
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    }

    GameObject& block = skytest::addBox(app.scene(), "Block", {0, 0, 0});
    block.transform().setPosition({20, 0, 0});
    app.step(1, 0.02);  // a transform edit reaches the physics at the next step
    ASSERT_TRUE(Physics::raycast({20, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Block");
}

// A collider without a body is synced only when something above it moved: its parent posed,
// or the collider given a new parent.
TEST(Raycast, AColliderWithoutABodyFollowsItsParentAndANewParent) {
    skytest::TestApp app;
    GameObject& holder = app.scene().create("Holder");
    GameObject& block = skytest::addBox(app.scene(), "Block", {0, 0, 0});
    block.transform().setParent(&holder.transform());
    app.step(1, 0.02);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));

    // Only the parent is moved; the block's own local position stays at zero.
    holder.transform().setPosition({30, 0, 0});
    app.step(1, 0.02);
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit)) << "still at its old place";
    ASSERT_TRUE(Physics::raycast({30, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Block");

    GameObject& other = app.scene().create("Other");
    other.transform().setPosition({-30, 0, 0});
    // With false the block keeps its local position instead of its world position, so it goes from
    // x 30 to the new parent's place at x -30.
    block.transform().setParent(&other.transform(), false);
    app.step(1, 0.02);
    ASSERT_TRUE(Physics::raycast({-30, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Block");
}
