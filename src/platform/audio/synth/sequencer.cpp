/*
 * Turns a Song into one stereo loop. Each track's pattern is parsed into steps, its notes are
 * synthesised and summed into a mono buffer, and that buffer is panned into the mix while scaled
 * copies go to two shared sends. Echo and room then run once over the sends, and the tail past the
 * song's end goes into the loop fold before the level is set. Errors in a pattern surface as
 * exceptions from the parsing or from the length check.
 */
#include "platform/audio/synth/sequencer.hpp"

#include <cmath>
#include <map>
#include <tuple>
#include <sstream>
#include <stdexcept>

#include "platform/audio/synth/effects.hpp"
#include "platform/audio/synth/oscillator.hpp"

namespace platform::synth {
namespace {

struct Step {
    enum Kind { Rest, Hold, Hit } kind = Rest;
    std::vector<float> notes;  // MIDI numbers (a drum hit has none)
    float velocity = 0.8f;
};

// Returns the MIDI number: C4 gives 12 * (4 + 1) + 0 = 60 and Bb4 gives 60 + 11 - 1 = 70. The
// octave belongs to the letter, so Cb4 is 59, the same pitch as B3.
float parseNote(const std::string& token, const std::string& pattern) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    auto bad = [&] { return std::invalid_argument("bad note '" + token + "' in pattern \"" + pattern + "\""); };
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') throw bad();
    int semitone = kSemitone[token[0] - 'A'];
    size_t i = 1;
    if (token[i] == '#') ++semitone, ++i;
    else if (token[i] == 'b') --semitone, ++i;
    // Exactly one digit must remain, so "C#", "C10" and "C4|" are all rejected; the length test
    // comes first and guards the read.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') throw bad();
    return float(12 * (token[i] - '0' + 1) + semitone);
}

std::vector<Step> parsePattern(const std::string& pattern) {
    std::vector<Step> steps;
    std::istringstream in(pattern);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        Step s;
        if (token == ".") s.kind = Step::Rest;
        else if (token == "-") s.kind = Step::Hold;
        else if (token == "x" || token == "X" || token == "o") {
            s.kind = Step::Hit;
            s.velocity = token == "X" ? 1.0f : token == "x" ? 0.75f : 0.4f;
        } else {
            // Pitched hits keep the default velocity of 0.8; only drum marks set their own.
            s.kind = Step::Hit;
            std::istringstream chord(token);
            std::string note;
            while (std::getline(chord, note, '+')) s.notes.push_back(parseNote(note, pattern));
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

// One track as mono, with its notes laid out over the whole song.
std::vector<float> renderTrack(const Track& track, const Song& song) {
    const std::vector<Step> steps = parsePattern(track.pattern);
    const int songSteps = song.bars * track.stepsPerBar;
    // The empty test must come first, as it keeps the remainder from dividing by zero.
    if (steps.empty() || songSteps % int(steps.size()) != 0)
        throw std::invalid_argument("pattern of " + std::to_string(steps.size()) + " steps does not divide a song of " +
                                    std::to_string(songSteps) + ": \"" + track.pattern + "\"");
    // At 96 bpm with 4 beats and 8 steps to the bar, a step lasts 0.625 * 4 / 8 = 0.3125 s.
    const double stepSeconds = 60.0 / song.bpm * song.beatsPerBar / track.stepsPerBar;
    std::vector<float> mono(size_t(framesFor(songSeconds(song))), 0.0f);
    // Tunes repeat themselves: a note played again is copied, not synthesised again.
    std::map<std::tuple<float, float, float>, std::vector<float>> rendered;
    // The instrument is not part of the key because the cache lives for one track only. Notes are
    // added, so overlapping ones sum, and the buffer grows when a release outlasts the song.
    auto addNote = [&](float midi, float held, float velocity, size_t at) {
        std::vector<float>& note = rendered[{midi, held, velocity}];
        if (note.empty()) playNote(track.instrument, midi, held, velocity, note, 0);
        if (mono.size() < at + note.size()) mono.resize(at + note.size(), 0.0f);
        for (size_t k = 0; k < note.size(); ++k) mono[at + k] += note[k];
    };
    for (int i = 0; i < songSteps; ++i) {
        const Step& s = steps[size_t(i) % steps.size()];
        if (s.kind != Step::Hit) continue;
        // Holds are counted across the pattern's wrap but not past the song's end, so a leading
        // "-" prolongs the last note of the previous repeat.
        int length = 1;
        while (i + length < songSteps && steps[size_t(i + length) % steps.size()].kind == Step::Hold) ++length;
        // Notes are let go a touch early so repeated notes stay distinct.
        const float held = float(length * stepSeconds) * 0.92f;
        // Computed from the step index rather than by adding up rounded step lengths, so rounding
        // errors do not build up.
        const size_t at = size_t(framesFor(i * stepSeconds));
        // Fixed zeros for pitch and length let all hits of one velocity share a single cached
        // rendering.
        if (isDrum(track.instrument)) addNote(0, 0, s.velocity, at);
        for (float midi : s.notes) addNote(midi, held, s.velocity, at);
    }
    return mono;
}

}  // namespace

double songSeconds(const Song& song) { return 60.0 / song.bpm * song.beatsPerBar * song.bars; }

std::vector<float> renderSong(const Song& song) {
    const int loopFrames = framesFor(songSeconds(song));
    const int tailFrames = framesFor(3.0);  // room and echo ring on past the end
    const float beat = 60.0f / song.bpm;
    std::vector<float> stereo(size_t(loopFrames + tailFrames) * 2, 0.0f);
    std::vector<float> roomSend(size_t(loopFrames + tailFrames), 0.0f), echoSend(roomSend.size(), 0.0f);
    for (const Track& track : song.tracks) {
        const std::vector<float> mono = renderTrack(track, song);
        // Constant-power panning keeps a voice equally loud wherever it sits.
        const float angle = (track.pan + 1) * float(kTau / 8);
        // Pan 0 gives 45 degrees and about 0.707 on both sides; -1 gives 1 left and 0 right. The
        // squares sum to 1 before gain.
        const float left = std::cos(angle) * track.gain, right = std::sin(angle) * track.gain;
        // A note tail that outlasts the 3 extra seconds is cut here.
        for (size_t i = 0; i < mono.size() && i < roomSend.size(); ++i) {
            stereo[2 * i] += mono[i] * left;
            stereo[2 * i + 1] += mono[i] * right;
            // The sends follow the track's gain but not its pan.
            roomSend[i] += mono[i] * track.gain * track.room;
            echoSend[i] += mono[i] * track.gain * track.echo;
        }
    }
    Reverb room(0.75f, 0.4f);
    Echo echo(beat * song.echoBeats, 0.35f);
    for (size_t i = 0; i < roomSend.size(); ++i) {
        float l = 0, r = 0;
        // The echo must run first: 0.3 of its summed output feeds the room, so the repeats get
        // reverb too.
        echo.process(echoSend[i], l, r);
        room.process(roomSend[i] + (l + r) * 0.3f, l, r);
        stereo[2 * i] += l;
        stereo[2 * i + 1] += r;
    }
    std::vector<float> loop = foldIntoLoop(stereo, loopFrames, 2);
    // Done last, so the level is set on the frames that are returned, not on the longer mix.
    normalise(loop, 0.7f);
    return loop;
}

}  // namespace platform::synth
