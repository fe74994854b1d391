#pragma once
// The two tunes: a relaxed one for the menus and a driving one for the levels.
#include "platform/audio/synth/sequencer.hpp"

namespace platform::synth {

[[nodiscard]] const Song& menuSong();
[[nodiscard]] const Song& gameplaySong();

}  // namespace platform::synth
