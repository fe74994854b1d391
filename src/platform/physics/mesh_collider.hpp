#pragma once
// A triangle mesh. Static, it collides with its exact triangles; on a moving body (or with
// `convex` set) it collides as the convex hull of its vertices.
#include <cstdint>
#include <vector>

#include "platform/physics/collider.hpp"

class btTriangleMesh;

namespace platform {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Local-space vertices and three indices per triangle.
    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    [[nodiscard]] const std::vector<Vec3>& vertices() const { return vertices_; }
    [[nodiscard]] bool convex() const { return convex_; }
    void setConvex(bool convex);

    static void describe(Describe<MeshCollider>& d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) override;

private:
    bool convex_ = false;
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleMesh> triangles_;  // what a static mesh shape reads from
};

}  // namespace platform
