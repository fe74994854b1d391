/*
 * Opens the menu behind an overlay. start() reads MMController's static flags in a fixed order, so
 * the first one set wins, and either enters the menu directly or leaves it to the timed sequence
 * st(). Both ways reach the menu through the controller that menu() finds, and both carry on
 * without one.
 */
#include "frontend/loading.hpp"

#include "frontend/mm_controller.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/play_ui_anim.hpp"
#include "progress/level_number.hpp"
#include "progress/stored_keys.hpp"

namespace game {

void loading::describe(platform::Describe<loading>& d) {
    d.field("Mainmenu", &loading::Mainmenu).field("fadePanel", &loading::fadePanel).sequence("st", &loading::st);
}

SKYRAMP_COMPONENT(loading)

MMController* loading::menu() const {
    // The controller enabled last is this scene's: its object is active when the scene loads.
    if (MMController* c = MMController::MMC.get()) return c;
    platform::debugLog("loading: no menu controller to start");
    return nullptr;
}

float loading::fade() {
    if (!fadePanel) return 0;
    // PlayUIAnim sets the overlay going, but the length comes from its PanelAnimation. Without
    // that the result is 0, so st() has nothing to wait for.
    if (auto* play = fadePanel->getComponent<PlayUIAnim>()) play->PlayAnim();
    auto* panel = fadePanel->getComponent<platform::PanelAnimation>();
    return panel ? panel->duration() : 0;
}

void loading::showImage(bool on) {
    // The picture is everything the overlay draws: its own image and what lies on it.
    for (platform::Graphic* g : gameObject().getComponentsInChildren<platform::Graphic>(true)) g->setEnabled(on);
}

void loading::start() {
    MMController* controller = menu();
    if (MMController::DirectLs_new) {
        showImage(false);
        if (controller) controller->startOnCarSelection();
        MMController::DirectLs_new = false;
    } else if (MMController::directLevelSelection) {
        showImage(false);
        const int level = platform::store().getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault);
        const auto place = progress::levelPlace(level);
        // Modes count from 1 and the grids from 0, so mode 2 opens grid 1. A level with no place
        // falls back to grid 0.
        if (controller) controller->startOnLevelSelection(place ? place->mode - 1 : 0);
        MMController::directLevelSelection = false;
        MMController::DirectLS = false;
    } else if (MMController::DirectLS) {
        showImage(false);
        if (controller) controller->Start_MainMenu();
        if (MMController* c = Mainmenu ? Mainmenu->getComponent<MMController>() : nullptr)
            if (c->MMPanel) c->MMPanel->setActive(true);
        MMController::DirectLS = false;
    } else {
        startSequence(st());
    }
    // On the timed path this is the first of the three fades; st() plays the second after its
    // opening wait and the third around showing the menu.
    fade();
}

platform::Sequence loading::st() {
    // Held as a Ref across the waits and tested again after them, since the scene can change in
    // between.
    const platform::Ref<MMController> shown(Mainmenu ? Mainmenu->getComponent<MMController>() : nullptr);
    // Copied at the start because isSecondLoad is set further down. Testing the static itself at
    // the end would skip the last fade on a first visit.
    const bool laterVisit = MMController::isSecondLoad;
    co_await platform::wait(laterVisit ? 0.0f : 0.5f);
    co_await platform::wait(fade());
    if (laterVisit) {
        showImage(false);
        fade();
    }
    if (shown && shown->MMPanel) shown->MMPanel->setActive(true);
    if (Mainmenu) Mainmenu->setActive(true);
    if (!laterVisit) MMController::isSecondLoad = true;
    if (MMController* controller = menu()) controller->Start_MainMenu();
    if (!laterVisit) fade();
    // Kept last: the sequence runs on this same object, so no step should follow switching it off.
    gameObject().setActive(false);
}

}  // namespace game
