// Level selection on the real menu scene: which level buttons the stored progress opens, the
// reward unlocks, and the road from a picked level to the level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/selectable.hpp"
#include "progress/stored_keys.hpp"
#include "support/menu_fixture.hpp"

namespace {

using game::MMController;
using Screen = MMController::Screen;
using skytest::MenuFixture;

// Checks which level buttons are open by turning the 90 buttons into a set of level numbers and
// comparing it with an expected set, so a failure prints the levels that differ. The tests seed
// the settings store in the fixture's callback, walk the menu to a screen, call the controller
// directly and then read both the store and the buttons. The last two tests follow a pick through
// the loading overlay, once into the level scene and once back to the menu. Levels count from 1 in
// all of this, while the controller's list counts from 0.
struct ButtonState {
    bool interactable, lockShown;
};

// Level 31 reads allLevels[30]. The level must lie in 1..size, and the button needs a Selectable
// and a child named "lock", as none of these is checked before it is used.
ButtonState stateOf(const MMController& menu, int level) {
    const platform::GameObject& button = *menu.allLevels[size_t(level - 1)];
    return {button.getComponent<platform::Selectable>()->interactable,
            button.transform().find("lock")->gameObject().activeSelf()};
}

// The levels whose button is open (interactable, lock hidden); a button half open fails.
std::set<int> openLevels(const MMController& menu) {
    std::set<int> open;
    for (int level = 1; level <= int(menu.allLevels.size()); ++level) {
        const ButtonState s = stateOf(menu, level);
        // Two booleans differ only when exactly one is true, so open is (true, false) and closed
        // is (false, true). The check is non-fatal: the scan goes on and names each level that
        // breaks the rule.
        EXPECT_NE(s.interactable, s.lockShown) << "level " << level;
        if (s.interactable) open.insert(level);
    }
    return open;
}

// Both ends are included and `more` is a copy that gets extended: range(1, 5, {31, 61}) gives {1,
// 2, 3, 4, 5, 31, 61}. When from is above to, `more` comes back unchanged.
std::set<int> range(int from, int to, std::set<int> more = {}) {
    for (int level = from; level <= to; ++level) more.insert(level);
    return more;
}

void storeFlags(int from, int to) {
    for (int level = from; level <= to; ++level) platform::store().setInt(progress::levelKey(level), 1);
}

// Loads the menu scene again, as a return from a level does, and waits for the main menu.
void reloadMenu(MenuFixture& fx) {
    fx.app().engine().scenes().loadScene(0);
    fx.app().step(1, MenuFixture::kFrame);
    // The menu is looked up again on each check instead of being kept from before the reload. A
    // failed ASSERT leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(fx.app().stepUntil([&] { return fx.menu().screen() == Screen::MainMenu; }, 5, MenuFixture::kFrame));
}

TEST(LevelSelection, TheStoredFlagsOpenTheButtonsAndTheFirstOfEachModeIsAlwaysOpen) {
    {
        MenuFixture fx;
        fx.walkTo(Screen::MainMenu);
        // Fatal, because the level numbers below only make sense with three modes of thirty
        // levels, which start at 1, 31 and 61.
        ASSERT_EQ(fx.menu().allLevels.size(), 90u);
        EXPECT_EQ(openLevels(fx.menu()), (std::set<int>{1, 31, 61}));
        // Nothing was seeded here, so a stored 1 means that the menu itself wrote the flag for the
        // first level of each mode.
        for (int first : {1, 31, 61}) EXPECT_EQ(platform::store().getInt(progress::levelKey(first)), 1) << first;
    }
    {
        // Level 12 completed: each completion stored its successor's flag.
        MenuFixture fx([] { storeFlags(1, 13); });
        fx.walkTo(Screen::MainMenu);
        // Levels 31 and 61 were not seeded, yet they are open beside the thirteen stored ones.
        EXPECT_EQ(openLevels(fx.menu()), range(1, 13, {31, 61}));
    }
}

TEST(LevelSelection, ARewardUnlockOpensTheNextButtonAndItStaysOpenOnTheNextVisit) {
    // Only the count is seeded, with no level flags. The reward must therefore raise 4 to 5 and
    // also open buttons 2 to 5, not just the fifth.
    MenuFixture fx([] { platform::store().setInt(progress::kLevelsUnlocked, 4); });
    fx.walkTo(Screen::MainMenu);
    MMController& menu = fx.menu();
    menu.RewardComplete();
    EXPECT_EQ(platform::store().getInt(progress::kLevelsUnlocked), 5);
    EXPECT_EQ(menu.LevelsUnlocked, 5);
    EXPECT_EQ(openLevels(menu), range(1, 5, {31, 61}));

    // The buttons are built afresh from the store here, which shows that the unlock was saved and
    // not merely set on the old buttons.
    reloadMenu(fx);
    EXPECT_EQ(openLevels(fx.menu()), range(1, 5, {31, 61}));
}

TEST(LevelSelection, ARewardUnlockWithEveryLevelOpenChangesNothing) {
    MenuFixture fx([] { platform::store().setInt(progress::kLevelsUnlocked, 90); });
    fx.walkTo(Screen::MainMenu);
    fx.menu().RewardComplete();
    EXPECT_EQ(platform::store().getInt(progress::kLevelsUnlocked), 90);
    // A count of 90 opens nothing by itself: without flags the buttons stay at the three first
    // levels, and the reward adds none.
    EXPECT_EQ(openLevels(fx.menu()), (std::set<int>{1, 31, 61}));
}

TEST(LevelSelection, UnlockHalfLevelsOpensFiveAndNeverLowersTheProgress) {
    struct Case {
        int stored, after;
    };
    // The stored count ends as the larger of itself and 5: 1 rises to 5, 5 stays, and 12 is kept.
    for (const Case c : {Case{1, 5}, Case{5, 5}, Case{12, 12}}) {
        SCOPED_TRACE(c.stored);
        MenuFixture fx([&] { platform::store().setInt(progress::kLevelsUnlocked, c.stored); });
        fx.walkTo(Screen::MainMenu);
        fx.menu().UnlockHalfLevels();
        EXPECT_EQ(platform::store().getInt(progress::kLevelsUnlocked), c.after);
        // Even with 12 stored, only 1 to 5 open in the first mode, since no flags were seeded for
        // 6 to 12.
        EXPECT_EQ(openLevels(fx.menu()), range(1, 5, {31, 61}));
    }
}

TEST(LevelSelection, APickedLevelIsStoredThenTheLevelSceneLoadsBehindTheLoadingOverlay) {
    MenuFixture fx([] { storeFlags(31, 35); });
    fx.walkTo(Screen::ModeSelection);
    MMController& menu = fx.menu();
    menu.SelectMode(1);
    fx.settle();
    platform::GameObject& loading = fx.object("Canvas/Loading");
    platform::AudioSource& music = *game::AudioManager::Instance->MainMenuMusic;
    const double F = fx.fade().duration();
    // Cleared before the pick, so the ad lines found further down can't come from the menu's
    // start-up.
    platform::clearCapturedLog();

    menu.LoadLevel(35);
    EXPECT_EQ(MMController::currentLevel, 35);
    // currentLevel changes within the call, but the store is only checked after one frame, when
    // the overlay must still be hidden.
    fx.app().step(1, MenuFixture::kFrame);
    EXPECT_EQ(platform::store().getInt(progress::kCurrentLevel), 35);
    EXPECT_FALSE(loading.activeSelf());

    // One fade in, the overlay shows and the interstitial is asked for ...
    ASSERT_TRUE(fx.app().stepUntil([&] { return loading.activeSelf(); }, F + 0.1, MenuFixture::kFrame));
    const double shownAt = fx.app().time().time;
    EXPECT_FALSE(fx.object("Canvas/LevelSelection").activeSelf());
    fx.app().step(2, MenuFixture::kFrame);
    const auto& log = platform::capturedLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "ads: HIDE_BANNER"), log.end());
    // The search compares whole strings, so this spelling has to match the logged line letter for
    // letter.
    EXPECT_NE(std::find(log.begin(), log.end(), "ads: SHOW_INTERTITIAL Gameplay"), log.end());
    EXPECT_TRUE(music.isPlaying());

    // ... and one fade later the music stops and the level scene replaces the menu.
    ASSERT_TRUE(fx.app().stepUntil([&] { return fx.app().engine().scenes().activeIndex() == 1; }, F + 0.1,
                                   MenuFixture::kFrame));
    // The wait above would accept any moment up to F + 0.1 s; this pins the scene change to one
    // fade after the overlay, within 0.05 s.
    EXPECT_NEAR(fx.app().time().time - shownAt, F, 0.05);
    // The reference dates from before the scene change, so this relies on the audio source
    // outliving the menu scene.
    EXPECT_FALSE(music.isPlaying());
}

TEST(LevelSelection, ALevelTypeWhoseSceneDoesNotLoadBringsTheMenuBack) {
    MenuFixture fx;
    fx.walkTo(Screen::ModeSelection);
    MMController& menu = fx.menu();
    // A bad scene name is accepted here and still leads to car selection; it only matters once the
    // level is started.
    menu.SelectLevelType("no such scene");
    fx.settle();
    ASSERT_EQ(menu.screen(), Screen::CarSelection);

    menu.StartStuntLevel();
    fx.settle();
    EXPECT_EQ(fx.app().engine().scenes().activeIndex(), 0);
    EXPECT_FALSE(fx.object("Canvas/Loading").activeSelf());
    EXPECT_EQ(menu.screen(), Screen::CarSelection);
    // And the menu answers again.
    menu.BackToMM();
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::MainMenu);
}

}  // namespace
