/*
 * Two flags act as requests that update carries out and then clears. Clearing old ropes comes
 * before building, so setting both in one frame replaces the rope. Spwan checks its settings
 * first, then creates the parts from the top down, tying each joint to the body made just before,
 * and freezes the ends last.
 */
#include "vehicles/rope_spring.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace game {

using platform::Vec3;

void RopeSpring::describe(platform::Describe<RopeSpring>& d) {
    d.field("partPrefab", &RopeSpring::partPrefab)
        .field("parentObject", &RopeSpring::parentObject)
        .field("length", &RopeSpring::length)
        .field("partDistance", &RopeSpring::partDistance)
        .field("reset", &RopeSpring::reset)
        .field("spwan", &RopeSpring::spwan)
        .field("spanfirst", &RopeSpring::spanfirst)
        .field("spanLast", &RopeSpring::spanLast)
        .method("Spwan", &RopeSpring::Spwan);
}

SKYRAMP_COMPONENT(RopeSpring)

void RopeSpring::update() {
    if (reset) {
        // Out of their containers at once, so a rope built in the same frame counts from 1 again.
        for (platform::GameObject* part : platform::scene().findAllWithTag("Rope")) {
            part->transform().setParent(nullptr);
            platform::destroy(*part);
        }
        reset = false;
    }
    if (spwan) {
        Spwan();
        // Cleared even when Spwan refused to build, so a bad setting is warned about once per
        // request and not every frame.
        spwan = false;
    }
}

void RopeSpring::Spwan() {
    const std::string where = "RopeSpring on '" + gameObject().name() + "': ";
    // Written as a negated test so that NaN is refused along with 0 and negative distances.
    if (!(partDistance > 0)) {
        platform::logWarning(where + "partDistance must be above 0 (is " + std::to_string(partDistance) + "), no rope built");
        return;
    }
    // Rounds down: the defaults, length 1 and distance 0.21, give 4.76 and so 4 parts, the lowest
    // 0.84 below the anchor. A length of 0 builds nothing and gives no warning.
    const int count = int(float(length) / partDistance);
    if (count > kMaxParts) {
        platform::logWarning(where + std::to_string(count) + " parts is more than " + std::to_string(kMaxParts) +
                             ", no rope built");
        return;
    }
    // The last check before anything is created, so a refused request leaves no half-built rope.
    if (!partPrefab || !parentObject) {
        platform::logWarning(where + "needs partPrefab and parentObject, no rope built");
        return;
    }
    platform::Transform& container = parentObject->transform();
    const Vec3 anchor = transform().position();
    platform::Rigidbody* above = nullptr;
    platform::Rigidbody* first = nullptr;
    for (int i = 0; i < count; ++i) {
        // Each part hangs one part-distance below the one before, the first one below the anchor.
        platform::GameObject& part = platform::instantiate(*partPrefab.root, &container);
        part.transform().setPosition(anchor - Vec3(0, partDistance * float(i + 1), 0));
        part.transform().setEulerAngles({180, 0, 0});
        // The new part is already a child when counted, so names start at "1" in an empty
        // container; children already there push the numbers up.
        part.setName(std::to_string(container.childCount()));
        auto* body = part.getComponent<platform::Rigidbody>();
        auto* joint = part.getComponent<platform::CharacterJoint>();
        if (i == 0) {
            // The top part hangs from nothing: held in place, or free to fall with the rope.
            if (joint) {
                // Disabled as well as destroyed, so the joint holds nothing even if its removal
                // takes effect later.
                joint->setEnabled(false);
                platform::destroy(*joint);
            }
            first = body;
        } else if (joint) {
            joint->setConnectedBody(above);
        }
        above = body;
    }
    // After the loop `above` is the bottom part. In a rope of one part it is the same body as
    // `first`, and either flag freezes it.
    if (spanfirst && first) first->freezeAll();
    if (spanLast && above) above->freezeAll();
}

}  // namespace game
