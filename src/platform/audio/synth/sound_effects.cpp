#include "platform/audio/synth/sound_effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/audio/synth/effects.hpp"
#include "platform/audio/synth/instruments.hpp"
#include "platform/audio/synth/oscillator.hpp"

namespace platform::synth {
namespace {

Samples silence(double seconds, int channels = 1) { return Samples(size_t(framesFor(seconds)) * channels, 0.0f); }
float at(int i) { return float(i) / kRate; }
int frames(const Samples& mono) { return int(mono.size()); }

// Mono into stereo, panned, with a share sent through a small room.
Samples inRoom(const Samples& mono, float wet, float pan = 0, float size = 0.6f) {
    Samples out(mono.size() * 2, 0.0f);
    Reverb room(size, 0.45f);
    const float angle = (pan + 1) * float(kTau / 8);
    for (size_t i = 0; i < mono.size(); ++i) {
        float l = mono[i] * std::cos(angle), r = mono[i] * std::sin(angle);
        room.process(mono[i] * wet, l, r);
        out[2 * i] = l;
        out[2 * i + 1] = r;
    }
    return out;
}

Samples finish(Samples s, int channels, float peak) {
    normalise(s, peak);
    fadeEdges(s, channels, 0.001f, 0.03f);
    return s;
}

// Notes on an instrument, placed in time, cut to the clip's length.
Samples notes(double seconds, Instrument instrument, std::initializer_list<std::array<float, 4>> list) {
    Samples mono = silence(seconds);
    for (const auto& [start, midi, held, velocity] : list)
        playNote(instrument, midi, held, velocity, mono, size_t(framesFor(start)));
    mono.resize(size_t(framesFor(seconds)));
    return mono;
}

void mixInto(Samples& into, const Samples& from, float gain = 1) {
    for (size_t i = 0; i < into.size() && i < from.size(); ++i) into[i] += from[i] * gain;
}

// Band-passed noise whose centre moves from `fromHz` to `toHz`, swelling and fading, panned
// across as it goes: the sound of something sweeping past.
Samples sweep(double seconds, float fromHz, float toHz, float panFrom, float panTo, std::uint32_t seed) {
    const int n = framesFor(seconds);
    Samples out(size_t(n) * 2, 0.0f);
    Noise noise(seed);
    Svf band, body;
    for (int i = 0; i < n; ++i) {
        const float u = float(i) / float(n);
        const float hz = fromHz * std::pow(toHz / fromHz, u);
        const float swell = std::pow(std::sin(float(kTau / 2) * std::pow(u, 0.7f)), 2.0f);
        const float x = noise.next();
        const float s = (band.process(x, hz, 2.2f).band + body.process(x, hz * 0.5f, 0.8f).band * 0.5f) * swell;
        const float angle = (panFrom + (panTo - panFrom) * u + 1) * float(kTau / 8);
        out[2 * size_t(i)] = s * std::cos(angle);
        out[2 * size_t(i) + 1] = s * std::sin(angle);
    }
    return out;
}

// The engine: firing pulses ringing the block and exhaust, a half-order rumble and intake hiss.
// `hz(t)` is the firing rate over time.
Samples engine(double seconds, const std::function<float(float)>& hz) {
    Samples mono = silence(seconds);
    Noise noise(23), jitter(29);
    Svf exhaust, block, intake;
    OnePole warmth;
    Oscillator rumble(Wave::Sine), buzz(Wave::Saw);
    double phase = 0;
    float pulse = 0, strength = 1;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float f = hz(t);
        phase += f / kRate;
        if (phase >= 1) {
            phase -= 1;
            strength = 0.8f + 0.2f * jitter.next();  // no two strokes alike
        }
        pulse = float(phase < 0.12 ? std::sin(kTau / 2 * phase / 0.12) : 0.0) * strength;
        const float firing = exhaust.process(pulse, 170, 2.5f).band * 1.2f + block.process(pulse, 560, 3.0f).band * 0.5f;
        const float low = rumble.next(f * 0.5f) * 0.25f + warmth.lowpass(buzz.next(f), 420) * 0.5f;
        const float hiss = intake.process(noise.next(), 1800, 0.7f).band * (0.05f + 0.15f * pulse);
        mono[size_t(i)] = std::tanh(1.4f * (firing + low + hiss));
    }
    return mono;
}

}  // namespace

Samples buttonClick(double seconds) {
    // A soft wooden tock: a quick falling sine and a breath of noise.
    Samples mono = silence(seconds);
    Oscillator tone(Wave::Sine);
    Noise noise(31);
    Svf air;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float hz = 900.0f + 700.0f * fade(t, 0.01f);
        mono[size_t(i)] = tone.next(hz) * fade(t, 0.018f) + air.process(noise.next(), 4000, 0.8f).band * fade(t, 0.004f) * 0.5f;
    }
    return finish(inRoom(mono, 0.15f), 2, 0.5f);
}

Samples selectChime(double seconds) {
    // Two glass notes a fifth apart.
    const Samples mono = notes(seconds, Instrument::Bell, {{0.0f, 84, 0.05f, 0.8f}, {0.07f, 91, 0.2f, 1.0f}});
    return finish(inRoom(mono, 0.3f), 2, 0.55f);
}

Samples playFanfare(double seconds) {
    // A rising C major arpeggio on the electric piano over an upward swoosh.
    Samples mono = notes(seconds, Instrument::Keys,
                         {{0.0f, 60, 0.6f, 0.8f}, {0.06f, 64, 0.6f, 0.8f}, {0.12f, 67, 0.6f, 0.9f}, {0.18f, 72, 0.7f, 1.0f}});
    mixInto(mono, notes(seconds, Instrument::Bell, {{0.18f, 84, 0.3f, 0.6f}}), 0.6f);
    Samples stereo = inRoom(mono, 0.35f);
    mixInto(stereo, sweep(0.35, 500, 3000, -0.4f, 0.4f, 37), 0.25f);
    return finish(stereo, 2, 0.65f);
}

Samples whooshIn(double seconds) { return finish(sweep(seconds, 350, 2600, -0.7f, 0.7f, 41), 2, 0.5f); }
Samples whooshOut(double seconds) { return finish(sweep(seconds, 2600, 350, 0.7f, -0.7f, 43), 2, 0.5f); }
Samples whooshCamera(double seconds) {
    // Longer and lower: the whole view gliding, with a gentle tonal swell under it.
    Samples s = sweep(seconds, 220, 1400, -0.5f, 0.5f, 47);
    const int n = int(s.size()) / 2;
    Oscillator tone(Wave::Sine);
    for (int i = 0; i < n; ++i) {
        const float u = float(i) / float(n);
        const float v = tone.next(110.0f + 110.0f * u) * std::pow(std::sin(float(kTau / 2) * u), 2.0f) * 0.15f;
        s[2 * size_t(i)] += v;
        s[2 * size_t(i) + 1] += v;
    }
    return finish(s, 2, 0.5f);
}
Samples swipe(double seconds) { return finish(sweep(seconds, 900, 4000, -0.3f, 0.5f, 53), 2, 0.45f); }

Samples coin(double seconds) {
    // The bright two-step every collector knows: B5 then E6, with a little shine.
    Samples mono = silence(seconds);
    Oscillator square(Wave::Square), sine(Wave::Sine);
    OnePole soften;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float hz = t < 0.07f ? noteHz(83) : noteHz(88);
        const float env = t < 0.07f ? 1.0f : fade(t - 0.07f, 0.16f);
        mono[size_t(i)] = (soften.lowpass(square.next(hz), 3500) * 0.35f + sine.next(hz) * 0.7f) * env;
    }
    return finish(inRoom(mono, 0.25f), 2, 0.6f);
}

Samples clockPickup(double seconds) {
    // Tick, tock, then a bell: time given back.
    Samples mono = silence(seconds);
    Oscillator tick(Wave::Sine), tock(Wave::Sine);
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        float s = tick.next(2400) * fade(t, 0.008f);
        if (t > 0.09f) s += tock.next(1700) * fade(t - 0.09f, 0.01f);
        mono[size_t(i)] = s * 0.8f;
    }
    mixInto(mono, notes(seconds, Instrument::Bell, {{0.18f, 79, 0.2f, 0.8f}, {0.18f, 86, 0.2f, 0.5f}}));
    return finish(inRoom(mono, 0.3f), 2, 0.6f);
}

Samples checkpoint(double seconds) {
    // A quick major arpeggio in pluck and bell: a small triumph.
    Samples mono = notes(seconds, Instrument::Pluck,
                         {{0.0f, 72, 0.1f, 0.9f}, {0.08f, 76, 0.1f, 0.9f}, {0.16f, 79, 0.1f, 0.9f}, {0.24f, 84, 0.5f, 1.0f}});
    mixInto(mono, notes(seconds, Instrument::Bell, {{0.24f, 84, 0.4f, 0.7f}, {0.24f, 91, 0.4f, 0.4f}}), 0.8f);
    return finish(inRoom(mono, 0.35f, 0, 0.7f), 2, 0.65f);
}

Samples respawn(double seconds) {
    // Materialising: a rising shimmer of two detuned sines and sparkling bells.
    Samples mono = silence(seconds);
    Oscillator a(Wave::Sine), b(Wave::Sine);
    Noise noise(59);
    Svf air;
    const float rise = 0.55f;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float u = std::min(t / rise, 1.0f);
        const float hz = 220.0f * std::pow(4.0f, u);
        const float env = std::min(1.0f, t / 0.05f) * (t < rise ? 1.0f : fade(t - rise, 0.15f));
        const float tremolo = 0.75f + 0.25f * std::sin(float(kTau) * 14.0f * t);
        const float swell = air.process(noise.next(), hz * 2, 1.5f).band * 0.4f;
        mono[size_t(i)] = (a.next(hz) + b.next(hz * 1.006f) + swell) * env * tremolo * 0.5f;
    }
    mixInto(mono, notes(seconds, Instrument::Bell, {{0.35f, 88, 0.1f, 0.5f}, {0.45f, 91, 0.1f, 0.5f}, {0.55f, 96, 0.2f, 0.6f}}), 0.7f);
    return finish(inRoom(mono, 0.35f), 2, 0.6f);
}

Samples countdownBeat(double seconds) {
    // A clean round beep (E5), clearly pitched so the start horn can answer it.
    Samples mono = silence(seconds);
    Oscillator sine(Wave::Sine), square(Wave::Square);
    OnePole soften;
    const Adsr env{0.004f, 0.05f, 0.8f, 0.08f};
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float hz = noteHz(76);
        mono[size_t(i)] = (sine.next(hz) + soften.lowpass(square.next(hz), 2500) * 0.25f) * env.at(t, 0.15f);
    }
    return finish(inRoom(mono, 0.2f), 2, 0.6f);
}

Samples startHorn(double seconds) {
    // The octave above the beats, with its fifth, held: go.
    Samples mono = silence(seconds);
    Oscillator a(Wave::Sine), b(Wave::Square), c(Wave::Sine);
    OnePole soften;
    const Adsr env{0.006f, 0.1f, 0.85f, 0.2f};
    const float hold = float(seconds) - 0.3f;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float hz = noteHz(88);
        const float s = a.next(hz) + soften.lowpass(b.next(hz), 3000) * 0.3f + c.next(hz * 1.5f) * 0.35f;
        mono[size_t(i)] = s * env.at(t, hold);
    }
    return finish(inRoom(mono, 0.25f), 2, 0.7f);
}

Samples explosion(double seconds) {
    // A sub boom, a roar that darkens as it spreads, and crackling debris.
    Samples mono = silence(seconds);
    Noise noise(61), debris(67);
    Svf roar, crackle;
    Oscillator boom(Wave::Sine);
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float attack = std::min(1.0f, t / 0.004f);
        const float sub = boom.next(30.0f + 45.0f * fade(t, 0.15f)) * fade(t, 0.45f) * 1.2f;
        const float rumble = roar.process(noise.next(), 200.0f + 3500.0f * fade(t, 0.25f), 0.8f).low * fade(t, 0.7f) * 1.4f;
        const float spark = debris.next() > 0.995f - 0.01f * fade(t, 0.6f) ? 1.0f : 0.0f;
        const float crack = crackle.process(spark, 2500, 2.0f).band * fade(t, 0.9f) * 0.8f;
        mono[size_t(i)] = std::tanh((sub + rumble + crack) * attack * 1.3f);
    }
    return finish(inRoom(mono, 0.4f, 0, 0.8f), 2, 0.9f);
}

Samples tyreTap(double seconds) {
    // Rubber meeting tarmac: a short low thump with a slap on top.
    Samples mono = silence(seconds);
    Oscillator thump(Wave::Sine);
    Noise noise(71);
    Svf slap;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float body = thump.next(60.0f + 60.0f * fade(t, 0.03f)) * fade(t, 0.08f);
        const float top = slap.process(noise.next(), 900, 0.9f).band * fade(t, 0.025f) * 0.8f;
        mono[size_t(i)] = body + top;
    }
    return finish(mono, 1, 0.7f);
}

Samples hardLanding(double seconds) {
    // The car slamming down: a heavy thud, a crunch and the springs' clank.
    Samples mono = silence(seconds);
    Oscillator thud(Wave::Sine);
    Noise noise(73), metal(79);
    Svf crunch, clank;
    for (int i = 0; i < frames(mono); ++i) {
        const float t = at(i);
        const float body = thud.next(38.0f + 50.0f * fade(t, 0.05f)) * fade(t, 0.22f) * 1.2f;
        const float grit = crunch.process(noise.next(), 500, 0.7f).low * fade(t, 0.12f);
        const float ring = t > 0.03f ? clank.process(metal.next(), 2300, 6.0f).band * fade(t - 0.03f, 0.06f) * 0.6f : 0.0f;
        mono[size_t(i)] = std::tanh(1.5f * (body + grit + ring));
    }
    return finish(mono, 1, 0.85f);
}

Samples engineLoop(double seconds) {
    // 40 strokes a second; the loop holds a whole number of them, and the cross-fade hides the seam.
    const int loopFrames = framesFor(seconds);
    const Samples longer = engine(seconds + 0.25, [](float) { return 40.0f; });
    Samples loop = crossfadeIntoLoop(longer, loopFrames, 1);
    normalise(loop, 0.7f);
    return loop;
}

Samples engineRev(double seconds) {
    // A blip of the throttle: up from idle, a moment high, and back down.
    const auto revs = [](float t) {
        if (t < 0.35f) return 40.0f + 80.0f * std::sin(float(kTau / 4) * t / 0.35f);
        return 40.0f + 80.0f * fade(t - 0.35f, 0.3f);
    };
    Samples mono = engine(seconds, revs);
    for (int i = 0; i < frames(mono); ++i) mono[size_t(i)] *= std::min(1.0f, at(i) / 0.05f);
    return finish(mono, 1, 0.75f);
}

Samples windLoop(double seconds) {
    // Air rushing past: two decorrelated noise bands drifting slowly, a low rumble beneath.
    const int loopFrames = framesFor(seconds);
    const int n = loopFrames + framesFor(0.5);
    Samples stereo(size_t(n) * 2, 0.0f);
    for (int ch = 0; ch < 2; ++ch) {
        Noise noise(ch == 0 ? 83 : 89);
        Svf band;
        OnePole rumble;
        for (int i = 0; i < n; ++i) {
            const float t = at(i);
            const float drift = 0.5f + 0.3f * std::sin(float(kTau) * 0.23f * t + ch) + 0.2f * std::sin(float(kTau) * 0.61f * t);
            const float x = noise.next();
            const float s = band.process(x, 350.0f + 900.0f * drift, 1.2f).band * (0.6f + 0.4f * drift) + rumble.lowpass(x, 120) * 1.5f;
            stereo[2 * size_t(i) + ch] = s;
        }
    }
    Samples loop = crossfadeIntoLoop(stereo, loopFrames, 2);
    normalise(loop, 0.6f);
    return loop;
}

Samples timerTick(double seconds) {
    // A clock's escapement: tick on the second, a lower tock on the half.
    Samples mono = silence(seconds);
    Noise noise(97);
    for (const auto& [start, hz] : {std::pair{0.0f, 2200.0f}, std::pair{float(seconds) / 2, 1600.0f}}) {
        Oscillator tone(Wave::Sine);
        Svf click;
        const int from = framesFor(start);
        for (int i = 0; i + from < frames(mono) && i < framesFor(0.06); ++i) {
            const float t = at(i);
            mono[size_t(from + i)] += tone.next(hz) * fade(t, 0.01f) + click.process(noise.next(), hz * 2, 1.5f).band * fade(t, 0.003f);
        }
    }
    normalise(mono, 0.6f);
    return mono;
}

}  // namespace platform::synth
