/*
 * Gives a collider a Bullet sphere sized by its radius and the object's scale; a new radius is
 * reported through shapeChanged.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace platform {

void SphereCollider::describe(Describe<SphereCollider>& d) {
    d.base<Collider>();
    d.field("radius", &SphereCollider::radius_);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale, bool) {
    // A sphere cannot stretch, so one axis decides: radius 0.5 at scale (1, 3, 2) gives 1.5. The
    // floor of 0.001 keeps a zero radius from giving a sphere of no size.
    const float r = std::max(1e-3f, std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
    return std::make_unique<btSphereShape>(r);
}


SKYRAMP_COMPONENT(SphereCollider)

}  // namespace platform
