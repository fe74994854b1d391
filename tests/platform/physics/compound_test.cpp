// A body made of child colliders: one shape, its centre of mass among them, contacts and ray
// hits that name the child.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;

namespace {

// A dumbbell: a body with a box child on the left and a box child on the right.
GameObject& addDumbbell(Scene& scene, Vec3 at) {
    GameObject& body = scene.create("Dumbbell");
    body.transform().setPosition(at);
    body.addComponent<Rigidbody>().setMass(4);
    for (auto [name, x] : {std::pair{"Left", -1.5f}, std::pair{"Right", 1.5f}}) {
        GameObject& part = scene.create(name, &body.transform());
        part.transform().setLocalPosition({x, 0, 0});
        part.addComponent<BoxCollider>();
    }
    return body;
}

}  // namespace

TEST(Compound, TwoChildCollidersMakeOneBodyThatRestsOnBoth) {
    skytest::TestApp app;
    skytest::addGround(app.scene());
    GameObject& db = addDumbbell(app.scene(), {0, 3, 0});
    auto& rb = *db.getComponent<Rigidbody>();
    auto& log = db.addComponent<skytest::CallbackLog>();
    app.step(150, 0.02);

    EXPECT_EQ(rb.colliders().size(), 2u);
    EXPECT_NEAR(db.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(angleBetween(db.transform().rotation(), Quat(1, 0, 0, 0)), 1.0f);  // level on both ends
    // Both children reported their own landing to the body's object.
    EXPECT_EQ(log.count("hit Ground"), 2);
    std::vector<std::string> touched;
    for (const Collision& c : log.collisions) touched.push_back(c.contacts.front().thisCollider->gameObject().name());
    std::sort(touched.begin(), touched.end());
    EXPECT_EQ(touched, (std::vector<std::string>{"Left", "Right"}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Right");
    EXPECT_EQ(hit.rigidbody(), &rb);
}

TEST(Compound, CentreOfMassFollowsTheChildrenUntilSet) {
    skytest::TestApp app;
    GameObject& db = addDumbbell(app.scene(), {0, 0, 0});
    auto& rb = *db.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    // A bigger right end pulls the centre of mass its way.
    db.transform().find("Right")->gameObject().getComponent<BoxCollider>()->setSize({1, 1, 3});
    app.step(1, 0.02);
    EXPECT_NEAR(rb.worldCenterOfMass().x, 1.5f * (3 - 1) / (3 + 1), 1e-3f);

    // Pushing straight up through that centre lifts without turning.
    rb.addForceAtPosition({0, 4, 0}, rb.worldCenterOfMass(), ForceMode::Impulse);
    app.step(10, 0.02);
    EXPECT_NEAR(rb.velocity().y, 1, 1e-3f);
    EXPECT_LT(glm::length(rb.angularVelocity()), 1e-4f);

    rb.setCenterOfMass({-1.5f, 0, 0});
    app.step(1, 0.02);
    EXPECT_NEAR(rb.worldCenterOfMass().x, -1.5f, 1e-3f);
    EXPECT_NEAR(db.transform().position().x, 0, 1e-3f);  // the object itself did not jump
}

TEST(Compound, SwitchingAChildOffShrinksTheBody) {
    skytest::TestApp app;
    skytest::addGround(app.scene());
    GameObject& db = addDumbbell(app.scene(), {0, 0.5f, 0});
    app.step(10, 0.02);
    db.transform().find("Left")->gameObject().setActive(false);
    app.step(1, 0.02);
    EXPECT_EQ(db.getComponent<Rigidbody>()->colliders().size(), 1u);
    EXPECT_FALSE(Physics::raycast({-1.5f, 5, 0}, {0, -1, 0}, 4.4f));
    EXPECT_TRUE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, 4.4f));
}
