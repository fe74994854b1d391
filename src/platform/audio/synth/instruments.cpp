/*
 * Synthesises single notes and adds them to a mono track. playNote() picks the instrument, opens a
 * NoteWriter over the stretch of track the note needs, and hands it to that instrument's function,
 * which fills it sample by sample. Oscillators, noise and filters are created afresh for each
 * note, so notes share only the track. Because samples are added, notes may overlap and chords are
 * simply several calls at the same place.
 */
#include "platform/audio/synth/instruments.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/effects.hpp"
#include "platform/audio/synth/oscillator.hpp"

namespace platform::synth {
namespace {

// Every voice writes through this: grows the buffer and adds.
class NoteWriter {
public:
    // `at` counts samples from the track's start. The track only ever grows, with silence, so a
    // note placed beyond the present end leaves a silent gap and one placed earlier keeps what is
    // there.
    NoteWriter(std::vector<float>& mono, size_t at, float seconds) : mono_(mono), at_(at), frames_(framesFor(seconds)) {
        if (mono_.size() < at_ + frames_) mono_.resize(at_ + frames_, 0.0f);
    }
    [[nodiscard]] int frames() const { return frames_; }
    // `i` counts from the note's start and must stay below frames(); there is no bounds check.
    void add(int i, float v) { mono_[at_ + size_t(i)] += v; }

private:
    // Refers to the vector rather than to its data, because growing the track can move the
    // samples.
    std::vector<float>& mono_;
    size_t at_;
    int frames_;
};

// Time comes from the sample index rather than a running sum, so rounding errors do not pile up
// over a long note.
float seconds(int i) { return float(i) / kRate; }

// Vibrato that eases in after a note has sounded a while, as a player would do it.
float vibrato(float t, float delay) {
    // Full depth bends the pitch by about 1.2% each way, so 440 Hz swings up to about 445. With a
    // delay of 0.25 s it is reached 0.55 s into the note.
    const float depth = std::clamp((t - delay) / 0.3f, 0.0f, 1.0f) * 0.2f;  // semitones
    return std::pow(2.0f, depth * std::sin(float(kTau) * 5.5f * t) / 12.0f);
}

void kick(float v, NoteWriter& w) {
    Oscillator body(Wave::Sine);
    Noise click(7);
    OnePole soften;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        // The pitch drops quickly towards 48 Hz, and this fall is heard as the thump. The filtered
        // noise below adds only the short tick of the beater.
        const float hz = 48.0f + 120.0f * fade(t, 0.035f);
        const float s = body.next(hz) * fade(t, 0.2f) + soften.lowpass(click.next(), 3000) * fade(t, 0.004f) * 0.6f;
        // tanh rounds off the sum and keeps it under `v`, however the body and click line up: a
        // sum of 1 becomes about 0.92. Velocity is applied afterwards, so soft hits keep the same
        // tone.
        w.add(i, std::tanh(1.6f * s) * v);
    }
}

void snare(float v, NoteWriter& w) {
    Oscillator tone(Wave::Triangle);
    Noise noise(11);
    Svf band;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float body = tone.next(190.0f - 30.0f * t) * fade(t, 0.05f) * 0.6f;
        // The noise outlasts the tuned body, 0.11 against 0.05, so the hit ends on the rattle.
        const float snap = band.process(noise.next(), 3200, 0.6f).band * fade(t, 0.11f) * 1.4f;
        w.add(i, (body + snap) * v);
    }
}

void clap(float v, NoteWriter& w) {
    Noise noise(13);
    Svf band;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        // A few hands a hair apart, then the room.
        float env = 0;
        // Taking the largest envelope rather than the sum stops overlapping bursts from stacking
        // up. At 0.02 s the third burst, 1 ms old, sets the level.
        for (float start : {0.0f, 0.009f, 0.019f})
            if (t >= start) env = std::max(env, fade(t - start, 0.006f));
        if (t >= 0.028f) env = std::max(env, fade(t - 0.028f, 0.09f) * 0.8f);
        w.add(i, band.process(noise.next(), 1300, 1.2f).band * env * 2.2f * v);
    }
}

// `decay` is all that tells a closed hat from an open one here; playNote() also gives the open hat
// a longer stretch of track.
void hat(float v, float decay, NoteWriter& w) {
    Noise noise(17);
    Svf high;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        w.add(i, high.process(noise.next(), 8000, 0.8f).high * fade(t, decay) * 0.5f * v);
    }
}

void shaker(float v, NoteWriter& w) {
    Noise noise(19);
    Svf band;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        // The 12 ms rise takes away the hard attack, so it swishes where the hat strikes.
        const float env = std::min(1.0f, t / 0.012f) * fade(t, 0.04f);
        w.add(i, band.process(noise.next(), 6500, 0.9f).band * env * 0.7f * v);
    }
}

// The sine runs at the same pitch as the saw, not an octave below, and firms up the fundamental
// that the moving filter leaves.
void bass(float hz, float held, float v, NoteWriter& w) {
    Oscillator saw(Wave::Saw), sub(Wave::Sine);
    Svf filter;
    const Adsr env{0.003f, 0.25f, 0.7f, 0.06f};
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        // Velocity opens the filter as well as raising the level, so soft notes are duller too:
        // the sweep adds up to 1600 Hz at full velocity but 800 at half.
        const float cutoff = 180.0f + 1600.0f * fade(t, 0.09f) * v;
        const float raw = saw.next(hz) * 0.6f + sub.next(hz) * 0.7f;
        w.add(i, filter.process(raw, cutoff, 1.1f).low * env.at(t, held) * v);
    }
}

void roundBass(float hz, float held, float v, NoteWriter& w) {
    Oscillator sine(Wave::Sine), tri(Wave::Triangle);
    OnePole soften;
    const Adsr env{0.01f, 0.35f, 0.6f, 0.12f};
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float raw = sine.next(hz) + tri.next(hz) * 0.35f;
        w.add(i, soften.lowpass(raw, 900) * env.at(t, held) * v);
    }
}

void lead(float hz, float held, float v, NoteWriter& w) {
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.3), low(Wave::Square);
    Svf filter;
    const Adsr env{0.008f, 0.3f, 0.65f, 0.15f};
    // At 440 Hz the two saws sit near 442 and 438, and beat about four times a second. The square
    // adds weight an octave below.
    const float detune = std::pow(2.0f, 8.0f / 1200.0f);  // 8 cents either way: a wide, warm unison
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float f = hz * vibrato(t, 0.25f);
        const float raw = a.next(f * detune) + b.next(f / detune) + low.next(f * 0.5f) * 0.3f;
        const float cutoff = 2400.0f + 2600.0f * fade(t, 0.25f);
        w.add(i, filter.process(raw, cutoff, 0.9f).low * env.at(t, held) * 0.45f * v);
    }
}

void softLead(float hz, float held, float v, NoteWriter& w) {
    Oscillator tri(Wave::Triangle), sine(Wave::Sine), saw(Wave::Saw);
    OnePole soften;
    const Adsr env{0.025f, 0.4f, 0.65f, 0.3f};
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float f = hz * vibrato(t, 0.3f);
        // Mostly a flute-like triangle; a little saw gives it a voice that carries.
        const float raw = tri.next(f) + sine.next(f * 2.0f) * 0.25f + saw.next(f) * 0.15f;
        w.add(i, soften.lowpass(raw, 4500) * env.at(t, held) * v);
    }
}

// Two-operator FM, the classic electric piano: a bright strike that mellows as it rings.
void keys(float hz, float held, float v, NoteWriter& w) {
    // Phases are counted in turns and never wrapped; double keeps them precise as they grow.
    double carrier = 0, modulator = 0, tine = 0;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        // Velocity raises the modulation depth, so a harder strike is brighter as well as louder.
        // The constant 0.3 keeps some colour once the strike has faded.
        const float index = 2.0f * fade(t, 0.3f) * v + 0.3f;
        const float tineIndex = 0.5f * fade(t, 0.015f);
        const float mod = sinTurns(modulator) * index + sinTurns(tine) * tineIndex;
        // The modulation is in radians and the phase in turns, hence the division: a depth of 2.3
        // shifts the phase by up to about 0.37 of a turn.
        const float s = sinTurns(carrier + mod / kTau);
        // The release multiplies the natural decay instead of replacing it, so letting go late in
        // a note continues from the level it has sunk to.
        const float release = t < held ? 1.0f : fade(t - held, 0.12f);
        w.add(i, s * fade(t, 1.4f) * release * v * 0.8f);
        carrier += hz / kRate;
        modulator += hz / kRate;
        tine += 14.0 * hz / kRate;
    }
}

void pluck(float hz, float held, float v, NoteWriter& w) {
    Oscillator saw(Wave::Saw), square(Wave::Square);
    Svf filter;
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float cutoff = 350.0f + 4200.0f * fade(t, 0.07f) * v;
        // The square is 0.3% sharp, about 1.3 Hz at 440, so the two drift slowly against each
        // other.
        const float raw = saw.next(hz) * 0.7f + square.next(hz * 1.003f) * 0.3f;
        const float release = t < held ? 1.0f : fade(t - held, 0.08f);
        w.add(i, filter.process(raw, cutoff, 1.3f).low * fade(t, 0.3f) * release * 0.7f * v);
    }
}

void pad(float hz, float held, float v, NoteWriter& w) {
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.33), c(Wave::Saw, 0.66);
    Svf filter;
    const Adsr env{0.25f, 0.6f, 0.75f, 0.5f};
    // 11 cents each way, wider than the lead's 8, for a thicker and slower blend.
    const float spread = std::pow(2.0f, 11.0f / 1200.0f);
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        const float raw = a.next(hz) + b.next(hz * spread) + c.next(hz / spread);
        // The cutoff sways between 400 and 1400 Hz once every four seconds. It is timed from the
        // note's start, so notes struck together sway together.
        const float cutoff = 900.0f + 500.0f * std::sin(float(kTau) * 0.25f * t);
        w.add(i, filter.process(raw, cutoff, 0.7f).low * env.at(t, held) * 0.3f * v);
    }
}

// A glass bell: a few partials, the high ones dying first.
void bell(float hz, float held, float v, NoteWriter& w) {
    // The upper ratios are not whole numbers, so those partials do not fuse into one plain tone,
    // and that makes the metallic colour. The three tables go by the same index and must keep
    // equal lengths.
    constexpr float kRatio[] = {1.0f, 2.0f, 3.01f, 4.17f, 5.43f};
    constexpr float kLevel[] = {1.0f, 0.45f, 0.22f, 0.15f, 0.08f};
    constexpr float kDecay[] = {0.9f, 0.55f, 0.35f, 0.22f, 0.14f};
    float level[5], perSample[5];
    for (int p = 0; p < 5; ++p) {
        level[p] = kLevel[p];
        // One sample's worth of fade, multiplied in every frame, gives each partial its decay
        // without evaluating fade() five times a sample.
        perSample[p] = fade(1.0f / kRate, kDecay[p]);
    }
    for (int i = 0; i < w.frames(); ++i) {
        const float t = seconds(i);
        float s = 0;
        for (int p = 0; p < 5; ++p) {
            // The phase is computed from the index in double, so it does not drift over the long
            // ring.
            s += sinTurns(double(hz) * kRatio[p] * i / kRate) * level[p];
            level[p] *= perSample[p];
        }
        const float release = t < held ? 1.0f : fade(t - held, 0.25f);
        // The 2 ms rise softens the strike's edge. The release also damps a bell whose note ends
        // while it still rings.
        w.add(i, s * std::min(1.0f, t / 0.002f) * release * 0.55f * v);
    }
}

}  // namespace

// Relies on the enum's order: the drums come first and Shaker is the last of them. A new drum has
// to go before it, or this test must change.
bool isDrum(Instrument instrument) { return instrument <= Instrument::Shaker; }

// Drums ignore `midi` and `held` and take a fixed stretch of track. Pitched notes take `held` plus
// a tail, which has to outlast the instrument's release or the note is cut off with a click: the
// pad's 0.5 s release, for instance, gets 0.9 s. Lengthening a release means checking the tail
// here.
void playNote(Instrument instrument, float midi, float held, float velocity, std::vector<float>& mono, size_t at) {
    const float hz = noteHz(midi);
    auto writer = [&](float tail) { return NoteWriter(mono, at, held + tail); };
    switch (instrument) {
        case Instrument::Kick: { auto w = NoteWriter(mono, at, 0.5f); kick(velocity, w); break; }
        case Instrument::Snare: { auto w = NoteWriter(mono, at, 0.4f); snare(velocity, w); break; }
        case Instrument::Clap: { auto w = NoteWriter(mono, at, 0.45f); clap(velocity, w); break; }
        case Instrument::HatClosed: { auto w = NoteWriter(mono, at, 0.15f); hat(velocity, 0.022f, w); break; }
        case Instrument::HatOpen: { auto w = NoteWriter(mono, at, 0.6f); hat(velocity, 0.16f, w); break; }
        case Instrument::Shaker: { auto w = NoteWriter(mono, at, 0.2f); shaker(velocity, w); break; }
        case Instrument::Bass: { auto w = writer(0.1f); bass(hz, held, velocity, w); break; }
        case Instrument::RoundBass: { auto w = writer(0.2f); roundBass(hz, held, velocity, w); break; }
        case Instrument::Lead: { auto w = writer(0.25f); lead(hz, held, velocity, w); break; }
        case Instrument::SoftLead: { auto w = writer(0.45f); softLead(hz, held, velocity, w); break; }
        case Instrument::Keys: { auto w = writer(0.8f); keys(hz, held, velocity, w); break; }
        case Instrument::Pluck: { auto w = writer(0.5f); pluck(hz, held, velocity, w); break; }
        case Instrument::Pad: { auto w = writer(0.9f); pad(hz, held, velocity, w); break; }
        // The tail is long because the bell's slowest partial is still ringing well after a short
        // note ends. A negative `held` counts as 0, so the full 1.6 s remains.
        case Instrument::Bell: { auto w = NoteWriter(mono, at, std::max(held, 0.0f) + 1.6f); bell(hz, held, velocity, w); break; }
    }
}

}  // namespace platform::synth
