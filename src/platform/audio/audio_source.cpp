/*
 * Starts and stops voices in the AudioSystem's mixer and keeps their ids: voice_ for the clip,
 * oneShots_ for the sounds laid over it. The fields are plain values, so a change to volume or
 * pitch reaches a running voice when the system calls syncVoices(). Without an audio system the
 * calls do nothing.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}
SKYRAMP_COMPONENT(AudioSource)

AudioSource::~AudioSource() {
    if (registered_)
        if (AudioSystem* system = audioSystem()) system->removeSource(*this);
}

Mixer* AudioSource::mixer() const {
    AudioSystem* system = audioSystem();
    return system ? &system->mixer() : nullptr;
}

VoiceSettings AudioSource::settings(float volumeScale, bool looped) const {
    // Mute is a volume of zero rather than a stop, so the voice keeps its place.
    return {mute ? 0.0f : volume * volumeScale, pitch, looped};
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        debugLog("audio: '" + gameObject().name() + "' cannot play: its source is disabled or its object inactive");
        return;
    }
    Mixer* m = mixer();
    if (!m) return;
    const AudioClip* c = findClip(clip);
    if (!c) {
        if (!clip.empty()) logWarning("audio: '" + gameObject().name() + "' has no clip called '" + clip.name + "'");
        return;
    }
    // An unknown or empty clip has returned by now, so it leaves the current voice playing.
    if (voice_) m->stop(voice_);
    voice_ = m->play(*c, settings(1, loop));
}

void AudioSource::playOneShot(const ClipName& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        debugLog("audio: '" + gameObject().name() + "' cannot play a one-shot: its source is disabled or its object inactive");
        return;
    }
    Mixer* m = mixer();
    if (!m) return;
    const AudioClip* c = findClip(oneShot);
    // Unlike play(), this also warns about an empty name.
    if (!c) {
        logWarning("audio: '" + gameObject().name() + "' has no clip called '" + oneShot.name + "' for a one-shot");
        return;
    }
    // The scale is kept with the voice because syncVoices() works the volume out again: volume 0.5
    // with scale 0.5 plays at 0.25.
    oneShots_.push_back({m->play(*c, settings(volumeScale, false)), volumeScale});
}

void AudioSource::stop() {
    Mixer* m = mixer();
    if (m) {
        if (voice_) m->stop(voice_);
        for (const OneShot& s : oneShots_) m->stop(s.voice);
    }
    // Cleared even without a mixer, so no old id is left behind.
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixer();
    if (!m) return false;
    if (voice_ && m->playing(voice_)) return true;
    for (const OneShot& s : oneShots_)
        if (m->playing(s.voice)) return true;
    return false;
}

float AudioSource::time() const {
    Mixer* m = mixer();
    return m && voice_ ? float(m->position(voice_)) : 0.0f;
}

// Finished voices are dropped before the rest are changed, so settings go only to voices still
// playing. A voice_ of 0 means there is none.
void AudioSource::syncVoices(Mixer& m) {
    if (voice_) {
        if (m.playing(voice_)) m.change(voice_, settings(1, loop));
        else voice_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !m.playing(s.voice); });
    for (const OneShot& s : oneShots_) m.change(s.voice, settings(s.volumeScale, false));
}

void AudioSource::onEnable() {
    if (AudioSystem* system = audioSystem(); system && !registered_) {
        system->addSource(*this);
        registered_ = true;
    }
    // Runs on every enabling, not just the first, so the clip starts again from the beginning each
    // time.
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() {
    // The voices are stopped here because, once removed, the source gets no more syncVoices()
    // calls to update or forget them.
    stop();
    if (AudioSystem* system = audioSystem(); system && registered_) system->removeSource(*this);
    registered_ = false;
}

}  // namespace platform
