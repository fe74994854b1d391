// Crash dents: pushed near the impact only, never past the maximum, and pulled out again.
#include <gtest/gtest.h>

#include "platform/driving/mesh_deformer.hpp"

using namespace platform;

namespace {
// A row of vertices along x, one every 0.1 m.
std::vector<Vec3> row() {
    std::vector<Vec3> v;
    for (int i = 0; i <= 20; ++i) v.emplace_back(i * 0.1f, 0, 0);
    return v;
}
}  // namespace

TEST(MeshDeformer, DentFadesWithDistanceAndStopsAtTheMaximum) {
    MeshDeformer mesh(row());
    DentSettings s;
    s.radius = 0.5f;
    s.maximum = 0.15f;
    s.randomize = false;
    ASSERT_TRUE(mesh.dent({0, 0, 0}, {0, -0.1f, 0}, s));
    const auto& v = mesh.vertices();
    EXPECT_NEAR(v[0].y, -0.1f, 1e-6f);         // full push at the centre
    EXPECT_NEAR(v[2].y, -0.1f * 0.6f, 1e-6f);  // 0.2 m out of 0.5: 60%
    EXPECT_EQ(v[5].y, 0);                      // at the radius: untouched
    EXPECT_TRUE(mesh.damaged());

    for (int i = 0; i < 5; ++i) mesh.dent({0, 0, 0}, {0, -0.1f, 0}, s);
    EXPECT_NEAR(v[0].y, -0.15f, 1e-6f);  // held at the maximum
    EXPECT_FALSE(mesh.dent({5, 0, 0}, {0, -0.1f, 0}, s));  // far from every vertex
}

TEST(MeshDeformer, RandomisedDentsRepeatAndRepairRestoresTheMesh) {
    DentSettings s;
    MeshDeformer a(row()), b(row());
    a.dent({1, 0, 0}, {0, 0, 0.2f}, s);
    b.dent({1, 0, 0}, {0, 0, 0.2f}, s);
    EXPECT_EQ(a.vertices(), b.vertices());
    EXPECT_GT(a.vertices()[10].z, 0.1f);  // pushed at the impact

    int steps = 0;
    while (!a.repair(0.01f, 0.002f)) ++steps;
    EXPECT_GT(steps, 5);  // a gradual pull, not a snap
    EXPECT_EQ(a.vertices(), a.original());
    EXPECT_FALSE(a.damaged());
}
