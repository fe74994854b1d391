#pragma once
// What a contact callback hears: the other collider of a touching pair and where they touch.
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // world space, pointing from the other collider towards this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null for a static one
    // This side's velocity minus the other side's, at the start of the step the contact came in:
    // its length is the impact speed.
    Vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;
    // Total impulse the solver applied to this side in the step (newton-seconds); divide by
    // the step time for the contact force.
    Vec3 impulse{0, 0, 0};
};

}  // namespace platform
