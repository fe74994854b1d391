// How a run ends in the real level scene: the first end sequence wins, the complete panel
// stores the progress and the reward, and the player goes on to the next level.
#include <gtest/gtest.h>

#include "frontend/mm_controller.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"
#include "support/level_fixture.hpp"

namespace {

using skytest::LevelFixture;

// Scans all the analytics events recorded so far, so a match shows only that the event was sent at
// some point, not that it was the latest or was sent once.
bool logged(const std::string& parameter, const std::string& value) {
    for (const auto& e : platform::analytics().events())
        if (e.name == "LevelProgression" && e.parameter == parameter && e.value == value) return true;
    return false;
}

// Starts the failure, then the completion a second later, and checks the two effects separately:
// the sound goes off at once, while the panel that finally appears is the one of the sequence
// started first.
TEST(EndOfRun, FailureFirstWinsButALateFinishStillSilencesTheGameSound) {
    LevelFixture fx;
    fx.skipIntro();
    auto& gm = fx.gm();
    // Switched on by hand, so that finding it inactive below must be the work of the end
    // sequences.
    gm.GameSound->setActive(true);

    gm.startSequence(gm.LevelFailed());
    fx.app().stepSeconds(1);
    gm.startSequence(gm.LevelComplete());
    EXPECT_FALSE(gm.GameSound->activeSelf());

    // This makes eight seconds since the failure began and seven since the completion was tried. A
    // completion shows its panel within 5.8 seconds, as the next test measures, so one that was
    // still running would be visible by now.
    fx.app().stepSeconds(7);
    EXPECT_TRUE(fx.ui().LevelFailedP->activeSelf());
    EXPECT_FALSE(fx.ui().LevelCompleteP->activeSelf());
    EXPECT_EQ(platform::store().getInt(progress::kLevelsUnlocked, 1), 1);  // nothing stored on failure
    EXPECT_TRUE(logged("Failed", "Level1"));
}

// The flag is already up when startSequence returns, with no frame stepped in between, so the
// failure started next meets a run that has ended.
TEST(EndOfRun, CompletionFirstWinsOverATimeOut) {
    LevelFixture fx;
    fx.skipIntro();
    auto& gm = fx.gm();
    gm.startSequence(gm.LevelComplete());
    EXPECT_TRUE(gm.ended);
    gm.startSequence(gm.LevelFailed());

    // The two steps bracket the panel's delay: it is still hidden at 5.6 seconds and shown by 5.8.
    fx.app().stepSeconds(5.6);
    EXPECT_FALSE(fx.ui().LevelCompleteP->activeSelf());
    fx.app().stepSeconds(0.2);
    EXPECT_TRUE(fx.ui().LevelCompleteP->activeSelf());
    EXPECT_FALSE(fx.ui().LevelFailedP->activeSelf());
    EXPECT_FALSE(fx.ui().InGameUI->activeSelf());
    EXPECT_TRUE(platform::paused());
    EXPECT_EQ(platform::AudioListener::volume(), 0);
}

// The store ends at 100 held before, plus 30 from three pickups, plus the reward of 500, which is
// 630. The panel's total of 530 covers this run alone and leaves out the 100.
TEST(EndOfRun, CompletingPaysTheRewardOnTopOfThePickupsAndShowsAllThree) {
    platform::SettingsStore* store = nullptr;
    LevelFixture fx(12);
    store = &platform::store();
    // Set after the level has loaded, yet the counter reads 130 below, so pickups add to the
    // stored balance and not to one taken at load.
    store->setInt(progress::kGetCoins, 100);
    fx.gm().CoinCollected(10);
    fx.gm().CoinCollected(10);
    fx.gm().CoinCollected(10);
    EXPECT_EQ(fx.ui().coinText->text, "130");

    fx.ui().LevelComlete();
    EXPECT_EQ(store->getInt(progress::kLevelsUnlocked, 1), 13);
    EXPECT_EQ(store->getInt(progress::levelKey(13)), 1);
    EXPECT_EQ(store->getInt(progress::kGetCoins), 630);
    EXPECT_EQ(fx.ui().levelCompleteCoinText->text, "$ 500");
    EXPECT_EQ(fx.ui().bonusCoinsCollectedText->text, "$ 30");
    EXPECT_EQ(fx.ui().totalCoinsCollectedText->text, "$ 530");
    EXPECT_TRUE(logged("Complete", "Level12"));
}

TEST(EndOfRun, CompletionStoresItsThreeValuesInOneCommitAtTheEndOfTheFrame) {
    LevelFixture fx(12);
    fx.app().step();
    // Opens the file afresh through a second, read-only store on each call, so it sees what has
    // been committed and not what the running app's store still holds in memory.
    auto onDisk = [&] {
        const platform::SettingsStore disk(fx.app().dataDir() / "settings.db", platform::SettingsStore::Access::ReadOnly);
        return std::vector<int>{disk.getInt(progress::kLevelsUnlocked, 1), disk.getInt(progress::levelKey(13)),
                                disk.getInt(progress::kGetCoins)};
    };
    fx.ui().LevelComlete();
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 0, 0}));  // none yet: a kill now keeps the level as it was
    fx.app().step();
    // Level 12 plus one, the key that opens level 13, and the bare reward, since this run picked
    // up no coins.
    EXPECT_EQ(onDisk(), (std::vector<int>{13, 1, 500}));
}

// The count is overwritten with the finished level plus one and not kept at its highest: finishing
// level 3 turns 11 into 4. The unlocks survive because each level has its own key, and those of 4
// to 11 are left alone.
TEST(EndOfRun, ReplayingAnEarlyLevelLowersLevelsUnlockedButLocksNothing) {
    LevelFixture fx(3);
    platform::SettingsStore& store = platform::store();
    store.setInt(progress::kLevelsUnlocked, 11);
    for (int n = 4; n <= 11; ++n) store.setInt(progress::levelKey(n), 1);
    fx.ui().LevelComlete();
    EXPECT_EQ(store.getInt(progress::kLevelsUnlocked, 1), 4);
    for (int n = 4; n <= 11; ++n) EXPECT_EQ(store.getInt(progress::levelKey(n)), 1) << n;
}

TEST(EndOfRun, NextLevelStoresTheFollowingNumberAndReloadsTheLevelScene) {
    const struct {
        int from, to;
    } cases[] = {{12, 13}, {30, 31}, {60, 61}};
    for (const auto& c : cases) {
        LevelFixture fx(c.from);
        // A static outlives the scene, so LoadNextLevel has to clear it; a value other than zero
        // makes the reset visible.
        game::GameManagerScript::lifeUsed = 2;
        // The level scene is replaced by itself, so the active index would not change; the number
        // of loads tells that it happened.
        const int loads = fx.app().engine().scenes().loadedCount();
        fx.ui().LevelComlete();
        fx.ui().LoadNextLevel();
        EXPECT_EQ(platform::store().getInt(progress::kCurrentLevel, 1), c.to);
        EXPECT_EQ(game::GameManagerScript::lifeUsed, 0);
        EXPECT_TRUE(fx.ui().loading->activeSelf());
        EXPECT_FALSE(platform::paused());
        EXPECT_TRUE(logged("NextLevel", "Level" + std::to_string(c.from)));

        // The scene loads after a second of real time.
        fx.app().stepSeconds(0.9);
        EXPECT_EQ(fx.app().engine().scenes().loadedCount(), loads);
        fx.app().stepSeconds(0.2);
        EXPECT_EQ(fx.app().engine().scenes().loadedCount(), loads + 1);
        fx.app().step();
        // Asked for again through the fixture after the reload, since the panel controller of the
        // former scene went with it.
        EXPECT_EQ(fx.ui().levelNo, c.to);
        EXPECT_TRUE(logged("Started", "Level" + std::to_string(c.to)));
    }
}

// Level 90 has no successor, so LoadNextLevel leaves the stored current level as it is and loads
// the menu scene, opened on the level selection.
TEST(EndOfRun, NextAfterTheLastLevelReturnsToTheLevelSelection) {
    LevelFixture fx(90);
    fx.ui().LevelComlete();
    fx.ui().LoadNextLevel();
    EXPECT_TRUE(fx.ui().loading->activeSelf());
    // Passes the one-second wait before the load; the next half second gives the menu time to come
    // up.
    fx.app().stepSeconds(1.1);
    fx.app().stepSeconds(0.5);
    EXPECT_EQ(platform::store().getInt(progress::kCurrentLevel, 1), 90) << "no level 91 is stored";
    const game::MMController* menu = game::MMController::MMC.get();
    ASSERT_NE(menu, nullptr) << "the menu scene is loaded";
    EXPECT_EQ(menu->screen(), game::MMController::Screen::LevelSelection);
}

// Both ways out must lift the pause and the mute that an end panel leaves behind, or the next
// scene would start frozen and silent.
TEST(EndOfRun, RestartAndMenuUnfreezeAndLoadTheirScenes) {
    LevelFixture fx(5);
    fx.ui().LevelFailed();
    fx.ui().Restart();
    EXPECT_FALSE(platform::paused());
    EXPECT_EQ(platform::AudioListener::volume(), 1);
    // Two frames are enough here, without the second of waiting that LoadNextLevel has.
    fx.app().step(2);
    EXPECT_EQ(fx.app().engine().scenes().activeIndex(), 1);
    EXPECT_TRUE(logged("Restart", "Level5"));
    EXPECT_FALSE(fx.ui().LevelFailedP->activeSelf());  // a fresh scene

    fx.ui().BackToMM();
    fx.app().step();
    EXPECT_EQ(fx.app().engine().scenes().activeIndex(), 0);
    // The menu opened straight on the main menu, using up the flag the level set.
    EXPECT_TRUE(fx.app().scene().findPath("Canvas/MainMenu")->activeSelf());
    EXPECT_FALSE(game::MMController::DirectLS);
    EXPECT_TRUE(logged("BackToMainMenu", "Level5"));
}

}  // namespace
