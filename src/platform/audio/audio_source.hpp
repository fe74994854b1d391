#pragma once
// A sound on a scene object: one clip with its volume, pitch and loop flag, plus any number of
// one-shots laid over it. Only an enabled source on an active object plays: enabling it plays
// the clip when playOnAwake is set, disabling or deactivating it stops everything it plays.
// Sound is heard through an enabled AudioListener (on the main camera), at the listener volume.
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"

namespace platform {

template <class T>
class Describe;

class AudioSource : public Component {
public:
    ClipName clip;
    float volume = 1;         // 0..1
    float pitch = 1;          // playback rate, 0..3: 2 plays twice as fast, an octave up
    bool loop = false;
    bool playOnAwake = true;  // play the clip whenever the source becomes enabled
    bool mute = false;        // silent, but playback goes on

    ~AudioSource() override;
    static void describe(Describe<AudioSource>& d);

    // Plays the clip from its start; a source already playing its clip restarts it.
    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    // True while the clip or a one-shot of this source plays.
    [[nodiscard]] bool isPlaying() const;
    // Plays `clip` once over whatever plays, at volume × volumeScale; not looped.
    void playOneShot(const ClipName& oneShot, float volumeScale = 1);
    // Seconds into the clip (0 when it is not playing).
    [[nodiscard]] float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        Mixer::VoiceId voice;
        float volumeScale;
    };
    // Carries this frame's field values to the mixer and forgets finished one-shots.
    void syncVoices(Mixer& mixer);
    [[nodiscard]] VoiceSettings settings(float volumeScale, bool looped) const;
    [[nodiscard]] Mixer* mixer() const;

    Mixer::VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace platform
