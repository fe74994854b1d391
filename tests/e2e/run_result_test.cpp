// --result through the real binary: the JSON a run leaves, the summary line, screenshots at
// given times, and a result that cannot be written.
#include <gtest/gtest.h>

#include <fstream>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

bool isPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    return in && std::string(magic, 8) == "\x89PNG\r\n\x1a\n";
}

TEST(RunResult, DescribesTheLevelRunWhenTheGameStops) {
    skytest::TempDir data;
    const auto early = data / "early.png", late = data / "late.png";
    const e2e::GameRun run = e2e::runGame(data.path(), {"--level", "32", "--car", "1", "--seconds", "3", "--ads", "always",
                                                        "--screenshot-at", "2:" + late.string(),
                                                        "--screenshot-at", "0.5:" + early.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    const nlohmann::json& r = run.result;
    EXPECT_EQ(r.at("level"), 32);
    EXPECT_EQ(r.at("outcome"), "running");  // still in the intro
    EXPECT_NEAR(r.at("gameSeconds").get<double>(), 3, 0.03);
    EXPECT_EQ(r.at("coins"), 0);
    EXPECT_EQ(r.at("health"), 100);  // the chosen car, unhurt
    EXPECT_EQ(r.at("store"), nlohmann::json({{"CurrentLevel", 32}}));
    EXPECT_EQ(r.at("analytics"),
              nlohmann::json::parse(R"([{"name": "LevelProgression", "parameter": "Started", "value": "Level32"}])"));
    // The facade keeps an interstitial and a video loaded; the level shows its banner.
    EXPECT_EQ(r.at("adCalls"), nlohmann::json::parse(R"([
        {"kind": "interstitial", "placement": "Default", "request": "load", "outcome": "loaded"},
        {"kind": "rewarded", "placement": "Default", "request": "load", "outcome": "loaded"},
        {"kind": "banner", "placement": "MainMenu", "request": "show", "outcome": "shown"}])"));
    EXPECT_EQ(run.out, "result: level 32 running, 3.0 s, coins 0, health 100\n");
    // Headless pictures are blank, but taken at their times all the same.
    EXPECT_TRUE(isPng(early));
    EXPECT_TRUE(isPng(late));
}

// The ads of a completed and of a failed run are in the revive runs; here a paused one.
TEST(RunResult, ListsThePauseAds) {
    skytest::TempDir data;
    const auto script = data / "pause.txt";
    // A new player: the start panel after the intro, then the tutorial.
    std::ofstream(script) << "wait 10.5\nwait-real 1\npress Canvas/StartPanel/Ok\nwait-real 10\n"
                             "press Canvas/InGame/PauseButton\nwait-real 0.5\n"
                             "expect AdsManager/HouseAds/Interstitial active\nquit\n";
    const e2e::GameRun run = e2e::runGame(data / "game", {"--level", "1", "--ads", "always", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(e2e::showedAd(run, "interstitial", "OnPause", "shown"));
    EXPECT_TRUE(e2e::showedAd(run, "banner", "OnPause", "shown"));
}

TEST(RunResult, AResultThatCannotBeWrittenFailsTheRun) {
    skytest::TempDir data;
    const e2e::GameRun run = e2e::runGame(data.path(), {"--frames", "5", "--result", (data / "no/such/r.json").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write the result to"), std::string::npos) << run.err;
}

}  // namespace
