#pragma once
// The audio subsystem: the mixer, the device it plays on, and the enabled sources and
// listeners. With a window it opens the sound card; headless, or when no card opens, a null
// device moves playback on by each frame's real time, so a sound is "playing" for exactly as
// long as it would be heard. With SKYRAMP_AUDIO_WAV=file.wav in the environment, the mix is
// rendered frame by frame into that file instead of the card.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/core/module.hpp"

namespace platform {

class AudioListener;
class AudioSource;
class Engine;
class SdlAudioDevice;
class WavWriter;

class AudioSystem : public Module {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    void beginFrame() override;       // the null device renders the time since the last frame
    void afterLateUpdate() override;  // this frame's volumes, pitches and listener into the mixer
    void sceneLoaded() override;

    [[nodiscard]] Mixer& mixer() { return mixer_; }

    // Null device only: every block it mixes from now on goes to `sink` (interleaved stereo).
    // An empty function goes back to tracking playback without making samples.
    using CaptureSink = std::function<void(const float* stereo, int frames)>;
    void setCaptureSink(CaptureSink sink);

    // Sources and listeners report while they are enabled.
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    [[nodiscard]] bool listening() const { return !listeners_.empty(); }
    // Muted, nothing is heard whatever the listener volume says: a full-screen ad silences the
    // game without touching the volume the game set.
    void setMuted(bool muted) { muted_ = muted; }
    [[nodiscard]] bool muted() const { return muted_; }
    // The gain the mix plays at: the listener volume, or 0 when nobody listens or it is muted.
    [[nodiscard]] float masterGain() const { return mixer_.masterGain(); }

private:
    Engine& engine_;
    Mixer mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::unique_ptr<WavWriter> recording_;
    CaptureSink sink_;
    double owedFrames_ = 0;
    std::vector<float> block_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    bool toldNoListener_ = false;
    bool muted_ = false;
};

// The running engine's audio system (nullptr only if no engine runs).
[[nodiscard]] AudioSystem* audioSystem();

}  // namespace platform
