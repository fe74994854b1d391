#pragma once
// The level run controller, on the scene object "GameManagerPrefab". It puts the chosen car into
// play and points the cameras at it, runs the countdown clock, keeps the run's coin and enemy
// counts, brings the car back at a checkpoint, and ends the run: the first end sequence started
// wins, and hands over to the panels of UIController.
//
// The same object carries the camera state machine: the states "stop" and "Complete" and the
// booleans "sidepose", "depth" and "hight" pick which virtual camera is live.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class Text;
class Button;
class VirtualCamera;
class ChaseCamera;
}  // namespace platform

namespace game {

class UIController;

class GameManagerScript : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<platform::GameObject> UIController;  // carries the panel controller
    platform::Ref<platform::GameObject> ShowCam;       // showcase camera of the interlude
    bool timeLowSoundStarted = false;
    platform::Ref<platform::GameObject> timerTickSound;
    bool explode = false;  // running out of time also blows the car up
    platform::Ref<platform::GameObject> explosion;
    bool exploded = false;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::GameObject> timerBar;  // shown: the countdown runs after the intro
    float Level_clockTime = 0;                     // seconds left
    bool allowTimer = false;
    platform::Ref<platform::Button> ResetB;
    platform::Ref<platform::GameObject> Vehicle;
    std::vector<platform::Ref<platform::GameObject>> Vehicles;  // one per car index
    int Total_Enemies = 0;
    int EnemiesKilled = 0;
    platform::Ref<platform::ChaseCamera> chaseCamera;
    bool CameraActive = true;
    platform::Ref<platform::VirtualCamera> CarVirtualCamera, sideposeCamera, CompleteVirtualCamera, cameradepth,
        cameraHight;
    platform::Ref<platform::GameObject> GameSound;
    bool ended = false;

    // ---- cross-scene state of the run ----
    inline static int CurrentCar_active = 0;
    inline static int lifeUsed = 0;
    inline static platform::Vec3 checkpointpostion{0, 0, 0};
    inline static bool checkpointactive = false;
    inline static std::string checkpointname;  // empty: no checkpoint reached
    inline static int coins = 0;
    static void resetStatics();

    static void describe(platform::Describe<GameManagerScript>& d);

    void RevivePlayer(float x, float y, float z);
    void CoinCollected(int value);
    void AddTime();
    void UpdateTime(float tm);
    void IncreamentEnemies();
    platform::Sequence LevelComplete();
    platform::Sequence LevelCompleteDirect(float tm);
    platform::Sequence LevelFailed();
    void CarParentNull();
    void RCar();
    void Active2ndcamera();
    void sidePose(bool value);
    void CameraOnDepth(bool far);
    void CameraOnHight(bool change);
    void LifeUsedFalse();
    void SetResolution_AccordingToMemory();
    void CompatibleResoluton(int h);
    platform::Sequence DisableAllAudio();

    // The panel controller on the UIController object (null when the scene has none).
    [[nodiscard]] game::UIController* uiController() const;

    void onEnable() override;
    void update() override;

private:
    // The reset button: the vehicle the player controls now stands up again, a metre higher.
    platform::Sequence ResetCar();
    [[nodiscard]] platform::GameObject* controlledVehicle() const;
    platform::Sequence StartDelayQuibo();
    platform::Sequence EndDelayQuibo();
    void showTime();
    void setCameraBool(const char* parameter, bool value);
    // "TimerTick" goes quiet once a panel takes over.
    static void deactivateTimerTick();
};

}  // namespace game
