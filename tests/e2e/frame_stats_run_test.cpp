// --frame-stats through the real binary: one record a frame with the scene load it belongs to,
// the percentiles in order, and a file that cannot be written failing the run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(FrameStatsRun, RecordsEveryFrameAndItsPercentiles) {
    skytest::TempDir data;
    const auto file = data / "frames.json";
    const e2e::GameRun run = e2e::runGame(data.path(), {"--level", "1", "--frames", "30", "--frame-stats", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(file);
    const nlohmann::json stats = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stats.is_object());
    const nlohmann::json& frames = stats.at("frames");
    ASSERT_EQ(frames.size(), 30u);
    double slowest = 0;
    for (const nlohmann::json& f : frames) {
        EXPECT_GE(f.at("wall_ms").get<double>(), 0);
        EXPECT_GE(f.at("cpu_ms").get<double>(), 0);
        EXPECT_EQ(f.at("load"), frames.front().at("load")) << "the level is the run's one scene load";
        slowest = std::max(slowest, f.at("wall_ms").get<double>());
    }
    const double p50 = stats.at("p50_ms"), p95 = stats.at("p95_ms"), p99 = stats.at("p99_ms");
    EXPECT_LE(p50, p95);
    EXPECT_LE(p95, p99);
    EXPECT_LE(p99, slowest);
}

TEST(FrameStatsRun, AFileThatCannotBeWrittenFailsTheRun) {
    skytest::TempDir data;
    const e2e::GameRun run = e2e::runGame(data.path(), {"--frames", "3", "--frame-stats", (data / "no/such/f.json").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write the frame stats to"), std::string::npos) << run.err;
}

}  // namespace
