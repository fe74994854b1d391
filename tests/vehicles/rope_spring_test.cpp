// Ropes: RopeSpring hangs its parts one part-distance apart below the anchor, ties each to the
// part above it, holds the ends it is asked to, refuses a spacing of 0 or less, and a reset
// clears the parts; the real rope prefab hangs and swings when something hits it.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/rope_spring.hpp"

namespace {

using namespace platform;
using game::RopeSpring;

// An anchor at the height given, with the real rope part; the container is the anchor itself.
std::string ropeScene(float anchorY) {
    return R"({ "objects": [
  { "id": "anchor", "name": "Anchor", "position": [3, )" + std::to_string(anchorY) + R"(, -2],
    "components": [ { "type": "RopeSpring", "partPrefab": "prefabs/rope_part.json", "parentObject": "#anchor" } ] } ] })";
}

class Rope : public ::testing::Test {
protected:
    RopeSpring& load(float anchorY = 0) {
        EXPECT_EQ(skytest::loadSceneText(app, ropeScene(anchorY)), "");
        anchor = app.scene().find("Anchor");
        return *anchor->getComponent<RopeSpring>();
    }
    [[nodiscard]] int parts() const { return anchor->transform().childCount(); }
    [[nodiscard]] Transform& part(int i) const { return *anchor->transform().child(i); }

    skytest::TestApp app;
    GameObject* anchor = nullptr;
};

TEST_F(Rope, CountsPartsByLengthOverDistanceAndHangsThemBelowTheAnchor) {
    struct Case {
        int length;
        float distance;
        int parts;
    };
    for (const Case c : {Case{1, 0.21f, 4}, Case{1, 0.5f, 2}, Case{5, 0.5f, 10}, Case{1, 2.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.length) + " / " + std::to_string(c.distance));
        skytest::TestApp fresh;
        ASSERT_EQ(skytest::loadSceneText(fresh, ropeScene(0)), "");
        GameObject* root = fresh.scene().find("Anchor");
        auto* rope = root->getComponent<RopeSpring>();
        rope->length = c.length;
        rope->partDistance = c.distance;
        rope->Spwan();
        ASSERT_EQ(root->transform().childCount(), c.parts);
        for (int i = 0; i < c.parts; ++i) {
            Transform& p = *root->transform().child(i);
            EXPECT_EQ(p.gameObject().name(), std::to_string(i + 1));
            EXPECT_EQ(p.gameObject().tag(), "Rope");
            // Below an anchor at height 0 too: one part-distance apart, not stacked.
            const Vec3 at = p.position();
            EXPECT_NEAR(at.x, 3, 1e-4);
            EXPECT_NEAR(at.y, -c.distance * float(i + 1), 1e-4);
            EXPECT_NEAR(at.z, -2, 1e-4);
            EXPECT_NEAR(p.up().y, -1, 1e-4) << "turned over";
        }
        fresh.step();  // the first part's joint goes at the end of the frame
        Rigidbody* above = nullptr;
        for (int i = 0; i < c.parts; ++i) {
            GameObject& p = root->transform().child(i)->gameObject();
            auto* joint = p.getComponent<CharacterJoint>();
            if (i == 0) {
                EXPECT_EQ(joint, nullptr) << "the top part hangs from nothing";
            } else {
                ASSERT_NE(joint, nullptr);
                EXPECT_EQ(joint->connectedBody(), above) << "tied to the part just above";
            }
            above = p.getComponent<Rigidbody>();
        }
    }
}

TEST_F(Rope, TiesPartsByReferenceWhateverTheContainerAlreadyHolds) {
    RopeSpring& rope = load(4);
    rope.partDistance = 0.5f;
    rope.length = 1;
    rope.Spwan();  // parts "1" and "2"
    rope.Spwan();  // parts "3" and "4": the second rope's top has no joint, its second ties to "3"
    app.step();
    ASSERT_EQ(parts(), 4);
    EXPECT_EQ(part(2).gameObject().getComponent<CharacterJoint>(), nullptr);
    EXPECT_EQ(part(3).gameObject().getComponent<CharacterJoint>()->connectedBody(),
              part(2).gameObject().getComponent<Rigidbody>());
}

TEST_F(Rope, RefusesASpacingOfZeroOrLessAndAnEndlessRope) {
    RopeSpring& rope = load();
    for (float distance : {0.0f, -0.5f, 0.001f}) {
        rope.partDistance = distance;
        rope.length = 10;
        rope.Spwan();
        EXPECT_EQ(parts(), 0) << distance;
    }
}

TEST_F(Rope, HoldsTheEndsItIsAskedToAndTheRestHangs) {
    RopeSpring& rope = load(10);
    rope.length = 3;
    rope.partDistance = 0.5f;
    rope.spanfirst = true;
    rope.spanLast = true;
    rope.spwan = true;
    app.step();  // the request is served in the frame
    ASSERT_EQ(parts(), 6);
    const Vec3 top = part(0).position(), bottom = part(5).position();
    const Vec3 middle = part(2).position();
    part(2).gameObject().getComponent<Rigidbody>()->setVelocity({4, 0, 0});
    app.stepSeconds(2);
    EXPECT_NEAR(glm::distance(part(0).position(), top), 0, 1e-3) << "the top is held";
    EXPECT_NEAR(glm::distance(part(5).position(), bottom), 0, 1e-3) << "so is the bottom";
    EXPECT_LT(glm::distance(part(2).position(), middle), 0.6f) << "the middle stays on its taut line";
}

TEST_F(Rope, AResetRequestClearsTheRopeAndASpawnRequestBuildsItAgain) {
    RopeSpring& rope = load(10);
    rope.partDistance = 0.5f;
    rope.length = 2;
    rope.spwan = true;
    app.step(2);
    ASSERT_EQ(parts(), 4);
    rope.reset = true;
    rope.spwan = true;
    app.step(2);
    EXPECT_FALSE(rope.reset);
    EXPECT_FALSE(rope.spwan);
    ASSERT_EQ(parts(), 4) << "the old parts went, a new rope came";
    EXPECT_EQ(part(0).gameObject().name(), "1");
}

TEST(RopePrefab, HangsFromItsGantryAndSwingsWhenHit) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [ { "prefab": "prefabs/rope.json" } ] })"), "");
    app.step();
    GameObject* anchor = app.scene().find("Anchor");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->transform().childCount(), 10);
    Transform& bottom = *anchor->transform().child(9);
    app.stepSeconds(2);
    const Vec3 hanging = bottom.position();
    EXPECT_NEAR(hanging.x, 0, 0.05) << "at rest it hangs straight down";
    EXPECT_NEAR(hanging.y, 7.0f - 5.0f, 0.3f);

    // A push on the bottom part, as a car going by would give.
    bottom.gameObject().getComponent<Rigidbody>()->setVelocity({0, 0, 8});
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
        app.step();
        furthest = std::max(furthest, bottom.position().z);
    }
    EXPECT_GT(furthest, 1) << "it swings out";
    EXPECT_NEAR(glm::distance(anchor->transform().child(0)->position(), anchor->transform().position() - Vec3(0, 0.5f, 0)),
                0, 1e-3) << "from its held top";
    app.stepSeconds(12);
    EXPECT_NEAR(bottom.position().z, 0, 0.5f) << "and swings back to rest";
}

}  // namespace
