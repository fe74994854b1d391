#pragma once
// A simulated body. The colliders on its object and on children without a body of their own
// form its shape (a compound when there are several); the physics step moves the object, and moving the object's transform
// from a component moves the body (a teleport, velocity kept). A body collides by its own
// object's layer; ray casts see each of its colliders' layers.
#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // m/s², over the next step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

enum class CollisionDetection { Discrete, Continuous };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // ---- settings (scene fields) ----
    [[nodiscard]] float mass() const { return mass_; }
    void setMass(float kilograms);
    // Linear drag: velocity decays by e^(-drag · t). Angular drag likewise for spin.
    [[nodiscard]] float drag() const { return drag_; }
    void setDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // A kinematic body is moved only by its transform and movePosition/moveRotation; it pushes
    // dynamic bodies and is not pushed back.
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    [[nodiscard]] CollisionDetection collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetection mode);
    // Axes (world) along or about which the simulation may not move the body.
    void freezePosition(bool x, bool y, bool z);
    void freezeRotation(bool x, bool y, bool z);
    void freezeAll() {
        freezePosition(true, true, true);
        freezeRotation(true, true, true);
    }
    // Centre of mass in the object's local space. Until set it follows the colliders.
    [[nodiscard]] Vec3 centerOfMass() const;
    void setCenterOfMass(const Vec3& local);
    void resetCenterOfMass();
    [[nodiscard]] Vec3 worldCenterOfMass() const;

    // ---- state ----
    [[nodiscard]] Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // Radians per second, world axes.
    [[nodiscard]] Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    // Velocity of the body's material at a world point.
    [[nodiscard]] Vec3 pointVelocity(const Vec3& worldPoint) const;
    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Quat rotation() const;

    // ---- forces ----
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // A continuous force at a point that does not wake a sleeping body: for supports such as
    // suspensions, which would otherwise keep a parked body awake for ever.
    void applySupportForce(const Vec3& force, const Vec3& worldPoint);

    // Moves the body to a pose at the next step: a kinematic body sweeps there (and pushes what
    // is in the way), a dynamic one is placed there.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);

    // ---- sleeping ----
    [[nodiscard]] bool isSleeping() const;
    void wakeUp();

    // The colliders that make up this body's shape (triggers excluded).
    [[nodiscard]] const std::vector<Collider*>& colliders() const { return colliders_; }
    [[nodiscard]] btRigidBody* bulletBody() const { return body_.get(); }

    static void describe(Describe<Rigidbody>& d);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    // Marks the compound for a rebuild before the next step or query.
    void reshape();
    // The body exists and its shape is current.
    [[nodiscard]] bool ready() const;

    // World side.
    void createBody();
    void destroyBody();
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    // Rebuilds the compound from the colliders, then the centre of mass and mass properties.
    void rebuildShape();
    [[nodiscard]] bool shapeNeedsRebuild() const;
    void applyMassProperties();
    void applySettings();
    // A step: follow transform edits and pending moves; push forces (or the driven pose) into
    // each sub-step; then write the pose back to the object.
    void syncFromTransform();
    void recordPreStepVelocity();
    void beforeSubStep(int index, int count);
    void afterStep();

    [[nodiscard]] static float bulletDamping(float drag);

    // Scene settings.
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    bool freezePositionX_ = false, freezePositionY_ = false, freezePositionZ_ = false;
    bool freezeRotationX_ = false, freezeRotationY_ = false, freezeRotationZ_ = false;
    bool automaticCenterOfMass_ = true;
    Vec3 centerOfMass_{0, 0, 0};

    // Runtime.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;
    bool shapeDirty_ = true;
    Vec3 appliedCenterOfMass_{0, 0, 0};  // the offset baked into the compound
    Vec3 force_{0, 0, 0}, torque_{0, 0, 0};
    bool hasPendingPosition_ = false, hasPendingRotation_ = false;
    Vec3 pendingPosition_{0, 0, 0};
    Quat pendingRotation_{1, 0, 0, 0};
    Vec3 writtenPosition_{0, 0, 0};  // the object's pose as the physics last left it
    Quat writtenRotation_{1, 0, 0, 0};
    Vec3 kinematicFromPos_{0, 0, 0}, kinematicToPos_{0, 0, 0};  // a driven body's sweep this step
    Quat kinematicFromRot_{1, 0, 0, 0}, kinematicToRot_{1, 0, 0, 0};
    float sweepThreshold_ = 0;  // continuous detection: a step moving further than this sweeps
    float sweepRadius_ = 0;     // a sphere this big along the way
    int appliedLayer_ = -1;
    int frameVersion_ = 0;  // changes whenever the body frame moves relative to the object (joints rebuild)
    Vec3 preStepVelocity_{0, 0, 0};
    Vec3 preStepAngularVelocity_{0, 0, 0};
};

}  // namespace platform
