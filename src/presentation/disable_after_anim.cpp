/*
 * Offers a callable method that disables the Animator on the same object, leaving the object
 * itself active.
 */
#include "presentation/disable_after_anim.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void disableAfterAnim::describe(platform::Describe<disableAfterAnim>& d) {
    d.method("DisableAnimator", &disableAfterAnim::DisableAnimator);
}

void disableAfterAnim::DisableAnimator() {
    // Without an animator the call only leaves a debug message, so a wrongly wired event shows up
    // in the log.
    if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->setEnabled(false);
    else platform::debugLog("disableAfterAnim: '" + gameObject().name() + "' has no animator");
}

SKYRAMP_COMPONENT(disableAfterAnim)

}  // namespace game
