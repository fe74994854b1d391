// The revive offer through the real binary, on a test course in the place of layout 1: a road
// with a checkpoint, a barrel in the middle of it and the finish off to one side. The script
// drives into the barrel past the checkpoint (the free restart), into it again (the revive offer)
// and then, as the offer goes, takes the video, finds no video, or lets the countdown run out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// Level 1, with ads as `ads` says, played by `script` after the two crashes that open the offer.
e2e::GameRun reviveRun(const skytest::TempDir& data, const std::string& ads, const std::string& script) {
    const auto assets = data / "assets";
    std::filesystem::copy(SKYRAMP_TEST_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::filesystem::path(SKYRAMP_TEST_FIXTURES) / "revive_course/layouts/01.json",
                               assets / "layouts/01.json", std::filesystem::copy_options::overwrite_existing);
    const auto file = data / "play.txt";
    std::ofstream(file) << R"(# a new player's start panel holds the game after the intro; its button, then the tutorial
wait 10.5
wait-real 1
expect Canvas/StartPanel active
press Canvas/StartPanel/Ok
wait-real 10
# straight on through the checkpoint into the barrel
expect Canvas/InGame active
axis throttle 1
# knocked out; 2 s later the free restart at the checkpoint, straight on into the barrel again
wait 9
expect Canvas/InGame active
expect-store CurrentLevel 1
axis throttle 1
wait 4.5
# knocked out again: 2 s later (a moment after this wait) the revive offer, over a game that
# stands still; this wait ends about 1 s after it came up
wait-real 1.2
expect Canvas/Revive/Offer active
expect Canvas/LevelFailed inactive
)" << script;
    return e2e::runGame(data / "game", {"--assets", assets.string(), "--level", "1", "--ads", ads, "--script", file.string()});
}

std::vector<std::string> progression(const e2e::GameRun& run) {
    std::vector<std::string> steps;
    for (const auto& e : run.result.at("analytics"))
        if (e.at("name") == "LevelProgression") steps.push_back(e.at("parameter"));
    return steps;
}

TEST(ReviveRun, TheVideoRestartsTheCarAtTheCheckpointAndItCompletesTheLevel) {
    skytest::TempDir data;
    const e2e::GameRun run = reviveRun(data, "always", R"(press Canvas/Revive/Offer/Watch
wait-real 1
expect AdsManager/HouseAds/Video active
# the offer's countdown runs out behind the video; the watched video restarts the car all the same
wait-real 15
wait-real 1
expect AdsManager/HouseAds/Video inactive
expect Canvas/Revive inactive
expect Canvas/InGame active
# bear right round the barrel this time, to the finish; the completion comes 5.7 s after it
axis throttle 1
axis steer 0.75
wait 1.5
axis steer 0
wait 3
wait-real 5.5
expect Canvas/LevelComplete active
expect AdsManager/HouseAds/Interstitial active
wait-real 3.2
press AdsManager/HouseAds/Interstitial/Close
expect-store LevelsUnlocked 2
quit
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.result.at("outcome"), "complete");
    EXPECT_EQ(progression(run), (std::vector<std::string>{"Started", "Restart", "Started", "Restart", "Started", "Complete"}));
    EXPECT_TRUE(e2e::showedAd(run, "rewarded", "onReward", "rewarded"));
    EXPECT_TRUE(e2e::showedAd(run, "interstitial", "OnSuccess", "closed"));
}

TEST(ReviveRun, WithoutAVideoTheNoticeShowsAndThenTheFailPanel) {
    skytest::TempDir data;
    const e2e::GameRun run = reviveRun(data, "none", R"(press Canvas/Revive/Offer/Watch
wait-real 0.5
expect Canvas/Revive inactive
expect Canvas/NoVideo active
expect Canvas/LevelFailed inactive
wait-real 3
expect Canvas/NoVideo inactive
expect Canvas/LevelFailed active
quit
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.result.at("outcome"), "failed");
    EXPECT_EQ(progression(run).back(), "Failed");
}

TEST(ReviveRun, LettingTheCountdownRunOutShowsTheFailPanelAfterSixSeconds) {
    skytest::TempDir data;
    // The offer came up about 1 s ago (see the opening): its 6 s end about 5 s from here.
    const e2e::GameRun run = reviveRun(data, "always", R"(wait-real 4.5
expect Canvas/Revive/Offer active
expect Canvas/LevelFailed inactive
wait-real 1.5
expect Canvas/Revive/Offer inactive
expect Canvas/LevelFailed active
wait-real 0.5
expect AdsManager/HouseAds/Interstitial active
quit
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.result.at("outcome"), "failed");
    EXPECT_TRUE(e2e::showedAd(run, "interstitial", "OnFailure", "shown"));
    EXPECT_TRUE(e2e::showedAd(run, "banner", "OnFailure", "shown"));
}

}  // namespace
