#pragma once
// The game's sounds. Every clip is synthesised by the game itself (no sound files ship); scene
// files name clips by the names listed in clipNames().
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_name.hpp"

namespace platform {

// The mixer and every clip run at this rate.
inline constexpr int kAudioSampleRate = 48000;

class AudioClip {
public:
    using Synthesise = std::function<std::vector<float>()>;

    // `synthesise` returns interleaved samples; they are fitted to exactly `seconds`.
    AudioClip(std::string name, double seconds, int channels, Synthesise synthesise);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] double length() const { return double(frames_) / kAudioSampleRate; }
    // Interleaved samples, synthesised on first use (thread-safe). The length is known before.
    [[nodiscard]] const std::vector<float>& samples() const;

private:
    std::string name_;
    int channels_;
    int frames_;
    Synthesise synthesise_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
};

// The clip of this name, or nullptr. Clips live for the whole process.
[[nodiscard]] const AudioClip* findClip(std::string_view name);
[[nodiscard]] inline const AudioClip* findClip(const ClipName& name) { return findClip(name.name); }
// Every clip name a scene file may use, in a fixed order.
[[nodiscard]] const std::vector<std::string>& clipNames();
// Makes every clip's samples now (the game does this at start-up so nothing waits later).
void synthesiseAllClips();

}  // namespace platform
