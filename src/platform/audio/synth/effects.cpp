/*
 * Shapes sound sample by sample with filters, a room and an echo, and finishes whole buffers by
 * levelling, fading or looping them. The filters, Reverb and Echo carry state between calls, so
 * each signal needs its own object, fed in order, once per frame. Reverb and Echo add only their
 * wet sound to `left` and `right`; the dry signal is the caller's to mix. The buffer functions
 * that take a channel count expect interleaved frames.
 */
#include "platform/audio/synth/effects.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/oscillator.hpp"

namespace platform::synth {

// The state moves a fixed share of the way towards each input. The exponential is worked out only
// when the cutoff changes, and the initial cutoff of -1 forces that on the first call.
float OnePole::lowpass(float x, float cutoffHz) {
    if (cutoffHz != cutoff_) {
        cutoff_ = cutoffHz;
        coefficient_ = 1.0f - std::exp(-float(kTau) * std::max(cutoffHz, 1.0f) / kRate);
    }
    state_ += coefficient_ * (x - state_);
    return state_;
}

Svf::Out Svf::process(float x, float cutoffHz, float resonance) {
    // The upper bound stays below half the sample rate, where the tangent used for `g` would blow
    // up.
    const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
    // The change is measured from the last cutoff used, so a slow sweep adds up until it counts.
    // At 1000 Hz, a move of 2 Hz or less keeps the old coefficients.
    if (std::fabs(fc - cutoff_) > cutoff_ * 0.002f || resonance != resonance_) {
        cutoff_ = fc;
        resonance_ = resonance;
        const float g = std::tan(float(kTau / 2) * fc / kRate);
        k_ = 1.0f / std::max(resonance, 0.05f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // High is the remainder: low + k_ * band + high gives back the input.
    return {v2, v1, x - k_ * v1 - v2};
}

// A room size of 0.8 gives a feedback of 0.924, and 1 gives 0.98. Beyond about 1.07 the feedback
// would pass 1 and the tail would grow instead of dying.
Reverb::Reverb(float roomSize, float damping) : feedback_(0.7f + 0.28f * roomSize), damping_(damping) {
    // Mutually prime lengths (tuned at 44.1 kHz, scaled) so the echoes never line up into a tone.
    constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr int kAllpasses[4] = {556, 441, 341, 225};
    constexpr int kSpread = 23;
    const float scale = kRate / 44100.0f;
    for (int ch = 0; ch < 2; ++ch) {
        // The right side's lines are a little longer, so the same mono input rings differently on
        // each side, which gives the room its width.
        for (int i = 0; i < 8; ++i) combs_[ch][i].buffer.assign(size_t((kCombs[i] + ch * kSpread) * scale), 0.0f);
        for (int i = 0; i < 4; ++i) allpasses_[ch][i].buffer.assign(size_t((kAllpasses[i] + ch * kSpread) * scale), 0.0f);
    }
}

// Returns what was written one full line ago. The smoothing sits inside the feedback path, so each
// trip round loses more treble.
float Reverb::comb(Comb& c, float x) {
    const float y = c.buffer[c.index];
    c.store = y * (1 - damping_) + c.store * damping_;
    c.buffer[c.index] = x + c.store * feedback_;
    c.index = (c.index + 1) % c.buffer.size();
    return y;
}

// Thickens the combs' echoes. A single 1 comes out as -1 at once, then as 1, 0.5 and 0.25 after
// one, two and three line lengths.
float Reverb::allpass(Allpass& a, float x) {
    const float delayed = a.buffer[a.index];
    a.buffer[a.index] = x + delayed * 0.5f;
    a.index = (a.index + 1) % a.buffer.size();
    return delayed - x;
}

void Reverb::process(float in, float& left, float& right) {
    float out[2];
    for (int ch = 0; ch < 2; ++ch) {
        float sum = 0;
        // The input is scaled down because the combs build up: at a feedback of 0.924 each can
        // raise a steady signal about 13 times, and eight are summed.
        for (Comb& c : combs_[ch]) sum += comb(c, in * 0.03f);
        for (Allpass& a : allpasses_[ch]) sum = allpass(a, sum);
        out[ch] = sum;
    }
    left += out[0];
    right += out[1];
}

Echo::Echo(float seconds, float feedback)
    : left_(size_t(framesFor(seconds)), 0.0f), right_(size_t(framesFor(seconds)), 0.0f), feedback_(feedback) {}

// The input enters on the left only. With a feedback of 0.5, a click repeats on the left at 1, the
// right at 0.5 and the left at 0.25, before the treble loss. Both lines are read before either is
// written, since they share one index. The delay must be at least one frame long.
void Echo::process(float in, float& left, float& right) {
    const float l = left_[index_];
    const float r = right_[index_];
    // Each repeat crosses to the other side and loses some treble, like a tape echo.
    left_[index_] = toneL_.lowpass(in + r * feedback_, 3500.0f);
    right_[index_] = toneR_.lowpass(l * feedback_, 3500.0f);
    index_ = (index_ + 1) % left_.size();
    left += l;
    right += r;
}

void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Near-silence is left alone, as the gain would be enormous or a division by zero.
    if (loudest < 1e-9f) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

// The very first and last frames are multiplied by 0. A fade longer than the buffer is cut to its
// length, and where both fades overlap their factors multiply. A fade of zero frames skips its
// loop and so its division.
void fadeEdges(std::vector<float>& samples, int channels, float inSeconds, float outSeconds) {
    const int frames = int(samples.size()) / channels;
    const int in = std::min(frames, framesFor(inSeconds));
    const int out = std::min(frames, framesFor(outSeconds));
    for (int i = 0; i < in; ++i)
        for (int c = 0; c < channels; ++c) samples[size_t(i) * channels + c] *= float(i) / in;
    for (int i = 0; i < out; ++i)
        for (int c = 0; c < channels; ++c) samples[size_t(frames - 1 - i) * channels + c] *= float(i) / out;
}

std::vector<float> foldIntoLoop(const std::vector<float>& rendered, int loopFrames, int channels) {
    const size_t loop = size_t(loopFrames) * channels;
    std::vector<float> out(loop, 0.0f);
    // With a loop of 200 samples, sample 430 lands on 30, so a tail may run over several loops.
    // The loop length must not be 0, and a rendering shorter than the loop leaves silence at the
    // end.
    for (size_t i = 0; i < rendered.size(); ++i) out[i % loop] += rendered[i];
    return out;
}

std::vector<float> crossfadeIntoLoop(const std::vector<float>& rendered, int loopFrames, int channels) {
    // The rendering must hold at least loopFrames frames. A loop of 1000 from 1200 frames blends
    // over 200: the first output frame is rendered frame 1000, the natural successor of frame 999
    // that ends the loop, so the seam is continuous.
    const int fadeFrames = std::min(loopFrames, int(rendered.size()) / channels - loopFrames);
    std::vector<float> out(rendered.begin(), rendered.begin() + size_t(loopFrames) * channels);
    // Equal-power cross-fade: the frames past the loop's end fade out over the start's fade-in.
    for (int i = 0; i < fadeFrames; ++i) {
        const float t = float(i) / float(fadeFrames);
        const float in = std::sin(t * float(kTau / 4));
        const float outGain = std::cos(t * float(kTau / 4));
        for (int c = 0; c < channels; ++c) {
            const size_t at = size_t(i) * channels + c;
            out[at] = out[at] * in + rendered[size_t(loopFrames) * channels + at] * outGain;
        }
    }
    return out;
}

}  // namespace platform::synth
