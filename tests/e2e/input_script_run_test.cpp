// Input scripts through the real binary: a script that works every panel of a level run passes,
// and a bad line stops the game with its line number.
#include <gtest/gtest.h>

#include <fstream>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// The script option goes in front of the test's own arguments. The script lies beside the game's
// data folder, not in it, and messages name it as play.txt.
e2e::GameRun runScript(const skytest::TempDir& data, const std::string& text, std::vector<std::string> args = {}) {
    const auto file = data / "play.txt";
    std::ofstream(file) << text;
    args.insert(args.begin(), {"--script", file.string()});
    return e2e::runGame(data.path() / "game", args);
}

TEST(InputScriptRun, PausesResumesRestartsAndGoesBackToTheMenu) {
    skytest::TempDir data;
    // Plain waits count game time, which stands still behind the consent dialog, the start panel
    // and the pause panel, so waits there have to be wait-real. The frozen second during the first
    // pause is one of these. After Restart the script waits 1 + 11 s of game time and presses no
    // start panel, as that belongs to a new player's first run of the level.
    const e2e::GameRun run = runScript(data, R"(# a first start: the consent dialog freezes the game until answered
wait-real 0.5
expect Canvas/Consent/ConsentScript/Dialog active
press Canvas/Consent/ConsentScript/Dialog/Panel/Accept
# a new player's profile, then today's reward
wait 1.2
press Canvas/AvatarPanel/Panel/Pictures/Avatar0
press Canvas/AvatarPanel/Panel/Create
wait 1
press Canvas/DailyReward/DailyRewardWindow/Window/Panel/Claim
wait-real 0.2
press Canvas/DailyReward/DailyRewardWindow/Window/RewardPanel/Panel/Ok
# the menu: Play, the car, the mode, the level
wait 3
expect Canvas/MainMenu active
press Canvas/MainMenu/Play
wait 3
press Canvas/CarSelection/Actions/Select
wait 4
press Canvas/ModeSelection/Modes/Mode1
wait 4
press Canvas/LevelSelection/Level_Selection/Mode1/Level1
# the intro ends on a new player's start panel, which holds the game; then the tutorial
wait 10
wait-real 2.5
expect Canvas/StartPanel active
expect Canvas/InGame inactive
press Canvas/StartPanel/Ok
wait-real 10
# the player has the car: drive a little, then pause
expect Canvas/InGame active
axis throttle 1
wait 2
press Canvas/InGame/PauseButton
expect Canvas/PausePanel active
expect Canvas/InGame inactive
# paused: game time stands still, real time runs
wait-real 1
press Canvas/PausePanel/Resume
expect Canvas/PausePanel inactive
expect Canvas/InGame active
wait 1
press Canvas/InGame/PauseButton
press Canvas/PausePanel/Restart
wait-real 0.5
# the level scene again, with its intro
wait 1
expect Canvas/InGame inactive
expect Canvas/PausePanel inactive
wait 11
press Canvas/InGame/PauseButton
press Canvas/PausePanel/Menu
wait-real 0.5
# back on the main menu at once, without the intro
expect Canvas/MainMenu active
expect Canvas/CarSelection inactive
quit
)", {"--ads", "none"});  // no ad comes over the panels
    // Status 0 covers every expect line in the script, because the first one that fails stops the
    // game with status 1.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    // The events are kept in the order they were reported, so the comparison below checks the
    // sequence and not just which ones occurred.
    std::vector<std::string> progression;
    for (const auto& e : run.result.at("analytics"))
        if (e.at("name") == "LevelProgression") progression.push_back(e.at("parameter"));
    // The first Started comes from choosing the level and the second from the restart. Only the
    // first pause is followed by Resume: leaving the pause panel through Restart or Menu reports
    // that choice alone.
    EXPECT_EQ(progression, (std::vector<std::string>{"Started", "Pause", "Resume", "Pause", "Restart", "Started",
                                                     "Pause", "BackToMainMenu"}));
    // Quitting from the menu neither completes nor fails a level, so the outcome stays "running".
    EXPECT_EQ(run.result.at("outcome"), "running");
    EXPECT_TRUE(run.result.at("level").is_null()) << "back in the menu";
}

TEST(InputScriptRun, ABadLineStopsTheGameWithItsNumber) {
    skytest::TempDir data;
    // The unknown command stands on the third line of the text, which is the number the message
    // has to carry.
    const e2e::GameRun bad = runScript(data, "wait-real 1\nexpect Canvas/MainMenu active\njump 3\n");
    EXPECT_EQ(bad.exitCode, 2);  // bad input, like a bad option
    EXPECT_NE(bad.err.find("play.txt:3: unknown command 'jump'"), std::string::npos) << bad.err;

    // A line that reads well but finds the game otherwise fails when it runs, also by number.
    const e2e::GameRun failed = runScript(data, "wait-real 1\nexpect Canvas/Consent active\nexpect Canvas inactive\nquit\n");
    // A failed expectation gives status 1, which keeps a game in the wrong state apart from a
    // script that cannot be read, status 2.
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("play.txt:3: expected Canvas inactive, but it is active"), std::string::npos)
        << failed.err;
    ASSERT_TRUE(failed.result.is_object()) << "the result is written however the run ends";
}

}  // namespace
