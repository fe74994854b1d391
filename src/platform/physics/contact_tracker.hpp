#pragma once
// Turns each step's list of touching collider pairs into enter / stay / exit callbacks, by
// comparing it with the last step's. Callbacks go to every component, enabled or not, of the
// collider's object and of its body's object, as long as that object is active.
#include <unordered_set>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/physics/collision.hpp"

namespace platform {

class Collider;

// One pair that touches in this step, seen from `a`.
struct TouchingPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals point towards a
    Vec3 impulseOnA{0, 0, 0};
    Vec3 relativeVelocityOfA{0, 0, 0};   // a's body velocity minus b's, before the step
};

class ContactTracker {
public:
    void update(const std::vector<TouchingPair>& touching);
    // The collider leaves the world: its pairs end now (exit goes to the other side only,
    // since this side is being switched off), or silently when notify is false.
    void forget(const Collider& c, bool notify);
    void clear();

private:
    struct Tracked {
        Ref<Collider> a, b;
        bool trigger;
    };
    struct KeyHash {
        size_t operator()(const std::pair<const Collider*, const Collider*>& k) const {
            return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };
    using Key = std::pair<const Collider*, const Collider*>;
    [[nodiscard]] static Key keyOf(const Collider* a, const Collider* b);

    std::vector<Tracked> pairs_;
    std::unordered_set<Key, KeyHash> keys_;
};

}  // namespace platform
