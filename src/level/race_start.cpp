/*
 * Plays one clip for each beat of the countdown. The four sound methods are registered by name in
 * describe, and each hands its source and clip to playOn, which loads the clip and starts it.
 */
#include "level/race_start.hpp"

#include "level/game_manager_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void RaceStart::describe(platform::Describe<RaceStart>& d) {
    d.field("startAudioSource", &RaceStart::startAudioSource)
        .field("countAudioSource", &RaceStart::countAudioSource)
        .field("three", &RaceStart::three)
        .field("two", &RaceStart::two)
        .field("one", &RaceStart::one)
        .field("start", &RaceStart::start)
        .field("gm", &RaceStart::gm)
        .method("ThreeSound", &RaceStart::ThreeSound)
        .method("TwoSound", &RaceStart::TwoSound)
        .method("OneSound", &RaceStart::OneSound)
        .method("StartSound", &RaceStart::StartSound);
}

void RaceStart::awake() {
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
}

void RaceStart::ThreeSound() { playOn(countAudioSource, three); }
void RaceStart::TwoSound() { playOn(countAudioSource, two); }
void RaceStart::OneSound() { playOn(countAudioSource, one); }
void RaceStart::StartSound() { playOn(startAudioSource, start); }

// The three counting beats share a source, so each replaces the clip left by the beat before; play
// must come after that change or it would start the old clip. A null source leaves the beat
// silent.
void RaceStart::playOn(platform::AudioSource* source, const platform::ClipName& clip) {
    if (!source) return;
    source->clip = clip;
    source->play();
}

SKYRAMP_COMPONENT(RaceStart)

}  // namespace game
