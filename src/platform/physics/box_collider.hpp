#pragma once
// A box of `size` (before the object's scale) about the collider's centre.
#include "platform/physics/collider.hpp"

namespace platform {

class BoxCollider : public Collider {
public:
    [[nodiscard]] const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

    static void describe(Describe<BoxCollider>& d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace platform
