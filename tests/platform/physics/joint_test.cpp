// Joints keep bodies together: a rope link swings on a character joint, a fixed joint welds.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"

using namespace platform;

TEST(Joint, CharacterJointHoldsALinkToItsAnchorWhileItSwings) {
    skytest::TestApp app;
    GameObject& hook = skytest::addBox(app.scene(), "Hook", {0, 5, 0}, {0.2f, 0.2f, 0.2f}, 1);
    hook.getComponent<Rigidbody>()->setKinematic(true);
    // A link hanging off to the side, so that it swings down.
    GameObject& link = skytest::addBox(app.scene(), "Link", {1, 5, 0}, {0.2f, 0.2f, 0.2f}, 1);
    auto& joint = link.addComponent<CharacterJoint>();
    joint.setAnchor({-1, 0, 0});  // at the hook
    joint.setSwingLimits(170, 170);
    joint.setConnectedBody(hook.getComponent<Rigidbody>());

    float lowest = 5;
    for (int i = 0; i < 150; ++i) {
        app.step(1, 0.02);
        const float reach = glm::length(link.transform().position() - hook.transform().position());
        EXPECT_NEAR(reach, 1, 0.05f) << "step " << i;
        lowest = std::min(lowest, link.transform().position().y);
    }
    EXPECT_TRUE(joint.isConnected());
    EXPECT_LT(lowest, 4.2f);  // it did swing down
}

TEST(Joint, FixedJointWeldsTwoFallingBodiesAndLetsGoWhenRemoved) {
    skytest::TestApp app;
    skytest::addGround(app.scene());
    GameObject& a = skytest::addBox(app.scene(), "A", {0, 4, 0}, {1, 1, 1}, 1);
    GameObject& b = skytest::addBox(app.scene(), "B", {1.5f, 5, 0}, {1, 1, 1}, 3);
    auto& weld = b.addComponent<FixedJoint>();
    weld.setConnectedBody(a.getComponent<Rigidbody>());
    a.getComponent<Rigidbody>()->setAngularVelocity({0, 2, 0});
    const Vec3 offset = b.transform().position() - a.transform().position();
    app.step(40, 0.02);
    const Vec3 local = glm::inverse(a.transform().rotation()) * (b.transform().position() - a.transform().position());
    EXPECT_NEAR(glm::length(local - offset), 0, 0.05f);

    // Without the joint B drops off A's side and lands on the ground.
    platform::destroy(weld);
    app.step(150, 0.02);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}
