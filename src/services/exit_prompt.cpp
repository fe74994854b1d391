/*
 * Opens and closes the exit panel, with two flags that keep the panel, the pause hold and the
 * interstitial in step. Exit() flips the panel, takes the freeze and starts the delayed ad;
 * exitclose() flips it back and releases the freeze. Because the panel is toggled rather than set,
 * the flags are what stops a repeated call from flipping it the wrong way.
 */
#include "services/exit_prompt.hpp"

#include "audio/audio_manager.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "services/ads_manager.hpp"

namespace game {

SKYRAMP_STATICS(ExitPrompt)

void ExitPrompt::describe(platform::Describe<ExitPrompt>& d) {
    d.field("ExitPanel", &ExitPrompt::ExitPanel)
        .field("exitcall", &ExitPrompt::exitcall)
        .field("closepanel", &ExitPrompt::closepanel)
        .method("Exit", &ExitPrompt::Exit)
        .method("exitclose", &ExitPrompt::exitclose)
        .method("Quit", &ExitPrompt::Quit)
        .sequence("ExitAd", &ExitPrompt::ExitAd);
}

// Scene files name it "exit"; the class keeps clear of the C library's exit().
[[maybe_unused]] static const bool registered = platform::registerComponent<ExitPrompt>("exit");

void ExitPrompt::start() {
    // Returns before instanc is touched, so the static keeps pointing at the first object.
    if (instanc && instanc.get() != &gameObject()) {
        platform::destroy(gameObject());
        return;
    }
    platform::dontDestroyOnLoad(gameObject());
    instanc.reset(&gameObject());
}

void ExitPrompt::lateUpdate() {
    if (platform::input().backKeyDown() && !exitcall) Exit();
}

void ExitPrompt::Exit() {
    if (exitcall) return;
    togglePanel();
    exitcall = true;
    freeze_.take();
    closepanel = false;
    startSequence(ExitAd());
}

platform::Sequence ExitPrompt::ExitAd() {
    // The game is frozen by now, so this wait has to run on real time.
    co_await platform::waitRealtime(0.2f);
    if (AdsManager* ads = AdsManager::reachable()) ads->SHOW_INTERTITIAL(AdPlacement::AppExit);
}

void ExitPrompt::exitclose() {
    if (closepanel) return;
    exitcall = false;
    closepanel = true;
    togglePanel();
    freeze_.release();
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayClickButtonSound();
}

void ExitPrompt::Quit() {
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayClickButtonSound();
    platform::engine().quit();
}

void ExitPrompt::togglePanel() {
    // Without a panel, or without a PanelAnimation on it, nothing is toggled, but the callers
    // still change their flags and the freeze.
    if (auto* panel = ExitPanel ? ExitPanel->getComponent<platform::PanelAnimation>() : nullptr) panel->toggle();
}

}  // namespace game
