// The player services through the real binary, as a player meets them: a first start (consent,
// the avatar, the daily reward) by keys, settings changes (quality, reminders) that survive a
// restart, the exit prompt on Escape from the first screen, the rate prompt after the fourth
// completed level (and the run going on past it), and --analytics-report on the file those runs wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "e2e/game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

e2e::GameRun runScript(const skytest::TempDir& data, const std::string& text) {
    const auto file = data / "play.txt";
    std::ofstream(file) << text;
    return e2e::runGame(data.path() / "game", {"--ads", "none", "--script", file.string()});
}

std::string report(const std::filesystem::path& dataDir) {
    std::string out;
    FILE* p = popen((std::string(SKYRAMP_BINARY) + " --analytics-report --data-dir " + dataDir.string() + " 2>&1").c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

TEST(PlayerServices, AFirstStartASettingThatStaysTheExitPromptAndTheFunnel) {
    skytest::TempDir data;
    const e2e::GameRun first = runScript(data, R"(# consent: Enter accepts (the dialog freezes the game until answered)
wait-real 0.5
key Enter
# a new player's profile: the first picture (Enter), the name the field offers, go
wait 1.2
expect Canvas/AvatarPanel active
key Enter
press Canvas/AvatarPanel/Panel/Create
# today's reward: claim, then the reward's OK
wait 1
expect Canvas/DailyReward/DailyRewardWindow/Window active
key Enter
wait-real 0.2
key Enter
expect Canvas/DailyReward/DailyRewardWindow/Window inactive
expect-store GetCoins 100
expect-store AvatarInfo 1
# settings: low quality, then Escape closes the panel
wait 2
press Canvas/MainMenu/SettingsButton
wait-real 0.5
press Canvas/Settings/Panel/Low
tap-on Canvas/Settings/Panel/Reminders
key Escape
wait-real 0.5
expect Canvas/Settings inactive
expect-store Graphics 0
expect-store Reminders 0
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const e2e::GameRun again = runScript(data, R"(# a returning player: no consent, no avatar panel, no reward today
wait 3
expect Canvas/AvatarPanel inactive
expect Canvas/DailyReward/DailyRewardWindow/Window inactive
expect-store Graphics 0
expect-store Reminders 0
# Escape on the first screen asks before leaving; quit leaves
key Escape
wait-real 0.5
expect ExitPrompt/ExitPanel active
press ExitPrompt/ExitPanel/Dialog/Quit
wait-real 5
)");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_LT(again.result.at("gameSeconds").get<double>(), 4) << "the quit button ended the run";

    // Five levels in a row: the fourth completion brings the rate prompt over the complete
    // panel (no ad comes first, so it is still opening when Next is due); the autopilot answers
    // "not now", then goes on with Next.
    const e2e::GameRun played =
        e2e::runGame(data.path() / "game", {"--ads", "none", "--autopilot", "--autopilot-levels", "5", "--level", "1"});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.result.at("store").at("isShowRateUs"), 0);
    EXPECT_EQ(played.result.at("store").at("PlayedLevelsCount"), 1);

    const std::string text = report(data.path() / "game");
    EXPECT_NE(text.find("MainMenuEvents / ButtonClick"), std::string::npos) << text;
    EXPECT_NE(text.find("Level 1        1 -> 1      100%"), std::string::npos) << text;
    EXPECT_NE(text.find("Level 4        1 -> 1      100%"), std::string::npos) << text;
    EXPECT_NE(text.find("Level 5        1 -> 1      100%"), std::string::npos) << text;
}

}  // namespace
