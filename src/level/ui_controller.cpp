/*
 * Runs the panels of the level scene from the intro to the outcome, and books coins and unlocked
 * levels in the settings store. start reads the level number and launches the intro, which ends by
 * handing the camera to the player and showing the controls. Buttons, keys and the run's events
 * then call the methods that swap panels and hold or release the game through freeze_. Sequences
 * that must go on during such a hold wait in real time, the intro in game time. A revive reloads
 * the scene, with GameManagerScript's statics carrying its state across.
 */
#include "level/ui_controller.hpp"

#include <string>

#include "audio/audio_manager.hpp"
#include "frontend/mm_controller.hpp"
#include "level/air_control.hpp"
#include "level/game_manager_script.hpp"
#include "level/level.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/level_number.hpp"
#include "progress/stored_keys.hpp"
#include "services/ads_manager.hpp"
#include "services/sc_manager.hpp"

namespace game {

using platform::GameObject;

namespace {

// The store pages of the studio's two other games.
constexpr const char* kOtherGame1 = "https://skyramp.example/games/canyon-jump";
constexpr const char* kOtherGame2 = "https://skyramp.example/games/harbour-drift";

// Indices handed to loadScene, so they have to match the order of the scenes in the build.
constexpr int kMenuScene = 0;
constexpr int kLevelScene = 1;

// levelValue(7) gives "Level7", the value sent with the progress events.
std::string levelValue(int level) { return "Level" + std::to_string(level); }

}  // namespace

SKYRAMP_STATICS(UIController)

void UIController::describe(platform::Describe<UIController>& d) {
    using U = UIController;
    // The strings are the names by which fields, methods and sequences are reached from outside
    // the code. GiveCoins also starts cf by its string, so a name changed here must be changed
    // there too.
    d.field("InGameUI", &U::InGameUI)
        .field("PausePanel", &U::PausePanel)
        .field("LevelCompleteP", &U::LevelCompleteP)
        .field("LevelFailedP", &U::LevelFailedP)
        .field("briefPanel", &U::briefPanel)
        .field("briefText", &U::briefText)
        .field("levelStartPanel", &U::levelStartPanel)
        .field("MideBriefPanel", &U::MideBriefPanel)
        .field("loading", &U::loading)
        .field("TimerTick", &U::TimerTick)
        .field("TutorialPanel", &U::TutorialPanel)
        .field("throttle", &U::throttle)
        .field("airbrakes", &U::airbrakes)
        .field("tilt", &U::tilt)
        .field("fadePanel", &U::fadePanel)
        .field("raceStart", &U::raceStart)
        .field("extraTime", &U::extraTime)
        .field("showCoins", &U::showCoins)
        .field("DriftText", &U::DriftText)
        .field("gm", &U::gm)
        .field("CheckPointUi", &U::CheckPointUi)
        .field("cr", &U::cr)
        .field("helicop", &U::helicop)
        .field("CameraMain", &U::CameraMain)
        .field("levelNo", &U::levelNo)
        .field("coinBar", &U::coinBar)
        .field("coinText", &U::coinText)
        .field("LevelCompleteCoinReward", &U::LevelCompleteCoinReward)
        .field("levelCompleteCoinText", &U::levelCompleteCoinText)
        .field("bonusCoinsCollectedText", &U::bonusCoinsCollectedText)
        .field("totalCoinsCollectedText", &U::totalCoinsCollectedText)
        .field("levelNoText", &U::levelNoText)
        .field("score_temp", &U::score_temp)
        .field("revivePanel", &U::revivePanel)
        .field("RewardVideoPOpup", &U::RewardVideoPOpup)
        .field("NoVideoAdPanel", &U::NoVideoAdPanel)
        .method("HintOk", &U::HintOk)
        .method("StartLevel", &U::StartLevel)
        .method("StartLevelsub", &U::StartLevelsub)
        .method("PauseGame", &U::PauseGame)
        .method("ResumeGame", &U::ResumeGame)
        .method("Restart", &U::Restart)
        .method("BackToMM", &U::BackToMM)
        .method("LoadNextLevel", &U::LoadNextLevel)
        .method("BriefEndOk", &U::BriefEndOk)
        .method("RotateAngelCar", &U::RotateAngelCar)
        .method("GiveCoins", &U::GiveCoins)
        .method("OpenAd1", &U::OpenAd1)
        .method("OpenAd2", &U::OpenAd2)
        .method("LevelComlete", &U::LevelComlete)
        .method("LevelFailed", &U::LevelFailed)
        .method("CheckPointStart", &U::CheckPointStart)
        .method("UpdateLevelNo", &U::UpdateLevelNo)
        .method("UpdateDriftPoints", &U::UpdateDriftPoints)
        .method("OpenRevivePanel", &U::OpenRevivePanel)
        .method("ReviveButton", &U::ReviveButton)
        .method("RewardedVideoComplete", &U::RewardedVideoComplete)
        .method("TempRevive", &U::TempRevive)
        .method("WatchVideo", &U::WatchVideo)
        .sequence("RevivePlayer", &U::RevivePlayer)
        .sequence("WatchAd", &U::WatchAd)
        .sequence("ReviveToFailPanel", &U::ReviveToFailPanel)
        .sequence("starting_Dravo", &U::starting_Dravo)
        .sequence("Tutorial", &U::Tutorial)
        .sequence("HideSmartBanner", &U::HideSmartBanner)
        .sequence("ShowSmartBanner", &U::ShowSmartBanner)
        .sequence("PauseAd", &U::PauseAd)
        .sequence("GameplayAd", &U::GameplayAd)
        .sequence("GameplayAdFail", &U::GameplayAdFail)
        .sequence("LoadingLevel", &U::LoadingLevel)
        .sequence("cf", &U::cf);
}

SKYRAMP_COMPONENT(UIController)

// ---- the level scene's first frame ----------------------------------------------------------

void UIController::start() {
    // LoadNextLevel leaves the listener at 0 when it loads the next level, and this line brings
    // the sound back.
    platform::AudioListener::setVolume(1);
    levelNo = platform::store().getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault);

    // Matched by type name, so this code needs no header for the type. The first match on an
    // active object is taken, and the intro enables it later.
    if (!helicop)
        for (platform::Component* c : platform::scene().components())
            if (c && c->typeName() == "transmove" && c->gameObject().activeInHierarchy()) {
                helicop = c;
                break;
            }
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
    if (gm && gm->Vehicle) cr = gm->Vehicle->getComponent<AirTilt>();

    // The first levels of modes 1 and 2 are gentler in the air; mode 3 keeps the scene's value.
    if (cr && levelNo >= 1 && levelNo <= 2 * progress::kLevelsPerMode) {
        // The range check above is what allows the result to be used without a test: levelPlace
        // gives nothing for a number that has no layout.
        const int place = progress::levelPlace(levelNo)->place;
        // Places 1 to 3 keep the scene's speed, 4 and 5 halve it, and 6 onwards set it to 1. A
        // scene value of 6 thus becomes 6, 3 or 1.
        if (place >= 6) cr->setLevellingSpeed(1);
        else if (place >= 4) cr->setLevellingSpeed(cr->levellingSpeed() * 0.5f);
    }

    // The intro uses fadePanel and raceStart only after its first waits, so looking them up a few
    // lines further down is early enough.
    startSequence(starting_Dravo());
    hideBannerNow();
    logProgress("Started");
    if (!fadePanel) fadePanel = platform::find("FadePanel");
    if (!raceStart) raceStart = platform::find("StartRace");
    startSequence(ShowSmartBanner());
}

// ---- the intro: the carrier drop, fades and the start countdown, then the player's camera ------

platform::Sequence UIController::starting_Dravo() {
    // A checkpoint restart has had its camera handed over already (CheckPointStart).
    if (GameManagerScript::lifeUsed == 1 || GameManagerScript::lifeUsed == 2) {
        // RevivePlayer raises lifeUsed before the reload, which leads here. This branch shows no
        // start panel and leaves allowTimer alone; it only starts the music and the air check.
        if (AudioManager::Instance) AudioManager::Instance->PlayGamePlayMusic();
        setCheckAir();
        co_await platform::nextFrame();
        co_return;
    }
    // These waits run on game time and add up to 10.9 seconds before the controls appear; a freeze
    // in between makes the intro longer by as long as it lasts.
    co_await platform::wait(3.0f);
    if (helicop) helicop->setEnabled(true);
    co_await platform::wait(2.5f);

    // The fades come in pairs, each with a camera change between its two calls. Since fade toggles
    // the panel, a call added or dropped here would leave it in the opposite state for everything
    // after.
    fade();
    co_await platform::wait(0.1f);
    GameObject* car = gm ? gm->Vehicle.get() : nullptr;
    platform::Animator* cameraStates = CameraMain ? CameraMain->getComponent<platform::Animator>() : nullptr;
    if (car) car->transform().setRotation(platform::Quat(1, 0, 0, 0));
    // Attached only after the car has been turned; as a child the camera would be swung round by
    // that turn.
    if (CameraMain && car) CameraMain->transform().setParent(&car->transform());
    if (cameraStates) cameraStates->setBool("firstpose", true);
    co_await platform::wait(0.1f);

    fade();
    co_await platform::wait(0.25f);
    show(raceStart, true);
    co_await platform::wait(1.25f);

    fade();
    co_await platform::wait(0.1f);
    if (cameraStates) cameraStates->setBool("secondpose", true);
    co_await platform::wait(0.1f);

    fade();
    co_await platform::wait(2.5f);
    // Read again, because seconds have passed since the first read and the run's vehicle may be
    // another object, or gone, by now.
    car = gm ? gm->Vehicle.get() : nullptr;
    if (car) car->transform().setRotation(platform::Quat(1, 0, 0, 0));
    handCameraToPlayer();
    co_await platform::wait(1.0f);

    show(raceStart, false);
    show(InGameUI, true);
    if (AudioManager::Instance) AudioManager::Instance->PlayGamePlayMusic();
    setCheckAir();
    // The bar decides whether the level is timed: LevelManager switches it on for mode 3 and off
    // for mode 2, so a level without a visible bar never gets its countdown from here.
    if (gm && gm->timerBar && gm->timerBar->activeInHierarchy()) gm->allowTimer = true;
    // A panel due now holds the game (and the countdown) until its button brings the controls back.
    if (openStartPanel()) show(InGameUI, false);
}

void UIController::fade() {
    if (!fadePanel) return;
    // Activated before the toggle so that the animation runs on a live object. Nothing here
    // switches the panel off again.
    fadePanel->setActive(true);
    if (auto* panel = fadePanel->getComponent<platform::PanelAnimation>()) panel->toggle();
}

void UIController::setCheckAir() {
    if (!gm || !gm->Vehicle) return;
    if (auto* air = gm->Vehicle->getComponent<FlightCheck>()) air->startCheckingAir();
}

void UIController::handCameraToPlayer() {
    if (!CameraMain) return;
    // The animator goes off before the camera brain comes on, or both would drive the camera at
    // once. Detaching it in between stops the car's movements from carrying it along.
    if (auto* states = CameraMain->getComponent<platform::Animator>()) states->setEnabled(false);
    CameraMain->transform().setParent(nullptr);
    if (auto* brain = CameraMain->getComponent<platform::CameraBrain>()) brain->setEnabled(true);
}

// Does at once what the end of the intro does after its waits: camera to the player, countdown
// graphic off, controls on.
void UIController::CheckPointStart() {
    handCameraToPlayer();
    show(raceStart, false);
    show(InGameUI, true);
}

// ---- level start panels and the tutorial --------------------------------------------------------

bool UIController::openStartPanel() {
    // Opens at most one panel, the brief before the start panel. When both are due, the brief's
    // button leads through StartLevel straight into the tutorial, so the start panel is passed
    // over.
    const Level* layout = platform::findObjectOfType<Level>();
    const auto place = progress::levelPlace(levelNo);
    if (layout && place && !layout->brief.empty() && briefPanel &&
        !platform::store().getInt(progress::briefSeenKey(place->place))) {
        if (briefText) briefText->text = layout->brief;
        // Remembered for HintOk, which marks the brief as seen only when its button is pressed;
        // leaving the level before that shows the brief again next time. The key uses the place
        // within the mode, so level 5 shares it with the fifth level of each other mode.
        briefLayout_ = place->place;
        show(briefPanel, true);
    } else if (tutorialDue() && levelStartPanel) {
        show(levelStartPanel, true);
    } else {
        return false;
    }
    // Taken only when a panel did open. Its button has to lead to StartLevel, which releases the
    // hold, or the game stays frozen.
    freeze_.take();
    return true;
}

// Once per run of the app, and never again once a run has shown it.
bool UIController::tutorialDue() const {
    // A scene without a TutorialPanel never has the tutorial due, so it leaves the stored flag
    // unset and the tutorial can still come later.
    return tut && TutorialPanel && !platform::store().getInt(progress::kTutorialSeen);
}

void UIController::HintOk() {
    playClick();
    // Read: the layout's levels in the other modes open without it.
    if (briefLayout_ > 0) platform::store().setInt(progress::briefSeenKey(briefLayout_), 1);
    // 0 means that no brief is open, so another press of the button writes no key.
    briefLayout_ = 0;
    StartLevel();
    show(briefPanel, false);
}

void UIController::StartLevel() {
    playClick();
    // Released before the tutorial is started: Tutorial takes the freeze again itself after half a
    // second of play.
    freeze_.release();
    show(InGameUI, true);
    if (tutorialDue()) startSequence(Tutorial());
    show(levelStartPanel, false);
}

platform::GameObject* UIController::heldBy() const {
    // A panel counts only if its parents are active too. The pause panel is left out because
    // PauseKeys tests it separately, and because PanelKeys would otherwise let Space press the
    // pause panel's default button. The loop runs over copies of the references, but the pointer
    // returned is to the scene's own panel.
    for (const auto& panel : {levelStartPanel, briefPanel, MideBriefPanel})
        if (panel && panel->activeInHierarchy()) return panel.get();
    return nullptr;
}

void UIController::BriefEndOk() {
    show(MideBriefPanel, false);
    freeze_.release();
}

void UIController::StartLevelsub() {
    freeze_.release();
    setMainCameraListener(true);
    show(InGameUI, true);
    show(PausePanel, false);
}

platform::Sequence UIController::Tutorial() {
    // Both marks are set before the first wait, so a second StartLevel cannot begin another
    // tutorial, and leaving the level halfway still counts as having seen it.
    tut = false;
    platform::store().setInt(progress::kTutorialSeen, 1);
    co_await platform::waitRealtime(0.5f);
    // From here the game stands still for nine seconds, three for each hint, which is why the
    // waits are in real time; game-time waits would never end under this freeze.
    freeze_.take();
    show(TutorialPanel, true);
    show(throttle, true);
    co_await platform::waitRealtime(3.0f);
    show(throttle, false);
    show(airbrakes, true);
    co_await platform::waitRealtime(3.0f);
    show(airbrakes, false);
    show(tilt, true);
    co_await platform::waitRealtime(3.0f);
    show(tilt, false);
    show(TutorialPanel, false);
    freeze_.release();
}

// ---- pause -------------------------------------------------------------------------------------

void UIController::PauseGame() {
    startSequence(HideSmartBanner());
    playClick();
    freeze_.take();
    platform::AudioListener::setVolume(0);
    setMainCameraListener(false);
    show(InGameUI, false);
    show(PausePanel, true);
    setTimerTickVolume(0);
    startSequence(PauseAd());
    logProgress("Pause");
}

platform::Sequence UIController::PauseAd() {
    platform::AudioListener::setVolume(0);
    // Real time, because PauseGame has just frozen the game. The delay lets the pause panel come
    // up before the ad covers it.
    co_await platform::waitRealtime(0.2f);
    if (AdsManager* ads = AdsManager::reachable()) {
        ads->SHOW_INTERTITIAL(AdPlacement::OnPause);
        ads->SHOW_BANNER(AdPlacement::OnPause);
    }
}

void UIController::ResumeGame() {
    // PauseGame set the listener to 0; without this the click below and the rest of the level
    // would be silent.
    platform::AudioListener::setVolume(1);
    playClick();
    freeze_.release();
    setMainCameraListener(true);
    show(InGameUI, true);
    show(PausePanel, false);
    setTimerTickVolume(1);
    logProgress("Resume");
    // The pause banner goes at once, and the one for play follows after 0.001 seconds of game
    // time. That time passes only because the freeze was released above.
    hideBannerNow();
    startSequence(ShowSmartBanner());
}

// ---- banners -------------------------------------------------------------------------------------

// Game-time waits on purpose: started just before the game freezes, they act once it runs again.
platform::Sequence UIController::HideSmartBanner() {
    co_await platform::wait(0.001f);
    if (AdsManager* ads = AdsManager::reachable()) ads->HIDE_BANNER();
}

platform::Sequence UIController::ShowSmartBanner() {
    co_await platform::wait(0.001f);
    if (AdsManager* ads = AdsManager::reachable()) ads->SHOW_BANNER(AdPlacement::MainMenu);
}

// Acts immediately, unlike HideSmartBanner, so it also works while the game is frozen and just
// before a scene load, when a waiting sequence might not get to its end.
void UIController::hideBannerNow() {
    if (AdsManager* ads = AdsManager::reachable()) ads->HIDE_BANNER();
}

// ---- leaving the level -----------------------------------------------------------------------

void UIController::Restart() {
    platform::AudioListener::setVolume(1);
    if (AudioManager::Instance) AudioManager::Instance->StopGamePlayMusic();
    playClick();
    freeze_.release();
    // lifeUsed and checkpointactive are left as they are. RevivePlayer depends on that: it sets
    // both and then calls this method to reload the level.
    platform::sceneManager().loadScene(kLevelScene);
    show(loading, true);
    logProgress("Restart");
    hideBannerNow();
}

void UIController::BackToMM() {
    platform::AudioListener::setVolume(1);
    if (AudioManager::Instance) AudioManager::Instance->StopGamePlayMusic();
    hideBannerNow();
    show(loading, true);
    playClick();
    freeze_.release();
    // A static, so the menu's controller can still read it once this scene and its objects are
    // gone.
    MMController::DirectLS = true;
    logProgress("BackToMainMenu");
    platform::sceneManager().loadScene(kMenuScene);
}

void UIController::LoadNextLevel() {
    if (AudioManager::Instance) AudioManager::Instance->StopGamePlayMusic();
    // Without this reset the next level would take its start for a checkpoint restart and skip the
    // intro.
    GameManagerScript::lifeUsed = 0;
    // Stays at 0 through the loading second, until start in the next level raises it again.
    platform::AudioListener::setVolume(0);
    hideBannerNow();
    show(loading, true);
    freeze_.release();
    startSequence(LoadingLevel());
    logProgress("NextLevel");
}

platform::Sequence UIController::LoadingLevel() {
    // After the last level there is no next one: the level selection opens instead, on the
    // last mode's grid, and the stored level stays the one just played.
    const bool last = levelNo >= progress::kLevelCount;
    if (last) MMController::directLevelSelection = true;
    else platform::store().setInt(progress::kCurrentLevel, levelNo + 1);
    // The new number is stored before this wait, since start in the reloaded scene reads it: after
    // level 12 the store already holds 13 here. Real time keeps the wait independent of any
    // freeze.
    co_await platform::waitRealtime(1.0f);
    platform::sceneManager().loadScene(last ? kMenuScene : kLevelScene);
}

// ---- the outcome -------------------------------------------------------------------------------

void UIController::LevelComlete() {
    startSequence(HideSmartBanner());
    platform::AudioListener::setVolume(0);
    freeze_.take();
    show(LevelCompleteP, true);
    show(InGameUI, false);
    SetLevelCompleteCoins();
    startSequence(GameplayAd());
    // In this order: a level replayed from earlier lowers "LevelsUnlocked", the flags stay set.
    platform::SettingsStore& store = platform::store();
    // Finishing level 7 writes 8 here and sets the flag of level 8 below. Replaying level 3
    // afterwards writes 4 here, while the flag of level 8 remains.
    store.setInt(progress::kLevelsUnlocked, levelNo + 1);
    store.setInt(progress::levelKey(levelNo + 1), 1);
    // Every call adds the reward once more, so this method must run only once for each finish.
    store.setInt(progress::kGetCoins, store.getInt(progress::kGetCoins) + LevelCompleteCoinReward);
    logProgress("Complete");
    // Completed levels are what the rate prompt counts.
    if (SC_Manager* rate = SC_Manager::SC_Instance.get()) rate->RateUsPanelEvent();
}

void UIController::SetLevelCompleteCoins() {
    // The coins picked up are already in the balance: they are shown here, not paid again.
    if (levelCompleteCoinText) levelCompleteCoinText->text = "$ " + std::to_string(LevelCompleteCoinReward);
    if (bonusCoinsCollectedText) bonusCoinsCollectedText->text = "$ " + std::to_string(GameManagerScript::coins);
    // With a reward of 500 and 40 coins picked up, the labels read "$ 500", "$ 40" and "$ 540",
    // although LevelComlete adds only the 500 to the balance.
    if (totalCoinsCollectedText)
        totalCoinsCollectedText->text = "$ " + std::to_string(LevelCompleteCoinReward + GameManagerScript::coins);
}

platform::Sequence UIController::GameplayAd() {
    // LevelComlete has frozen the game by now, so a game-time wait would hold the ad back until
    // the player left the panel.
    co_await platform::waitRealtime(0.2f);
    if (AdsManager* ads = AdsManager::reachable()) {
        ads->SHOW_INTERTITIAL(AdPlacement::OnSuccess);
        ads->SHOW_BANNER(AdPlacement::OnSuccess);
    }
}

// Also the end of ReviveToFailPanel, when no video could be had. It writes nothing to the store,
// so the balance and the unlocked levels stay as they were.
void UIController::LevelFailed() {
    startSequence(HideSmartBanner());
    platform::AudioListener::setVolume(0);
    freeze_.take();
    show(LevelFailedP, true);
    show(InGameUI, false);
    logProgress("Failed");
    startSequence(GameplayAdFail());
}

platform::Sequence UIController::GameplayAdFail() {
    co_await platform::waitRealtime(0.2f);
    if (AdsManager* ads = AdsManager::reachable()) {
        ads->SHOW_INTERTITIAL(AdPlacement::OnFailure);
        ads->SHOW_BANNER(AdPlacement::OnFailure);
    }
}

// ---- labels, gifts and the air tilt --------------------------------------------------------------

void UIController::UpdateLevelNo(int i) {
    // LevelManager passes the place within the mode, so the label can differ from levelNo, which
    // counts through all modes.
    if (levelNoText) levelNoText->text = "Level No : " + std::to_string(i);
}

void UIController::GiveCoins(int c) {
    platform::SettingsStore& store = platform::store();
    // Paid before the popup is looked at, so a scene without showCoins still credits the gift.
    store.setInt(progress::kGetCoins, store.getInt(progress::kGetCoins) + c);
    if (!showCoins) return;
    // The popup is usually still inactive at this point, hence the search with true. Its text is
    // set before it shows, so the amount of an earlier gift does not appear.
    if (auto* amount = showCoins->getComponentInChildren<platform::Text>(true)) amount->text = std::to_string(c);
    showCoins->setActive(true);
    startSequence("cf");
}

platform::Sequence UIController::cf() {
    // Game time, so a popup on screen when the level is paused keeps its remaining seconds for
    // afterwards.
    co_await platform::wait(5.0f);
    show(showCoins, false);
}

// One point a frame while the driving controls report a drift: the rate follows the frame rate.
void UIController::UpdateDriftPoints() {
    ++score_temp;
    if (DriftText) DriftText->text = "+" + std::to_string(score_temp);
    // The counter rises by one, so it cannot step over 1000. Each full 1000 is paid as 1000 coins
    // and the count starts again; at 60 frames a second that takes about 17 seconds of drifting. A
    // remainder such as 999 is not paid.
    if (score_temp == 1000) {
        platform::SettingsStore& store = platform::store();
        store.setInt(progress::kGetCoins, store.getInt(progress::kGetCoins) + 1000);
        score_temp = 0;
    }
}

// ---- crashes past a checkpoint ----------------------------------------------------------------

bool UIController::runEnded() const { return gm && gm->ended; }

// The second crash past a checkpoint: a rewarded video restarts the car there once more.
void UIController::OpenRevivePanel() {
    if (runEnded()) return;  // the finish or the clock came first
    show(revivePanel, true);
    platform::AudioListener::setVolume(0);
    // The hold outlasts the offer itself. Both ways on from here, the revive and the fail panel,
    // therefore wait in real time, and the revive ends in Restart, which releases it.
    freeze_.take();
}

void UIController::ReviveButton() {
    if (watching_ || reviving_) return;  // a double press asks for one video
    startSequence(WatchAd());
}

platform::Sequence UIController::WatchAd() {
    // Covers only the short wait before the request. Once it is cleared a later press may ask for
    // a video again, until RevivePlayer sets reviving_.
    watching_ = true;
    co_await platform::waitRealtime(0.001f);
    watching_ = false;
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) co_return;  // the countdown ends the offer
    if (platform::adMediation().isRewardedVideoAvailable(AdPlacement::onReward)) ads->CallRewardedAd(this);
    else startSequence(ReviveToFailPanel());
}

platform::Sequence UIController::ReviveToFailPanel() {
    // Hiding the offer first also ends its countdown, so ReviveTimer cannot open the fail panel
    // while the no-video notice is up. The notice stays three seconds, then LevelFailed takes
    // over.
    show(revivePanel, false);
    co_await platform::waitRealtime(0.001f);
    show(NoVideoAdPanel, true);
    co_await platform::waitRealtime(3.0f);
    show(NoVideoAdPanel, false);
    co_await platform::waitRealtime(0.001f);
    LevelFailed();
}

// Also after the countdown has shown the fail panel: the video was watched, the car goes on.
void UIController::RewardedVideoComplete() { startSequence(RevivePlayer()); }

void UIController::TempRevive() { startSequence(RevivePlayer()); }

void UIController::WatchVideo(const std::string& text) {
    // Both "hidePopup" and "showad" close the popup, and neither starts a video here. Other texts
    // leave the popup as it is.
    if (text == "showpopup") show(RewardVideoPOpup, true);
    else if (text == "hidePopup" || text == "showad") show(RewardVideoPOpup, false);
}

// The checkpoint restart: the level loads again, and its run controller puts the car at the
// checkpoint (the statics carry that across the load) and skips the intro. Hiding the offer
// stops its countdown, so no fail panel or ad comes up over the reload.
platform::Sequence UIController::RevivePlayer() {
    // RewardedVideoComplete and TempRevive both lead here, and the flag lets only one of them
    // through, so lifeUsed rises once. It is not cleared again: the reload brings a new controller
    // with its own flag.
    if (reviving_ || runEnded()) co_return;
    reviving_ = true;
    show(revivePanel, false);
    co_await platform::waitRealtime(0.5f);
    // Checked a second time because the run may have ended during the half second of waiting; the
    // level is then not reloaded over its outcome.
    if (runEnded()) co_return;
    platform::AudioListener::setVolume(0);
    show(loading, true);
    // Both statics must be set before Restart, as the reloaded scene reads them. If lifeUsed was 1
    // it becomes 2, and starting_Dravo still skips the intro.
    ++GameManagerScript::lifeUsed;
    GameManagerScript::checkpointactive = true;
    Restart();
}

void UIController::RotateAngelCar(float f) {
    // Without an AirTilt on the vehicle found in start the input is dropped. LevelDrivingControls
    // sends only changes, so a value dropped here is not sent again.
    if (cr) cr->Rotate(f);
}

void UIController::OpenAd1() { platform::openAddress(kOtherGame1); }
void UIController::OpenAd2() { platform::openAddress(kOtherGame2); }

// ---- small helpers -------------------------------------------------------------------------------

void UIController::playClick() {
    if (auto* click = gameObject().getComponent<platform::AudioSource>()) click->play();
}

// The camera is looked up by tag on each call, not through CameraMain, so the switch reaches
// whichever camera carries the tag at that moment.
void UIController::setMainCameraListener(bool enabled) {
    if (GameObject* camera = platform::findWithTag("MainCamera"))
        if (auto* listener = camera->getComponent<platform::AudioListener>()) listener->setEnabled(enabled);
}

void UIController::setTimerTickVolume(float volume) {
    if (!TimerTick) return;
    if (auto* source = TimerTick->getComponent<platform::AudioSource>()) source->volume = volume;
}

void UIController::logProgress(const char* parameter) {
    // Pausing level 7 sends "Pause" with "Level7". levelNo is the number read in start, so the
    // "NextLevel" event names the level just finished even if the store already holds the next
    // one.
    platform::analytics().logEvent("LevelProgression", parameter, levelValue(levelNo));
}

}  // namespace game
