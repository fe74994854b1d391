#include "level/panel_keys.hpp"

#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_system.hpp"

namespace game {

void PanelKeys::describe(platform::Describe<PanelKeys>&) {}

SKYRAMP_COMPONENT(PanelKeys)

void PanelKeys::update() {
    platform::Input& in = platform::input();
    const bool back = in.backKeyDown();
    if (!back && !in.keyDown(platform::Key::Space)) return;
    const UIController* ui = gameObject().getComponent<UIController>();
    if (!ui || !ui->heldBy()) return;
    if (back) in.useBackKey();  // answered here, even mid-animation: the exit prompt leaves it
    platform::ui().submit();    // the panel's button is its screen's default
}

}  // namespace game
