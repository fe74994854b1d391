/*
 * Answers ray queries against the Bullet world and passes gravity through to it. Both kinds of
 * raycast go through cast, which brings the world up to date and sends a RayProbe through the
 * broadphase. The probe filters and tests each shape, then calls the query's own take function,
 * whose return value limits which later hits still count. Hits travel as fractions of the ray from
 * 0 to 1 and become distances only at the end, multiplied by the length cast reports.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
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

// The exact entry of a ray into a box (local frame, half extents h): Bullet's iterative ray
// test loses precision on the large boxes levels are built of, and can even miss them. A ray
// that starts inside reports nothing, as for every other shape.
bool rayIntoBox(const btVector3& from, const btVector3& to, const btVector3& h, float& fraction, btVector3& normal) {
    // Clips the ray against the box one axis at a time, keeping the latest entry and the earliest
    // exit. With h.x = 1, a ray along X from -5 to 5 enters at 0.4 and leaves at 0.6, so fraction
    // is 0.4 and the normal (-1,0,0).
    const btVector3 d = to - from;
    float enter = 0, exit = 1;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the ray is either between
        // them all the way or misses.
        if (std::abs(d[i]) < 1e-12f) {
            if (from[i] < -h[i] || from[i] > h[i]) return false;
            continue;
        }
        float a = (-h[i] - from[i]) / d[i];
        float b = (h[i] - from[i]) / d[i];
        const float sign = a < b ? -1.0f : 1.0f;  // the face met first
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
            side = sign;
        }
        exit = std::min(exit, b);
        // Also rejects boxes behind the start, whose exit is negative, and boxes past the end,
        // whose entry is above 1.
        if (enter > exit) return false;
    }
    if (axis < 0) return false;  // started inside
    fraction = enter;
    normal = btVector3(0, 0, 0);
    normal[axis] = side;
    return true;
}

// The broadphase hands over each object whose bounds the ray crosses; each of its shapes (a
// body's compound children one by one) is tested against the filter and then the ray, and
// accepted hits go to `take`, which returns the fraction still worth looking within.
template <class Take>
struct RayProbe final : btBroadphaseRayCallback {
    RayProbe(const btVector3& from, const btVector3& to, const RayFilter& f, Take t)
        : from(from), to(to), filter(f), take(std::move(t)) {
        // Needs from and to to differ; cast turns away zero directions and distances first.
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With dir of unit length this is the ray's full length. It is not shortened after a hit;
        // closest does that narrowing in test.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Skips the ignored body's solid shapes at once. Its triggers are separate objects, so
        // test checks the attached body as well.
        if (filter.ignoreBody && filter.ignoreBody->bulletBody() == &object) return true;
        const btCollisionShape& shape = *object.getCollisionShape();
        if (shape.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                test(object, *compound.getChildShape(i), object.getWorldTransform() * compound.getChildTransform(i), i);
        } else {
            test(object, shape, object.getWorldTransform(), -1);
        }
        return true;
    }

    void test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
        // The child index picks the collider from the body's list, so compound children and that
        // list must share one order. With -1, a body gives its collider only if it has exactly
        // one.
        Collider* c = PhysicsWorld::colliderOf(&object, child);
        if (!c || (c->isTrigger() && !filter.hitTriggers)) return;
        if (filter.ignoreBody && c->attachedRigidbody() == filter.ignoreBody) return;
        // Layer 3 needs bit 3 of the mask, value 8. The & 31 keeps the shift within the 32 bits.
        if (!((filter.layerMask >> (c->gameObject().layer() & 31)) & 1u)) return;
        float fraction = 1;
        btVector3 normal;
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // Moving the ray into the box's frame keeps its length, so the fraction holds in the
            // world too; only the normal has to be rotated back.
            const btTransform inverse = pose.inverse();
            if (!rayIntoBox(inverse * from, inverse * to, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                            fraction, normal))
                return;
            normal = pose.getBasis() * normal;
        } else {
            // A fresh callback for each shape gives that shape's own closest hit, whatever was
            // found before.
            btCollisionWorld::ClosestRayResultCallback one(from, to);
            one.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to),
                                            const_cast<btCollisionObject*>(&object), &shape, pose, one);
            if (!one.hasHit()) return;
            fraction = one.m_closestHitFraction;
            normal = one.m_hitNormalWorld;
        }
        // An equal fraction still passes, so a hit at the very end of the ray counts and ties are
        // left to take.
        if (fraction > closest) return;
        const Vec3 n = fromBt(normal);
        const float len = glm::length(n);
        // A normal too short to normalize is replaced by straight up.
        closest = take(c, fraction, len > 1e-6f ? n / len : Vec3(0, 1, 0));
        hit = true;
    }

    btVector3 from, to;
    RayFilter filter;
    Take take;
    float closest = 1;
    bool hit = false;
};

// Casts and calls take(collider, fraction, normal) for each accepted hit.
template <class Take>
bool cast(const Vec3& origin, const Vec3& direction, float maxDistance, const RayFilter& filter, float& length,
          Take take) {
    // The direction need not have unit length: (0,0,2) with maxDistance 10 ends 10 units away, not
    // 20.
    const float dirLength = glm::length(direction);
    // Written as a negation so that a NaN distance is refused as well.
    if (dirLength < 1e-9f || !(maxDistance > 0)) return false;
    length = std::min(maxDistance, kLongestRay);
    const Vec3 end = origin + direction / dirLength * length;
    PhysicsWorld& world = physicsWorld();
    // Colliders queued since the last step join the world here, before the ray is cast.
    world.flushIfChanged();
    RayProbe<Take> probe(toBt(origin), toBt(end), filter, std::move(take));
    world.bulletWorld().getBroadphase()->rayTest(probe.from, probe.to, probe);
    return probe.hit;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Unlike rigidbody, this and transform need a hit with a collider; a default RaycastHit has none.
GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

// Writes to hit only on success, so the caller's value survives a miss.
bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      const RayFilter& filter) {
    float length = 0;
    RaycastHit best;
    float bestFraction = 1;
    const bool any = cast(origin, direction, maxDistance, filter, length, [&](Collider* c, float fraction, Vec3 normal) {
        // The collider check lets in a first hit at fraction 1, which is not below the starting
        // value. On a tie the earlier hit stays.
        if (fraction < bestFraction || !best.collider) {
            bestFraction = fraction;
            best.collider = c;
            best.normal = normal;
        }
        // Becomes the probe's closest, so farther hits are dropped before they reach here.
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
        // Keeps the limit at the full ray, so no hit hides another.
        return 1.0f;
    });
    // Normalizing waits for a hit because cast may have refused a zero direction.
    const Vec3 dir = hits.empty() ? Vec3(0) : glm::normalize(direction);
    // Must run before the sort, which reorders hits but not fractions.
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].distance = fractions[i] * length;
        hits[i].point = origin + dir * hits[i].distance;
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh reports each triangle the ray crosses: keep each collider's nearest hit.
    std::vector<RaycastHit> nearest;
    // The list is sorted by now, so the first hit seen for a collider is its nearest.
    for (const RaycastHit& h : hits)
        if (std::none_of(nearest.begin(), nearest.end(), [&](const RaycastHit& n) { return n.collider == h.collider; }))
            nearest.push_back(h);
    return nearest;
}

Vec3 Physics::gravity() { return physicsWorld().gravity(); }
void Physics::setGravity(const Vec3& gravity) { physicsWorld().setGravity(gravity); }

}  // namespace platform
