/*
 * Toggles one referenced panel animation: start() goes through FadeInOut(), the method also
 * registered for outside callers, and without a panel nothing happens.
 */
#include "frontend/fading.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void Fading::describe(platform::Describe<Fading>& d) {
    d.field("PanelTweenStart", &Fading::PanelTweenStart).method("FadeInOut", &Fading::FadeInOut);
}

SKYRAMP_COMPONENT(Fading)

void Fading::start() { FadeInOut(); }

void Fading::FadeInOut() {
    if (PanelTweenStart) PanelTweenStart->toggle();
}

}  // namespace game
