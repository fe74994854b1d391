/*
 * Compares the touching pairs of this step with those of the last and sends the differences as
 * callbacks. update first builds the full event list and stores the new pairs, and only then calls
 * out, so callbacks that come back through forget meet finished state. forget ends a collider's
 * pairs outside that comparison. pairs_ holds the references and the trigger flag needed for a
 * later exit, while keys_ answers quickly whether a pair was already touching.
 */
#include "platform/physics/contact_tracker.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {
namespace {

enum class Phase { Enter, Stay, Exit };

// Physics callbacks reach disabled components too (so that a switched-off behaviour can switch
// itself back on), but never an inactive or dying object.
template <class Fn>
void forEachListener(const Collider& side, Fn&& call) {
    GameObject& own = side.gameObject();
    GameObject* objects[2] = {&own, nullptr};
    // When the body sits on the collider's own object the second slot stays null, so its
    // components aren't told twice.
    if (Rigidbody* body = side.attachedRigidbody(); body && &body->gameObject() != &own)
        objects[1] = &body->gameObject();
    for (GameObject* obj : objects) {
        if (!obj) continue;
        const auto& comps = obj->components();
        // Index loop: a callback may add components.
        for (size_t i = 0; i < comps.size(); ++i) {
            // Checked again before each component, because the previous callback may have
            // deactivated or destroyed the object.
            if (!obj->live() || !obj->activeInHierarchy()) break;
            Component& c = *comps[i];
            if (!c.destroying()) call(c);
        }
    }
}

void sendTrigger(Phase phase, const Collider& to, Collider& other) {
    forEachListener(to, [&](Component& c) {
        switch (phase) {
            case Phase::Enter: c.onTriggerEnter(other); break;
            case Phase::Stay: c.onTriggerStay(other); break;
            case Phase::Exit: c.onTriggerExit(other); break;
        }
    });
}

void sendCollision(Phase phase, const Collider& to, const Collision& collision) {
    forEachListener(to, [&](Component& c) {
        switch (phase) {
            case Phase::Enter: c.onCollisionEnter(collision); break;
            case Phase::Stay: c.onCollisionStay(collision); break;
            case Phase::Exit: c.onCollisionExit(collision); break;
        }
    });
}

Collision collisionWith(Collider& other) {
    Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.rigidbody = other.attachedRigidbody();
    return c;
}

// Both sides of a pair hear about it, each told about the other.
void sendBoth(Phase phase, Collider& a, Collider& b, bool trigger, const TouchingPair* touch) {
    if (trigger) {
        sendTrigger(phase, a, b);
        sendTrigger(phase, b, a);
        return;
    }
    Collision toA = collisionWith(b);
    Collision toB = collisionWith(a);
    // An exit has no touch data: contacts stay empty, velocity and impulse zero.
    if (touch) {
        toA.relativeVelocity = touch->relativeVelocityOfA;
        toB.relativeVelocity = -touch->relativeVelocityOfA;
        toA.impulse = touch->impulseOnA;
        toB.impulse = -touch->impulseOnA;
        toA.contacts = touch->contacts;
        toB.contacts = touch->contacts;
        // The contacts are seen from a, so b gets them mirrored: normal (0, 1, 0) becomes (0, -1,
        // 0).
        for (ContactPoint& p : toB.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    }
    sendCollision(phase, a, toA);
    sendCollision(phase, b, toB);
}

}  // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider* a, const Collider* b) {
    // Ordering the pointers makes (a, b) and (b, a) one key; std::less orders unrelated pointers
    // reliably, which a plain < does not promise.
    return std::less<const Collider*>()(a, b) ? Key{a, b} : Key{b, a};
}

// With touching lists {AB}, {AB, AC}, {AC} in turn, the events are enter AB; stay AB, enter AC;
// stay AC, exit AB. The events point into touching, so the list must stay unchanged until this
// returns.
void ContactTracker::update(const std::vector<TouchingPair>& touching) {
    struct Event {
        Phase phase;
        Ref<Collider> a, b;
        bool trigger;
        const TouchingPair* touch;
    };
    std::vector<Event> events;
    std::vector<Tracked> next;
    std::unordered_set<Key, KeyHash> nextKeys;
    for (const TouchingPair& t : touching) {
        const Key key = keyOf(t.a, t.b);
        // A pair listed twice counts once, and the first entry's contacts are the ones reported.
        if (!nextKeys.insert(key).second) continue;
        events.push_back({keys_.contains(key) ? Phase::Stay : Phase::Enter, t.a, t.b, t.trigger, &t});
        next.push_back({t.a, t.b, t.trigger});
    }
    for (const Tracked& old : pairs_)
        if (old.a && old.b && !nextKeys.contains(keyOf(old.a.get(), old.b.get())))
            events.push_back({Phase::Exit, old.a, old.b, old.trigger, nullptr});
    pairs_ = std::move(next);
    keys_ = std::move(nextKeys);

    // A callback may switch colliders off (their exits go out at once, through forget) or
    // destroy them; events for colliders that left the world since are dropped.
    for (const Event& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        // Exits skip this test: their pairs have already gone from pairs_, so forget could not
        // send them instead.
        if (e.phase != Phase::Exit && (!a->world_ || !b->world_)) continue;
        sendBoth(e.phase, *a, *b, e.trigger, e.touch);
    }
}

void ContactTracker::forget(const Collider& c, bool notify) {
    std::vector<Tracked> ended;
    std::erase_if(pairs_, [&](const Tracked& t) {
        if (t.a.get() != &c && t.b.get() != &c) return false;
        keys_.erase(keyOf(t.a.get(), t.b.get()));
        ended.push_back(t);
        return true;
    });
    if (!notify) return;
    // Callbacks wait until the erase is over, since they may change pairs_ themselves.
    for (const Tracked& t : ended) {
        Collider* leaving = t.a.get() == &c ? t.a.get() : t.b.get();
        Collider* other = t.a.get() == &c ? t.b.get() : t.a.get();
        if (!other) continue;
        if (t.trigger) sendTrigger(Phase::Exit, *other, *leaving);
        else sendCollision(Phase::Exit, *other, collisionWith(*leaving));
    }
}

// Sends no exits; pairs still touching at the next update are reported as enter again.
void ContactTracker::clear() {
    pairs_.clear();
    keys_.clear();
}

}  // namespace platform
