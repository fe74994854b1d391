// The settings store's writes as the game makes them: the writes of one frame (one coin, the
// three of a level completion, a busy frame of ten) and the one synced commit at the frame's
// end; and save(), which commits at once and brings the main file up to date with its log.
// The file lives in the system temp folder; its file system decides what a sync costs (ext4 on
// a virtual disk here; tmpfs would make it free).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/store/settings_store.hpp"
#include "support/temp_dir.hpp"

namespace {

double median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void frameOfWrites(benchmark::State& state) {
    skytest::TempDir data;
    platform::SettingsStore store(data / "settings.db");
    const int writes = int(state.range(0));
    std::vector<double> micros;
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < writes; ++i) store.setInt("Key" + std::to_string(i), ++value);
        store.endFrame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = median(micros);
}
BENCHMARK(frameOfWrites)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void saveNow(benchmark::State& state) {
    skytest::TempDir data;
    platform::SettingsStore store(data / "settings.db");
    std::vector<double> micros;
    std::int32_t coins = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.setInt("MY_REWARD_KEY", ++coins);
        store.save();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = median(micros);
}
BENCHMARK(saveNow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
