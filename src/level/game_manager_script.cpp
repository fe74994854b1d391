/*
 * Runs one load of the level: onEnable puts the chosen car into play and revives it at a
 * checkpoint if asked to, update counts the clock down, and an end sequence hands the result to
 * the UI. The car index and the checkpoint are statics, so they carry over from one load to the
 * next and must be set before onEnable runs. The three end sequences share the ended flag: the
 * first to start sets it, and the others return without reporting.
 */
#include "level/game_manager_script.hpp"

#include <cstdio>

#include "audio/audio_manager.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/chase_camera.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/screen.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"

namespace game {

using platform::GameObject;
using platform::Vec3;

SKYRAMP_STATICS(GameManagerScript)

void GameManagerScript::resetStatics() {
    CurrentCar_active = 0;
    lifeUsed = 0;
    checkpointpostion = Vec3(0, 0, 0);
    checkpointactive = false;
    checkpointname.clear();
    coins = 0;
}

void GameManagerScript::describe(platform::Describe<GameManagerScript>& d) {
    using G = GameManagerScript;
    d.field("UIController", &G::UIController)
        .field("ShowCam", &G::ShowCam)
        .field("timeLowSoundStarted", &G::timeLowSoundStarted)
        .field("timerTickSound", &G::timerTickSound)
        .field("explode", &G::explode)
        .field("explosion", &G::explosion)
        .field("exploded", &G::exploded)
        .field("timerText", &G::timerText)
        .field("timerBar", &G::timerBar)
        .field("Level_clockTime", &G::Level_clockTime)
        .field("allowTimer", &G::allowTimer)
        .field("ResetB", &G::ResetB)
        .field("Vehicle", &G::Vehicle)
        .field("Vehicles", &G::Vehicles)
        .field("Total_Enemies", &G::Total_Enemies)
        .field("EnemiesKilled", &G::EnemiesKilled)
        .field("chaseCamera", &G::chaseCamera)
        .field("CameraActive", &G::CameraActive)
        .field("CarVirtualCamera", &G::CarVirtualCamera)
        .field("sideposeCamera", &G::sideposeCamera)
        .field("CompleteVirtualCamera", &G::CompleteVirtualCamera)
        .field("cameradepth", &G::cameradepth)
        .field("cameraHight", &G::cameraHight)
        .field("GameSound", &G::GameSound)
        .field("ended", &G::ended)
        .method("CoinCollected", &G::CoinCollected)
        .method("AddTime", &G::AddTime)
        .method("UpdateTime", &G::UpdateTime)
        .method("IncreamentEnemies", &G::IncreamentEnemies)
        .method("CarParentNull", &G::CarParentNull)
        .method("RCar", &G::RCar)
        .method("Active2ndcamera", &G::Active2ndcamera)
        .method("sidePose", &G::sidePose)
        .method("CameraOnDepth", &G::CameraOnDepth)
        .method("CameraOnHight", &G::CameraOnHight)
        .method("LifeUsedFalse", &G::LifeUsedFalse)
        .method("SetResolution_AccordingToMemory", &G::SetResolution_AccordingToMemory)
        .method("CompatibleResoluton", &G::CompatibleResoluton)
        .sequence("LevelComplete", &G::LevelComplete)
        .sequence("LevelFailed", &G::LevelFailed)
        .sequence("DisableAllAudio", &G::DisableAllAudio);
}

SKYRAMP_COMPONENT(GameManagerScript)

game::UIController* GameManagerScript::uiController() const {
    // Inside this class UIController names the field, so the component type needs its game::
    // prefix. The result is null when the field is unset or the object lacks the component, and
    // callers must test it.
    return UIController ? UIController->getComponent<game::UIController>() : nullptr;
}

// ---- putting the chosen car into play --------------------------------------------------------

void GameManagerScript::onEnable() {
    // An index outside the list, such as 3 with three vehicles, leaves Vehicle as the scene set
    // it.
    if (CurrentCar_active >= 0 && CurrentCar_active < int(Vehicles.size())) Vehicle = Vehicles[CurrentCar_active];
    if (Vehicle) {
        Vehicle->setActive(true);
        Vehicle->setTag("Player");
        // The car's body collider is what trigger volumes meet, so it carries the tag too.
        if (auto* body = Vehicle->getComponentInChildren<platform::MeshCollider>()) body->gameObject().setTag("Player");
        // Which car is driven is known only now, so each camera that is set gets its target here.
        platform::Transform* target = &Vehicle->transform();
        for (platform::VirtualCamera* cam :
             {CarVirtualCamera.get(), sideposeCamera.get(), CompleteVirtualCamera.get(), cameradepth.get(), cameraHight.get()}) {
            if (!cam) continue;
            cam->follow = target;
            cam->lookAt = target;
        }
    } else {
        platform::logError("GameManagerScript: no vehicle for car " + std::to_string(CurrentCar_active) + " (" +
                           std::to_string(Vehicles.size()) + " in Vehicles)");
    }

    if (checkpointactive) {
        // The car is about to be placed at this gate's position. Switching the gate off first
        // keeps it from being passed a second time.
        if (GameObject* passed = checkpointname.empty() ? nullptr : platform::find(checkpointname)) passed->setActive(false);
        // The request counts for one load; a later load revives the car only if the flag is set
        // again.
        checkpointactive = false;
        RevivePlayer(checkpointpostion.x, checkpointpostion.y, checkpointpostion.z);
    }

    if (!GameSound) GameSound = platform::find("GameSound");
    if (GameSound) {
        // The level's sound is held off here and given its volume, ready for whatever switches it
        // on.
        GameSound->setActive(false);
        if (auto* source = GameSound->getComponent<platform::AudioSource>()) source->volume = 0.15f;
    }
}

void GameManagerScript::RevivePlayer(float x, float y, float z) {
    // Detached before it is placed, so that a parent moving later cannot carry the car away from
    // the checkpoint.
    CarParentNull();
    // The identity rotation stands the car level and in line with the world axes; the checkpoint
    // stores no heading.
    if (Vehicle) Vehicle->transform().setPositionAndRotation(Vec3(x, y, z), platform::Quat(1, 0, 0, 0));
    if (game::UIController* ui = uiController()) ui->CheckPointStart();
    if (AudioManager::Instance) AudioManager::Instance->PlayRespawnSound();
    if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->play("stop");
}

void GameManagerScript::CarParentNull() {
    // Goes through the whole list, not just the chosen car. Leaving kinematic mode hands each body
    // back to physics.
    for (const auto& car : Vehicles) {
        if (!car) continue;
        car->transform().setParent(nullptr);
        if (auto* body = car->getComponent<platform::Rigidbody>()) body->setKinematic(false);
    }
}

// ---- the countdown ---------------------------------------------------------------------------

void GameManagerScript::update() {
    if (!allowTimer) return;
    // A long frame can take the clock below zero. The conversion to int cuts towards zero, so -0.3
    // still shows as 00:00.
    if (Level_clockTime > 0) Level_clockTime -= platform::time().deltaTime;
    const int whole = int(Level_clockTime);
    // True while the clock is between 22 and 23 s; the minutes test keeps 82 s, which is 1:22,
    // from matching. The flag makes the warning start once, though the test holds for many frames.
    if (whole / 60 == 0 && whole % 60 == 22 && !timeLowSoundStarted) {
        timeLowSoundStarted = true;
        if (timerTickSound) timerTickSound->setActive(true);
        if (game::UIController* ui = uiController(); ui && ui->extraTime) ui->extraTime->setActive(true);
    }
    showTime();
    // The display reads 00:00 from here on: that is when the player sees the time run out.
    if (Level_clockTime < 1.0f) {
        // The explosion is optional per level, and exploded limits it to one.
        if (explode && !exploded) {
            if (explosion) explosion->setActive(true);
            exploded = true;
        }
        startSequence(LevelFailed());
        if (timerTickSound) timerTickSound->setActive(false);
        // Cleared here too because LevelFailed returns early when the run has already ended;
        // otherwise update would start it again on the next frame.
        allowTimer = false;
    }
}

void GameManagerScript::showTime() {
    if (!timerText) return;
    // Cut to whole seconds just as in update, so label and rules agree: 125.8 s shows as 02:05.
    const int whole = int(Level_clockTime);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    timerText->text = text;
}

// Adds to the clock alone: the label follows on the next update, and a warning already given is
// not repeated.
void GameManagerScript::AddTime() { Level_clockTime += 10; }

void GameManagerScript::UpdateTime(float tm) {
    // Unlike AddTime, this also arms the warning again: 15 s left plus 30 makes 45, and the tick
    // returns at 22. The label is written at once because update does not touch it while the timer
    // is off.
    Level_clockTime += tm;
    showTime();
    timeLowSoundStarted = false;
    if (timerTickSound) timerTickSound->setActive(false);
    if (game::UIController* ui = uiController(); ui && ui->extraTime) ui->extraTime->setActive(false);
}

// ---- coins and enemies -----------------------------------------------------------------------

void GameManagerScript::CoinCollected(int value) {
    // coins counts this run, while the store holds the balance. The balance is written at every
    // pickup, so coins stay with the player even when the run fails.
    coins += value;
    platform::SettingsStore& store = platform::store();
    store.setInt(progress::kGetCoins, store.getInt(progress::kGetCoins) + value);
    if (game::UIController* ui = uiController(); ui && ui->coinText)
        ui->coinText->text = std::to_string(store.getInt(progress::kGetCoins));
}

void GameManagerScript::IncreamentEnemies() {
    ++EnemiesKilled;
    // Testing for equality starts the ending once, on the kill that reaches the total; kills
    // beyond it do nothing more.
    if (EnemiesKilled != Total_Enemies) return;
    if (CameraActive && chaseCamera) chaseCamera->mode = platform::ChaseCamera::Mode::Cinematic;
    startSequence(LevelCompleteDirect(6));
}

// ---- the end of the run: whichever end sequence starts first wins ------------------------------

void GameManagerScript::deactivateTimerTick() {
    if (GameObject* tick = platform::find("TimerTick")) tick->setActive(false);
}

platform::Sequence GameManagerScript::LevelComplete() {
    // The level's own sound stops at the finish even when the run has already ended.
    if (GameSound) GameSound->setActive(false);
    if (ended) co_return;
    allowTimer = false;
    // Set before the wait, so an ending that starts during the 5.7 s finds the run already
    // decided.
    ended = true;
    if (AudioManager::Instance) AudioManager::Instance->StopGamePlayMusic();
    co_await platform::wait(5.7f);
    if (game::UIController* ui = uiController()) ui->LevelComlete();
    deactivateTimerTick();
}

// Like LevelComplete, but the caller gives the delay, and neither GameSound nor the game music is
// stopped.
platform::Sequence GameManagerScript::LevelCompleteDirect(float tm) {
    if (ended) co_return;
    allowTimer = false;
    ended = true;
    co_await platform::wait(tm);
    if (game::UIController* ui = uiController()) ui->LevelComlete();
    deactivateTimerTick();
}

platform::Sequence GameManagerScript::LevelFailed() {
    if (ended) co_return;
    allowTimer = false;
    ended = true;
    // When the clock ran out with explode set, the explosion is already showing during these two
    // seconds.
    co_await platform::wait(2.0f);
    if (game::UIController* ui = uiController()) ui->LevelFailed();
    deactivateTimerTick();
}

// ---- the reset button ------------------------------------------------------------------------

void GameManagerScript::RCar() { startSequence(ResetCar()); }

platform::Sequence GameManagerScript::ResetCar() {
    // Each reset lifts the vehicle by one unit, so the button stays off for two seconds to keep
    // quick presses from stacking up.
    if (ResetB) ResetB->interactable = false;
    if (GameObject* vehicle = controlledVehicle()) {
        platform::Transform& t = vehicle->transform();
        // Only the heading is kept: angles of (10, 90, 180) become (0, 90, 0), which puts the
        // vehicle upright and facing the same way.
        const float yaw = t.eulerAngles().y;
        t.setPositionAndRotation(t.position() + Vec3(0, 1, 0), platform::quatFromEuler(Vec3(0, yaw, 0)));
        if (auto* body = vehicle->getComponent<platform::Rigidbody>()) {
            // Without this the body would carry its old fall and spin into the new pose.
            body->setVelocity(Vec3(0, 0, 0));
            body->setAngularVelocity(Vec3(0, 0, 0));
        }
    }
    co_await platform::wait(2.0f);
    if (ResetB) ResetB->interactable = true;
}

// What the driving controls drive, once the player has moved on from the car (an aircraft
// boarded on the way, with the car put away inside it); the car otherwise.
GameObject* GameManagerScript::controlledVehicle() const {
    if (const auto* controls = platform::findObjectOfType<platform::DrivingControls>(true))
        if (platform::VehicleController* driven = controls->drivenVehicle()) return &driven->gameObject();
    // May still be null; ResetCar then moves nothing but gives the button back all the same.
    return Vehicle.get();
}

// ---- cameras ---------------------------------------------------------------------------------

void GameManagerScript::Active2ndcamera() { startSequence(StartDelayQuibo()); }

platform::Sequence GameManagerScript::StartDelayQuibo() {
    co_await platform::wait(1.0f);
    if (chaseCamera) chaseCamera->gameObject().setActive(false);
    if (ShowCam) ShowCam->setActive(true);
    if (game::UIController* ui = uiController(); ui && ui->InGameUI) ui->InGameUI->setActive(false);
    // Started only after the switch, so the return cannot come before it. The display comes back
    // about 5 s after Active2ndcamera.
    startSequence(EndDelayQuibo());
}

// Undoes the three switches of StartDelayQuibo. A change in one needs its counterpart in the
// other, or something stays hidden after the shot.
platform::Sequence GameManagerScript::EndDelayQuibo() {
    co_await platform::wait(4.0f);
    if (game::UIController* ui = uiController(); ui && ui->InGameUI) ui->InGameUI->setActive(true);
    if (chaseCamera) chaseCamera->gameObject().setActive(true);
    if (ShowCam) ShowCam->setActive(false);
}

// The animator is the one on this object. The names passed in must match its parameters letter for
// letter, "hight" included, and each value holds until the opposite call.
void GameManagerScript::setCameraBool(const char* parameter, bool value) {
    if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->setBool(parameter, value);
}

void GameManagerScript::sidePose(bool value) { setCameraBool("sidepose", value); }
void GameManagerScript::CameraOnDepth(bool far) { setCameraBool("depth", far); }
void GameManagerScript::CameraOnHight(bool change) { setCameraBool("hight", change); }

platform::Sequence GameManagerScript::DisableAllAudio() {
    co_await platform::wait(3.0f);
    // Switches off the tagged camera object and touches no audio source itself, so sound changes
    // only through what sits on that object.
    if (GameObject* camera = platform::findWithTag("MainCamera")) camera->setActive(false);
}

// ---- the run's cross-scene state and the screen --------------------------------------------------

void GameManagerScript::LifeUsedFalse() {
    // Clears what resetStatics does except CurrentCar_active, so the chosen car is kept.
    lifeUsed = 0;
    checkpointpostion = Vec3(0, 0, 0);
    checkpointactive = false;
    checkpointname.clear();
    coins = 0;
}


// The height is a fixed 650 lines whatever the device.
void GameManagerScript::SetResolution_AccordingToMemory() { CompatibleResoluton(650); }

// h lines, as many columns as keep the screen's shape, full screen.
void GameManagerScript::CompatibleResoluton(int h) {
    const platform::ScreenSize screen = platform::screenSize();
    // Guards the division below against a screen height of zero.
    if (screen.height <= 0 || h <= 0) return;
    // Divided as floats because whole numbers would lose the shape: 1920 by 1080 at 650 lines
    // gives 1155 columns, where an integer ratio of 1 would give 650.
    const int width = int(float(screen.width) / float(screen.height) * float(h));
    platform::setResolution(width, h, true);
}

}  // namespace game
