// The menu walked through the real binary as a player would, once with keys only and once with
// taps only: the settings' reminders switch, every screen to a level, from the level back to the
// main menu, and out of the game through the quit button and its prompt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// No ad fills: an interstitial would freeze the game-time waits of the walk (the ads' own
// screens have tests of their own).
e2e::GameRun runScript(const skytest::TempDir& data, const std::string& text) {
    const auto file = data / "walk.txt";
    std::ofstream(file) << text;
    return e2e::runGame(data.path() / "game", {"--ads", "none", "--script", file.string()});
}

std::vector<std::string> valuesOf(const nlohmann::json& result, const std::string& event) {
    std::vector<std::string> values;
    for (const auto& e : result.at("analytics"))
        if (e.at("name") == event) values.push_back(e.at("parameter").get<std::string>() + " " + e.at("value").get<std::string>());
    return values;
}

TEST(MenuWalk, WithKeysOnlyIntoATimedLevelAndBackFromItsFailedPanel) {
    skytest::TempDir data;
    const e2e::GameRun run = runScript(data, e2e::firstStartByKeys() + R"(wait 3
expect Canvas/MainMenu active
# the settings, left of Play: from their close button down and round to the reminders switch
key Left
key Left
key Enter
wait-real 0.6
key Down
key Down
key Left
key Left
key Up
key Enter
frames 2
expect-store Reminders 0
key Escape
wait-real 0.6
expect Canvas/Settings inactive
# Enter presses each screen's default button
key Enter
wait 3
expect Canvas/CarSelection active
key Enter
wait 4
expect Canvas/ModeSelection active
# the first arrow takes the default (the first mode), two more reach the third
key Right
key Right
key Right
key Enter
wait 4
expect Canvas/LevelSelection/Level_Selection/Mode3 active
key Enter
# Enter presses the start panel's button, then the tutorial
wait 10
wait-real 2.5
expect Canvas/StartPanel active
key Enter
wait-real 10
expect Canvas/InGame active
# no throttle: the countdown runs out (or the course ends the run first) and the failed panel
# freezes the game, so the wait is in real time
wait-real 110
expect Canvas/LevelFailed active
key Down
key Enter
wait-real 1
expect Canvas/MainMenu active
expect Canvas/LevelSelection inactive
# the quit button, right of Play, asks first; right of its Stay is Quit, which leaves
wait 2
key Right
key Right
key Enter
wait-real 0.5
expect ExitPrompt/ExitPanel active
key Right
key Right
key Enter
wait-real 5
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(run.result.at("gameSeconds").get<double>(), 140) << "the prompt's Quit ended the run";
    EXPECT_EQ(run.result.at("store").at("CurrentLevel"), 61);
    EXPECT_EQ(valuesOf(run.result, "MainMenuEvents"), (std::vector<std::string>{"ButtonClick Play", "ButtonClick Quit"}));
    EXPECT_EQ(valuesOf(run.result, "LevelProgression"),
              (std::vector<std::string>{"Started Level61", "Failed Level61", "BackToMainMenu Level61"}));
}

TEST(MenuWalk, WithTapsOnlyIntoALevelAndBackFromItsPausePanel) {
    skytest::TempDir data;
    // Each tap lands where its button is drawn, through the pointer as a finger's would.
    const e2e::GameRun run = runScript(data, e2e::firstStartByTaps() + R"(wait 3
tap-on Canvas/MainMenu/SettingsButton
wait-real 0.6
tap-on Canvas/Settings/Panel/Reminders
expect-store Reminders 0
tap-on Canvas/Settings/Panel/Close
wait-real 0.6
expect Canvas/Settings inactive
tap-on Canvas/MainMenu/Play
wait 3
expect Canvas/CarSelection active
tap-on Canvas/CarSelection/Actions/Select
wait 4
expect Canvas/ModeSelection active
tap-on Canvas/ModeSelection/Modes/Mode1
wait 4
expect Canvas/LevelSelection/Level_Selection/Mode1 active
tap-on Canvas/LevelSelection/Level_Selection/Mode1/Level1
wait 10
wait-real 2.5
tap-on Canvas/StartPanel/Ok
wait-real 10
expect Canvas/InGame active
tap-on Canvas/InGame/PauseButton
expect Canvas/PausePanel active
tap-on Canvas/PausePanel/Menu
wait-real 1
expect Canvas/MainMenu active
expect Canvas/CarSelection inactive
# the quit button asks first; its Quit leaves
wait 2
tap-on Canvas/MainMenu/Quit
wait-real 0.5
expect ExitPrompt/ExitPanel active
tap-on ExitPrompt/ExitPanel/Dialog/Quit
wait-real 5
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.result.at("store").at("CurrentLevel"), 1);
    EXPECT_EQ(valuesOf(run.result, "LevelProgression"),
              (std::vector<std::string>{"Started Level1", "Pause Level1", "BackToMainMenu Level1"}));
}

}  // namespace
