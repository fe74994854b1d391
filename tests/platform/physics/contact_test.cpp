// Contact callbacks: enter with the impact's speed and impulse, stay while touching, exit on
// parting or when the other side is switched off.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;
using skytest::CallbackLog;

TEST(Contact, LandingReportsImpactSpeedNormalAndImpulse) {
    skytest::TestApp app;
    GameObject& ground = skytest::addGround(app.scene());
    auto& groundLog = ground.addComponent<CallbackLog>();
    GameObject& box = skytest::addBox(app.scene(), "Box", {0, 5.5f, 0}, {1, 1, 1}, 2);
    auto& log = box.addComponent<CallbackLog>();
    app.step(100, 0.02);

    ASSERT_EQ(log.count("hit Ground"), 1);
    EXPECT_EQ(groundLog.count("hit Box"), 1);
    EXPECT_GT(log.count("touch Ground"), 30);  // resting on it ever since
    const Collision& hit = log.collisions.front();
    EXPECT_EQ(hit.collider, ground.getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f * 5), 0.4f);  // fell 5 m
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // from the ground towards the box
        EXPECT_NEAR(p.point.y, 0, 0.05f);
    }
    EXPECT_GT(hit.impulse.y, 0);
    // The ground hears the same contact from its side.
    const Collision& seen = groundLog.collisions.front();
    EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(seen.contacts.front().normal.y, -1, 1e-3f);
    EXPECT_EQ(seen.rigidbody, box.getComponent<Rigidbody>());
}

TEST(Contact, PartingAndSwitchingOffEndTheContact) {
    skytest::TestApp app;
    GameObject& ground = skytest::addGround(app.scene());
    auto& groundLog = ground.addComponent<CallbackLog>();
    GameObject& box = skytest::addBox(app.scene(), "Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    app.step(5, 0.02);
    ASSERT_EQ(groundLog.count("hit Box"), 1);

    box.getComponent<Rigidbody>()->setVelocity({0, 10, 0});
    app.step(10, 0.02);
    EXPECT_EQ(groundLog.count("part Box"), 1);

    app.step(150, 0.02);  // back down
    ASSERT_EQ(groundLog.count("hit Box"), 2);
    box.setActive(false);
    EXPECT_EQ(groundLog.count("part Box"), 2);  // at once, not a step later
    app.step(2, 0.02);
    EXPECT_EQ(groundLog.lines.back(), "part Box");
}
