#pragma once
// The level scene's panel controller. It reads the level to play, plays the intro that hands
// the camera over to the player, opens the start or brief panel where one is due (below), runs
// the one-time control tutorial, pauses and resumes,
// restarts, returns to the menu, goes on to the next level, and opens the complete and failed
// panels, storing the progress and the reward on completion. It keeps the coin, drift and
// level labels, places the in-game ads and logs the level's analytics events.
//
// Panels are scene objects; this component only shows and hides them (each animates itself
// open when shown). Its own object carries the button-click sound.
//
// At the end of the intro, with the game held until its button is pressed: the brief panel, on
// the player's first run of a layout that carries a brief (how the level is won), once per
// layout; else the start panel, for a player who has not yet seen the control tutorial, which
// its button starts. A returning player on a layout without a brief goes straight into play.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/pause.hpp"
#include "services/rewarded_video_listener.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class Text;
}  // namespace platform

namespace game {

class AirTilt;
class GameManagerScript;

class UIController : public platform::Component, public IRewardedVideoListener {
public:
    // ---- scene data ----
    platform::Ref<platform::GameObject> InGameUI;  // controls and labels, hidden under a panel
    platform::Ref<platform::GameObject> PausePanel, LevelCompleteP, LevelFailedP;
    platform::Ref<platform::GameObject> briefPanel, levelStartPanel, MideBriefPanel, loading;
    platform::Ref<platform::Text> briefText;  // the brief panel's label: the layout's brief
    platform::Ref<platform::GameObject> TimerTick;  // optional; its volume follows pause
    platform::Ref<platform::GameObject> TutorialPanel, throttle, airbrakes, tilt;
    platform::Ref<platform::GameObject> fadePanel;  // found as "FadePanel" when unset
    platform::Ref<platform::GameObject> raceStart;  // the start countdown, found as "StartRace"
    platform::Ref<platform::GameObject> extraTime;  // the low-time hint
    platform::Ref<platform::GameObject> showCoins;  // the coin-gift notice; its first label shows the amount
    platform::Ref<platform::Text> DriftText;
    platform::Ref<GameManagerScript> gm;
    platform::Ref<platform::GameObject> CheckPointUi;
    platform::Ref<AirTilt> cr;  // the vehicle's CarRotateTolvar
    platform::Ref<platform::Component> helicop;  // the carrier helicopter's mover ("transmove")
    platform::Ref<platform::GameObject> CameraMain;
    int levelNo = 1;
    platform::Ref<platform::GameObject> coinBar;
    platform::Ref<platform::Text> coinText;
    int LevelCompleteCoinReward = 500;
    platform::Ref<platform::Text> levelCompleteCoinText, bonusCoinsCollectedText, totalCoinsCollectedText;
    platform::Ref<platform::Text> levelNoText;
    int score_temp = 0;  // drift points
    platform::Ref<platform::GameObject> revivePanel;       // the revive offer, with its countdown
    platform::Ref<platform::GameObject> RewardVideoPOpup;  // what watching the video gives
    platform::Ref<platform::GameObject> NoVideoAdPanel;    // the notice that no video is there

    // The control tutorial is shown at most once per run of the app.
    inline static bool tut = true;
    static void resetStatics() { tut = true; }

    static void describe(platform::Describe<UIController>& d);

    // ---- controls ----
    void HintOk();
    void StartLevel();
    void StartLevelsub();
    void PauseGame();
    void ResumeGame();
    void Restart();
    void BackToMM();
    void LoadNextLevel();
    void BriefEndOk();
    void RotateAngelCar(float f);
    void GiveCoins(int c);
    void OpenAd1();
    void OpenAd2();

    // ---- called by other components ----
    void LevelComlete();
    void LevelFailed();
    void CheckPointStart();
    void UpdateLevelNo(int i);
    void UpdateDriftPoints();
    // The start, brief or mid-level brief panel when one is up: it holds the game until its one
    // button is pressed. Else nullptr.
    [[nodiscard]] platform::GameObject* heldBy() const;

    // ---- a crash past a checkpoint: the restart there, and the revive offer ----
    // Both do nothing once the run has ended, and one restart is all a scene gives.
    void OpenRevivePanel();
    void ReviveButton();
    void RewardedVideoComplete() override;
    void TempRevive();
    // "showpopup" shows RewardVideoPOpup, "hidePopup" and "showad" hide it.
    void WatchVideo(const std::string& text);
    platform::Sequence RevivePlayer();
    platform::Sequence WatchAd();
    platform::Sequence ReviveToFailPanel();

    // ---- delayed sequences ----
    platform::Sequence starting_Dravo();
    platform::Sequence Tutorial();
    platform::Sequence HideSmartBanner();
    platform::Sequence ShowSmartBanner();
    platform::Sequence PauseAd();
    platform::Sequence GameplayAd();
    platform::Sequence GameplayAdFail();
    platform::Sequence LoadingLevel();
    platform::Sequence cf();

    void start() override;

private:
    void SetLevelCompleteCoins();
    void playClick();
    void fade();
    void setCheckAir();
    void setMainCameraListener(bool enabled);
    void setTimerTickVolume(float volume);
    void handCameraToPlayer();
    // The intro's end: opens the brief or the start panel when one is due; false when neither.
    bool openStartPanel();
    [[nodiscard]] bool tutorialDue() const;
    void logProgress(const char* parameter);
    // The banner hide that start, resume, restart, next level and back to the menu do at once.
    static void hideBannerNow();

    [[nodiscard]] bool runEnded() const;

    // Taken while a panel of this controller (pause, tutorial, start, outcome) freezes the game.
    platform::PauseHold freeze_;
    bool reviving_ = false;  // the checkpoint restart has begun
    bool watching_ = false;  // the revive button was pressed and its video is being asked for
    int briefLayout_ = 0;    // the layout whose brief is up, 0 when none
};

}  // namespace game
