/*
 * Steps through panels on a timer and ends by loading the next scene. There are two routes:
 * startRoutine, begun by start, and WaitforConnecting, begun by RetryConnection once the network
 * answers. A retry does not stop the first route, so both may be running; they meet in
 * loadNextScene, where the first to arrive loads.
 */
#include "frontend/splash.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/network.hpp"

namespace game {

namespace {

constexpr int kNextScene = 1;

}  // namespace

void splash::describe(platform::Describe<splash>& d) {
    d.field("fadePanel", &splash::fadePanel)
        .field("loading", &splash::loading)
        .field("Consent", &splash::Consent)
        .field("InternetConnectionPopup", &splash::InternetConnectionPopup)
        .field("connecting", &splash::connecting)
        .method("RetryConnection", &splash::RetryConnection)
        .sequence("start", &splash::startRoutine)
        .sequence("WaitforConnecting", &splash::WaitforConnecting);
}

SKYRAMP_COMPONENT(splash)

void splash::start() { startSequence(startRoutine()); }

// Each call toggles the panel, so WaitforConnecting's two calls bring it back to where it was.
// Without a panel the length is 0.
float splash::fade() {
    auto* panel = fadePanel ? fadePanel->getComponent<platform::PanelAnimation>() : nullptr;
    if (!panel) return 0;
    panel->toggle();
    return panel->duration();
}

void splash::loadNextScene() {
    // Both sequences can get here; the second must not load the scene again.
    if (loadAsked_) return;
    loadAsked_ = true;
    platform::debugLog("Internet Is reachable");
    platform::sceneManager().loadScene(kNextScene);
}

platform::Sequence splash::startRoutine() {
    show(loading, true);
    fade();
    co_await platform::wait(2.0f);
    // The consent dialog freezes the game until answered: this wait runs out after that.
    show(Consent, true);
    co_await platform::wait(1.5f);
    loadNextScene();
}

void splash::RetryConnection() {
    // Nothing clears connecting_, so once a retry is under way later presses end here.
    if (connecting_ || loadAsked_) return;
    if (!platform::networkReachable()) {
        show(InternetConnectionPopup, true);
        return;
    }
    show(connecting, true);
    startSequence(WaitforConnecting());
}

platform::Sequence splash::WaitforConnecting() {
    connecting_ = true;
    // This route's waits add up to 6.5 s (2 + 1 + 1 + 2.5), against 3.5 s in startRoutine.
    co_await platform::wait(2.0f);
    fade();
    show(InternetConnectionPopup, false);
    co_await platform::wait(1.0f);
    fade();
    show(connecting, false);
    show(loading, true);
    co_await platform::wait(1.0f);
    show(Consent, true);
    co_await platform::wait(2.5f);
    loadNextScene();
}

}  // namespace game
