#pragma once
// Sound sources for synthesis: band-limited oscillators, noise and envelopes.
#include <cstdint>

#include "platform/audio/audio_clip.hpp"

namespace platform::synth {

inline constexpr float kRate = float(kAudioSampleRate);
inline constexpr double kTau = 6.283185307179586;

// Equal temperament, MIDI numbering: 69 is A4 = 440 Hz.
[[nodiscard]] float noteHz(float midi);
[[nodiscard]] int framesFor(double seconds);
// sin(2π·turns), by polynomial: far cheaper than std::sin and accurate to a few millionths.
[[nodiscard]] float sinTurns(double turns);

enum class Wave { Sine, Triangle, Saw, Square };

// Saw and square are band-limited (polyBLEP), so high notes do not alias into harsh tones.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
    // The next sample at `hz`; the frequency may change every sample (glides, vibrato).
    float next(float hz);

private:
    Wave wave_;
    double phase_;  // 0..1
};

// White noise in -1..1, reproducible from its seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1) {}
    float next();

private:
    std::uint32_t state_;
};

// Attack, decay to the sustain level while held, release after the note is let go at `held`.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    [[nodiscard]] float at(float t, float held) const;
};

// e^(-t / seconds): the natural fade of struck and plucked things.
[[nodiscard]] float fade(float t, float seconds);

}  // namespace platform::synth
