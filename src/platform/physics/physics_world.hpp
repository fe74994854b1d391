#pragma once
// The physics module: one Bullet world per engine. Each fixed step (after every fixedUpdate) it
// takes in what components changed — new colliders and bodies, transform edits, forces — steps
// the world a fixed number of equal sub-steps, writes the bodies' poses back to their objects
// and then sends the trigger and contact callbacks. Nothing depends on wall time, so a run with
// the manual clock repeats exactly.
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/module.hpp"
#include "platform/physics/contact_tracker.hpp"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btVector3;

namespace platform {

class Collider;
class Engine;
class Joint;
class Rigidbody;

class PhysicsWorld final : public Module {
public:
    // Two sub-steps per 0.02 s fixed step keep fast landings from sinking into thin ground and
    // the suspension calm.
    static constexpr int kSubSteps = 2;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void fixedStep(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    [[nodiscard]] Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

    // Makes pending colliders, bodies and joints real; runs before each step.
    void flush();
    // The same, only if colliders were added or reshaped since: for queries, and for body
    // operations that need the body's mass and shape right now.
    void flushIfChanged() {
        if (changed_) flush();
    }
    void markChanged() { changed_ = true; }
    [[nodiscard]] btDiscreteDynamicsWorld& bulletWorld() const;
    // The collider behind a Bullet object; for a body, childIndex picks the compound's child.
    [[nodiscard]] static Collider* colliderOf(const btCollisionObject* object, int childIndex);

    // Component side: hooks of Collider, Rigidbody and Joint call these.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    // The collider's shape or trigger flag changed: take it out and put it back in.
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    // The body's layer or kind changed: it goes through the world again to be re-paired.
    void reinsertBody(Rigidbody& body);
    // The body's compound changed: drop what Bullet cached about its old children.
    void shapeReplaced(btRigidBody& body);

private:
    void attachPending();
    void detach(Collider& c);
    void detachJoints(const Rigidbody& body);
    [[nodiscard]] Rigidbody* owningBody(const Collider& c) const;
    void addStandalone(Collider& c);
    void syncBeforeStep();
    void stopAtFirstHit(Rigidbody& body, const btVector3& from);
    void gatherContacts();

    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> standalone_;  // static and trigger colliders, in the order they came
    std::vector<Collider*> pending_;     // enabled colliders not yet placed in the world
    std::vector<Joint*> joints_;
    ContactTracker contacts_;
    bool unloading_ = false;
    bool changed_ = false;
};

// The running engine's physics world.
[[nodiscard]] PhysicsWorld& physicsWorld();

}  // namespace platform
