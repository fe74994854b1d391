#pragma once
// Short looping tunes written as step patterns, played on the instruments, mixed to stereo
// with echo and room.
//
// A pattern is a row of steps separated by spaces ('|' between bars is only for reading):
//   "C4"      a note (sharps "F#3", flats "Bb3"), "C4+E4+G4" a chord
//   "-"       the note before holds on through this step
//   "."       rest
//   "x" "X" "o"  a drum hit: normal, accented, soft (on drum tracks)
// A pattern shorter than the song repeats; its step count must divide the song's.
#include <string>
#include <vector>

#include "platform/audio/synth/instruments.hpp"

namespace platform::synth {

struct Track {
    Instrument instrument;
    std::string pattern;
    int stepsPerBar = 16;
    float gain = 1;
    float pan = 0;     // -1 left .. 1 right
    float room = 0;    // send to the reverb
    float echo = 0;    // send to the echo
};

struct Song {
    float bpm = 120;
    int bars = 8;
    int beatsPerBar = 4;
    float echoBeats = 0.75f;  // a dotted eighth
    std::vector<Track> tracks;
};

[[nodiscard]] double songSeconds(const Song& song);
// Interleaved stereo of exactly songSeconds(song); it loops seamlessly. A malformed pattern
// throws std::invalid_argument naming the step.
[[nodiscard]] std::vector<float> renderSong(const Song& song);

}  // namespace platform::synth
