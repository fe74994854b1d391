/*
 * Keeps a collider's Bullet shape and, when it stands alone, its own collision object in line with
 * the component's settings and transform. Enabling and disabling register it with the physics
 * world, and changed settings are passed on there through shapeChanged. buildShape has to succeed
 * before createStandalone, which hands the shape to Bullet and records the pose that
 * syncStandalone later compares against.
 */
#include "platform/physics/collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {

using internal::toBt;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::describe(Describe<Collider>& d) {
    d.field("isTrigger", &Collider::isTrigger_)
        .field("center", &Collider::center_)
        .field("friction", &Collider::friction_)
        .field("bounciness", &Collider::bounciness_);
}

void Collider::onEnable() { physicsWorld().addCollider(*this); }
void Collider::onDisable() { physicsWorld().removeCollider(*this); }

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Without a world there is nobody to tell; the next build reads the new fields.
    if (world_) world_->colliderChanged(*this);
}

// A mirrored object builds the same size as a plain one: scale -2 counts as 2.
Vec3 Collider::shapeScale() const { return glm::abs(transform().lossyScale()); }

Vec3 Collider::worldCenter() const { return transform().transformPoint(center_); }

bool Collider::buildShape(bool onBody) {
    builtScale_ = shapeScale();
    shape_.reset();  // before makeShape replaces what the old shape reads from
    shape_ = makeShape(builtScale_, onBody);
    return shape_ != nullptr;
}

void Collider::applyMaterial(btCollisionObject& object) const {
    object.setFriction(friction_);
    object.setRestitution(bounciness_);
}

void Collider::createStandalone() {
    standalone_ = std::make_unique<btCollisionObject>();
    // Bullet only borrows the shape. shape_ is declared before standalone_, so it is destroyed
    // after the object that uses it.
    standalone_->setCollisionShape(shape_.get());
    syncedStamp_ = transform().worldPoseStamp();
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
    standalone_->setWorldTransform(toBt(worldCenter(), syncedRotation_));
    int flags = isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger riding on a body moves every step; everything else stands still.
    flags |= body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    standalone_->setCollisionFlags(flags);
    // The object is moved from outside, so Bullet must not put it to sleep.
    if (body_) standalone_->setActivationState(DISABLE_DEACTIVATION);
    applyMaterial(*standalone_);
    standalone_->setUserIndex(1);
    standalone_->setUserPointer(this);
}

void Collider::destroyStandalone() { standalone_.reset(); }

bool Collider::syncStandalone() {
    // Most stand-alone colliders never move: nothing above them was posed since the last look.
    const std::uint64_t stamp = transform().worldPoseStamp();
    if (stamp == syncedStamp_) return false;
    const Vec3 p = transform().position();
    const Quat q = transform().rotation();
    if (p == syncedPosition_ && q == syncedRotation_) {
        syncedStamp_ = stamp;
        return false;
    }
    if (shapeScale() != builtScale_) return true;
    syncedStamp_ = stamp;
    syncedPosition_ = p;
    syncedRotation_ = q;
    standalone_->setWorldTransform(toBt(worldCenter(), q));
    // The broadphase holds its own box for the object; refreshing it here lets pair finding and
    // queries see the new place.
    world_->bulletWorld().updateSingleAabb(standalone_.get());
    return false;
}

}  // namespace platform
