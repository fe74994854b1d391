/*
 * Runs the main menu: reads saved progress, opens level buttons, answers the screens' controls and
 * moves the camera between poses. Screen buttons check ready(), play a sound and hand a Sequence
 * to startTransition(), which runs it under the busy flag so that no second screen change starts
 * meanwhile. The current screen isn't stored but worked out from the panels that are switched on,
 * and the back key uses the same methods as the back buttons. SetCameraLerp() sets up a camera
 * move and fixedUpdate() carries it out. The static flags tell the next menu load where to open.
 */
#include "frontend/mm_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_manager.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"
#include "services/ads_manager.hpp"

namespace game {

using platform::GameObject;
using platform::Transform;

namespace {

// Switched on itself, whatever its parents are (the menu canvas may be off during a load).
bool switchedOn(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }

// Linear quaternion interpolation along the shorter way round.
platform::Quat lerpRotation(platform::Quat a, platform::Quat b, float t) {
    // q and -q are the same rotation. A negative dot product means the blend would go the long way
    // round, so b is negated. This also keeps the sum away from zero length, which normalize()
    // can't handle: at t = 0.5, a and -a would cancel out.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

SKYRAMP_STATICS(MMController)

void MMController::resetStatics() {
    // Back to the state of a first visit: with the flags down and isSecondLoad false, the loading
    // overlay takes its timed intro path. A new static member needs a line here too, or its value
    // survives the reset.
    MMC = nullptr;
    DirectLS = false;
    DirectLs_new = false;
    directLevelSelection = false;
    isSecondLoad = false;
    currentLevel = 0;
    screenWidth = screenHeight = 0;
}

void MMController::describe(platform::Describe<MMController>& d) {
    using M = MMController;
    // start() and EnableAvatarPanel() pass the names "EnableAvatarPanel" and "EnableDailyReward"
    // to invoke() as strings, so they must stay spelled as in the call() entries at the end of
    // this list.
    d.field("MMPanel", &M::MMPanel)
        .field("CarSelectPanel", &M::CarSelectPanel)
        .field("LevelTypePanel", &M::LevelTypePanel)
        .field("TransportMissionPanel", &M::TransportMissionPanel)
        .field("MMItems", &M::MMItems)
        .field("CSItems", &M::CSItems)
        .field("FadePanel", &M::FadePanel)
        .field("loading", &M::loading)
        .field("MainCamera", &M::MainCamera)
        .field("MainMenuCameraTransform", &M::MainMenuCameraTransform)
        .field("CarSelectionCameraTransform", &M::CarSelectionCameraTransform)
        .field("ModeSelectionCameraTransform", &M::ModeSelectionCameraTransform)
        .field("LevelSelectionCameraTransform", &M::LevelSelectionCameraTransform)
        .field("tempCameraTransform", &M::tempCameraTransform)
        .field("cameraLerpFrom", &M::cameraLerpFrom)
        .field("cameraLerpTo", &M::cameraLerpTo)
        .field("lerp", &M::lerp)
        .field("time", &M::time)
        .field("interpolationFramesCount", &M::interpolationFramesCount)
        .field("ToMM", &M::ToMM)
        .field("ToCarSelection", &M::ToCarSelection)
        .field("coinstext_MM", &M::coinstext_MM)
        .field("coinstext", &M::coinstext)
        .field("bgSound", &M::bgSound)
        .field("consent", &M::consent)
        .field("ClaimReawardPanel", &M::ClaimReawardPanel)
        .field("avatarSelectionPanel", &M::avatarSelectionPanel)
        .field("avatarImages", &M::avatarImages)
        .field("selectedAvatarImage", &M::selectedAvatarImage)
        .field("selectedAvatarIndex", &M::selectedAvatarIndex)
        .field("avatarName", &M::avatarName)
        .field("avatarCreate", &M::avatarCreate)
        .field("avatarSelected", &M::avatarSelected)
        .field("nameEntry", &M::nameEntry)
        .field("MM_AvatarImage", &M::MM_AvatarImage)
        .field("CS_AvatarImage", &M::CS_AvatarImage)
        .field("MM_AvatarNameText", &M::MM_AvatarNameText)
        .field("CS_AvatarNameText", &M::CS_AvatarNameText)
        .field("SettingsPanel", &M::SettingsPanel)
        .field("lowQ", &M::lowQ)
        .field("highQ", &M::highQ)
        .field("systemMemory", &M::systemMemory)
        .field("graphicMemory", &M::graphicMemory)
        .field("processorCount", &M::processorCount)
        .field("remindersState", &M::remindersState)
        .field("ShowRateUs", &M::ShowRateUs)
        .field("LevelsUnlocked", &M::LevelsUnlocked)
        .field("graphicsQuality", &M::graphicsQuality)
        .field("LevelToloadAfterCarSelect", &M::LevelToloadAfterCarSelect)
        .field("allLevels", &M::allLevels)
        .method("PlayButton", &M::PlayButton)
        .method("BackToMM", &M::BackToMM)
        .method("TransportMissionActive", &M::TransportMissionActive)
        .method("BackFromModeToCar", &M::BackFromModeToCar)
        .method("BackToMMfromLeveltypePanel", &M::BackToMMfromLeveltypePanel)
        .method("SelectMode", &M::SelectMode)
        .method("SelectLevelType", &M::SelectLevelType)
        .method("BackFromLevelToCarSelection", &M::BackFromLevelToCarSelection)
        .method("LoadLevel", &M::LoadLevel)
        .method("StartStuntLevel", &M::StartStuntLevel)
        .method("OpenPanel", &M::OpenPanel)
        .method("ClosePanelButton", &M::ClosePanelButton)
        .method("ExitFromMain", &M::ExitFromMain)
        .method("SelectAvatarImage", &M::SelectAvatarImage)
        .method("NameInput", &M::NameInput)
        .method("CreateAvatar", &M::CreateAvatar)
        .method("CloseAvatarPanel", &M::CloseAvatarPanel)
        .method("Settings", &M::Settings)
        .method("LowQ", &M::LowQ)
        .method("HighQ", &M::HighQ)
        .method("ToggleReminders", &M::ToggleReminders)
        .method("UpdateData", &M::UpdateData)
        .method("Rate", &M::Rate)
        .method("More", &M::More)
        .method("OpenAd1", &M::OpenAd1)
        .method("OpenAd2", &M::OpenAd2)
        .method("OpenAd3", &M::OpenAd3)
        .method("PrivacyPolicy", &M::PrivacyPolicy)
        .method("UpdateCoins", &M::UpdateCoins)
        .method("Start_MainMenu", &M::Start_MainMenu)
        .method("ShowUnlockedLevel", &M::ShowUnlockedLevel)
        .method("RewardComplete", &M::RewardComplete)
        .method("UnlockHalfLevels", &M::UnlockHalfLevels)
        .sequence("MainMenuAnim", &M::MainMenuAnim)
        .sequence("MM", &M::MM)
        .sequence("LSToMM", &M::LSToMM)
        .sequence("CarToMode", &M::CarToMode)
        .sequence("ModeToCar", &M::ModeToCar)
        .sequence("LevelToCar", &M::LevelToCar)
        .sequence("LYToMM", &M::LYToMM)
        .sequence("LevelTypeToCarSelct", &M::LevelTypeToCarSelct)
        .sequence("LoadStuntLevel", &M::LoadStuntLevel)
        .sequence("ShowSmartBanner", &M::ShowSmartBanner)
        .sequence("HideSmartBanner", &M::HideSmartBanner)
        .sequence("CStoLSAd", &M::CStoLSAd)
        .sequence("LStoGamePlayAd", &M::LStoGamePlayAd)
        .call("EnableAvatarPanel", &M::EnableAvatarPanel)
        .call("EnableDailyReward", &M::EnableDailyReward);
}

SKYRAMP_COMPONENT(MMController)

// ---- start-up ----------------------------------------------------------------------------------

void MMController::onEnable() { MMC.reset(this); }

void MMController::start() {
    platform::AudioListener::setVolume(1);
    show(consent, true);
    SetScreenResolution(576);
    const int coins = platform::store().getInt(progress::kGetCoins, 0);
    // Both labels show the same balance, and either may be unset in a scene.
    if (coinstext_MM) coinstext_MM->text = std::to_string(coins);
    if (coinstext) coinstext->text = std::to_string(coins);
    // First link of a delayed chain: the profile check comes after 1 s, and with a profile present
    // the daily reward follows 0.5 s later, so 1.5 s after the start.
    invoke("EnableAvatarPanel", 1.0f);
}

void MMController::EnableAvatarPanel() {
    // A new player makes a profile first; the panel goes on to the daily reward when done. A
    // scene without the panel goes on at once.
    if (platform::store().getInt(progress::kAvatarInfo, 0) != 1 && avatarSelectionPanel) {
        show(avatarSelectionPanel, true);
        // The field may come with a name filled in: a player with a pad alone can keep it.
        NameInput(avatarName ? &avatarName->gameObject() : nullptr);
        return;
    }
    UpdateAvatarInfo();
    invoke("EnableDailyReward", 0.5f);
}

void MMController::EnableDailyReward() {
    startSequence(ShowSmartBanner());
    show(ClaimReawardPanel, true);
    // The music begins at this step and not in start(), so it waits until the profile step is
    // over.
    if (AudioManager* a = audio()) a->PlayMainMenuMusic();
    if (bgSound) bgSound->play();
}

// Loads the stored settings into the members, then opens the level buttons. The order matters at
// the end: the three flags are written first, so that ShowUnlockedLevel() finds them set and opens
// those buttons on a new profile too.
void MMController::enterMenu() {
    const platform::SettingsStore& store = platform::store();
    LevelsUnlocked = store.getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault);
    graphicsQuality = store.getInt(progress::kGraphics, progress::kGraphicsDefault);
    applyGraphicsQuality();
    showReminders();
    ShowRateUs = store.getBool(progress::kIsShowRateUs, true);
    // The first level of every mode is always open.
    for (int first : {1, 31, 61}) platform::store().setInt(progress::levelKey(first), 1);
    ShowUnlockedLevel();
}

// ---- the level buttons -------------------------------------------------------------------------

namespace {

// Makes a level's button pressable and, with hideLock, switches off its child named "lock". A
// missing button, Selectable or lock is skipped.
void openLevelButton(const platform::Ref<GameObject>& button, bool hideLock) {
    if (!button) return;
    if (auto* selectable = button->getComponent<platform::Selectable>()) selectable->interactable = true;
    if (!hideLock) return;
    if (Transform* lock = button->transform().find("lock")) lock->gameObject().setActive(false);
}

}  // namespace

void MMController::ShowUnlockedLevel() {
    const platform::SettingsStore& store = platform::store();
    // Levels count from 1 and the list from 0: level 31 is allLevels[30]. Only a flag of exactly 1
    // opens a button, and nothing here closes one, so the other buttons stay as the scene set
    // them.
    for (int level = 1; level <= int(allLevels.size()); ++level)
        if (store.getInt(progress::levelKey(level)) == 1) openLevelButton(allLevels[size_t(level - 1)], true);
}

void MMController::unlockFirstLevels(int count) {
    // Flags and locks too, not only the buttons: what a reward opens stays open on the next
    // visit, when the flags alone decide.
    count = std::min(count, int(allLevels.size()));
    // The clamp above keeps the index inside the list, and no flag is written past it: a count of
    // 12 with 10 buttons opens levels 1 to 10.
    for (int level = 1; level <= count; ++level) {
        platform::store().setInt(progress::levelKey(level), 1);
        openLevelButton(allLevels[size_t(level - 1)], true);
    }
}

void MMController::RewardComplete() {
    // Tests the member, not the store, so it relies on enterMenu() having loaded the count. At the
    // limit nothing is written: with 10 buttons and a count of 10, the stored number stays 10.
    if (LevelsUnlocked >= int(allLevels.size())) return;
    platform::SettingsStore& store = platform::store();
    // Raises the stored count by one and then opens all levels up to it: 4 becomes 5, and levels 1
    // to 5 get their flags. Setting a flag that is already 1 changes nothing.
    store.setInt(progress::kLevelsUnlocked, store.getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault) + 1);
    LevelsUnlocked = store.getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault);
    unlockFirstLevels(LevelsUnlocked);
}

void MMController::UnlockHalfLevels() {
    constexpr int kHalf = 5;
    // Never less than the player already has.
    platform::SettingsStore& store = platform::store();
    // A stored 3 becomes 5, a stored 8 stays 8. In both cases the call below writes flags for
    // levels 1 to 5 only, or for fewer if the scene has fewer buttons.
    LevelsUnlocked = std::max(store.getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault), kHalf);
    store.setInt(progress::kLevelsUnlocked, LevelsUnlocked);
    unlockFirstLevels(kHalf);
}

// enterMenu() runs in any case, even when a running transition makes startTransition() refuse the
// animation, so the settings and level buttons are brought up to date either way.
void MMController::Start_MainMenu() {
    enterMenu();
    startTransition(MainMenuAnim());
}

// The labels hold plain text and don't follow the store by themselves, so this has to run after
// the stored balance changes.
void MMController::UpdateCoins() {
    const platform::SettingsStore& store = platform::store();
    if (coinstext) coinstext->text = std::to_string(store.getInt(progress::kGetCoins, 0));
    if (coinstext_MM) coinstext_MM->text = std::to_string(store.getInt(progress::kGetCoins, 0));
}

// ---- controls ----------------------------------------------------------------------------------

void MMController::PlayButton() {
    // Tested before the sound, so an ignored press is silent and logs no event. The
    // screen-changing buttons below keep the same order.
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayButtonSound();
    startTransition(MM());
    platform::analytics().logEvent("MainMenuEvents", "ButtonClick", "Play");
}

// Also what the back key does on car selection, through goBack().
void MMController::BackToMM() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(LSToMM());
    platform::analytics().logEvent("LevelDesignEvents", "ButtonClick", "Back");
}

void MMController::TransportMissionActive() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(CarToMode());
}

void MMController::BackFromModeToCar() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(ModeToCar());
}

void MMController::BackToMMfromLeveltypePanel() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(LYToMM());
}

void MMController::SelectMode(int i) {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlaySelectButtonSound();
    startTransition(ModeToLevel(i));
}

void MMController::SelectLevelType(std::string Lt) {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    // Stored only after the ready() check, so an ignored press can't replace the choice that a
    // running transition may still need.
    LevelToloadAfterCarSelect = std::move(Lt);
    startTransition(LevelTypeToCarSelct());
}

void MMController::BackFromLevelToCarSelection() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(LevelToCar());
    platform::analytics().logEvent("LevelDesignEvents", "ButtonClick", "Back");
}

void MMController::LoadLevel(int levelno) {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlaySelectButtonSound();
    // Written behind the ready() check for the same reason: a second press while one level is
    // loading can't change the number. Being static, it doesn't depend on this controller staying
    // alive.
    currentLevel = levelno;
    startTransition(LoadingLevel(levelno));
}

void MMController::StartStuntLevel() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    startTransition(LoadStuntLevel());
}

void MMController::OpenPanel(GameObject* panel) {
    // Switches the panel on at once, with no ready() check and without raising the busy flag,
    // since this isn't a change of screen.
    if (panel) panel->setActive(true);
    if (AudioManager* a = audio()) a->PlayStoreTransitionSound();
}

void MMController::ClosePanelButton(GameObject* panel) {
    // Started with startSequence() directly and not as a transition, so closing a panel is neither
    // refused by ready() nor wrapped in runTransition().
    if (panel) startSequence(ClosePanel(panel));
}

void MMController::ExitFromMain() {
    if (!ready()) return;
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    platform::analytics().logEvent("MainMenuEvents", "ButtonClick", "Quit");
    // The exit prompt is a service of its own that survives scene loads; it is reached by its
    // registered name, and a game without it has no prompt to open.
    for (platform::Component* c : platform::scene().components()) {
        // Skips prompts that are inactive in the hierarchy. The first active one ends the search,
        // so two of them in a scene can't both open.
        if (!c || c->typeName() != "exit" || !c->gameObject().activeInHierarchy()) continue;
        if (const platform::MethodInfo* exitOp = c->typeInfo()->findMethod("Exit")) exitOp->call(*c, {});
        return;
    }
    platform::debugLog("menu: no exit prompt in the scene");
}

void MMController::update() {
    platform::Input& in = platform::input();
    if (!in.backKeyDown()) return;
    // On the main menu, once it is in, the back key is the exit prompt's, which answers it after
    // every update. Anywhere else it is the menu's: one screen back, and no prompt opens.
    const Screen now = screen();
    if (now == Screen::MainMenu && !busy_ && !leaving_) return;
    // The press is claimed before goBack() acts, so it is used up even when a running transition
    // makes the called method ignore it. Otherwise the exit prompt could answer the same press.
    in.useBackKey();
    goBack(now);
}

void MMController::goBack(Screen from) {
    switch (from) {
        // Each case calls the on-screen button's own method, so the ready() check and the sound
        // come with it.
        case Screen::CarSelection: BackToMM(); break;
        case Screen::ModeSelection: BackFromModeToCar(); break;
        case Screen::LevelSelection: BackFromLevelToCarSelection(); break;
        case Screen::MainMenu:
        case Screen::None: break;  // mid-transition or on the way out: the press is ignored
    }
}

MMController::Screen MMController::screen() const {
    // Checked from the deepest screen up: a transition may show the next root before it hides
    // the last one.
    if (switchedOn(TransportMissionPanel)) return Screen::LevelSelection;
    // With two roots on at once the deeper one wins: LevelTypePanel and CarSelectPanel together
    // give ModeSelection.
    if (switchedOn(LevelTypePanel)) return Screen::ModeSelection;
    if (switchedOn(CarSelectPanel)) return Screen::CarSelection;
    if (switchedOn(MMPanel)) return Screen::MainMenu;
    return Screen::None;
}

// ---- transitions -------------------------------------------------------------------------------

namespace {

// Clears the busy flag however the transition ends (to its last step, or stopped with its owner).
struct BusyScope {
    // Both are references into the controller, so leaving is read when the transition ends, not
    // when it starts. If leaving has become true by then, busy stays true and the menu takes no
    // more presses.
    bool& busy;
    const bool& leaving;
    ~BusyScope() { busy = leaving; }
};

}  // namespace

bool MMController::ready() const {
    if (busy_ || leaving_) platform::debugLog("menu: a transition is running, the press is ignored");
    return !busy_ && !leaving_;
}

bool MMController::startTransition(platform::Sequence transition) {
    // Repeats the buttons' own check for callers that come straight here, such as
    // Start_MainMenu(). A true result means that the sequence was started, not that it has
    // finished.
    if (!ready()) return false;
    return startSequence(runTransition(std::move(transition)));
}

// Takes the sequence by value so that this coroutine's frame owns it for the whole wait; a
// reference could outlive the caller's object. The scope lives in the same frame, so destroying
// the frame early lowers the busy flag as well.
platform::Sequence MMController::runTransition(platform::Sequence transition) {
    busy_ = true;
    BusyScope scope{busy_, leaving_};
    co_await transition;
}

// ---- the camera move ---------------------------------------------------------------------------

void MMController::SetCameraLerp(Transform* from, Transform* to) {
    // time counts the steps done. A call during a move replaces both poses and starts again from
    // step 0; fixedUpdate() does the rest once lerp is set.
    time = 0;
    cameraLerpFrom.reset(from);
    cameraLerpTo.reset(to);
    lerp = true;
}

void MMController::moveCameraFromHere(Transform* to) {
    // The start pose is copied to a separate transform because the camera itself moves: blending
    // from its live pose would shift the start at each step. Without the spare transform the start
    // is null, and fixedUpdate() drops the move.
    if (MainCamera && tempCameraTransform) {
        const Transform& camera = MainCamera->transform();
        tempCameraTransform->setPositionAndRotation(camera.position(), camera.rotation());
    }
    SetCameraLerp(tempCameraTransform.get(), to);
}

void MMController::fixedUpdate() {
    if (!lerp) return;
    const Transform* from = cameraLerpFrom.get();
    const Transform* to = cameraLerpTo.get();
    // Checked at every step, as an object may go away during the move; the camera then stays where
    // it is.
    if (!MainCamera || !from || !to) {
        lerp = false;
        return;
    }
    // Whole steps, at least one; the step count ends on exactly N, so the last step is the end pose.
    const float steps = std::max(1.0f, std::round(interpolationFramesCount));
    // With interpolationFramesCount at 4, t runs 0.25, 0.5, 0.75, 1. With 0 there is a single step
    // and t is 1 at once, so the division below can't meet a zero.
    time = std::min(time + 1, steps);
    const float t = time / steps;
    Transform& camera = MainCamera->transform();
    // Both poses are read afresh at each step, so a target that moves meanwhile is still reached:
    // at t = 1 the start pose has no weight left.
    camera.setPositionAndRotation(glm::mix(from->position(), to->position(), t),
                                  lerpRotation(from->rotation(), to->rotation(), t));
    if (time < steps) return;
    lerp = false;
    // Reached only after the last step, because idle tweens started sooner would change the same
    // camera as the move. The request flag is cleared so that the next move doesn't switch them on
    // again.
    if (ToMM) {
        setIdleTweens(true);
        ToMM = false;
    } else if (ToCarSelection) {
        setOrbit(true);
        ToCarSelection = false;
    }
}

void MMController::setIdleTweens(bool on) {
    if (!MainCamera) return;
    // Pointers to the shared Tweener base let one loop handle both position and rotation; either
    // component may be missing.
    platform::Tweener* tweens[] = {MainCamera->getComponent<platform::TweenPosition>(),
                                   MainCamera->getComponent<platform::TweenRotation>()};
    for (platform::Tweener* tween : tweens) {
        if (!tween) continue;
        if (on) {
            // From its start, where the main menu's pose is: the sway begins without a jump.
            tween->playForward();
            tween->resetToBeginning();
        } else {
            tween->setEnabled(false);
        }
    }
}

void MMController::setOrbit(bool on) {
    // The orbit belongs to the showroom's behaviours; it is reached by its registered name.
    if (platform::Component* orbit = MainCamera ? MainCamera->getComponent("CameraRotate") : nullptr)
        orbit->setEnabled(on);
}

// ---- helpers -----------------------------------------------------------------------------------

float MMController::fade() {
    // Plays the overlay and returns its length, so a caller can wait until it is done. Without a
    // panel the result is 0, and the caller carries on without a fade.
    auto* panel = FadePanel ? FadePanel->getComponent<platform::PanelAnimation>() : nullptr;
    if (!panel) return 0;
    panel->toggle();
    return panel->duration();
}

float MMController::fadeDuration() const {
    // The same length as fade() returns, but without toggling: a call to fade() just to learn the
    // time would flip the overlay.
    auto* panel = FadePanel ? FadePanel->getComponent<platform::PanelAnimation>() : nullptr;
    return panel ? panel->duration() : 0;
}

// The result can be null, so callers test it before they play a sound.
AudioManager* MMController::audio() const { return AudioManager::Instance.get(); }

// ---- ads ---------------------------------------------------------------------------------------

platform::Sequence MMController::ShowSmartBanner() {
    // The short wait lets the code that started the sequence go on before the ad call is made. The
    // manager is looked up after the wait, so the pointer is fresh, and without one no banner is
    // requested.
    co_await platform::wait(0.001f);
    if (AdsManager* ads = AdsManager::reachable()) ads->SHOW_BANNER(AdPlacement::MainMenu);
}

platform::Sequence MMController::HideSmartBanner() {
    co_await platform::wait(0.001f);
    if (AdsManager* ads = AdsManager::reachable()) ads->HIDE_BANNER();
}

platform::Sequence MMController::CStoLSAd() {
    co_await platform::wait(0.001f);
    // Looked up after the wait, like the banner's. This sequence and LStoGamePlayAd() differ only
    // in the placement they pass, and the log line appears only when the request was made.
    if (AdsManager* ads = AdsManager::reachable()) {
        ads->SHOW_INTERTITIAL(AdPlacement::SelectionScene);
        platform::debugLog("addCalling");
    }
}

platform::Sequence MMController::LStoGamePlayAd() {
    co_await platform::wait(0.001f);
    if (AdsManager* ads = AdsManager::reachable()) {
        ads->SHOW_INTERTITIAL(AdPlacement::Gameplay);
        platform::debugLog("addCalling");
    }
}

}  // namespace game
