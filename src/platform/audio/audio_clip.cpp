#include "platform/audio/audio_clip.hpp"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, double seconds, int channels, Synthesise synthesise)
    : name_(std::move(name)),
      channels_(channels),
      frames_(int(std::lround(seconds * kAudioSampleRate))),
      synthesise_(std::move(synthesise)) {}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(once_, [this] {
        samples_ = synthesise_();
        // The declared length is what playback and the null device go by.
        samples_.resize(size_t(frames_) * size_t(channels_), 0.0f);
    });
    return samples_;
}

}  // namespace platform
