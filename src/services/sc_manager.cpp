/*
 * Counts reported events in the settings store and opens the rate prompt on each fourth one while
 * no answer is stored. An answer locks the buttons, toggles the panel closed and starts a sequence
 * that stores the answer, waits, hides the root and unlocks the buttons; the rating choice then
 * goes on to the menu's rate action. Root and panel work as a pair: the root is activated before
 * the panel is toggled in and deactivated a second after it is toggled out.
 */
#include "services/sc_manager.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "progress/stored_keys.hpp"
#include "services/menu_rate.hpp"

namespace game {

SKYRAMP_STATICS(SC_Manager)

void SC_Manager::describe(platform::Describe<SC_Manager>& d) {
    d.field("RPU_Root", &SC_Manager::RPU_Root)
        .field("RPU_Panel", &SC_Manager::RPU_Panel)
        .field("RPU_RateButton", &SC_Manager::RPU_RateButton)
        .field("RPU_NotNowButton", &SC_Manager::RPU_NotNowButton)
        .field("RPU_LevelsPlayed", &SC_Manager::RPU_LevelsPlayed)
        .method("RateUsPanelEvent", &SC_Manager::RateUsPanelEvent)
        .method("RPU_NotNow", &SC_Manager::RPU_NotNow)
        .method("RPU_RateUS", &SC_Manager::RPU_RateUS)
        .method("Rate", &SC_Manager::Rate)
        .sequence("RPU_NotNowWait", &SC_Manager::RPU_NotNowWait)
        .sequence("RPU_RateUsWait", &SC_Manager::RPU_RateUsWait);
}

SKYRAMP_COMPONENT(SC_Manager)

void SC_Manager::start() {
    if (SC_Instance && SC_Instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    SC_Instance.reset(this);
    platform::dontDestroyOnLoad(gameObject());
    ShowRateUs = platform::store().getBool(progress::kIsShowRateUs, true);
    RPU_LevelsPlayed = platform::store().getInt(progress::kPlayedLevelsCount, 0);
}

void SC_Manager::RateUsPanelEvent() {
    platform::SettingsStore& store = platform::store();
    ShowRateUs = store.getBool(progress::kIsShowRateUs, true);
    RPU_LevelsPlayed = store.getInt(progress::kPlayedLevelsCount, 0);
    // With four events per prompt the stored count goes 0, 1, 2, 3; the call that finds 3 falls
    // through and starts again at 0.
    if (RPU_LevelsPlayed != kEventsPerPrompt - 1) {
        store.setInt(progress::kPlayedLevelsCount, ++RPU_LevelsPlayed);
        return;
    }
    RPU_LevelsPlayed = 0;
    store.setInt(progress::kPlayedLevelsCount, 0);
    // The count has already been reset, so it keeps cycling after an answer has been given.
    if (!ShowRateUs || !RPU_Root) return;
    RPU_Root->setActive(true);
    if (auto* panel = RPU_Panel ? RPU_Panel->getComponent<platform::PanelAnimation>() : nullptr) panel->toggle();
}

void SC_Manager::RPU_NotNow() { answer("RPU_NotNowWait"); }

void SC_Manager::RPU_RateUS() { answer("RPU_RateUsWait"); }

void SC_Manager::answer(const char* sequence) {
    // A second press would toggle the panel open again, so the buttons are disabled first.
    setButtons(false);
    if (auto* panel = RPU_Panel ? RPU_Panel->getComponent<platform::PanelAnimation>() : nullptr) panel->toggle();
    startSequence(sequence);
}

platform::Sequence SC_Manager::RPU_NotNowWait() { return closeForGood(false); }

platform::Sequence SC_Manager::RPU_RateUsWait() { return closeForGood(true); }

platform::Sequence SC_Manager::closeForGood(bool rate) {
    // Written before the wait, so the answer counts even if the game closes during that second.
    platform::store().setBool(progress::kIsShowRateUs, false);
    ShowRateUs = false;
    co_await platform::waitRealtime(1);
    if (RPU_Root) RPU_Root->setActive(false);
    setButtons(true);
    if (rate) Rate();
}

void SC_Manager::Rate() { rateThroughMenu(); }

void SC_Manager::setButtons(bool interactable) {
    for (platform::Button* b : {RPU_RateButton.get(), RPU_NotNowButton.get()})
        if (b) b->interactable = interactable;
}

}  // namespace game
