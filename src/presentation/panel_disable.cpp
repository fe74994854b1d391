/*
 * Schedules its own object to be deactivated after a delay, by method name.
 */
#include "presentation/panel_disable.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void PanelDisable::describe(platform::Describe<PanelDisable>& d) {
    d.field("time", &PanelDisable::time)
        .method("DisableNow", &PanelDisable::DisableNow)
        .call("DisableNow", &PanelDisable::DisableNow);
}

// The string must match the name given to call() in describe().
void PanelDisable::onEnable() { invoke("DisableNow", time); }

void PanelDisable::DisableNow() { gameObject().setActive(false); }

SKYRAMP_COMPONENT(PanelDisable)

}  // namespace game
