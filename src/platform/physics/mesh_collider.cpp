#include "platform/physics/mesh_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/bullet_math.hpp"

namespace platform {

using internal::toBt;

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::describe(Describe<MeshCollider>& d) {
    d.base<Collider>();
    d.field("convex", &MeshCollider::convex_);
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale, bool onBody) {
    if (vertices_.empty()) return nullptr;
    if (convex_ || onBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& v : vertices_) hull->addPoint(toBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    triangles_ = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            logWarning("mesh collider on '" + gameObject().name() + "': triangle index out of range, mesh ignored");
            triangles_.reset();
            return nullptr;
        }
        triangles_->addTriangle(toBt(vertices_[a] * scale), toBt(vertices_[b] * scale), toBt(vertices_[c] * scale));
    }
    if (triangles_->getNumTriangles() == 0) return nullptr;
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

SKYRAMP_COMPONENT(MeshCollider)

}  // namespace platform
