// The autopilot plays the first three levels of every mode to their finish through the real
// binary, as a player would, and the store then holds what completing a level writes.
#include <gtest/gtest.h>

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
        data.path(), {"--level", std::to_string(level), "--car", std::to_string(car), "--autopilot", "--seconds", "200"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    const nlohmann::json& r = run.result;
    ASSERT_EQ(r.at("outcome"), "complete") << run.out;
    const nlohmann::json& store = r.at("store");
    EXPECT_EQ(store.at("LevelsUnlocked"), level + 1);
    EXPECT_EQ(store.at("Level" + std::to_string(level + 1)), 1);
    // Coins are paid when picked up (10 each, counted in "coins"), the reward of 500 on top.
    const int coins = r.at("coins");
    EXPECT_EQ(store.at("GetCoins"), 500 + coins);
    if (level > 30 && level <= 60) {
        EXPECT_GT(coins, 0) << "a mode-2 course has coins on its line";
    }
    EXPECT_EQ(coins % 10, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Autopilot,
                         ::testing::Values(Drive{1, 0}, Drive{2, 0}, Drive{3, 0}, Drive{31, 0}, Drive{32, 0},
                                           Drive{33, 0}, Drive{61, 0}, Drive{62, 0}, Drive{63, 0},
                                           Drive{2, 1}, Drive{33, 2}, Drive{61, 3}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Car" + std::to_string(info.param.car);
                         });

}  // namespace
