/*
 * Enables tp when the entering collider's own object is tagged Player. Nothing here disables it
 * again, and with tp unset an entry has no effect.
 */
#include "level/activtween.hpp"

#include "platform/anim/tween_position.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace game {

void activtween::describe(platform::Describe<activtween>& d) { d.field("tp", &activtween::tp); }

void activtween::onTriggerEnter(platform::Collider& other) {
    if (tp && other.gameObject().compareTag("Player")) tp->setEnabled(true);
}

SKYRAMP_COMPONENT(activtween)

}  // namespace game
