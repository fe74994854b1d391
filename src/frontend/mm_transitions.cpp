// The menu's screen transitions. Each one slides the widgets of the screen left out, swaps the
// screen roots under the fade overlay, and glides the camera to the pose of the screen entered.
//
//   main menu --Play (MM)--> car selection --confirm (CarToMode)--> mode selection
//       ^  <--Back (LSToMM)--      ^  <--Back (ModeToCar)--              |
//       |                          |                         SelectMode (ModeToLevel)
//       +--Home (LYToMM)-----------|-------------------------------------+
//                                  +--Back (LevelToCar)-- level selection --LoadLevel--> level
//
// Every wait is in game time: a dialog that freezes the game (consent) holds a transition too.
#include "frontend/mm_controller.hpp"

#include "audio/audio_manager.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

using platform::GameObject;
using platform::wait;

namespace {

constexpr int kLevelScene = 1;

// Plays an item's open/close animation and waits its duration, and the frame more the animation
// may need to arrive: a screen hidden with an item still closing would show it again in full.
platform::Sequence playItem(GameObject* item) {
    auto* panel = item ? item->getComponent<platform::PanelAnimation>() : nullptr;
    if (!panel) {
        platform::debugLog("menu: an item without a panel animation is skipped");
        co_return;
    }
    panel->toggle();
    co_await wait(panel->duration());
    const platform::Ref<platform::PanelAnimation> held(panel);
    while (held && held->isAnimating() && held->isActiveAndEnabled()) co_await platform::nextFrame();
}

}  // namespace

platform::Sequence MMController::slideIn(const std::vector<platform::Ref<GameObject>>& items) {
    for (const auto& item : items) co_await playItem(item.get());
}

platform::Sequence MMController::slideOut(const std::vector<platform::Ref<GameObject>>& items, bool backSound) {
    for (int k = int(items.size()) - 1; k >= 0; --k) {
        if (k == 0 && backSound)
            if (AudioManager* a = audio()) a->PlayPanelBackTransitionSound();
        co_await playItem(items[k].get());
    }
}

void MMController::glideTo(platform::Transform* pose, Arrival arrival) {
    // A move replaces the one running, arrival and all: a screen left mid-glide must not start
    // the orbit or the sway on the screen entered.
    ToMM = arrival == Arrival::IdleTweens;
    ToCarSelection = arrival == Arrival::Orbit;
    moveCameraFromHere(pose);
}

void MMController::showLevelGrid(int mode) {
    platform::Transform* grids = TransportMissionPanel ? TransportMissionPanel->transform().find("Level_Selection") : nullptr;
    if (!grids) return platform::debugLog("menu: the level selection has no Level_Selection");
    for (platform::Transform* grid : grids->children()) grid->gameObject().setActive(false);
    if (platform::Transform* grid = grids->child(mode)) grid->gameObject().setActive(true);
    else platform::debugLog("menu: no level grid for mode " + std::to_string(mode));
}

// ---- into the main menu --------------------------------------------------------------------------

platform::Sequence MMController::MainMenuAnim() {
    co_await wait(0.5f);
    if (AudioManager* a = audio()) a->PlayMainMenuTransitionSound();
    co_await slideIn(MMItems);
    // A move from the pose to itself: the camera holds still for it, then starts its sway.
    ToMM = true;
    ToCarSelection = false;
    SetCameraLerp(MainMenuCameraTransform.get(), MainMenuCameraTransform.get());
}

void MMController::startOnCarSelection() {
    enterMenu();
    show(MMPanel, false);
    show(CarSelectPanel, true);
    startTransition(arriveAtCarSelection());
    startSequence(ShowSmartBanner());
}

void MMController::startOnLevelSelection(int mode) {
    enterMenu();
    show(MMPanel, false);
    show(TransportMissionPanel, true);
    showLevelGrid(mode);
    glideTo(LevelSelectionCameraTransform.get(), Arrival::None);
    startSequence(ShowSmartBanner());
}

// The camera glides to the showroom, where it orbits, and the car-selection widgets slide in.
platform::Sequence MMController::arriveAtCarSelection() {
    glideTo(CarSelectionCameraTransform.get(), Arrival::Orbit);
    if (AudioManager* a = audio()) a->PlayCarSelectionTransitionSound();
    co_await slideIn(CSItems);
}

// The same for the main menu, where the camera sways.
platform::Sequence MMController::arriveAtMainMenu() {
    glideTo(MainMenuCameraTransform.get(), Arrival::IdleTweens);
    if (AudioManager* a = audio()) a->PlayMainMenuTransitionSound();
    co_await slideIn(MMItems);
}

// ---- main menu and car selection ---------------------------------------------------------------

platform::Sequence MMController::MM() {
    startSequence(HideSmartBanner());
    co_await wait(0.001f);
    co_await slideOut(MMItems, true);
    show(MMPanel, false);
    setIdleTweens(false);
    show(CarSelectPanel, true);
    co_await arriveAtCarSelection();
    startSequence(ShowSmartBanner());
}

platform::Sequence MMController::LSToMM() {
    startSequence(HideSmartBanner());
    co_await wait(0.001f);
    co_await slideOut(CSItems, false);
    show(CarSelectPanel, false);
    setOrbit(false);
    show(MMPanel, true);
    co_await arriveAtMainMenu();
    startSequence(ShowSmartBanner());
}

// ---- car selection and mode selection ----------------------------------------------------------

platform::Sequence MMController::CarToMode() {
    co_await wait(0.001f);
    co_await slideOut(CSItems, true);
    show(CarSelectPanel, false);
    co_await wait(fade());
    show(loading, true);
    co_await wait(fade() + 0.2f);
    startSequence(CStoLSAd());
    co_await wait(fade());
    show(loading, false);
    show(LevelTypePanel, true);
    fade();
    co_await wait(0.4f);
    if (AudioManager* a = audio()) a->PlayModeTransitionSound();
    if (fadeDuration() > 0.4f) co_await wait(fadeDuration() - 0.4f);
    if (AudioManager* a = audio()) a->PlayCameraTransitionSound();
    setOrbit(false);
    glideTo(ModeSelectionCameraTransform.get(), Arrival::None);
}

platform::Sequence MMController::ModeToCar() {
    co_await wait(fade());
    show(CarSelectPanel, true);
    show(LevelTypePanel, false);
    co_await wait(fade());
    co_await arriveAtCarSelection();
}

platform::Sequence MMController::LYToMM() {
    fade();
    co_await wait(1.0f);
    show(LevelTypePanel, false);
    show(MMPanel, true);
    fade();
    // The main menu's widgets went with the Play press: they slide in again, and the camera
    // goes back to the main menu's pose.
    co_await arriveAtMainMenu();
}

platform::Sequence MMController::LevelTypeToCarSelct() {
    fade();
    co_await wait(1.0f);
    show(LevelTypePanel, false);
    show(CarSelectPanel, true);
    fade();
    // The car-selection widgets slid out on the way to this screen: they come back with the orbit.
    co_await arriveAtCarSelection();
}

// ---- mode selection and level selection --------------------------------------------------------

platform::Sequence MMController::ModeToLevel(int j) {
    co_await wait(fade());
    fade();
    show(loading, true);
    show(LevelTypePanel, false);
    co_await wait(fadeDuration());
    co_await wait(fade());
    show(LevelTypePanel, false);
    show(TransportMissionPanel, true);
    showLevelGrid(j);
    show(loading, false);
    co_await wait(fade());
    if (AudioManager* a = audio()) a->PlayCameraTransitionSound();
    glideTo(LevelSelectionCameraTransform.get(), Arrival::None);
}

platform::Sequence MMController::LevelToCar() {
    startSequence(HideSmartBanner());
    co_await wait(fade());
    show(TransportMissionPanel, false);
    co_await wait(fade());
    show(CarSelectPanel, true);
    co_await arriveAtCarSelection();
    startSequence(ShowSmartBanner());
}

// ---- leaving for a level -----------------------------------------------------------------------

platform::Sequence MMController::LoadingLevel(int levelno) {
    platform::store().setInt(progress::kCurrentLevel, levelno);
    startSequence(HideSmartBanner());
    co_await wait(fade());
    fade();
    show(TransportMissionPanel, false);
    show(MMPanel, false);
    show(loading, true);
    startSequence(LStoGamePlayAd());
    co_await wait(fadeDuration());
    if (AudioManager* a = audio()) a->StopMainMenuMusic();
    if (bgSound) bgSound->stop();
    leaving_ = platform::sceneManager().loadScene(kLevelScene);
    if (leaving_) co_await platform::nextFrame();
    comeBackAfterFailedLoad(TransportMissionPanel);
    if (AudioManager* a = audio()) a->PlayMainMenuMusic();
    if (bgSound) bgSound->play();
    startSequence(ShowSmartBanner());
}

platform::Sequence MMController::LoadStuntLevel() {
    fade();
    co_await wait(1.0f);
    fade();
    show(loading, true);
    co_await wait(fadeDuration());
    leaving_ = platform::sceneManager().loadScene(LevelToloadAfterCarSelect);
    if (leaving_) co_await platform::nextFrame();
    comeBackAfterFailedLoad(nullptr);
}

void MMController::comeBackAfterFailedLoad(const platform::Ref<GameObject>& screen) {
    platform::logWarning("menu: the scene did not load: " + platform::sceneManager().lastError());
    leaving_ = false;
    show(loading, false);
    show(screen, true);
}

// ---- side panels -------------------------------------------------------------------------------

platform::Sequence MMController::ClosePanel(GameObject* panel) {
    platform::Ref<GameObject> held(panel);
    platform::Ref<platform::TweenPosition> bg(panel->getComponentInChildren<platform::TweenPosition>());
    std::vector<platform::Ref<platform::TweenPosition>> slides;
    if (bg)
        for (platform::Transform* child : bg->gameObject().transform().children())
            if (auto* slide = child->gameObject().getComponent<platform::TweenPosition>()) slides.emplace_back(slide);
    for (const auto& slide : slides) slide->playReverse();
    co_await platform::waitRealtime(0.3f);
    if (bg) bg->playReverse();
    if (AudioManager* a = audio()) a->PlayPanelBackTransitionSound();
    co_await platform::waitRealtime(0.5f);
    show(held, false);
    // Played forward while hidden, they are ready to slide in when the panel shows again.
    if (bg) bg->playForward();
    for (const auto& slide : slides)
        if (slide) slide->playForward();
}

}  // namespace game
