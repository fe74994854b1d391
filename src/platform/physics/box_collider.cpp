#include "platform/physics/box_collider.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_math.hpp"

namespace platform {

void BoxCollider::describe(Describe<BoxCollider>& d) {
    d.base<Collider>();
    d.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale, bool) {
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-3f));
    auto box = std::make_unique<btBoxShape>(internal::toBt(half));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}


SKYRAMP_COMPONENT(BoxCollider)

}  // namespace platform
