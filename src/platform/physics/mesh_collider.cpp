/*
 * Supplies the collision shape for a triangle mesh. makeShape asks geometry for points and
 * indices, then builds either a convex hull or an exact triangle shape, with the scale baked into
 * the vertices. The exact shape reads from triangles_, which therefore has to live as long as the
 * shape does.
 */
#include "platform/physics/mesh_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {

using internal::toBt;

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::describe(Describe<MeshCollider>& d) {
    d.base<Collider>();
    d.field("mesh", &MeshCollider::mesh).field("convex", &MeshCollider::convex_);
}

// Empty vertices hand the choice back to the named or drawn mesh, since geometry tests only
// vertices_.
void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}

// Leaves both outputs untouched when no mesh name is set or the name is not found.
bool MeshCollider::geometry(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices) const {
    if (!vertices_.empty()) {
        vertices = vertices_;
        indices = indices_;
        return true;
    }
    std::string name = mesh.name;
    if (name.empty())
        if (const MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>()) name = renderer->mesh.name;
    if (name.empty()) return false;
    const std::shared_ptr<const Mesh> found = findMesh(name);
    if (!found) {
        logWarning("mesh collider on '" + gameObject().name() + "': no mesh named '" + name + "'");
        return false;
    }
    vertices.clear();
    for (const MeshVertex& v : found->vertices) vertices.push_back(v.position);
    indices = found->indices;
    return !vertices.empty();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale, bool onBody) {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    if (!geometry(points, indices)) return nullptr;
    if (convex_ || onBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the last point
        // instead of for every point.
        for (const Vec3& v : points) hull->addPoint(toBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    triangles_ = std::make_unique<btTriangleMesh>();
    // Leftover indices are ignored: seven give two triangles. Writing i + 2 on the left avoids the
    // wrap that size() - 2 would have on an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= points.size() || b >= points.size() || c >= points.size()) {
            logWarning("mesh collider on '" + gameObject().name() + "': triangle index out of range, mesh ignored");
            // One bad index drops the whole mesh, not just its triangle.
            triangles_.reset();
            return nullptr;
        }
        triangles_->addTriangle(toBt(points[a] * scale), toBt(points[b] * scale), toBt(points[c] * scale));
    }
    // Fewer than three indices leave nothing to build a tree over.
    if (triangles_->getNumTriangles() == 0) return nullptr;
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

SKYRAMP_COMPONENT(MeshCollider)

}  // namespace platform
