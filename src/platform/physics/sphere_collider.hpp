#pragma once
// A sphere about the collider's centre; the largest axis of the object's scale sizes it.
#include "platform/physics/collider.hpp"

namespace platform {

class SphereCollider : public Collider {
public:
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);

    static void describe(Describe<SphereCollider>& d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
