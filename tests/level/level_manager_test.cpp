// The layout loader: which layout, pickups, sky, bars and countdown allowance a stored level
// number brings, and that numbers without a layout leave the scene as it is. A small scene of
// five layouts stands in for the level scene's thirty (entry 4 serves levels 5, 35 and 65).
#include <gtest/gtest.h>

#include <string>

#include "level/game_manager_script.hpp"
#include "level/level_manager.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Differs from the "0" that CoinText starts with, so seeing 130 proves the bar was filled from the
// store.
constexpr int kCoinBalance = 130;

// The two allowances differ so that a clock reading tells which one was applied. Both are whole
// numbers, because the scene text prints them through int.
constexpr float kSceneClock = 90;   // the run controller's own allowance
constexpr float kLayoutClock = 42;  // layout 4's

// Layout n counts n enemies and holds as many, but layout 3 holds only one.
std::string layout(int entry) {
    const std::string n = std::to_string(entry);
    // Only layout 4 carries the key at all. The others leave it out, which is what lets the run
    // controller's own allowance stand.
    const std::string clock = entry == 4 ? R"(, "clockTime": )" + std::to_string(int(kLayoutClock)) : "";
    std::string enemies;
    // Entry 0 adds none and counts none, so it is consistent. Entry 3 claims three but gets one,
    // the mismatch that the loader has to report.
    for (int i = 0; i < (entry == 3 ? 1 : entry); ++i)
        enemies += R"(, { "name": "Enemy", "tag": "Enemy", "components": [ { "type": "HealthScript" } ] })";
    // The ids carry the entry number because all five layouts share one scene, so "#coins4" must
    // match a single object. The names Coins and Clocks repeat, and the tests reach them by path,
    // as in "Layout4/Coins". Each enemy starts with its own comma, so the list may be empty.
    return R"({ "id": "layout)" + n + R"(", "name": "Layout)" + n + R"(",
      "components": [ { "type": "Level", "CoinsParent": "#coins)" + n + R"(", "TimersParent": "#clocks)" + n +
           R"(", "Total_Enemies": )" + n + clock + R"( } ],
      "children": [ { "id": "coins)" + n + R"(", "name": "Coins" }, { "id": "clocks)" + n + R"(", "name": "Clocks" })" +
           enemies + " ] }";
}

// Five layouts, of which the first `listed` are in the loader's list.
std::string scene(int listed) {
    std::string layouts, entries;
    for (int i = 0; i < 5; ++i) {
        // The comma after the last layout is valid only because the Sky object always follows.
        layouts += layout(i) + ",";
        // With two listed this gives "#layout0", "#layout1". The other three layouts still exist
        // in the scene but the loader has no reference to them.
        if (i < listed) entries += std::string(i ? ", " : "") + "\"#layout" + std::to_string(i) + "\"";
    }
    // The starting values are chosen to betray a change: both bars are off, the label reads "Level
    // No : 1" and the sky is sky_day. A level that is refused must leave exactly these.
    return R"({ "objects": [ )" + layouts + R"(
      { "name": "Sky", "components": [ { "type": "SceneSky", "skybox": "sky_day" } ] },
      { "id": "gm", "name": "GameManagerPrefab",
        "components": [ { "type": "GameManagerScript", "timerBar": "#timerBar", "Level_clockTime": )" + std::to_string(int(kSceneClock)) + R"( } ] },
      { "id": "ui", "name": "UIController",
        "components": [ { "type": "UIController", "gm": "#gm", "coinBar": "#coinBar", "coinText": "#coinText",
                          "levelNoText": "#label" } ] },
      { "id": "timerBar", "name": "TimerBar", "active": false },
      { "id": "coinBar", "name": "CoinBar", "active": false },
      { "id": "coinText", "name": "CoinText", "components": [ { "type": "Text", "text": "0" } ] },
      { "id": "label", "name": "Label", "components": [ { "type": "Text", "text": "Level No : 1" } ] },
      { "name": "LevelManager",
        "components": [ { "type": "LevelManager", "Levels": [)" + entries + R"(],
                          "skyboxes": ["sky_day", "sky_sunset", "sky_dusk"] } ] } ] })";
}

class Loader {
public:
    // The level and balance go into the store before the scene is loaded and stepped, because the
    // components act on them in their first frame. Storing them later would test whatever level
    // was there before.
    explicit Loader(int level, int listed = 5) {
        platform::store().setInt(progress::kCurrentLevel, level);
        platform::store().setInt(progress::kGetCoins, kCoinBalance);
        // Kept for the test to check, since the fatal gtest assertions return from the function
        // and cannot be used in a constructor.
        error = skytest::loadSceneText(app, scene(listed));
        app.step();  // the components' first frame
    }
    // The result is dereferenced unchecked, so the path must name an object in the scene, active
    // or not.
    [[nodiscard]] platform::GameObject& object(const std::string& path) { return *app.scene().findPath(path); }
    // Reads the object's own flag and not its parents', so a pickup group is judged apart from its
    // layout.
    [[nodiscard]] bool active(const std::string& path) { return object(path).activeSelf(); }
    [[nodiscard]] std::string text(const std::string& name) {
        return object(name).getComponent<platform::Text>()->text;
    }
    [[nodiscard]] float clock() { return object("GameManagerPrefab").getComponent<game::GameManagerScript>()->Level_clockTime; }

    skytest::TestApp app;
    std::string error;
};

// One row for each block of thirty levels. All rows share layout 4, so whatever differs between
// them comes from the block and not from the layout.
struct ModeCase {
    int level;
    bool coins, clocks;      // the layout's pickup groups
    bool coinBar, timerBar;  // the bars shown
    const char* sky;
};

class LayoutLoader : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LayoutLoader, SwitchesOnTheSharedLayoutWithTheModesPickupsSkyAndBars) {
    const ModeCase& c = GetParam();
    Loader scene(c.level);
    ASSERT_EQ(scene.error, "");
    // The entry is (level - 1) % 30: 4, 34 and 64 all leave 4. The other layouts must be off, or
    // two would overlap in the scene.
    for (int entry = 0; entry < 5; ++entry)
        EXPECT_EQ(scene.active("Layout" + std::to_string(entry)), entry == 4) << "layout " << entry;
    EXPECT_EQ(scene.active("Layout4/Coins"), c.coins);
    EXPECT_EQ(scene.active("Layout4/Clocks"), c.clocks);
    EXPECT_EQ(scene.active("CoinBar"), c.coinBar);
    EXPECT_EQ(scene.active("TimerBar"), c.timerBar);
    EXPECT_EQ(platform::renderSettings().skybox.name, c.sky);
    // The label counts within the block of thirty, so 35 and 65 show 5 as well.
    EXPECT_EQ(scene.text("Label"), "Level No : 5");
    // The balance is written only where the coin bar is shown; elsewhere the text keeps the
    // scene's "0".
    EXPECT_EQ(scene.text("CoinText"), c.coinBar ? std::to_string(kCoinBalance) : "0");
    EXPECT_EQ(scene.clock(), kLayoutClock) << "the layout's own allowance";
}

TEST(LayoutLoaderClock, ALayoutWithoutAnAllowanceKeepsTheScenes) {
    // (63 - 1) % 30 is entry 2, which has no clockTime, although the level belongs to the block
    // that plays against the clock.
    Loader scene(63);
    ASSERT_EQ(scene.error, "");
    EXPECT_EQ(scene.clock(), kSceneClock);
}

INSTANTIATE_TEST_SUITE_P(Modes, LayoutLoader,
                         ::testing::Values(ModeCase{5, false, false, false, false, "sky_day"},
                                           ModeCase{35, true, false, true, false, "sky_sunset"},
                                           ModeCase{65, false, true, false, true, "sky_dusk"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class NoLayout : public ::testing::TestWithParam<int> {};

TEST_P(NoLayout, LeavesEveryLayoutOffAndTheSceneAsItIs) {
    // All five layouts are listed here, so a level is refused for its number alone and not for a
    // missing entry.
    Loader scene(GetParam());
    ASSERT_EQ(scene.error, "");
    for (int entry = 0; entry < 5; ++entry) EXPECT_FALSE(scene.active("Layout" + std::to_string(entry)));
    EXPECT_FALSE(scene.active("CoinBar"));
    EXPECT_FALSE(scene.active("TimerBar"));
    EXPECT_EQ(platform::renderSettings().skybox.name, "sky_day");
    EXPECT_EQ(scene.text("Label"), "Level No : 1");
    EXPECT_EQ(scene.text("CoinText"), "0");
    EXPECT_EQ(scene.clock(), kSceneClock);
}

// 91 is where going on after the last level lands.
INSTANTIATE_TEST_SUITE_P(OutOfRange, NoLayout, ::testing::Values(0, -3, 91), [](const auto& info) {
    // gtest allows only letters, digits and underscores in these names, so the minus sign of -3
    // cannot appear.
    return info.param < 0 ? std::string("Negative") : "Level" + std::to_string(info.param);
});

TEST(LayoutLoader, TheEnemyCountIsTheLayoutsAndACountItCannotReachIsReported) {
    // Levels 2, 35 and 61 lead to entries 1, 4 and 0, whose counts match what they hold. They run
    // before level 34, so its report cannot be in the log yet.
    for (auto [level, enemies] : {std::pair{2, 1}, std::pair{35, 4}, std::pair{61, 0}}) {
        Loader scene(level);
        ASSERT_EQ(scene.error, "");
        EXPECT_EQ(platform::findObjectOfType<game::GameManagerScript>()->Total_Enemies, enemies) << level;
        EXPECT_FALSE(platform::logContains("enemies but holds")) << level;
    }
    // Level 34 leads to entry 3. The message names the full level number, not the entry.
    Loader short_(34);
    EXPECT_EQ(platform::findObjectOfType<game::GameManagerScript>()->Total_Enemies, 3);
    EXPECT_TRUE(platform::logContains("LevelManager: layout 'Layout3' counts 3 enemies but holds 1; level 34 cannot be won by them"));
}

TEST(LayoutLoaderErrors, AMissingLayoutIsReportedAndTheRestStillHappens) {
    // The list ends at index 1, so the lookup of entry 2 must be caught by a bounds check.
    Loader scene(33, 2);  // entry 2, from a list of two
    ASSERT_EQ(scene.error, "");
    EXPECT_TRUE(platform::logContains("LevelManager: no layout in Levels[2] for level 33 (2 entries)"));
    EXPECT_FALSE(scene.active("Layout0"));
    EXPECT_FALSE(scene.active("Layout1"));
    // Sky and label depend on the level number alone, so they are still set: sunset for the second
    // block, and 33 is third in it.
    EXPECT_EQ(platform::renderSettings().skybox.name, "sky_sunset");
    EXPECT_EQ(scene.text("Label"), "Level No : 3");
}

}  // namespace
