#pragma once
// A triangle mesh. Static, it collides with its exact triangles; on a moving body (or with
// `convex` set) it collides as the convex hull of its vertices. The triangles are the named
// `mesh`, or when that is empty the mesh drawn by the object's MeshRenderer, unless a component
// hands over its own with setMesh.
#include <cstdint>
#include <vector>

#include "platform/core/asset_name.hpp"
#include "platform/physics/collider.hpp"

class btTriangleMesh;

namespace platform {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    MeshName mesh;

    // Local-space vertices and three indices per triangle, in place of the named mesh.
    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    [[nodiscard]] bool convex() const { return convex_; }

    static void describe(Describe<MeshCollider>& d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) override;

private:
    // The triangles to build from: the ones handed over, else the named or drawn mesh's.
    bool geometry(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices) const;

    bool convex_ = false;
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleMesh> triangles_;  // what a static mesh shape reads from
};

}  // namespace platform
