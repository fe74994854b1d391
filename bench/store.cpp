// One durable settings-store write: the value is in the write-ahead log and synced to the disk
// when the call returns. The file lives in the system temp folder; its file system decides what
// a sync costs (ext4 on a virtual disk here; tmpfs would make it free).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/store/settings_store.hpp"
#include "support/temp_dir.hpp"

namespace {

void durableWrite(benchmark::State& state) {
    skytest::TempDir data;
    platform::SettingsStore store(data / "settings.db");
    std::vector<double> micros;
    std::int32_t coins = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.setInt("GetCoins", ++coins);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(durableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
