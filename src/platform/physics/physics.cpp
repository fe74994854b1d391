#include "platform/physics/physics.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {

using internal::fromBt;
using internal::toBt;

namespace {

// Bullet needs an end point; this is far beyond any level.
constexpr float kLongestRay = 1e5f;

// Hands every hit that passes the filter to `take`, which returns the fraction Bullet may
// still look up to (the closest so far, or 1 to see them all).
template <class Take>
struct FilteredRay final : btCollisionWorld::RayResultCallback {
    FilteredRay(const RayFilter& f, Take t) : filter(f), take(std::move(t)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return !(filter.ignoreBody && filter.ignoreBody->bulletBody() == object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::colliderOf(r.m_collisionObject, child);
        if (!c || (c->isTrigger() && !filter.hitTriggers)) return m_closestHitFraction;
        if (filter.ignoreBody && c->attachedRigidbody() == filter.ignoreBody) return m_closestHitFraction;
        if (!((filter.layerMask >> (c->gameObject().layer() & 31)) & 1u)) return m_closestHitFraction;
        Vec3 normal = fromBt(r.m_hitNormalLocal);
        if (!normalInWorldSpace) normal = fromBt(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = take(c, float(r.m_hitFraction), glm::normalize(normal));
        return m_closestHitFraction;
    }

    RayFilter filter;
    Take take;
};

// Casts and calls take(collider, fraction, normal) for each accepted hit.
template <class Take>
bool cast(const Vec3& origin, const Vec3& direction, float maxDistance, const RayFilter& filter, float& length,
          Take take) {
    const float dirLength = glm::length(direction);
    if (dirLength < 1e-9f || !(maxDistance > 0)) return false;
    length = std::min(maxDistance, kLongestRay);
    const Vec3 end = origin + direction / dirLength * length;
    PhysicsWorld& world = physicsWorld();
    world.flush();
    FilteredRay<Take> ray(filter, std::move(take));
    world.bulletWorld().rayTest(toBt(origin), toBt(end), ray);
    return ray.hasHit();
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      const RayFilter& filter) {
    float length = 0;
    RaycastHit best;
    float bestFraction = 1;
    const bool any = cast(origin, direction, maxDistance, filter, length, [&](Collider* c, float fraction, Vec3 normal) {
        if (fraction < bestFraction || !best.collider) {
            bestFraction = fraction;
            best.collider = c;
            best.normal = normal;
        }
        return bestFraction;
    });
    if (!any || !best.collider) return false;
    best.distance = bestFraction * length;
    best.point = origin + glm::normalize(direction) * best.distance;
    hit = best;
    return true;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const RayFilter& filter) {
    RaycastHit ignored;
    return raycast(origin, direction, ignored, maxDistance, filter);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            const RayFilter& filter) {
    std::vector<RaycastHit> hits;
    float length = 0;
    std::vector<float> fractions;
    cast(origin, direction, maxDistance, filter, length, [&](Collider* c, float fraction, Vec3 normal) {
        RaycastHit h;
        h.collider = c;
        h.normal = normal;
        fractions.push_back(fraction);
        hits.push_back(h);
        return 1.0f;
    });
    const Vec3 dir = hits.empty() ? Vec3(0) : glm::normalize(direction);
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].distance = fractions[i] * length;
        hits[i].point = origin + dir * hits[i].distance;
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh reports each triangle the ray crosses: keep each collider's nearest hit.
    std::vector<RaycastHit> nearest;
    for (const RaycastHit& h : hits)
        if (std::none_of(nearest.begin(), nearest.end(), [&](const RaycastHit& n) { return n.collider == h.collider; }))
            nearest.push_back(h);
    return nearest;
}

Vec3 Physics::gravity() { return physicsWorld().gravity(); }
void Physics::setGravity(const Vec3& gravity) { physicsWorld().setGravity(gravity); }

}  // namespace platform
