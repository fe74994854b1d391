#pragma once
// The software mixer: voices (a clip at a position, gain and rate) summed into stereo, then a
// look-ahead peak limiter so that any number of loud voices never clips. The device's thread calls mix();
// the game's thread starts, changes and stops voices. One lock guards both sides: a mix block
// takes a fraction of a millisecond, so the game thread never waits long.
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class AudioClip;

struct VoiceSettings {
    float gain = 1;      // 0..1, the source's volume (times a one-shot's scale, or 0 when muted)
    float pitch = 1;     // playback rate, 0..3
    bool loop = false;
};

class Mixer {
public:
    Mixer();
    using VoiceId = std::uint32_t;  // 0 is "no voice"
    static constexpr int kChannels = 2;

    VoiceId play(const AudioClip& clip, const VoiceSettings& settings);
    // The voice fades out over a few milliseconds (no click); playing() is false at once.
    void stop(VoiceId id);
    void change(VoiceId id, const VoiceSettings& settings);
    [[nodiscard]] bool playing(VoiceId id) const;
    // Seconds into the clip; 0 for a voice that is not playing.
    [[nodiscard]] double position(VoiceId id) const;
    [[nodiscard]] int playingCount() const;

    void setMasterGain(float gain);
    [[nodiscard]] float masterGain() const { return masterTarget_; }
    // Paused: nothing advances and the output is silent.
    void setPaused(bool paused);

    // Writes `frames` interleaved stereo frames to `out` (the device's call).
    void mix(float* out, int frames);
    // Moves every voice on by `frames` exactly as mix() would, without making samples (the null
    // device when nobody listens).
    void advance(int frames);

private:
    struct Voice {
        VoiceId id;
        const AudioClip* clip;
        VoiceSettings settings;
        double position = 0;   // in clip frames
        float gain = 0;        // where the ramp is now
        bool stopping = false;
        bool done = false;
    };

    void render(Voice& voice, float* out, int frames);
    void removeFinished();
    [[nodiscard]] const Voice* find(VoiceId id) const;
    void limit(float* out, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterTarget_ = 1;
    float master_ = 1;
    bool paused_ = false;
    // The limiter looks a little ahead (the output runs that much late) so it can turn the gain
    // down smoothly before a peak arrives instead of flattening it.
    std::vector<float> lookahead_;  // interleaved stereo ring
    size_t lookaheadAt_ = 0;
    float windowPeak_ = 0;   // the loudest sample in the ring...
    size_t peakAge_ = 0;     // ...written this many samples ago
    float limiterGain_ = 1;
};

}  // namespace platform
