/*
 * Relays trigger contacts to the events wired in the scene, filtered by tag.
 */
#include "level/give.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace game {

void Give::describe(platform::Describe<Give>& d) { d.field("OnTrg", &Give::OnTrg); }

void Give::onTriggerEnter(platform::Collider& other) {
    // Enemy cars carry the tag "Enemy", so they set nothing off.
    if (other.gameObject().compareTag("Player")) OnTrg.invoke();
}

SKYRAMP_COMPONENT(Give)

}  // namespace game
