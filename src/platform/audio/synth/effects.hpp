#pragma once
// Filters, room and echo, and the finishing steps every clip goes through.
#include <array>
#include <cstddef>
#include <vector>

namespace platform::synth {

// One-pole smoothing: a gentle 6 dB/octave low-pass (the high-pass is what it leaves out).
class OnePole {
public:
    float lowpass(float x, float cutoffHz);

private:
    float state_ = 0;
    float cutoff_ = -1, coefficient_ = 0;
};

// State-variable filter (topology-preserving form): stable under fast cutoff sweeps.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Out process(float x, float cutoffHz, float resonance = 0.7f);

private:
    float ic1_ = 0, ic2_ = 0;
    // Coefficients are worked out again only when the cutoff moves by more than a hair.
    float cutoff_ = -1, resonance_ = -1, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

// A small stereo room (parallel damped combs into all-passes).
class Reverb {
public:
    explicit Reverb(float roomSize = 0.8f, float damping = 0.35f);
    void process(float in, float& left, float& right);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    float comb(Comb& c, float x);
    static float allpass(Allpass& a, float x);
    std::array<std::array<Comb, 8>, 2> combs_;
    std::array<std::array<Allpass, 4>, 2> allpasses_;
    float feedback_, damping_;
};

// A ping-pong echo with darkening repeats.
class Echo {
public:
    Echo(float seconds, float feedback);
    void process(float in, float& left, float& right);

private:
    std::vector<float> left_, right_;
    std::size_t index_ = 0;
    float feedback_;
    OnePole toneL_, toneR_;
};

// Scales so the loudest sample reaches `peak` (silence stays silence).
void normalise(std::vector<float>& samples, float peak);
// Short fades at both ends so a one-shot never starts or stops with a click.
void fadeEdges(std::vector<float>& samples, int channels, float inSeconds, float outSeconds);
// A loop of `loopFrames` from a longer rendering: what rings past the end (notes, echo, room)
// is folded back onto the start, exactly as it would sound when the loop repeats.
[[nodiscard]] std::vector<float> foldIntoLoop(const std::vector<float>& rendered, int loopFrames, int channels);
// For textures with no beat (engine, wind): the end cross-fades into the start.
[[nodiscard]] std::vector<float> crossfadeIntoLoop(const std::vector<float>& rendered, int loopFrames, int channels);

}  // namespace platform::synth
