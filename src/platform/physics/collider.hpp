#pragma once
// Base of the collider shapes. A collider under a body (its own object or a parent's) is part of
// that body's compound shape; one without a body is static: it never moves by itself, but a
// component may move its transform. A trigger collider reports overlaps instead of colliding.
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

class btCollisionShape;
class btCollisionObject;

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    [[nodiscard]] const Vec3& center() const { return center_; }
    [[nodiscard]] float friction() const { return friction_; }
    void setFriction(float friction);
    [[nodiscard]] float bounciness() const { return bounciness_; }

    // The body this collider belongs to, or null for a static collider.
    [[nodiscard]] Rigidbody* attachedRigidbody() const { return body_; }

    static void describe(Describe<Collider>& d);

protected:
    void onEnable() override;
    void onDisable() override;

    // The shape at the given world scale, about the collider's centre. Moving bodies need
    // convex shapes (a mesh collider turns into its hull there).
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) = 0;
    // Subclasses call this after a change of their shape settings.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    // Builds shape_ for the current scale; false when the collider has no usable shape.
    bool buildShape(bool onBody);
    // Static and trigger colliders stand alone in the world as their own collision object.
    void createStandalone();
    void destroyStandalone();
    // Follows a transform edit; true when the shape must be rebuilt (the scale changed).
    [[nodiscard]] bool syncStandalone();
    [[nodiscard]] Vec3 shapeScale() const;
    [[nodiscard]] Vec3 worldCenter() const;
    void applyMaterial(btCollisionObject& object) const;

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    float friction_ = 0.6f;
    float bounciness_ = 0;

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;
    Vec3 builtScale_{1, 1, 1};
    std::uint64_t syncedStamp_ = 0;  // the transform's world pose stamp when last synced
    Vec3 syncedPosition_{0, 0, 0};
    Quat syncedRotation_{1, 0, 0, 0};
    int appliedLayer_ = -1;
};

}  // namespace platform
