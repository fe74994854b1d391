#include "level/pause_keys.hpp"

#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"

namespace game {

void PauseKeys::describe(platform::Describe<PauseKeys>&) {}

SKYRAMP_COMPONENT(PauseKeys)

void PauseKeys::update() {
    platform::Input& in = platform::input();
    if (!in.backKeyDown() && !in.controllerButtonDown(platform::ControllerButton::Start)) return;
    UIController* ui = gameObject().getComponent<UIController>();
    if (!ui) return;
    if (ui->PausePanel && ui->PausePanel->activeSelf()) {
        in.useBackKey();  // answered here: the exit prompt leaves it
        ui->ResumeGame();
        return;
    }
    // Only where the pause button itself is: in play, with no other panel holding the game.
    if (ui->InGameUI && ui->InGameUI->activeInHierarchy() && !platform::paused() && !ui->heldBy()) {
        in.useBackKey();
        ui->PauseGame();
    }
}

}  // namespace game
