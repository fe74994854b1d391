// Cost of the audio: mixing one sound-card block (512 frames, about 11 ms) with N voices,
// including the limiter; and synthesising the longest clip, the menu tune, at start-up.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/synth/music.hpp"

namespace {

void mixBlock(benchmark::State& state) {
    const int voices = int(state.range(0));
    const char* clips[] = {"engine_loop", "air_wind", "gameplay_music", "explosion"};
    for (const char* c : clips) (void)platform::findClip(c)->samples();
    platform::Mixer mixer;
    for (int i = 0; i < voices; ++i)
        (void)mixer.play(*platform::findClip(clips[i % 4]), {0.5f, 0.8f + 0.1f * float(i % 5), true});
    std::vector<float> block(512 * platform::Mixer::kChannels);
    for (auto _ : state) {
        mixer.mix(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetLabel(std::to_string(voices) + " voices");
}
BENCHMARK(mixBlock)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void synthesiseMenuTune(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::synth::renderSong(platform::synth::menuSong()));
}
BENCHMARK(synthesiseMenuTune)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
