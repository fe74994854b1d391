/*
 * Resamples every voice by its pitch, sums them into one stereo block, then applies the master
 * gain and the limiter. The game's calls only edit voice records and target levels; the next mix()
 * or advance() acts on them. A stopped voice keeps its record until its fade has ended and
 * removeFinished() drops it at the end of a block. Public calls that touch the voices take the
 * lock, and the private helpers take none, so they must be called with it held.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.hpp"

namespace platform {
namespace {

// Gains move at most full scale in 5 ms: volume changes, stops and the listener volume never click.
constexpr float kRampStep = 1.0f / (0.005f * kAudioSampleRate);
// The limiter holds peaks under this: it sees 2 ms ahead, turns down over that time and lets
// go over about 150 ms.
constexpr float kCeiling = 0.95f;
constexpr int kLookaheadFrames = kAudioSampleRate / 500;
constexpr float kLimiterAttack = 4.0f / kLookaheadFrames;
// The gain closes this share of the remaining gap each frame: about 63% of it within 150 ms, 95%
// within 450 ms.
constexpr float kLimiterRelease = 1.0f / (0.15f * kAudioSampleRate);

// std::clamp lets NaN through, so non-finite values are caught first. An infinite gain becomes 0,
// not 1, and a non-finite pitch becomes normal speed. A negative pitch becomes 0: the voice stands
// still, since clips do not play backwards.
float clampGain(float g) { return std::clamp(std::isfinite(g) ? g : 0.0f, 0.0f, 1.0f); }
float clampPitch(float p) { return std::clamp(std::isfinite(p) ? p : 1.0f, 0.0f, 3.0f); }

VoiceSettings clamped(VoiceSettings s) {
    s.gain = clampGain(s.gain);
    s.pitch = clampPitch(s.pitch);
    return s;
}

// The min and max stop the step at the target, so a ramp lands on it exactly and does not hover
// around it. The end of a stop's fade relies on reaching 0 this way.
float rampTowards(float value, float target) {
    if (value < target) return std::min(target, value + kRampStep);
    return std::max(target, value - kRampStep);
}

}  // namespace

Mixer::Mixer() : lookahead_(size_t(kLookaheadFrames) * kChannels, 0.0f) {}

// Only the clip's address is kept, so the clip must outlive the voice. The same clip may play in
// several voices at once, each with its own position and id.
Mixer::VoiceId Mixer::play(const AudioClip& clip, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    // When the counter wraps it skips 0, which means "no voice": after 4294967295 comes 1.
    if (nextId_ == 0) nextId_ = 1;
    Voice v{id, &clip, clamped(settings)};
    v.gain = v.settings.gain;  // starts at full level so attacks stay crisp
    voices_.push_back(v);
    return id;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) v.stopping = true;
}

// Gain ramps to its new value, while pitch and loop apply from the next block. A stopping voice
// still fades to 0, so this cannot revive it; an unknown id is ignored.
void Mixer::change(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) v.settings = clamped(settings);
}

// The caller holds mutex_, and the pointer is good only while it does, since play() and
// removeFinished() can move the voices. A fading voice already counts as gone.
const Mixer::Voice* Mixer::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id && !v.stopping && !v.done) return &v;
    return nullptr;
}

bool Mixer::playing(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return id != 0 && find(id) != nullptr;
}

double Mixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    // This is clip time, not elapsed time: at pitch 2, one second of output moves it on by two.
    return v ? v->position / kAudioSampleRate : 0.0;
}

int Mixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping && !v.done; }));
}

void Mixer::setMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    masterTarget_ = clampGain(gain);
}

void Mixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

// The block is cleared before the pause check, so a paused mixer hands out silence rather than old
// memory. Master gain comes before the limiter so that the limiter measures the level that will be
// heard. While paused the limiter's ring is left as it is, and its last 2 ms come out on resuming.
void Mixer::mix(float* out, int frames) {
    std::fill(out, out + size_t(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& v : voices_) render(v, out, frames);
    removeFinished();
    for (int i = 0; i < frames; ++i) {
        master_ = rampTowards(master_, masterTarget_);
        out[2 * i] *= master_;
        out[2 * i + 1] *= master_;
    }
    limit(out, frames);
}

void Mixer::advance(int frames) {
    std::lock_guard lock(mutex_);
    if (paused_) return;
    // No samples are made, so nothing needs smoothing: gains jump to their targets and stopping
    // voices end at once.
    master_ = masterTarget_;
    for (Voice& v : voices_) {
        if (v.stopping) {
            v.done = true;
            continue;
        }
        v.gain = v.settings.gain;
        const double length = v.clip->frames();
        v.position += double(v.settings.pitch) * frames;
        if (v.position < length) continue;
        // With a length of 48000, a position of 48156 wraps to 156. The length test keeps fmod
        // from dividing by zero, so an empty looping clip ends instead.
        if (v.settings.loop && length > 0) v.position = std::fmod(v.position, length);
        else v.done = true;
    }
    removeFinished();
}

// Adds to `out`, which must already be cleared. Pitch and target are read once, as the lock held
// by mix() keeps them fixed for the block.
void Mixer::render(Voice& v, float* out, int frames) {
    const std::vector<float>& data = v.clip->samples();
    const int channels = v.clip->channels();
    const int length = v.clip->frames();
    const double rate = v.settings.pitch;
    const float target = v.stopping ? 0.0f : v.settings.gain;
    for (int i = 0; i < frames; ++i) {
        // The end is tested before reading, so a voice that runs out exactly at the block's end is
        // marked done in the next block.
        if (v.position >= length) {
            if (!v.settings.loop || length == 0) {
                v.done = true;
                return;
            }
            v.position = std::fmod(v.position, double(length));
        }
        v.gain = rampTowards(v.gain, target);
        // The fade's length depends on the level it starts from: a voice at 0.4 is gone after
        // about 2 ms, one at full scale after 5.
        if (v.stopping && v.gain <= 0) {
            v.done = true;
            return;
        }
        // Linear interpolation between neighbouring frames; a loop reads across its seam.
        const int i0 = int(v.position);
        int i1 = i0 + 1;
        // A one-shot's last frame blends with itself, so nothing is read past the end of the data.
        if (i1 >= length) i1 = v.settings.loop ? 0 : i0;
        const float frac = float(v.position - i0);
        for (int c = 0; c < kChannels; ++c) {
            // A mono clip feeds both sides from its one channel. At position 10.25 the result is
            // three quarters of frame 10 and one quarter of frame 11.
            const int src = std::min(c, channels - 1);
            const float a = data[size_t(i0) * channels + src];
            const float b = data[size_t(i1) * channels + src];
            out[2 * i + c] += (a + (b - a) * frac) * v.gain;
        }
        v.position += rate;
    }
}

void Mixer::removeFinished() {
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

void Mixer::limit(float* out, int frames) {
    const size_t window = lookahead_.size() / kChannels;
    for (int i = 0; i < frames; ++i) {
        // The slot holds the oldest frame, which must be read before the new one overwrites it.
        // This is what makes the output run one window late.
        float* slot = &lookahead_[lookaheadAt_ * kChannels];
        const float delayedL = slot[0], delayedR = slot[1];
        slot[0] = out[2 * i];
        slot[1] = out[2 * i + 1];
        lookaheadAt_ = (lookaheadAt_ + 1) % window;
        // The loudest sample in the window, rescanned only when the old loudest has left it.
        const float incoming = std::max(std::fabs(slot[0]), std::fabs(slot[1]));
        // An equal sample also resets the age, which puts off the next rescan.
        if (incoming >= windowPeak_) {
            windowPeak_ = incoming;
            peakAge_ = 0;
        } else if (++peakAge_ >= window) {
            windowPeak_ = 0;
            for (size_t k = 0; k < window; ++k) {
                // lookaheadAt_ has already moved on, so k = 0 is the frame just written and k =
                // window - 1 the oldest. Going from new to old with a strict comparison keeps the
                // newest of equal peaks, and so the longest wait until another scan.
                const size_t age = (lookaheadAt_ + window - 1 - k) % window;  // k samples ago
                const float v = std::max(std::fabs(lookahead_[age * kChannels]), std::fabs(lookahead_[age * kChannels + 1]));
                if (v > windowPeak_) {
                    windowPeak_ = v;
                    peakAge_ = k;
                }
            }
        }
        // The sample leaving counts too: the gain applied to it must hold it under the ceiling.
        const float loudest = std::max({windowPeak_, std::fabs(delayedL), std::fabs(delayedR)});
        // For example, a peak of 1.9 allows a gain of 0.5, which brings it to 0.95.
        const float allowed = loudest > kCeiling ? kCeiling / loudest : 1.0f;
        const float rate = allowed < limiterGain_ ? kLimiterAttack : kLimiterRelease;
        limiterGain_ = std::min(allowed, limiterGain_ + (allowed - limiterGain_) * rate);
        out[2 * i] = delayedL * limiterGain_;
        out[2 * i + 1] = delayedR * limiterGain_;
    }
}

}  // namespace platform
