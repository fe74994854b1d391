#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {

using internal::fromBt;
using internal::toBt;

namespace {

constexpr int kStandaloneTag = 1;  // btCollisionObject user index: user pointer is a Collider
constexpr int kBodyTag = 2;        // user pointer is a Rigidbody
// Solid contacts count from this far apart (metres), so a body resting on the ground stays in
// touch; triggers count only real overlap.
constexpr float kContactSlop = 0.01f;
// How far (metres) a fast body may sink into what it moves towards before the sweep stops it.
constexpr float kAllowedSweepPenetration = 0.04f;

Rigidbody* bodyOf(const btCollisionObject& o) {
    if (o.getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(o.getUserPointer());
    if (o.getUserIndex() == kStandaloneTag) return static_cast<Collider*>(o.getUserPointer())->attachedRigidbody();
    return nullptr;
}

bool isTriggerObject(const btCollisionObject& o) {
    return o.getUserIndex() == kStandaloneTag && static_cast<Collider*>(o.getUserPointer())->isTrigger();
}

bool isDynamicBody(const btCollisionObject& o) {
    return o.getUserIndex() == kBodyTag && !static_cast<Rigidbody*>(o.getUserPointer())->isKinematic();
}

// Layers first (the collision matrix is in the proxies' group and mask bits), then what the
// engine never pairs: a body with its own triggers, two things that cannot move, and solids of
// which neither is a moving body.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
        Rigidbody* bodyA = bodyOf(a);
        Rigidbody* bodyB = bodyOf(b);
        if (bodyA && bodyA == bodyB) return false;
        if (isTriggerObject(a) || isTriggerObject(b)) return bodyA || bodyB;
        return isDynamicBody(a) || isDynamicBody(b);
    }
};

// What a fast body's sweep may stop at: what it would collide with anyway.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btCollisionObject& me, const PairFilter& filter, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), me(me), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &me && other->hasContactResponse() && me.checkCollideWith(other) &&
               filter.needBroadphaseCollision(proxy, const_cast<btBroadphaseProxy*>(me.getBroadphaseHandle()));
    }
    // Only a surface the body moves into stops it: sliding along the ground or leaving it does not.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -kAllowedSweepPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const btCollisionObject& me;
    const PairFilter& filter;
};

int groupOf(int layer) { return int(1u << (layer & (kLayerCount - 1))); }
int maskOf(int layer) { return int(buildSettings().collides[size_t(layer & (kLayerCount - 1))]); }

btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

// Bullet refreshes the broadphase box of every awake object each step, and to Bullet a static
// object is always awake. Static colliders refresh their boxes themselves when something moves
// them (Collider::syncStandalone), so a step refreshes only what can move on its own: a level's
// hundreds of still pieces cost nothing per step.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (object->isActive() && !object->isStaticObject()) updateSingleAabb(object);
        }
    }
};

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

SKYRAMP_MODULE(PhysicsWorld)

PhysicsWorld& physicsWorld() { return *engine().module<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine&) : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, -9.81f, 0));
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    // Sleeping bodies keep their boxes too (see DynamicsWorld).
    bullet_->world.setForceUpdateAllAabbs(false);
    // Materials combine as the designer expects from two values: their average.
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
}

PhysicsWorld::~PhysicsWorld() {
    for (Joint* j : joints_) j->unmake(*this);
    for (Collider* c : standalone_) bullet_->world.removeCollisionObject(c->standalone_.get());
    for (Rigidbody* b : bodies_) bullet_->world.removeRigidBody(b->body_.get());
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() const { return bullet_->world; }

Vec3 PhysicsWorld::gravity() const { return fromBt(bullet_->world.getGravity()); }

void PhysicsWorld::setGravity(const Vec3& gravity) { bullet_->world.setGravity(toBt(gravity)); }

void PhysicsWorld::sceneUnloading() { unloading_ = true; }
void PhysicsWorld::sceneLoaded() { unloading_ = false; }

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kStandaloneTag) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto& colliders = static_cast<Rigidbody*>(object->getUserPointer())->colliders();
    if (childIndex >= 0 && childIndex < int(colliders.size())) return colliders[size_t(childIndex)];
    return colliders.size() == 1 ? colliders.front() : nullptr;
}

// ---- colliders ---------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    c.world_ = this;
    pending_.push_back(&c);
    changed_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    // Exits go out while the collider is still whole.
    contacts_.forget(c, !unloading_);
    detach(c);
    std::erase(pending_, &c);
    c.world_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider& c) {
    detach(c);
    if (std::find(pending_.begin(), pending_.end(), &c) == pending_.end()) pending_.push_back(&c);
    changed_ = true;
}

void PhysicsWorld::detach(Collider& c) {
    if (c.standalone_) {
        bullet_->world.removeCollisionObject(c.standalone_.get());
        std::erase(standalone_, &c);
        c.destroyStandalone();
    } else if (c.body_) {
        c.body_->removeCollider(c);
    }
    c.body_ = nullptr;
    c.shape_.reset();
}

Rigidbody* PhysicsWorld::owningBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>(); body && body->body_) return body;
    return nullptr;
}

void PhysicsWorld::attachPending() {
    // Attaching can log or rebuild, never call back into components; still, take the list first.
    std::vector<Collider*> pending;
    pending.swap(pending_);
    for (Collider* c : pending) {
        Rigidbody* body = owningBody(*c);
        if (!c->buildShape(body != nullptr)) continue;  // nothing to collide with until it changes
        c->body_ = body;
        if (c->isTrigger() || !body) addStandalone(*c);
        else body->addCollider(*c);
    }
}

void PhysicsWorld::addStandalone(Collider& c) {
    c.createStandalone();
    c.appliedLayer_ = c.gameObject().layer();
    bullet_->world.addCollisionObject(c.standalone_.get(), groupOf(c.appliedLayer_), maskOf(c.appliedLayer_));
    standalone_.push_back(&c);
}

// ---- bodies ------------------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& body) {
    body.world_ = this;
    body.createBody();
    body.appliedLayer_ = body.gameObject().layer();
    bullet_->world.addRigidBody(body.body_.get(), groupOf(body.appliedLayer_), maskOf(body.appliedLayer_));
    bodies_.push_back(&body);
    // Colliders below now belong to this body (unless a nearer one holds them).
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>())
        if (c->world_) colliderChanged(*c);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    detachJoints(body);
    const std::vector<Collider*> parts = body.colliders();
    for (Collider* c : parts) colliderChanged(*c);
    const std::vector<Collider*> riders = standalone_;
    for (Collider* c : riders)
        if (c->body_ == &body) colliderChanged(*c);
    bullet_->world.removeRigidBody(body.body_.get());
    std::erase(bodies_, &body);
    body.destroyBody();
    body.world_ = nullptr;
}

void PhysicsWorld::reinsertBody(Rigidbody& body) {
    body.appliedLayer_ = body.gameObject().layer();
    bullet_->world.removeRigidBody(body.body_.get());
    bullet_->world.addRigidBody(body.body_.get(), groupOf(body.appliedLayer_), maskOf(body.appliedLayer_));
}

void PhysicsWorld::shapeReplaced(btRigidBody& body) {
    if (!body.getBroadphaseHandle()) return;
    // Cached collision algorithms hold on to the old children.
    bullet_->world.getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &bullet_->dispatcher);
    bullet_->world.updateSingleAabb(&body);
}

// ---- joints ------------------------------------------------------------------------------------

void PhysicsWorld::addJoint(Joint& joint) { joints_.push_back(&joint); }

void PhysicsWorld::removeJoint(Joint& joint) {
    joint.unmake(*this);
    std::erase(joints_, &joint);
}

void PhysicsWorld::detachJoints(const Rigidbody& body) {
    for (Joint* j : joints_)
        if (j->madeBody_.get() == &body || j->madeConnected_.get() == &body) j->unmake(*this);
}

// ---- stepping ----------------------------------------------------------------------------------

void PhysicsWorld::flush() {
    if (!pending_.empty()) attachPending();
    for (Rigidbody* b : bodies_)
        if (b->shapeNeedsRebuild()) b->rebuildShape();
    for (Joint* j : joints_)
        if (j->needsRemake()) j->make(*this);
    changed_ = false;
}

void PhysicsWorld::syncBeforeStep() {
    for (Rigidbody* b : bodies_) b->syncFromTransform();
    const std::vector<Collider*> standalone = standalone_;
    for (Collider* c : standalone) {
        if (c->gameObject().layer() != c->appliedLayer_) {
            c->appliedLayer_ = c->gameObject().layer();
            bullet_->world.removeCollisionObject(c->standalone_.get());
            bullet_->world.addCollisionObject(c->standalone_.get(), groupOf(c->appliedLayer_), maskOf(c->appliedLayer_));
        }
        if (c->syncStandalone()) colliderChanged(*c);
    }
    // A rescaled collider came out above; put it back at once.
    flush();
}

void PhysicsWorld::fixedStep(float dt) {
    flush();
    syncBeforeStep();
    for (Rigidbody* b : bodies_) b->recordPreStepVelocity();
    const float subStep = dt / float(kSubSteps);
    std::vector<btVector3> starts(bodies_.size());
    for (int i = 0; i < kSubSteps; ++i) {
        for (size_t k = 0; k < bodies_.size(); ++k) {
            bodies_[k]->beforeSubStep(i, kSubSteps);
            starts[k] = bodies_[k]->body_->getCenterOfMassPosition();
        }
        bullet_->world.stepSimulation(subStep, 0, subStep);
        for (size_t k = 0; k < bodies_.size(); ++k) stopAtFirstHit(*bodies_[k], starts[k]);
    }
    for (Rigidbody* b : bodies_) b->afterStep();
    gatherContacts();
}

void PhysicsWorld::stopAtFirstHit(Rigidbody& rb, const btVector3& from) {
    // Bullet's own continuous detection skips compound shapes, so the engine does its own for
    // every body: one that moved further than its threshold sweeps a sphere along the way it
    // went and, if that met something, goes back to the point of the hit. Its velocity stays;
    // the next sub-step's contacts deal with it.
    btRigidBody& body = *rb.body_;
    const float threshold = rb.sweepThreshold_;
    const btVector3 to = body.getCenterOfMassPosition();
    if (threshold <= 0 || !body.isActive() || (to - from).length2() <= threshold * threshold) return;
    btSphereShape probe(rb.sweepRadius_);
    SweepCallback sweep(body, bullet_->filter, from, to);
    const btQuaternion rotation = body.getOrientation();
    bullet_->world.convexSweepTest(&probe, btTransform(rotation, from), btTransform(rotation, to), sweep);
    if (!sweep.hasHit()) return;
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    bullet_->world.updateSingleAabb(&body);
}

void PhysicsWorld::gatherContacts() {
    std::vector<TouchingPair> touching;
    std::unordered_map<const void*, std::unordered_map<const void*, size_t>> index;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0, k = m.getNumContacts(); j < k; ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            Collider* a = colliderOf(m.getBody0(), pt.m_index0);
            Collider* b = colliderOf(m.getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            // One entry per pair of colliders, whichever way round Bullet met them.
            Vec3 normal = fromBt(pt.m_normalWorldOnB);
            Vec3 impulse = normal * pt.getAppliedImpulse();
            size_t at;
            if (auto f = index[b].find(a); f != index[b].end()) {
                at = f->second;
                std::swap(a, b);
                normal = -normal;
                impulse = -impulse;
            } else if (auto g = index[a].find(b); g != index[a].end()) {
                at = g->second;
            } else {
                at = touching.size();
                index[a][b] = at;
                TouchingPair pair;
                pair.a = a;
                pair.b = b;
                pair.trigger = trigger;
                const Rigidbody* bodyA = a->attachedRigidbody();
                const Rigidbody* bodyB = b->attachedRigidbody();
                pair.relativeVelocityOfA = (bodyA ? bodyA->preStepVelocity_ : Vec3(0)) -
                                           (bodyB ? bodyB->preStepVelocity_ : Vec3(0));
                touching.push_back(std::move(pair));
            }
            TouchingPair& pair = touching[at];
            const Vec3 point = 0.5f * (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB()));
            pair.contacts.push_back({point, normal, pt.getDistance(), a, b});
            pair.impulseOnA += impulse;
        }
    }
    contacts_.update(touching);
}

}  // namespace platform
