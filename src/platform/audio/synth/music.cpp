/*
 * Builds two Song values from tempo, length and step patterns held as text, and hands them out by
 * const reference. No sound is made here: the patterns stay unparsed until renderSong reads them,
 * so a slip in a note name compiles and shows up only as an exception at render time. Small
 * helpers spell out repeated bars and chords, and each track picks its own step resolution.
 */
#include "platform/audio/synth/music.hpp"

namespace platform::synth {
namespace {

// The separator after the last copy lets results be joined directly with +; parsePattern skips a
// lone "|", so a trailing one adds no step.
std::string times(const std::string& bar, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += bar + " | ";
    return out;
}

// Menus: 96 bpm, the warm IV-V-iii-vi round (Fmaj7, G, Em7, Am) on electric piano, a round bass,
// a quiet plucked arpeggio, brushed drums and a soft singing lead with echo.
Song makeMenuSong() {
    Song s;
    s.bpm = 96;
    s.bars = 8;
    // From G to Em only the top note moves, G4 to E4; the low E is left to the bass track.
    const std::string F = "F3+A3+C4+E4", G = "G3+B3+D4+G4", Em = "G3+B3+D4+E4", Am = "A3+C4+E4+A4";
    // Eight steps with the chord struck on steps 1, 4 and 7 and held in between, a 3+3+2 rhythm.
    auto comp = [](const std::string& chord) { return chord + " - - " + chord + " - - " + chord + " -"; };
    // A pattern's step count must divide bars times stepsPerBar. The keys have 4 x 8 = 32 steps
    // against 64, so they play twice; with 6 bars the song would have 48 and renderSong would
    // throw.
    s.tracks = {
        {Instrument::Keys, comp(F) + " | " + comp(G) + " | " + comp(Em) + " | " + comp(Am), 8, 0.26f, -0.25f, 0.35f, 0.0f},
        {Instrument::Pad, F + " - | " + G + " - | " + Em + " - | " + Am + " -", 2, 0.22f, 0.3f, 0.5f, 0.0f},
        {Instrument::RoundBass,
         "F2 - - F2 - - C3 - | G2 - - G2 - - D3 - | E2 - - E2 - - B2 - | A2 - - A2 - - E2 G2", 8, 0.75f, 0.0f, 0.05f, 0.0f},
        {Instrument::SoftLead,
         "A4 - C5 - E5 - D5 C5 | D5 - - B4 G4 - A4 B4 | E5 - D5 B4 - - G4 - | A4 - - - . . E4 G4 | "
         "A4 - C5 - F5 - E5 C5 | D5 - B4 - G5 - F5 D5 | E5 - - D5 B4 - G4 B4 | A4 - - - - - . .",
         8, 0.55f, 0.15f, 0.3f, 0.35f},
        {Instrument::Pluck,
         "A4 C5 E5 C5 A4 C5 E5 C5 | B4 D5 G5 D5 B4 D5 G5 D5 | G4 B4 E5 B4 G4 B4 E5 B4 | A4 C5 E5 C5 A4 C5 E5 C5", 8,
         0.2f, 0.45f, 0.2f, 0.4f},
        {Instrument::Kick, "X . . x x . . . | X . . x x . . x", 8, 0.8f, 0.0f, 0.0f, 0.0f},
        {Instrument::Snare, ". . x . . . x .", 8, 0.45f, 0.05f, 0.25f, 0.0f},
        {Instrument::Shaker, "o o x o o o x o o o x o o o x o", 16, 0.9f, 0.35f, 0.1f, 0.0f},
    };
    return s;
}

// Levels: 124 bpm in A minor (Am, F, C, G), four on the floor, pumping octave bass, a plucked
// arpeggio bouncing in the echo, and a bright saw lead on top.
Song makeGameplaySong() {
    Song s;
    s.bpm = 124;
    s.bars = 8;
    auto arp = [](const std::string& a, const std::string& b, const std::string& c) {
        return times(a + " " + b + " " + c + " " + b, 4);
    };
    // Each arp call fills one 16-step bar, so these 64 steps run twice in the song's 128.
    const std::string arps = arp("A4", "C5", "E5") + arp("F4", "A4", "C5") + arp("E4", "G4", "C5") + arp("D4", "G4", "B4");
    s.tracks = {
        {Instrument::Kick, "X . . . x . . . X . . . x . . .", 16, 0.9f, 0.0f, 0.0f, 0.0f},
        {Instrument::Clap, ". . . . X . . . . . . . X . . .", 16, 0.45f, 0.0f, 0.2f, 0.0f},
        {Instrument::HatClosed, "o . x . o . x . o . x . o . x o", 16, 0.85f, 0.3f, 0.0f, 0.0f},
        {Instrument::HatOpen, times(". . . . . . . . . . . . . . . .", 1) + ". . . . . . . . . . . . . . x .", 16, 0.3f, -0.3f, 0.1f, 0.0f},
        {Instrument::Bass,
         times("A1 A2 A1 A2 A1 A2 A1 A2", 1) + times("F1 F2 F1 F2 F1 F2 F1 F2", 1) + times("C2 C3 C2 C3 C2 C3 C2 C3", 1) +
             "G1 G2 G1 G2 G1 G2 A1 B1",
         8, 0.6f, 0.0f, 0.0f, 0.0f},
        {Instrument::Pluck, arps, 16, 0.3f, -0.35f, 0.15f, 0.45f},
        {Instrument::Pad, "A3+C4+E4 | F3+A3+C4 | E3+G3+C4 | D3+G3+B3", 1, 0.22f, 0.35f, 0.45f, 0.0f},
        {Instrument::Lead,
         "E5 - - - - - D5 - E5 - - - A5 - G5 - | F5 - - - E5 - - - C5 - - - D5 - E5 - | "
         "G5 - - - - - E5 - C5 - - - E5 - G5 - | D5 - - - - - - - B4 - C5 - D5 - - - | "
         "E5 - - - - - D5 - E5 - - - A5 - B5 - | C6 - - - B5 - A5 - G5 - - - A5 - - - | "
         "G5 - - - E5 - - - G5 - - - C6 - - - | B5 - - - - - - - . . . . D5 - - -",
         16, 0.4f, 0.1f, 0.25f, 0.3f},
    };
    return s;
}

}  // namespace

const Song& menuSong() {
    // Built on the first call, once even if threads race, and kept until program exit, so callers
    // may hold on to the reference.
    static const Song song = makeMenuSong();
    return song;
}

const Song& gameplaySong() {
    static const Song song = makeGameplaySong();
    return song;
}

}  // namespace platform::synth
