/*
 * Builds a Bullet capsule from the radius, height and axis at the world scale the base class
 * passes in; a new radius goes through shapeChanged.
 */
#include "platform/physics/capsule_collider.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace platform {

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.base<Collider>();
    d.field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_, {"X", "Y", "Z"});
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale, bool) {
    const int axis = int(direction_);
    const float along = scale[axis];
    // The section stays round, so the larger of the two cross scales sets the radius.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(1e-3f, std::abs(radius_) * across);
    // A capsule shorter than its two caps is a sphere.
    const float straight = std::max(0.0f, std::abs(height_) * along - 2 * r);
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 at scale 1 give
    // straight = 1.
    switch (direction_) {
        case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case CapsuleDirection::Y: return std::make_unique<btCapsuleShape>(r, straight);
        case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
    }
    // A null shape makes buildShape return false.
    return nullptr;
}


SKYRAMP_COMPONENT(CapsuleCollider)

}  // namespace platform
