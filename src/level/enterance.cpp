/*
 * Turns entries and exits of Player colliders into calls of swing, which sets the direction of all
 * leaves together. Colliders inside are not counted, so the latest event alone decides.
 */
#include "level/enterance.hpp"

#include "platform/anim/tween_rotation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace game {

void Enterance::describe(platform::Describe<Enterance>& d) { d.field("enterancegate", &Enterance::enterancegate); }

void Enterance::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().compareTag("Player")) swing(true);
}

void Enterance::onTriggerExit(platform::Collider& other) {
    if (other.gameObject().compareTag("Player")) swing(false);
}

void Enterance::swing(bool open) {
    // Unset leaves and those without a TweenRotation are skipped, and the rest still move.
    for (const auto& leaf : enterancegate)
        if (auto* tween = leaf ? leaf->getComponent<platform::TweenRotation>() : nullptr) tween->play(open);
}

SKYRAMP_COMPONENT(Enterance)

}  // namespace game
