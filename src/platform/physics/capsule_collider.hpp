#pragma once
// A capsule about the collider's centre: `height` end to end (caps included) along `direction`.
#include "platform/physics/collider.hpp"

namespace platform {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    [[nodiscard]] CapsuleDirection direction() const { return direction_; }

    static void describe(Describe<CapsuleCollider>& d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace platform
