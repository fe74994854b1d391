/*
 * Ties a game object to a btRigidBody whose origin is the centre of mass, so each pose passing
 * between them is shifted by appliedCenterOfMass_. Setters store a value and hand it to Bullet
 * only while body_ exists; createBody pushes the stored values later. Shape changes are marked
 * dirty, and calls needing current mass or shape flush the world first through ready(). In a step,
 * syncFromTransform takes in edits and pending moves, beforeSubStep feeds forces or the driven
 * pose, and afterStep clears the forces and writes the result back. The written pose separates
 * physics' own moves from edits by others.
 */
#include "platform/physics/rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {

using internal::fromBt;
using internal::toBt;

namespace {
// Floor used by applyMassProperties for dynamic bodies; Bullet takes a mass of zero to mean
// immovable.
constexpr float kMinimumMass = 1e-4f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.08f;
constexpr float kSleepAngular = 0.08f;
}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// Only settings are listed; runtime state such as forces, pending moves and written poses stays
// out. The two collision labels stand in the order of the enum's values.
void Rigidbody::describe(Describe<Rigidbody>& d) {
    d.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("collisionDetection", &Rigidbody::collisionDetection_, {"Discrete", "Continuous"})
        .field("freezePositionX", &Rigidbody::freezePositionX_)
        .field("freezePositionY", &Rigidbody::freezePositionY_)
        .field("freezePositionZ", &Rigidbody::freezePositionZ_)
        .field("freezeRotationX", &Rigidbody::freezeRotationX_)
        .field("freezeRotationY", &Rigidbody::freezeRotationY_)
        .field("freezeRotationZ", &Rigidbody::freezeRotationZ_)
        .field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_)
        .field("centerOfMass", &Rigidbody::centerOfMass_);
}

void Rigidbody::onEnable() { physicsWorld().addBody(*this); }
void Rigidbody::onDisable() { physicsWorld().removeBody(*this); }

// With drag 1 the damping is 1 - e^-1, about 0.632; over 0.02 s Bullet then scales velocity by
// 0.368^0.02, about 0.980, which equals e^-0.02. Negative drag counts as zero.
float Rigidbody::bulletDamping(float drag) {
    // Bullet scales velocity by (1 - damping)^dt; e^(-drag·dt) per step means 1 - e^(-drag).
    return std::clamp(1.0f - std::exp(-std::max(0.0f, drag)), 0.0f, 1.0f);
}

// ---- settings ----------------------------------------------------------------------------------

void Rigidbody::setMass(float kilograms) {
    mass_ = kilograms;
    applyMassProperties();
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    applySettings();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    applySettings();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Without a body the stored flag is enough: createBody applies it.
    if (!body_) return;
    // Switching between moving and driven changes what it collides with: go through the world.
    applySettings();
    // Runs after applySettings because setMassProps works out the body's weight from the gravity
    // acceleration stored there, and a body that was kinematic had no mass to do so earlier.
    applyMassProperties();
    world_->reinsertBody(*this);
}

void Rigidbody::setCollisionDetection(CollisionDetection mode) {
    collisionDetection_ = mode;
    // The sweep threshold and radius are worked out together with the mass properties, so a new
    // mode takes effect through this call.
    applyMassProperties();
}

void Rigidbody::freezePosition(bool x, bool y, bool z) {
    freezePositionX_ = x, freezePositionY_ = y, freezePositionZ_ = z;
    applySettings();
}

void Rigidbody::freezeRotation(bool x, bool y, bool z) {
    freezeRotationX_ = x, freezeRotationY_ = y, freezeRotationZ_ = z;
    applySettings();
}

Vec3 Rigidbody::centerOfMass() const {
    if (body_) world_->flushIfChanged();  // an automatic centre follows colliders added since
    return centerOfMass_;
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    automaticCenterOfMass_ = false;
    centerOfMass_ = local;
    reshape();
}

void Rigidbody::resetCenterOfMass() {
    automaticCenterOfMass_ = true;
    reshape();
}

void Rigidbody::reshape() {
    // The flag holds even while world_ is null; markChanged lets the next flushIfChanged act on it
    // without waiting for a step.
    shapeDirty_ = true;
    if (world_) world_->markChanged();
}

// Const to the caller, yet the flush can rebuild the shape and so move the centre of mass and
// change the inertia. Read such values after this call, not before.
bool Rigidbody::ready() const {
    if (!body_) return false;
    world_->flushIfChanged();
    return true;
}

void Rigidbody::applySettings() {
    if (!body_) return;
    // Both motion flags are cleared before one is set, so a body leaving kinematic mode does not
    // keep the old flag; other collision flags survive.
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, and a body turned
    // dynamic could then never sleep. As a side effect, changing a setting that comes through here
    // wakes a sleeping dynamic body.
    body_->forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0);
    body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(toBt(world_->gravity()));
    } else {
        // Bullet gives the world's gravity to a dynamic body when it is added, unless this flag is
        // set; a zero gravity alone would be lost on reinsertion.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    // A factor of 0 cancels what forces and impulses do along that axis; 1 leaves it free.
    body_->setLinearFactor(btVector3(freezePositionX_ ? 0 : 1, freezePositionY_ ? 0 : 1, freezePositionZ_ ? 0 : 1));
    body_->setAngularFactor(btVector3(freezeRotationX_ ? 0 : 1, freezeRotationY_ ? 0 : 1, freezeRotationZ_ ? 0 : 1));
}

void Rigidbody::applyMassProperties() {
    if (!body_) return;
    if (isKinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
        // setMassProps marks a massless body static; it is driven, not fixed.
        body_->setCollisionFlags((body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // Checked only for a dynamic body. The corrected value replaces mass_, so mass() reports
        // it and later calls do not warn again.
        if (mass_ < kMinimumMass) {
            logWarning("rigidbody on '" + gameObject().name() + "': mass must be above zero, using " +
                       std::to_string(kMinimumMass));
            mass_ = kMinimumMass;
        }
        // With no colliders there is no shape to derive inertia from, so a 2 kg body gets (2, 2,
        // 2) and can still turn under torque.
        btVector3 inertia(mass_, mass_, mass_);
        if (!colliders_.empty()) body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        if (!useGravity_) body_->setGravity(btVector3(0, 0, 0));
    }
    // setMassProps changes only the local inertia; this recomputes the world-space tensor for the
    // current orientation.
    body_->updateInertiaTensor();
    // Continuous detection sweeps a sphere a little smaller than the body's thinnest side.
    sweepThreshold_ = sweepRadius_ = 0;
    if (collisionDetection_ == CollisionDetection::Continuous && !colliders_.empty()) {
        btVector3 lo, hi;
        body_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        const float thinnest = std::min({extent.x(), extent.y(), extent.z()});
        // A body measuring 1 by 0.4 by 2 has a thinnest side of 0.4, giving a threshold of 0.1 and
        // a radius of 0.16. Both stay zero in discrete mode or without colliders.
        sweepThreshold_ = 0.25f * thinnest;
        sweepRadius_ = 0.4f * thinnest;
    }
}

// ---- body life ---------------------------------------------------------------------------------

void Rigidbody::createBody() {
    // Starts with an empty compound, which rebuildShape fills later. world_ must already be set,
    // as applySettings reads gravity from it.
    compound_ = std::make_unique<btCompoundShape>(true);
    const btVector3 inertia(mass_, mass_, mass_);
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), inertia);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(2);
    body_->setUserPointer(this);
    writtenPosition_ = transform().position();
    writtenRotation_ = transform().rotation();
    // Until the first rebuild the body's frame is the object's own frame, so the pose below needs
    // no offset.
    appliedCenterOfMass_ = Vec3(0);
    const btTransform pose = toBt(writtenPosition_, writtenRotation_);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    shapeDirty_ = true;
    // The offset has just gone back to zero, so the frame may have moved against the object; the
    // version goes up without a comparison.
    ++frameVersion_;
    applySettings();
    applyMassProperties();
}

void Rigidbody::destroyBody() {
    // The body goes before the compound because it holds a raw pointer to it. Bullet's world also
    // keeps raw pointers, so the body must have left the world by now.
    body_.reset();
    compound_.reset();
    colliders_.clear();
    // Leftover forces and moves are dropped so that a body created later does not start with them.
    force_ = torque_ = Vec3(0);
    hasPendingPosition_ = hasPendingRotation_ = false;
}

void Rigidbody::addCollider(Collider& c) {
    colliders_.push_back(&c);
    reshape();
}

void Rigidbody::removeCollider(Collider& c) {
    std::erase(colliders_, &c);
    // The compound must let go of the collider's shape now: it is about to be freed.
    rebuildShape();
}

bool Rigidbody::shapeNeedsRebuild() const {
    if (shapeDirty_) return true;
    // A collider on a child object that moved relative to the body.
    const Quat inv = glm::inverse(writtenRotation_);
    for (const Collider* c : colliders_) {
        // A collider on the body's own object cannot move relative to it.
        if (&c->gameObject() == &gameObject()) continue;
        const Vec3 localPos = inv * (c->transform().position() - writtenPosition_);
        const Quat localRot = inv * c->transform().rotation();
        // The tolerance absorbs rounding from the trip through world space: a child drifting from
        // x = 1 to 1.00005 is left alone, one at 1.001 triggers a rebuild.
        if (glm::length(localPos - c->syncedPosition_) > 1e-4f || angleBetween(localRot, c->syncedRotation_) > 0.01f)
            return true;
    }
    return false;
}

// Empties the compound, measures each collider in the object's frame, settles the centre of mass,
// then adds the children around it and places the body to match. Mass properties come last as they
// depend on the finished shape. With no colliders the body keeps an empty compound.
void Rigidbody::rebuildShape() {
    if (!body_) return;
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    // The object's pose now (a transform edit may be waiting for this step's sync).
    const Vec3 objectPos = transform().position();
    const Quat objectRot = transform().rotation();
    const Quat inv = glm::inverse(objectRot);

    struct Child {
        Vec3 centre;
        Quat rotation;
        float volume;
    };
    std::vector<Child> children;
    Vec3 weighted(0);
    float volume = 0;
    for (Collider* c : colliders_) {
        Child child{inv * (c->worldCenter() - objectPos), inv * c->transform().rotation(), 0};
        c->syncedPosition_ = inv * (c->transform().position() - objectPos);
        c->syncedRotation_ = child.rotation;
        btVector3 lo, hi;
        c->shape_->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 e = hi - lo;
        // Bounding-box volume stands in for weight. The floor gives a flat shape some say and
        // keeps the total above zero whenever there is a collider.
        child.volume = std::max(1e-6f, e.x() * e.y() * e.z());
        weighted += child.centre * child.volume;
        volume += child.volume;
        children.push_back(child);
    }
    // A box of volume 1 at x = 0 and one of volume 3 at x = 2 give (0 · 1 + 2 · 3) / 4 = 1.5.
    // Without colliders an automatic centre is the object's origin.
    const Vec3 com = automaticCenterOfMass_ ? (volume > 0 ? weighted / volume : Vec3(0)) : centerOfMass_;
    if (automaticCenterOfMass_) centerOfMass_ = com;
    // One collider centred on the centre of mass is the body's shape itself: cheaper to collide
    // than a compound of one.
    const bool single = children.size() == 1 && glm::length(children[0].centre - com) < 1e-6f &&
                        angleBetween(children[0].rotation, Quat(1, 0, 0, 0)) < 1e-3f;
    // Children are shifted so that the centre of mass lands on the compound's origin: with the
    // centre at 1.5, a box at x = 2 is added at 0.5. children and colliders_ share indices because
    // the loop above filled one from the other.
    if (!single)
        for (size_t i = 0; i < children.size(); ++i)
            compound_->addChildShape(toBt(children[i].centre - com, children[i].rotation), colliders_[i]->shape_.get());
    compound_->recalculateLocalAabb();
    body_->setCollisionShape(single ? colliders_.front()->shape_.get() : compound_.get());
    // A body has one material in Bullet, so the first collider decides it for the whole shape.
    if (!colliders_.empty()) colliders_.front()->applyMaterial(*body_);

    if (com != appliedCenterOfMass_) ++frameVersion_;
    appliedCenterOfMass_ = com;
    // An unrotated object at x = 10 with its centre at 1.5 puts the body at 11.5; afterStep
    // subtracts the same offset to get back to 10.
    const btTransform pose = toBt(objectPos + objectRot * com, objectRot);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    // The body now stands at the object's current pose, so syncFromTransform will not count a
    // waiting edit a second time.
    writtenPosition_ = objectPos;
    writtenRotation_ = objectRot;
    applyMassProperties();
    world_->shapeReplaced(*body_);
    shapeDirty_ = false;
}

// ---- stepping ----------------------------------------------------------------------------------

void Rigidbody::syncFromTransform() {
    // Bullet fixes the collision filter when a body is added, so a new layer needs a reinsertion.
    if (gameObject().layer() != appliedLayer_) world_->reinsertBody(*this);
    const Vec3 p = transform().position();
    const Quat q = transform().rotation();
    if (isKinematic_) {
        // Driven bodies sweep to where their transform or a move put them, sub-step by sub-step.
        kinematicFromPos_ = fromBt(body_->getWorldTransform().getOrigin());
        kinematicFromRot_ = fromBt(body_->getWorldTransform().getRotation());
        kinematicToRot_ = hasPendingRotation_ ? pendingRotation_ : q;
        // The offset turns with the target rotation, not the present one, so the object's origin
        // ends exactly at the requested position.
        kinematicToPos_ = (hasPendingPosition_ ? pendingPosition_ : p) + kinematicToRot_ * appliedCenterOfMass_;
        // The pending flags stay set here, because afterStep still has to copy the move to the
        // transform.
        return;
    }
    const bool edited = p != writtenPosition_ || q != writtenRotation_;
    if (!edited && !hasPendingPosition_ && !hasPendingRotation_) return;
    // Position and rotation are chosen separately: a pending position can combine with a rotation
    // edited on the transform, and a pending value wins over an edit of the same part.
    const Vec3 objPos = hasPendingPosition_ ? pendingPosition_ : p;
    const Quat objRot = hasPendingRotation_ ? pendingRotation_ : q;
    const btTransform pose = toBt(objPos + objRot * appliedCenterOfMass_, objRot);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    world_->bulletWorld().updateSingleAabb(body_.get());
    // Besides letting the body react at its new place, waking matters because afterStep skips
    // inactive bodies and would not bring the object to a pending pose.
    body_->activate(true);
    hasPendingPosition_ = hasPendingRotation_ = false;
}

void Rigidbody::beforeSubStep(int index, int count) {
    if (isKinematic_) {
        // With two sub-steps t is 0.5 and then 1, so the last one ends on the target. The
        // interpolation pose is left alone: Bullet derives a kinematic body's velocity from the
        // difference, and that is what pushes others.
        const float t = float(index + 1) / float(count);
        body_->setWorldTransform(toBt(glm::mix(kinematicFromPos_, kinematicToPos_, t),
                                      glm::slerp(kinematicFromRot_, kinematicToRot_, t)));
        return;
    }
    // Bullet clears its own accumulators after stepping, so the stored force is applied again in
    // every sub-step and acts over the whole fixed step.
    if (force_ != Vec3(0)) body_->applyCentralForce(toBt(force_));
    if (torque_ != Vec3(0)) body_->applyTorque(toBt(torque_));
}

void Rigidbody::recordPreStepVelocity() {
    // Copied before the step because contact solving overwrites the velocities.
    preStepVelocity_ = velocity();
    preStepAngularVelocity_ = angularVelocity();
}

void Rigidbody::afterStep() {
    force_ = torque_ = Vec3(0);
    if (isKinematic_) {
        if (hasPendingPosition_ || hasPendingRotation_) {
            // A part without a pending move keeps what the transform holds now.
            transform().setPositionAndRotation(hasPendingPosition_ ? pendingPosition_ : transform().position(),
                                               hasPendingRotation_ ? pendingRotation_ : transform().rotation());
            hasPendingPosition_ = hasPendingRotation_ = false;
        }
        writtenPosition_ = transform().position();
        writtenRotation_ = transform().rotation();
        return;
    }
    // A sleeping body has not moved, so neither the transform nor the written pose is touched.
    if (!body_->isActive()) return;
    const btTransform& t = body_->getWorldTransform();
    const Quat r = glm::normalize(fromBt(t.getRotation()));
    transform().setPositionAndRotation(fromBt(t.getOrigin()) - r * appliedCenterOfMass_, r);
    // What the transform reads back, so that only a real edit counts as one next step.
    writtenPosition_ = transform().position();
    writtenRotation_ = transform().rotation();
}

// ---- state -------------------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const { return body_ ? fromBt(body_->getLinearVelocity()) : Vec3(0); }

void Rigidbody::setVelocity(const Vec3& v) {
    if (!ready() || isKinematic_) return;
    body_->setLinearVelocity(toBt(v));
    // Setting zero does not wake the body, so code that keeps holding it still lets it sleep.
    if (v != Vec3(0)) body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return body_ ? fromBt(body_->getAngularVelocity()) : Vec3(0); }

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!ready() || isKinematic_) return;
    body_->setAngularVelocity(toBt(w));
    if (w != Vec3(0)) body_->activate(true);
}

// Adds spin to linear velocity: at rest but turning at (0, 1, 0), a point 2 m along x from the
// centre of mass moves at (0, 0, -2).
Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
    if (!body_) return Vec3(0);
    return fromBt(body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return ready() ? fromBt(body_->getCenterOfMassPosition()) : transform().transformPoint(centerOfMass_);
}

// Reads the simulated pose, so a transform edit or pending move shows here only once the body has
// taken it in.
Vec3 Rigidbody::position() const {
    if (!body_) return transform().position();
    return fromBt(body_->getWorldTransform().getOrigin()) - rotation() * appliedCenterOfMass_;
}

Quat Rigidbody::rotation() const {
    return body_ ? glm::normalize(fromBt(body_->getWorldTransform().getRotation())) : transform().rotation();
}

// ---- forces ------------------------------------------------------------------------------------

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!ready() || isKinematic_) return;
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Turned into a force: 3 m/s² on a 2 kg body adds 6 N, spread over the step like any
        // other.
        case ForceMode::Acceleration: force_ += force * mass_; break;
        case ForceMode::Impulse: body_->applyCentralImpulse(toBt(force)); break;
        case ForceMode::VelocityChange:
            // Writing the velocity directly bypasses the freeze settings, so the factor is applied
            // by hand: with Y frozen, (0, 5, 0) adds nothing.
            body_->setLinearVelocity(body_->getLinearVelocity() + toBt(force) * body_->getLinearFactor());
            break;
    }
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!ready() || isKinematic_) return;
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: {
            // I_world · a, with the inertia's principal axes turning with the body.
            const Quat r = rotation();
            const Vec3 inertia = fromBt(body_->getLocalInertia());
            // The vector is turned into body axes, scaled per axis and turned back. For an
            // unrotated body with inertia (1, 2, 3), an acceleration of (0, 4, 0) needs a torque
            // of (0, 8, 0).
            torque_ += r * (inertia * (glm::inverse(r) * torque));
            break;
        }
        case ForceMode::Impulse: body_->applyTorqueImpulse(toBt(torque)); break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + toBt(torque) * body_->getAngularFactor());
            break;
    }
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (!ready() || isKinematic_) return;
    body_->activate(true);
    const Vec3 arm = worldPoint - worldCenterOfMass();
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            // Only the lever arm from the centre of mass makes spin: 10 N upward applied 2 m along
            // x gives a torque of (0, 0, 20).
            torque_ += glm::cross(arm, force);
            break;
        case ForceMode::Acceleration:
            force_ += force * mass_;
            torque_ += glm::cross(arm, force * mass_);
            break;
        case ForceMode::Impulse: body_->applyImpulse(toBt(force), toBt(arm)); break;
        // Scaled by mass into an impulse, so the linear change is the given velocity while the
        // spin still depends on the inertia.
        case ForceMode::VelocityChange: body_->applyImpulse(toBt(force * mass_), toBt(arm)); break;
    }
}

void Rigidbody::applySupportForce(const Vec3& force, const Vec3& worldPoint) {
    if (!ready() || isKinematic_) return;
    // Collected even while the body sleeps; afterStep then discards it.
    force_ += force;
    torque_ += glm::cross(worldPoint - worldCenterOfMass(), force);
}

void Rigidbody::movePosition(const Vec3& position) {
    // Only recorded here; a later call before the step replaces the earlier target.
    hasPendingPosition_ = true;
    pendingPosition_ = position;
}

void Rigidbody::moveRotation(const Quat& rotation) {
    hasPendingRotation_ = true;
    // Kept at unit length because the slerp and the offset rotation both rely on it.
    pendingRotation_ = glm::normalize(rotation);
}

// ---- sleeping ----------------------------------------------------------------------------------

bool Rigidbody::isSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::wakeUp() {
    if (body_ && !isKinematic_) body_->activate(true);
}

SKYRAMP_COMPONENT(Rigidbody)

}  // namespace platform
