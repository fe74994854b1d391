/*
 * Turns a joint component into a live Bullet constraint and keeps it in step with the bodies it
 * ties. Enabling only registers the joint; PhysicsWorld::flush later asks needsRemake and calls
 * make, which works out one world frame and hands it to the subclass's makeConstraint relative to
 * each body. Setters just mark or change state, so their effect waits for the next flush.
 */
#include "platform/physics/joint.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {

using internal::toBt;

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::describe(Describe<Joint>& d) {
    d.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("enableCollision", &Joint::enableCollision_);
}

// No flag is needed here: needsRemake sees that the body differs from madeConnected_.
void Joint::setConnectedBody(Rigidbody* body) { connectedBody_.reset(body); }

void Joint::setAnchor(const Vec3& local) {
    anchor_ = local;
    remake_ = true;
}

void Joint::onEnable() { physicsWorld().addJoint(*this); }
void Joint::onDisable() { physicsWorld().removeJoint(*this); }

// Compares what the constraint was built from with what is there now, including each body's frame
// version.
bool Joint::needsRemake() const {
    const Rigidbody* own = gameObject().getComponent<Rigidbody>();
    const Rigidbody* other = connectedBody_.get();
    if (remake_ || madeBody_.get() != own || madeConnected_.get() != other) return true;
    return (own && own->frameVersion_ != madeVersion_) || (other && other->frameVersion_ != madeConnectedVersion_);
}

void Joint::make(PhysicsWorld& world) {
    unmake(world);
    // Must follow unmake, which sets the flag again when it drops a constraint.
    remake_ = false;
    Rigidbody* own = gameObject().getComponent<Rigidbody>();
    Rigidbody* other = connectedBody_.get();
    madeBody_.reset(own);
    madeConnected_.reset(other);
    if (!own || !own->bulletBody()) {
        if (!warnedNoBody_) logWarning("joint on '" + gameObject().name() + "' needs a rigidbody on its object");
        warnedNoBody_ = true;
        return;
    }
    if (other && !other->bulletBody()) return;  // waits until the connected body is in the world
    madeVersion_ = own->frameVersion_;
    madeConnectedVersion_ = other ? other->frameVersion_ : -1;

    // The joint's frame in the world: the anchor, with the main axis as X.
    const Vec3 x = glm::normalize(transform().rotation() * axis_);
    Vec3 y = transform().rotation() * secondaryAxis();
    y = y - x * glm::dot(x, y);
    // The second axis is parallel to the first, so borrow a world axis: x = (0,1,0) has x.y = 1,
    // giving y = (1,0,0).
    if (glm::length(y) < 1e-4f) y = glm::abs(x.y) < 0.9f ? Vec3(0, 1, 0) - x * x.y : Vec3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    const glm::mat3 basis(x, y, glm::cross(x, y));
    const btTransform jointFrame = toBt(transform().transformPoint(anchor_), glm::quat_cast(basis));

    btRigidBody& a = *own->bulletBody();
    btRigidBody* b = other ? other->bulletBody() : nullptr;
    const btTransform inA = a.getWorldTransform().inverse() * jointFrame;
    // Without a second body the world takes its place, so the joint frame is used unchanged.
    const btTransform inB = b ? b->getWorldTransform().inverse() * jointFrame : jointFrame;
    constraint_ = makeConstraint(a, b, inA, inB);
    if (constraint_) world.bulletWorld().addConstraint(constraint_.get(), !enableCollision_);
}

void Joint::unmake(PhysicsWorld& world) {
    if (!constraint_) return;
    // The world keeps a raw pointer, so the constraint leaves it before being freed.
    world.bulletWorld().removeConstraint(constraint_.get());
    constraint_.reset();
    remake_ = true;
}

}  // namespace platform
