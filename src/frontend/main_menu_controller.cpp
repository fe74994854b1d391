/*
 * Gives a simple menu its button actions. Each button method goes through click() for the sound;
 * BackToMM() also runs LSAnimation(), and LoadLevel() works without a click. The stored count of
 * unlocked levels is read once, in start(), and isn't refreshed afterwards.
 */
#include "frontend/main_menu_controller.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

void MainMenuController::describe(platform::Describe<MainMenuController>& d) {
    using M = MainMenuController;
    d.field("loading", &M::loading)
        .field("LSPanel", &M::LSPanel)
        .field("maxLevelsUnlocked", &M::maxLevelsUnlocked)
        .method("PlayButton", &M::PlayButton)
        .method("BackToMM", &M::BackToMM)
        .method("LSAnimation", &M::LSAnimation)
        .method("LoadLevel", &M::LoadLevel)
        .method("More", &M::More)
        .method("Rate", &M::Rate);
}

SKYRAMP_COMPONENT(MainMenuController)

void MainMenuController::start() {
    // The game never slows time for a menu (freezing is a pause hold), so there is no time
    // scale to put back here.
    maxLevelsUnlocked = platform::store().getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault);
}

// Plays the AudioSource on this component's own object; without one the buttons still work,
// silently.
void MainMenuController::click() {
    if (auto* sound = gameObject().getComponent<platform::AudioSource>()) sound->play();
}

void MainMenuController::PlayButton() { click(); }
void MainMenuController::More() { click(); }
void MainMenuController::Rate() { click(); }

void MainMenuController::BackToMM() {
    click();
    LSAnimation();
}

void MainMenuController::LSAnimation() {
    // Flips each panel from its present state, so a second call undoes the first. Empty entries
    // and panels without an animation are skipped.
    for (const auto& panel : LSPanel)
        if (auto* animation = panel ? panel->getComponent<platform::PanelAnimation>() : nullptr) animation->toggle();
}

void MainMenuController::LoadLevel() {
    // Only switches the overlay on; no level is chosen or stored here.
    if (loading) loading->setActive(true);
}

}  // namespace game
