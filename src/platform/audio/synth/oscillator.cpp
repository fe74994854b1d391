#include "platform/audio/synth/oscillator.hpp"

#include <cmath>

namespace platform::synth {
namespace {

// Smooths the step of a saw or square around its jump (t: phase, dt: phase step).
float polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

}  // namespace

float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

int framesFor(double seconds) { return int(std::lround(seconds * kRate)); }

float sinTurns(double turns) {
    double p = turns - std::floor(turns);
    if (p > 0.5) p -= 1.0;
    double x = kTau * p;  // -π..π
    constexpr double kHalfPi = kTau / 4;
    if (x > kHalfPi) x = 2 * kHalfPi - x;
    else if (x < -kHalfPi) x = -2 * kHalfPi - x;
    const double x2 = x * x;
    // Taylor terms to x^9, as products (a division by a constant is not turned into one).
    constexpr double k3 = -1.0 / 6, k5 = 1.0 / 120, k7 = -1.0 / 5040, k9 = 1.0 / 362880;
    return float(x * (1 + x2 * (k3 + x2 * (k5 + x2 * (k7 + x2 * k9)))));
}

float Oscillator::next(float hz) {
    const double dt = double(hz) / kRate;
    float out = 0;
    switch (wave_) {
        case Wave::Sine: out = sinTurns(phase_); break;
        case Wave::Triangle: out = float(1.0 - 4.0 * std::fabs(phase_ - 0.5)); break;
        case Wave::Saw: out = float(2.0 * phase_ - 1.0) - polyBlep(phase_, dt); break;
        case Wave::Square: {
            out = phase_ < 0.5 ? 1.0f : -1.0f;
            out += polyBlep(phase_, dt);
            out -= polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

float Noise::next() {
    // xorshift32: cheap and good enough for hiss, wind and crackle.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

float Adsr::at(float t, float held) const {
    auto level = [this](float u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0f + (sustain - 1.0f) * (u / decay);
        return sustain;
    };
    if (t < 0) return 0;
    if (t < held) return level(t);
    const float r = t - held;
    if (r >= release) return 0;
    return level(held) * (1.0f - r / release);
}

float fade(float t, float seconds) { return std::exp(-t / seconds); }

}  // namespace platform::synth
