// Every clip of the game by name: how long it is, how many channels, and its recipe.
#include <future>
#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/synth/music.hpp"
#include "platform/audio/synth/sound_effects.hpp"
#include "platform/data/asset_catalog.hpp"

namespace platform {
namespace {

using synth::Samples;

// `seconds` goes both to the clip and to `make`, so a generator can render just as much as the
// clip declares. `channels` is not passed to `make`, so the row has to match the layout the
// function returns.
struct Recipe {
    const char* name;
    double seconds;
    int channels;
    Samples (*make)(double seconds);
};

// The tunes ignore the length argument, because the song itself sets it. Their table rows take the
// length from songSeconds() of the same song, so the two agree.
Samples menuMusic(double) { return synth::renderSong(synth::menuSong()); }
Samples gameplayMusic(double) { return synth::renderSong(synth::gameplaySong()); }

// Built once, on the first call, so another initialiser can ask for it at any time. The list does
// not change afterwards, so pointers and references into it stay good until the program's statics
// are destroyed.
const std::vector<std::unique_ptr<AudioClip>>& library() {
    static const auto clips = [] {
        const Recipe recipes[] = {
            {"button_click", 0.12, 2, synth::buttonClick},
            {"select", 0.9, 2, synth::selectChime},
            {"play", 1.4, 2, synth::playFanfare},
            {"whoosh_in", 0.45, 2, synth::whooshIn},
            {"whoosh_out", 0.45, 2, synth::whooshOut},
            {"whoosh_camera", 1.1, 2, synth::whooshCamera},
            {"swipe", 0.25, 2, synth::swipe},
            {"coin", 0.6, 2, synth::coin},
            {"clock", 1.0, 2, synth::clockPickup},
            {"checkpoint", 1.6, 2, synth::checkpoint},
            {"respawn", 1.3, 2, synth::respawn},
            {"countdown_beat", 0.45, 2, synth::countdownBeat},
            {"start_horn", 1.0, 2, synth::startHorn},
            {"explosion", 2.8, 2, synth::explosion},
            {"tyre_tap", 0.3, 1, synth::tyreTap},
            {"jump", 0.6, 1, synth::hardLanding},
            {"engine_loop", 1.0, 1, synth::engineLoop},
            {"engine_rev", 1.4, 1, synth::engineRev},
            {"air_wind", 3.0, 2, synth::windLoop},
            {"timer_tick", 1.0, 1, synth::timerTick},
            {"menu_music", synth::songSeconds(synth::menuSong()), 2, menuMusic},
            {"gameplay_music", synth::songSeconds(synth::gameplaySong()), 2, gameplayMusic},
        };
        std::vector<std::unique_ptr<AudioClip>> list;
        // The lambda copies the row: `recipes` is gone once this initialiser returns, and a recipe
        // run after that would read a dead reference.
        for (const Recipe& r : recipes)
            list.push_back(std::make_unique<AudioClip>(r.name, r.seconds, r.channels, [r] { return r.make(r.seconds); }));
        return list;
    }();
    return clips;
}

// Scene files may name exactly these clips; the loader checks them against the catalogue.
[[maybe_unused]] const bool kClipNamesRegistered = [] {
    // This runs during static initialisation and builds the whole table then, so nothing it calls
    // may lean on another source file's globals being constructed already.
    for (const auto& c : library()) registerAssetName(AssetKind::Clip, c->name());
    return true;
}();

}  // namespace

// An exact, case-sensitive match by linear scan; an unknown name gives nullptr. The library keeps
// ownership of the clip.
const AudioClip* findClip(std::string_view name) {
    for (const auto& c : library())
        if (c->name() == name) return c.get();
    return nullptr;
}

const std::vector<std::string>& clipNames() {
    static const auto names = [] {
        std::vector<std::string> out;
        for (const auto& c : library()) out.push_back(c->name());
        return out;
    }();
    return names;
}

void synthesiseAllClips() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser build has no threads: one after the other.
    for (const auto& c : library()) (void)c->samples();
#else
    // One thread a clip: start-up waits only for the longest (a tune).
    std::vector<std::future<void>> jobs;
    // `c` refers to an element of the static library, not to a loop local, so the capture stays
    // good after this turn of the loop.
    for (const auto& c : library()) jobs.push_back(std::async(std::launch::async, [&c] { (void)c->samples(); }));
    // get() waits for the job and rethrows here anything its recipe threw.
    for (auto& j : jobs) j.get();
#endif
}

}  // namespace platform
