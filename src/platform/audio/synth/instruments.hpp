#pragma once
// The band: drums, basses, leads, keys and bells, each a recipe for one note. The tunes and
// several interface sounds are played on them.
#include <cstddef>
#include <vector>

namespace platform::synth {

enum class Instrument {
    Kick, Snare, Clap, HatClosed, HatOpen, Shaker,  // drums: the pitch is ignored
    Bass, RoundBass, Lead, SoftLead, Keys, Pluck, Pad, Bell,
};

[[nodiscard]] bool isDrum(Instrument instrument);

// Adds one note to `mono` from frame `at`: held for `heldSeconds`, then its natural release
// (the buffer grows to hold the tail). Velocity is 0..1.
void playNote(Instrument instrument, float midi, float heldSeconds, float velocity, std::vector<float>& mono, size_t at);

}  // namespace platform::synth
