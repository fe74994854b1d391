// World conventions: Euler order and read-back, axes, parenting.
#include <gtest/gtest.h>

#include "support/test_app.hpp"

namespace {

using platform::Vec3;

// Transform tests set a pose one way and read it back another, as angles, axes or positions, to
// pin down the world conventions. Vectors are compared per component with a small tolerance, since
// rotations leave rounding errors.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 set, read;
    };
    // Each angle reads back with 360 added or taken off as needed: -90 becomes 270, and a full
    // turn becomes 0.
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, -180, 0}, {0, 180, 0}},
    };
    skytest::TestApp app;
    auto& t = app.scene().create("T").transform();
    for (const Case& c : cases) {
        t.setEulerAngles(c.set);
        expectNear(t.eulerAngles(), c.read);
    }
}

TEST(Transform, PositiveRotationsPitchNoseDownAndYawRight) {
    skytest::TestApp app;
    auto& t = app.scene().create("T").transform();
    t.setEulerAngles({90, 0, 0});
    // Unrotated, forward is +z; a quarter turn of pitch sends it straight down.
    expectNear(t.forward(), {0, -1, 0});
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({0, 0, 90});  // roll left: the right axis points up
    expectNear(t.right(), {0, 1, 0});
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPose) {
    skytest::TestApp app;
    auto& parent = app.scene().create("P").transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    auto& child = app.scene().create("C").transform();
    child.setPosition({10, 0, 5});
    child.setParent(&parent, /*keepWorldPose=*/true);
    expectNear(child.position(), {10, 0, 5});
    // The parent faces +x after its yaw of 90, so its right axis is -z. The child lies 5 along +z
    // from it, which is -5 along that axis.
    expectNear(child.localPosition(), {-5, 0, 0});
    child.setParent(nullptr, true);  // local is now the world pose (10, 0, 5)
    child.setParent(&parent, /*keepWorldPose=*/false);
    // Local x of 10 runs along -z and local z of 5 along +x, giving an offset of (5, 0, -10) from
    // the parent's (10, 0, 0).
    expectNear(child.position(), {10 + 5, 0, -10});  // (10, 0, 5) turned right by the parent
    EXPECT_EQ(parent.find("C"), &child);
    EXPECT_EQ(app.scene().findPath("P/C"), &child.gameObject());
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    skytest::TestApp app;
    auto& t = app.scene().create("T").transform();
    t.setPosition({0, 0, 0});
    t.lookAt({5, 0, 5});
    expectNear(t.forward(), glm::normalize(Vec3(1, 0, 1)));
    // Equal parts of x and z lie halfway between forward at yaw 0 and forward at yaw 90.
    expectNear(t.eulerAngles(), {0, 45, 0});
}

TEST(Transform, SiblingOrderCanBeChanged) {
    skytest::TestApp app;
    auto& root = app.scene().create("Root").transform();
    auto& a = app.scene().create("A", &root).transform();
    auto& b = app.scene().create("B", &root).transform();
    a.setAsLastSibling();
    // Moving A behind B shifts B down to index 0.
    EXPECT_EQ(root.child(0), &b);
    EXPECT_EQ(a.siblingIndex(), 1);
}

}  // namespace
