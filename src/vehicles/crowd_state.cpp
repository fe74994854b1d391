/*
 * Hands the three settings to the animator once, in start(); later changes to the fields do not
 * reach it.
 */
#include "vehicles/crowd_state.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void CrowdState::describe(platform::Describe<CrowdState>& d) {
    d.field("Clap", &CrowdState::Clap).field("ID", &CrowdState::ID).field("Celeberate", &CrowdState::Celeberate);
}

SKYRAMP_COMPONENT(CrowdState)

void CrowdState::start() {
    auto* animator = gameObject().getComponent<platform::Animator>();
    // An object without an animator is simply left as it is.
    if (!animator) return;
    animator->setBool("Clap", Clap);
    animator->setFloat("animID", float(ID));
    animator->setBool("Celebrate", Celeberate);
}

}  // namespace game
