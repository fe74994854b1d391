// Bodies under gravity, forces, transform edits, layers and repeatability.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;
using skytest::addBox;
using skytest::addGround;

namespace {
// With this frame time app.step(n, kStep) advances n * 0.02 s, so 50 steps make one second.
constexpr double kStep = 0.02;  // one fixed step per frame
}

TEST(Rigidbody, BoxFallsOntoTheGroundAndComesToRest) {
    skytest::TestApp app;
    addGround(app.scene());
    GameObject& box = addBox(app.scene(), "Box", {0, 5, 0}, {1, 1, 1}, 2);
    auto& rb = *box.getComponent<Rigidbody>();

    app.step(25, kStep);  // half a second of free fall: 5 - 9.81 * 0.5² / 2
    // The exact answer is 3.774 m. The tolerance leaves room for the error of integrating in
    // steps, which grows with the length of the fall.
    EXPECT_NEAR(box.transform().position().y, 5 - 0.5 * 9.81 * 0.25, 0.05);
    EXPECT_NEAR(rb.velocity().y, -9.81 * 0.5, 0.1);

    // The box needs a little under a second to fall 4.5 m, so most of these 3 s are spent
    // settling. Its centre then rests half a box height above the ground at y 0.
    app.step(150, kStep);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box.transform().position().x, 0, 0.01f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    EXPECT_LT(angleBetween(box.transform().rotation(), Quat(1, 0, 0, 0)), 0.5f);

    // Sleep is checked only after another 3 s, because a body has to lie still for a while before
    // it is put to sleep.
    app.step(150, kStep);
    EXPECT_TRUE(rb.isSleeping());
}

// Force and Acceleration act over the step, Impulse and VelocityChange at once; Force and Impulse
// are divided by the mass. For a push of 10 on 2 kg that gives 0.1, 0.2, 5 and 10 m/s.
TEST(Rigidbody, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, pushing 10 units on a 2 kg body
    };
    for (const Case& c : {Case{ForceMode::Force, 10.0f / 2 * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                          Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10}}) {
        // A new app for each mode keeps the speed from one case out of the next.
        skytest::TestApp app;
        GameObject& box = addBox(app.scene(), "Box", {0, 0, 0}, {1, 1, 1}, 2);
        auto& rb = *box.getComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.addForce({10, 0, 0}, c.mode);
        app.step(1, kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
        EXPECT_NEAR(rb.velocity().y, 0, 1e-6f);
    }
}

TEST(Rigidbody, ForceAtAPointOffTheCentreAlsoSpinsTheBody) {
    skytest::TestApp app;
    GameObject& box = addBox(app.scene(), "Box", {0, 0, 0}, {1, 1, 1}, 1);
    auto& rb = *box.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    // The push acts 0.5 m to the right of the centre, an angular impulse of 0.5 about +Z. A solid
    // 1 kg unit cube has an inertia of 1/6, so about 3 rad/s is expected; the check below is
    // deliberately loose.
    rb.addForceAtPosition({0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
    app.step(1, kStep);
    EXPECT_NEAR(rb.velocity().y, 1, 1e-3f);
    EXPECT_GT(rb.angularVelocity().z, 0.5f);  // pushed up on its right side: turns about +Z
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    skytest::TestApp app;
    GameObject& box = addBox(app.scene(), "Box", {0, 0, 0}, {1, 1, 1}, 1);
    auto& rb = *box.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({1, 0, 0});
    app.step(10, kStep);
    EXPECT_NEAR(box.transform().position().x, 0.2f, 1e-3f);

    box.transform().setPosition({10, 3, 0});
    // Five steps at 1 m/s add 0.1 m to the new x of 10. A jump that was turned into velocity, or
    // that reset it, would miss this value.
    app.step(5, kStep);
    EXPECT_NEAR(box.transform().position().x, 10.1f, 1e-3f);
    EXPECT_NEAR(box.transform().position().y, 3, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4f);
}

TEST(Rigidbody, KinematicBodyFollowsMovePositionAndPushesWithoutFalling) {
    skytest::TestApp app;
    addGround(app.scene());
    GameObject& pusher = addBox(app.scene(), "Pusher", {-2, 0.5f, 0}, {1, 1, 1}, 1);
    auto& rb = *pusher.getComponent<Rigidbody>();
    rb.setKinematic(true);
    GameObject& crate = addBox(app.scene(), "Crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    for (int i = 1; i <= 100; ++i) {
        // The target moves 0.03 m a step, which is 1.5 m/s, and is given anew before every step.
        // The last one is -2 + 100 * 0.03 = 1.
        rb.movePosition({-2 + i * 0.03f, 0.5f, 0});
        app.step(1, kStep);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f);
    // Two unit boxes touch with their centres 1 m apart, so the crate ends near x 2 or beyond; 1.9
    // allows for slight overlap in the contact.
    EXPECT_GT(crate.transform().position().x, 1.9f);  // shoved ahead of it
}

TEST(Rigidbody, FrozenAxesStayPut) {
    skytest::TestApp app;
    GameObject& box = addBox(app.scene(), "Box", {0, 5, 0}, {1, 1, 1}, 1);
    auto& rb = *box.getComponent<Rigidbody>();
    // Gravity stays on, so the frozen y axis is what holds the box at height 5.
    rb.freezePosition(false, true, false);
    rb.freezeRotation(true, true, true);
    // The point is in world space, 4.5 m below the box's centre, so without the rotation freeze
    // this would spin it hard. Along the free x axis it gives 3 m/s, or 1.2 m in the 20 steps.
    rb.addForceAtPosition({3, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
    app.step(20, kStep);
    EXPECT_NEAR(box.transform().position().y, 5, 1e-5f);
    EXPECT_GT(box.transform().position().x, 1);
    EXPECT_LT(angleBetween(box.transform().rotation(), Quat(1, 0, 0, 0)), 1e-3f);
}

TEST(Rigidbody, DragSlowsTheBodyExponentially) {
    skytest::TestApp app;
    GameObject& box = addBox(app.scene(), "Box", {0, 0, 0}, {1, 1, 1}, 1);
    auto& rb = *box.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setDrag(2);
    rb.setVelocity({10, 0, 0});
    // 50 steps are one second, so a drag of 2 leaves 10 * e^-2, about 1.35 m/s.
    app.step(50, kStep);
    EXPECT_NEAR(rb.velocity().x, 10 * std::exp(-2.0f), 0.05f);
}

TEST(Rigidbody, LayersThatDoNotCollidePassThroughEachOther) {
    skytest::TestApp app;
    skytest::ScopedLayers layers({{8, "Ghost"}});
    // The ground stays on layer 0, so this pair is what lets the ghost fall through while the
    // solid box lands.
    layers.ignore(8, 0);
    addGround(app.scene());
    GameObject& ghost = addBox(app.scene(), "Ghost", {0, 2, 0}, {1, 1, 1}, 1);
    ghost.setLayer(8);
    GameObject& solid = addBox(app.scene(), "Solid", {3, 2, 0}, {1, 1, 1}, 1);
    app.step(60, kStep);
    EXPECT_LT(ghost.transform().position().y, -2);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);

    // A layer change at run time takes effect at the next step.
    ghost.transform().setPosition({0, 2, 0});
    // Moving the transform keeps the velocity, and after 1.2 s of falling that is almost 12 m/s
    // downwards. Clearing it makes the second drop start from rest.
    ghost.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    ghost.setLayer(0);
    app.step(60, kStep);
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, RunsRepeatExactlyWithTheManualClock) {
    auto run = [] {
        skytest::TestApp app;
        addGround(app.scene());
        std::vector<GameObject*> boxes;
        // Each box is shifted sideways from the one below and has a different mass, so they
        // collide and topple instead of forming a neat stack. Any change in the order of contacts
        // would then show in the positions.
        for (int i = 0; i < 8; ++i)
            boxes.push_back(&addBox(app.scene(), "B", {0.3f * i, 1.0f + 1.2f * i, 0.1f * i}, {1, 1, 1}, 1 + i));
        app.step(120);  // 60 frames a second: fixed steps fall unevenly between frames
        std::vector<Vec3> out;
        // The positions are copied out because the boxes do not outlive the app of this run.
        for (GameObject* b : boxes) out.push_back(b->transform().position());
        return out;
    };
    // The comparison is exact, with no tolerance: a single differing bit in a coordinate's value
    // fails it.
    EXPECT_EQ(run(), run());
}

TEST(Rigidbody, FastBodyWithContinuousDetectionDoesNotTunnelThroughThinGround) {
    for (CollisionDetection mode : {CollisionDetection::Discrete, CollisionDetection::Continuous}) {
        skytest::TestApp app;
        // Floor and dart together are 0.4 m thick, less than the 1.5 m covered between two checks,
        // so discrete detection can step right over the contact.
        addBox(app.scene(), "Floor", {0, -0.05f, 0}, {50, 0.1f, 50});
        GameObject& dart = addBox(app.scene(), "Dart", {0, 10, 0}, {0.3f, 0.3f, 0.3f}, 1);
        auto& rb = *dart.getComponent<Rigidbody>();
        rb.setCollisionDetection(mode);
        rb.setVelocity({0, -150, 0});  // 1.5 m a sub-step
        // Unhindered, the dart would travel about 90 m in this time, so ending above or below y 0
        // tells clearly whether the floor stopped it.
        app.step(30, kStep);
        if (mode == CollisionDetection::Continuous) EXPECT_GT(dart.transform().position().y, 0);
        else EXPECT_LT(dart.transform().position().y, 0);  // shows the test would catch tunnelling
    }
}
