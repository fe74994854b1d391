#pragma once
// The sound beats of the start countdown. The countdown graphic ("StartRace") calls the four
// operations at its beats: three, two, one on one source, the start horn on the other.
#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
}  // namespace platform

namespace game {

class GameManagerScript;

class RaceStart : public platform::Component {
public:
    platform::Ref<platform::AudioSource> startAudioSource, countAudioSource;
    platform::ClipName three, two, one, start;
    platform::Ref<GameManagerScript> gm;  // found in the scene when the component wakes

    static void describe(platform::Describe<RaceStart>& d);

    void ThreeSound();
    void TwoSound();
    void OneSound();
    void StartSound();

    // The clip field `start` hides the engine's first-frame hook, so the run controller is
    // looked up on waking instead; nothing here uses it before the countdown's first beat.
    void awake() override;

private:
    static void playOn(platform::AudioSource* source, const platform::ClipName& clip);
};

}  // namespace game
