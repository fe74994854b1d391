// The named meshes and materials that scene files use: every name in the catalogue builds, the
// meshes are sound (unit normals, faces towards their normals, bounds that hold them), the unit
// primitives fill the unit box, and the four car designs differ.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/asset_catalog.hpp"
#include "platform/render/car_designs.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/mesh_library.hpp"

namespace {

using platform::Vec3;

TEST(MeshLibrary, EveryCataloguedMeshBuildsSound) {
    const auto names = platform::assetNames(platform::AssetKind::Mesh);
    // Guards the loop below, which would pass without checking anything if the catalogue came back
    // empty.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto mesh = platform::findMesh(name);
        ASSERT_NE(mesh, nullptr);
        ASSERT_GT(mesh->triangleCount(), 0);
        for (const auto& v : mesh->vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
            // The slack of 1e-5 absorbs rounding; beyond that, no vertex may lie outside the
            // bounds stored with the mesh.
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(v.position, mesh->boundsMin - 1e-5f)));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(v.position, mesh->boundsMax + 1e-5f)));
        }
        // Winding agrees with the normals: in our left-handed world (b-a)x(c-a) points inwards.
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto& a = mesh->vertices[mesh->indices[i]];
            const auto& b = mesh->vertices[mesh->indices[i + 1]];
            const auto& c = mesh->vertices[mesh->indices[i + 2]];
            const Vec3 inward = glm::cross(b.position - a.position, c.position - a.position);
            // The cross product is twice the triangle's area in length. A triangle with next to no
            // area has no dependable direction, so it is left out.
            if (glm::length(inward) > 1e-8f) {
                // Only the normal of the first corner is compared. Zero is allowed, so a normal at
                // right angles to the face still passes, but one on the inward side does not.
                EXPECT_LE(glm::dot(inward, a.normal), 1e-6f) << "triangle " << i / 3;
            }
        }
    }
    EXPECT_EQ(platform::findMesh("no_such_mesh"), nullptr);
}

TEST(MeshLibrary, PrimitivesFillTheUnitBox) {
    struct Case {
        const char* name;
        Vec3 size;
    };
    // Two shapes differ from the unit cube on purpose: the capsule is 2 high and the plane has no
    // thickness. The tolerance of 0.02 leaves room for round shapes, whose vertices need not reach
    // the exact extremes.
    for (const Case& c : {Case{"box", {1, 1, 1}}, Case{"wedge", {1, 1, 1}}, Case{"quarter_pipe", {1, 1, 1}},
                          Case{"cylinder", {1, 1, 1}}, Case{"cone", {1, 1, 1}}, Case{"sphere", {1, 1, 1}},
                          Case{"capsule", {1, 2, 1}}, Case{"plane", {1, 0, 1}}}) {
        SCOPED_TRACE(c.name);
        const auto mesh = platform::findMesh(c.name);
        ASSERT_NE(mesh, nullptr);
        const Vec3 size = mesh->boundsMax - mesh->boundsMin;
        EXPECT_NEAR(size.x, c.size.x, 0.02f);
        EXPECT_NEAR(size.y, c.size.y, 0.02f);
        EXPECT_NEAR(size.z, c.size.z, 0.02f);
        // Centred on the origin, a mesh grows equally to both sides when its object is scaled.
        const Vec3 centre = (mesh->boundsMax + mesh->boundsMin) * 0.5f;
        EXPECT_NEAR(glm::length(centre), 0.0f, 0.02f);
    }
    // The ramp rises towards +Z: its slope faces up and back towards the driver coming from -Z.
    const auto wedge = platform::findMesh("wedge");
    // A slope rising 1 over a length of 1 has the normal (0, 0.71, -0.71), which passes both
    // limits. The flat faces fail at least one of them, since their normals point along a single
    // axis.
    bool slope = false;
    for (const auto& v : wedge->vertices)
        if (v.normal.y > 0.5f && v.normal.z < -0.5f) slope = true;
    EXPECT_TRUE(slope);
}

TEST(MeshLibrary, CarDesignsAreFourDistinctCarsOnTheirWheels) {
    for (int d = 0; d < platform::kCarDesignCount; ++d) {
        SCOPED_TRACE(d);
        const platform::CarDesign& design = platform::carDesign(d);
        for (const char* part : {"_body", "_cabin", "_lights"})
            EXPECT_NE(platform::findMesh("car" + std::to_string(d) + part), nullptr) << part;
        // A wheel centre as high as its radius puts the lowest point of the tyre at y = 0.
        for (const Vec3& w : design.wheels) EXPECT_NEAR(w.y, design.wheelRadius, 1e-4f) << "wheels touch the ground";
        EXPECT_LT(design.wheels[0].x, 0);
        EXPECT_GT(design.wheels[0].z, design.wheels[2].z) << "front wheels ahead of the rear ones";
        // Compares each design with the earlier ones only, so every pair is met once. Different
        // triangle counts stand in for different body shapes.
        for (int e = 0; e < d; ++e) {
            EXPECT_NE(design.name, platform::carDesign(e).name);
            EXPECT_NE(platform::findMesh("car" + std::to_string(d) + "_body")->triangleCount(),
                      platform::findMesh("car" + std::to_string(e) + "_body")->triangleCount());
        }
    }
    // The index wraps round the four designs in both directions: 5 gives 1 and -1 gives 3. A plain
    // % would leave -1 negative, so negative indices need their own correction.
    EXPECT_EQ(platform::carDesign(5).name, platform::carDesign(1).name);
    EXPECT_EQ(platform::carDesign(-1).name, platform::carDesign(3).name);
}

TEST(MaterialLibrary, NamesResolveAndTheThreeSkiesAreSkies) {
    for (const std::string& name : platform::assetNames(platform::AssetKind::Material)) {
        SCOPED_TRACE(name);
        ASSERT_NE(platform::findMaterial(name), nullptr);
        // The material has to carry the name it was found under, because other tests recognise
        // materials by that field.
        EXPECT_EQ(platform::findMaterial(name)->name, name);
    }
    ASSERT_EQ(platform::skyMaterialNames().size(), 3u);
    for (const std::string& sky : platform::skyMaterialNames())
        EXPECT_EQ(platform::findMaterial(sky)->shader, platform::MaterialShader::Sky) << sky;
    // The lookup itself returns null for an unknown name; falling back to the default material is
    // left to the caller, as MeshRenderer does.
    EXPECT_EQ(platform::findMaterial("no_such_material"), nullptr);
    EXPECT_EQ(platform::defaultMaterial().name, "default");
}

}  // namespace
