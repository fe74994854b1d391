#pragma once
// The one place that plays the game's music and interface sounds. Every other component asks
// AudioManager::Instance for a cue by name; each cue plays (or stops) one audio source that the
// scene attaches to the manager. The manager holds no clips or volumes of its own, except the
// fade-in of the car-change sound.
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class AudioManager : public platform::Component {
public:
    // The manager every caller uses; the first one created keeps it for the whole run.
    inline static platform::Ref<AudioManager> Instance;

    platform::Ref<platform::AudioSource> MainMenuMusic;
    platform::Ref<platform::AudioSource> GamePlayMusic;
    platform::Ref<platform::AudioSource> CarChangeSound;  // its volume is the fade-in's target
    platform::Ref<platform::AudioSource> SelectButtonSound;
    platform::Ref<platform::AudioSource> PlayButton;
    platform::Ref<platform::AudioSource> ClickButtonSound;
    platform::Ref<platform::AudioSource> CheckPointSound;
    platform::Ref<platform::AudioSource> RespawnSound;
    platform::Ref<platform::AudioSource> CoinCollectSound;
    platform::Ref<platform::AudioSource> ClockCollectSound;
    platform::Ref<platform::AudioSource> MainMenuTransitionSound;
    platform::Ref<platform::AudioSource> CarSelectionTransitionSound;
    platform::Ref<platform::AudioSource> StoreTransitionSound;
    platform::Ref<platform::AudioSource> CameraTransitionSound;
    platform::Ref<platform::AudioSource> ModeTransitionSound;
    platform::Ref<platform::AudioSource> PanelBackTransitionSound;

    static void describe(platform::Describe<AudioManager>& d);
    static void resetStatics() { Instance.reset(); }

    void awake() override;

    void PlayMainMenuMusic();
    void StopMainMenuMusic();
    void PlayGamePlayMusic();
    void StopGamePlayMusic();
    void PlayCarChangeSound();
    void PlaySelectButtonSound();
    void PlayButtonSound();
    void PlayClickButtonSound();
    void PlayCheckPointSound();
    void PlayRespawnSound();
    void PlayCoinCollectSound();
    void PlayClockCollectSound();
    void PlayMainMenuTransitionSound();
    void PlayCarSelectionTransitionSound();
    void PlayStoreTransitionSound();
    void PlayCameraTransitionSound();
    void PlayModeTransitionSound();
    void PlayPanelBackTransitionSound();

    // Raises CarChangeSound from silence to maxVolume in 15 equal steps over maxVolume seconds
    // of real time, so it runs on while the game is paused.
    platform::Sequence CarSoundFade(float maxVolume);

private:
    long long clickFrame_ = -2;  // the frame the click was last asked for
};

}  // namespace game
