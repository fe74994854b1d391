#include "audio/audio_manager.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"

namespace game {
namespace {

using platform::AudioSource;
using platform::Ref;

// Scene data is meant to fill every source; one left empty must not take the game down.
AudioSource* sourceOrLog(const Ref<AudioSource>& source, const char* field) {
    if (!source) platform::debugLog(std::string("AudioManager: ") + field + " is not set");
    return source.get();
}

void play(const Ref<AudioSource>& source, const char* field) {
    if (AudioSource* s = sourceOrLog(source, field)) s->play();
}

void stop(const Ref<AudioSource>& source, const char* field) {
    if (AudioSource* s = sourceOrLog(source, field)) s->stop();
}

constexpr int kFadeSteps = 15;

}  // namespace

void AudioManager::describe(platform::Describe<AudioManager>& d) {
    d.field("MainMenuMusic", &AudioManager::MainMenuMusic)
        .field("GamePlayMusic", &AudioManager::GamePlayMusic)
        .field("CarChangeSound", &AudioManager::CarChangeSound)
        .field("SelectButtonSound", &AudioManager::SelectButtonSound)
        .field("PlayButton", &AudioManager::PlayButton)
        .field("ClickButtonSound", &AudioManager::ClickButtonSound)
        .field("CheckPointSound", &AudioManager::CheckPointSound)
        .field("RespawnSound", &AudioManager::RespawnSound)
        .field("CoinCollectSound", &AudioManager::CoinCollectSound)
        .field("ClockCollectSound", &AudioManager::ClockCollectSound)
        .field("MainMenuTransitionSound", &AudioManager::MainMenuTransitionSound)
        .field("CarSelectionTransitionSound", &AudioManager::CarSelectionTransitionSound)
        .field("StoreTransitionSound", &AudioManager::StoreTransitionSound)
        .field("CameraTransitionSound", &AudioManager::CameraTransitionSound)
        .field("ModeTransitionSound", &AudioManager::ModeTransitionSound)
        .field("PanelBackTransitionSound", &AudioManager::PanelBackTransitionSound);
    d.method("PlayMainMenuMusic", &AudioManager::PlayMainMenuMusic)
        .method("StopMainMenuMusic", &AudioManager::StopMainMenuMusic)
        .method("PlayGamePlayMusic", &AudioManager::PlayGamePlayMusic)
        .method("StopGamePlayMusic", &AudioManager::StopGamePlayMusic)
        .method("PlayCarChangeSound", &AudioManager::PlayCarChangeSound)
        .method("PlaySelectButtonSound", &AudioManager::PlaySelectButtonSound)
        .method("PlayButtonSound", &AudioManager::PlayButtonSound)
        .method("PlayClickButtonSound", &AudioManager::PlayClickButtonSound)
        .method("PlayCheckPointSound", &AudioManager::PlayCheckPointSound)
        .method("PlayRespawnSound", &AudioManager::PlayRespawnSound)
        .method("PlayCoinCollectSound", &AudioManager::PlayCoinCollectSound)
        .method("PlayClockCollectSound", &AudioManager::PlayClockCollectSound)
        .method("PlayMainMenuTransitionSound", &AudioManager::PlayMainMenuTransitionSound)
        .method("PlayCarSelectionTransitionSound", &AudioManager::PlayCarSelectionTransitionSound)
        .method("PlayStoreTransitionSound", &AudioManager::PlayStoreTransitionSound)
        .method("PlayCameraTransitionSound", &AudioManager::PlayCameraTransitionSound)
        .method("PlayModeTransitionSound", &AudioManager::PlayModeTransitionSound)
        .method("PlayPanelBackTransitionSound", &AudioManager::PlayPanelBackTransitionSound);
}

// The first manager serves the whole run. A later one (every scene carries its own) goes with
// its object and the sources on it: kept, they would pile up by one set a scene load.
void AudioManager::awake() {
    if (Instance && Instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    Instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

void AudioManager::PlayMainMenuMusic() { play(MainMenuMusic, "MainMenuMusic"); }
void AudioManager::StopMainMenuMusic() { stop(MainMenuMusic, "MainMenuMusic"); }
void AudioManager::PlayGamePlayMusic() { play(GamePlayMusic, "GamePlayMusic"); }
void AudioManager::StopGamePlayMusic() { stop(GamePlayMusic, "GamePlayMusic"); }
void AudioManager::PlaySelectButtonSound() { play(SelectButtonSound, "SelectButtonSound"); }
void AudioManager::PlayButtonSound() { play(PlayButton, "PlayButton"); }
// A held button asks for its click every frame (the showroom's page arrows): the click sounds
// when the hold begins and plays on, instead of starting over sixty times a second.
void AudioManager::PlayClickButtonSound() {
    const long long frame = platform::time().frameCount;
    const bool held = frame <= clickFrame_ + 1;
    clickFrame_ = frame;
    if (!held) play(ClickButtonSound, "ClickButtonSound");
}
void AudioManager::PlayCheckPointSound() { play(CheckPointSound, "CheckPointSound"); }
void AudioManager::PlayRespawnSound() { play(RespawnSound, "RespawnSound"); }
void AudioManager::PlayCoinCollectSound() { play(CoinCollectSound, "CoinCollectSound"); }
void AudioManager::PlayClockCollectSound() { play(ClockCollectSound, "ClockCollectSound"); }
void AudioManager::PlayMainMenuTransitionSound() { play(MainMenuTransitionSound, "MainMenuTransitionSound"); }
void AudioManager::PlayCarSelectionTransitionSound() {
    play(CarSelectionTransitionSound, "CarSelectionTransitionSound");
}
void AudioManager::PlayStoreTransitionSound() { play(StoreTransitionSound, "StoreTransitionSound"); }
void AudioManager::PlayCameraTransitionSound() { play(CameraTransitionSound, "CameraTransitionSound"); }
void AudioManager::PlayModeTransitionSound() { play(ModeTransitionSound, "ModeTransitionSound"); }
void AudioManager::PlayPanelBackTransitionSound() {
    play(PanelBackTransitionSound, "PanelBackTransitionSound");
}

// Each tap starts its own fade. A tap during a fade reads the partly raised volume as its
// target, and both fades then add their steps to the same source.
void AudioManager::PlayCarChangeSound() {
    if (AudioSource* s = sourceOrLog(CarChangeSound, "CarChangeSound")) startSequence(CarSoundFade(s->volume));
}

platform::Sequence AudioManager::CarSoundFade(float maxVolume) {
    const float step = maxVolume / kFadeSteps;
    if (!CarChangeSound) co_return;
    CarChangeSound->volume = 0;
    CarChangeSound->play();
    for (int i = 0; i < kFadeSteps; ++i) {
        co_await platform::waitRealtime(step);
        if (!CarChangeSound) co_return;  // the scene took the source away mid-fade
        CarChangeSound->volume += step;
    }
}

SKYRAMP_COMPONENT(AudioManager)
SKYRAMP_STATICS(AudioManager)

}  // namespace game
