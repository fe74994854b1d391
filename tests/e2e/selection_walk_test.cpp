// A player's first steps through the real binary, once with the keyboard alone and once with
// taps and swipes alone: two runs of level 1 earn the price of car 1, the car is bought and
// drives level 31 of the second mode, and the level grid then shows level 32 open. The store
// keeps the progress, as --dump-store shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// The same walk, told in each kind of input. Level 1 and level 31 finish on the throttle alone.
const std::string kKeysOnly = e2e::firstStartByKeys() + R"(wait 3
# Play, the first car, the first mode, level 1: each screen's default button
key Enter
wait 3
key Enter
wait 4
key Enter
wait 4
key Enter
# a new player's start panel after the intro: Enter, then the tutorial
wait 10
wait-real 2.5
expect Canvas/StartPanel active
key Enter
wait-real 10
key-down Up
# the complete panel freezes the game: the wait is in real time
wait-real 40
expect Canvas/LevelComplete active
key-up Up
expect-store GetCoins 600
# Restart is the panel's second button
key Down
key Right
key Enter
wait 12
key-down Up
wait-real 40
expect Canvas/LevelComplete active
key-up Up
expect-store GetCoins 1100
# Menu, its first button
key Down
key Enter
wait-real 3
expect Canvas/MainMenu active
key Enter
wait 3
# the next car, locked: Enter buys it, and then selects it
key Right
wait 1
expect Canvas/CarSelection/Actions/Buy active
key Enter
wait 1
expect-store Cars1 1
expect-store GetCoins 100
expect Canvas/CarSelection/Actions/Select active
key Enter
wait 4
expect Canvas/ModeSelection active
# the first arrow takes the first mode, the second the next one
key Right
key Right
key Enter
wait 4
expect Canvas/LevelSelection/Level_Selection/Mode2 active
key Enter
wait 12
expect Car1 active
key-down Up
wait-real 40
expect Canvas/LevelComplete active
key-up Up
key Down
key Enter
wait-real 3
key Enter
wait 3
key Enter
wait 4
key Right
key Right
key Enter
wait 4
)";

// Taps on the buttons where they are drawn; the swipe and the finger on the gas pedal in the
// pixels of the 1280 x 720 headless screen.
const std::string kTapsOnly = e2e::firstStartByTaps() + R"(wait 3
tap-on Canvas/MainMenu/Play
wait 3
tap-on Canvas/CarSelection/Actions/Select
wait 4
tap-on Canvas/ModeSelection/Modes/Mode1
wait 4
tap-on Canvas/LevelSelection/Level_Selection/Mode1/Level1
# a new player's start panel after the intro, then the tutorial
wait 10
wait-real 2.5
tap-on Canvas/StartPanel/Ok
wait-real 10
hold 1183 597 40
expect Canvas/LevelComplete active
expect-store GetCoins 600
tap-on Canvas/LevelComplete/Restart
wait 12
hold 1183 597 40
expect Canvas/LevelComplete active
expect-store GetCoins 1100
tap-on Canvas/LevelComplete/Menu
wait-real 3
expect Canvas/MainMenu active
tap-on Canvas/MainMenu/Play
wait 3
# a swipe to the left brings the next car
swipe 900 300 300 300 0.3
wait 1
tap-on Canvas/CarSelection/Actions/Buy
wait 1
expect-store Cars1 1
expect-store GetCoins 100
tap-on Canvas/CarSelection/Actions/Select
wait 4
tap-on Canvas/ModeSelection/Modes/Mode2
wait 4
tap-on Canvas/LevelSelection/Level_Selection/Mode2/Level31
wait 12
expect Car1 active
hold 1183 597 40
expect Canvas/LevelComplete active
tap-on Canvas/LevelComplete/Menu
wait-real 3
tap-on Canvas/MainMenu/Play
wait 3
tap-on Canvas/CarSelection/Actions/Select
wait 4
tap-on Canvas/ModeSelection/Modes/Mode2
wait 4
)";

// Both end on the second mode's grid.
const char* const kGridAfterLevel31 = R"(expect Canvas/LevelSelection/Level_Selection/Mode2/Level32/lock inactive
expect Canvas/LevelSelection/Level_Selection/Mode2/Level33/lock active
quit
)";

std::vector<std::string> progression(const nlohmann::json& result) {
    std::vector<std::string> values;
    for (const auto& e : result.at("analytics"))
        if (e.at("name") == "LevelProgression")
            values.push_back(e.at("parameter").get<std::string>() + " " + e.at("value").get<std::string>());
    return values;
}

TEST(SelectionWalk, KeysOnlyAndTapsOnlyEarnBuyAndDriveCarOneIntoTheSecondMode) {
    for (const std::string* walk : {&kKeysOnly, &kTapsOnly}) {
        SCOPED_TRACE(walk == &kKeysOnly ? "keys only" : "taps only");
        skytest::TempDir data;
        const auto script = data / "walk.txt";
        std::ofstream(script) << *walk << kGridAfterLevel31;
        // No ad fill: an interstitial on the way would freeze the script's game-time waits.
        const e2e::GameRun run = e2e::runGame(data.path() / "game", {"--ads", "none", "--script", script.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(progression(run.result),
                  (std::vector<std::string>{"Started Level1", "Complete Level1", "Restart Level1", "Started Level1",
                                            "Complete Level1", "BackToMainMenu Level1", "Started Level31",
                                            "Complete Level31", "BackToMainMenu Level31"}));

        const e2e::GameRun dump = e2e::runGame(data.path() / "game", {"--dump-store"});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        for (const char* line : {"Cars1 = 1", "CurrentLevel = 31", "Level1 = 1", "Level2 = 1", "Level31 = 1",
                                 "Level32 = 1", "Level61 = 1", "LevelsUnlocked = 32"})
            EXPECT_NE(dump.out.find(std::string(line) + "\n"), std::string::npos) << line << " in\n" << dump.out;
    }
}

}  // namespace
