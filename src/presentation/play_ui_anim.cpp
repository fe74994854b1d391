/*
 * Exposes a method that toggles the PanelAnimation on the same object.
 */
#include "presentation/play_ui_anim.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void PlayUIAnim::describe(platform::Describe<PlayUIAnim>& d) { d.method("PlayAnim", &PlayUIAnim::PlayAnim); }

void PlayUIAnim::PlayAnim() {
    // An object without the component is reported in the debug log and otherwise left alone.
    if (auto* panel = gameObject().getComponent<platform::PanelAnimation>()) panel->toggle();
    else platform::debugLog("PlayUIAnim: '" + gameObject().name() + "' has no panel animation");
}

SKYRAMP_COMPONENT(PlayUIAnim)

}  // namespace game
