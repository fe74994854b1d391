#pragma once
// Base of the joints: ties the body on this object to `connectedBody` (or to its place in the
// world when none is set) at `anchor`, as the two stand when the joint is made. Changing the
// connected body remakes the joint from the poses of that moment.
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    [[nodiscard]] Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* body);
    // Local to this object.
    [[nodiscard]] const Vec3& anchor() const { return anchor_; }
    void setAnchor(const Vec3& local);
    // The joint's main axis, local to this object.
    [[nodiscard]] const Vec3& axis() const { return axis_; }
    // Whether the two joined bodies still collide with each other (off by default).
    [[nodiscard]] bool enableCollision() const { return enableCollision_; }

    [[nodiscard]] bool isConnected() const { return constraint_ != nullptr; }

    static void describe(Describe<Joint>& d);

protected:
    void onEnable() override;
    void onDisable() override;

    // The constraint for bodies a and b (null: the world), given the joint's frame in each.
    [[nodiscard]] virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody* b,
                                                                            const btTransform& frameInA,
                                                                            const btTransform& frameInB) = 0;
    // The second axis of the joint's frame, local to this object.
    [[nodiscard]] virtual Vec3 secondaryAxis() const { return {0, 1, 0}; }
    void settingsChanged() { remake_ = true; }

private:
    friend class PhysicsWorld;
    [[nodiscard]] bool needsRemake() const;
    void make(PhysicsWorld& world);
    void unmake(PhysicsWorld& world);

    Ref<Rigidbody> connectedBody_;
    Vec3 anchor_{0, 0, 0};
    Vec3 axis_{1, 0, 0};
    bool enableCollision_ = false;

    std::unique_ptr<btTypedConstraint> constraint_;
    bool remake_ = true;
    Ref<Rigidbody> madeBody_, madeConnected_;
    int madeVersion_ = -1, madeConnectedVersion_ = -1;
    bool warnedNoBody_ = false;
};

}  // namespace platform
