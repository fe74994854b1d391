// The autopilot plays every level of the three modes to its finish through the real binary, as a
// player would, and the store then holds what completing a level writes. Each level prints its
// game time, coins and, in mode 3, the time left on the clock (ctest -L e2e -V shows them).
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

struct Drive {
    int level;
    int car;
};

class Autopilot : public ::testing::TestWithParam<Drive> {};

TEST_P(Autopilot, CompletesTheLevelAndStoresTheProgress) {
    const auto [level, car] = GetParam();
    skytest::TempDir data;
    const e2e::GameRun run = e2e::runGame(
        data.path(), {"--level", std::to_string(level), "--car", std::to_string(car), "--autopilot", "--seconds", "300"});
    ASSERT_TRUE(run.result.is_object()) << run.err;
    const nlohmann::json& r = run.result;
    const int coins = r.at("coins");
    const double seconds = r.at("gameSeconds");
    std::printf("level %d, car %d: %s in %.1f s of game time, %d coins (%d)", level, car,
                r.at("outcome").get<std::string>().c_str(), seconds, coins / 10, coins);
    if (!r.at("clockLeft").is_null())
        std::printf(", %.1f s left on the clock (%.1f at the least)", r.at("clockLeft").get<double>(),
                    r.at("clockLowest").get<double>());
    std::printf("\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(r.at("outcome"), "complete") << run.out;
    const nlohmann::json& store = r.at("store");
    EXPECT_EQ(store.at("LevelsUnlocked"), level + 1);
    EXPECT_EQ(store.at("Level" + std::to_string(level + 1)), 1);
    // Coins are paid when picked up (10 each, counted in "coins"), the reward of 500 on top.
    EXPECT_EQ(store.at("GetCoins"), 500 + coins);
    EXPECT_EQ(coins % 10, 0);
    if (level > 30 && level <= 60) {
        EXPECT_GT(coins, 0) << "a mode-2 course has coins on its line";
    }
    if (level > 60) {
        // The course's allowance is tight enough to matter and leaves a good run a few seconds
        // at its closest to running out (before a clock, or at the finish).
        const double closest = r.at("clockLowest");
        EXPECT_GE(closest, 2) << "too tight for a good run";
        EXPECT_LE(closest, 14) << "the clock hardly matters";
    }
}

std::vector<Drive> everyLevel() {
    std::vector<Drive> drives;
    for (int level = 1; level <= 90; ++level) drives.push_back({level, 0});
    // The other cars, each on a course of each kind.
    for (const Drive d : {Drive{2, 1}, Drive{33, 2}, Drive{61, 3}, Drive{17, 1}, Drive{48, 2}, Drive{89, 3}})
        drives.push_back(d);
    return drives;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Autopilot, ::testing::ValuesIn(everyLevel()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Car" + std::to_string(info.param.car);
});

}  // namespace
