// The settings store as the game sees it: defaults, values kept across runs, booleans, keys.
#include <gtest/gtest.h>

#include <climits>

#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace {

using platform::SettingsStore;

// Checks what a caller gets back from the store: defaults for absent keys, values of both kinds,
// booleans built on integers, and keys compared by exact case. Tests of persistence write in an
// inner scope and then open a second store or app on the same folder, so the values must come from
// disk. Tests that need no file pass an empty path, which keeps the store in memory. Where
// platform::store() is used, a TestApp is created first and outlives the reference.
TEST(SettingsStore, AFreshInstallReadsEveryDefault) {
    skytest::TestApp app;
    SettingsStore& store = platform::store();
    EXPECT_EQ(store.file(), app.dataDir() / "settings.db");
    EXPECT_EQ(store.getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault), 1);
    EXPECT_EQ(store.getInt(progress::kLevelsUnlocked, 1), 1);
    EXPECT_EQ(store.getInt(progress::kGetCoins), 0);
    EXPECT_EQ(store.getInt(progress::levelKey(1)), 0);
    EXPECT_EQ(store.getString(progress::kAvatarName, progress::kAvatarNameDefault), " ");
    EXPECT_TRUE(store.getBool(progress::kIsShowRateUs, true));
    EXPECT_FALSE(store.hasKey(progress::kGetCoins));
    EXPECT_EQ(store.dumpText(), "");
}

TEST(SettingsStore, ValuesSurviveTheNextRunOfTheApp) {
    skytest::TempDir data;
    platform::EngineConfig config;
    config.dataDir = data.path();
    // Keys and values that would break a statement built by pasting text.
    const std::string oddKey = "x'); DROP TABLE settings; --";
    // The explicit length carries the text past the nul byte, where a plain C string would end.
    const std::string oddText = std::string("quote ' \" nul\0byte \xc3\xa9", 20);
    {
        skytest::TestApp app(config);
        SettingsStore& store = platform::store();
        store.setInt(progress::kGetCoins, 1510);
        // The two ends of the 32-bit range show that nothing is narrowed or wrapped on the way to
        // disk and back.
        store.setInt("Low", INT32_MIN);
        store.setInt("High", INT32_MAX);
        store.setString(progress::kAvatarName, "Ace");
        store.setString("Empty", "");
        store.setString(oddKey, oddText);
        store.setBool(progress::kIsShowRateUs, false);
        store.setInt(progress::kGetCoins, 1520);  // a write replaces the value
        store.save();
    }
    skytest::TestApp app(config);
    const SettingsStore& store = platform::store();
    EXPECT_EQ(store.getInt(progress::kGetCoins), 1520);
    EXPECT_EQ(store.getInt("Low"), INT32_MIN);
    EXPECT_EQ(store.getInt("High"), INT32_MAX);
    EXPECT_EQ(store.getString(progress::kAvatarName, " "), "Ace");
    EXPECT_TRUE(store.hasKey("Empty"));
    // An empty string is a stored value, so the default must not take its place.
    EXPECT_EQ(store.getString("Empty", "default"), "");
    EXPECT_EQ(store.getString(oddKey), oddText);
    EXPECT_FALSE(store.getBool(progress::kIsShowRateUs, true));
    EXPECT_FALSE(platform::logContains("settings store"));
}

TEST(SettingsStore, BooleansAreTheIntegersOneAndZero) {
    const struct {
        const char* name;
        std::function<void(SettingsStore&)> write;  // nothing: the key is absent
        // For each key that is present, the default is the opposite of the expected result, so a
        // getBool that merely returned its default would fail. Only the integer 1 reads as true.
        // The integer 2 and the string "1" give false even with a default of true, while getInt
        // falls back to its default on a string.
        bool defaultValue, expected;
    } cases[] = {
        {"absent, default true", nullptr, true, true},
        {"absent, default false", nullptr, false, false},
        {"setBool true", [](SettingsStore& s) { s.setBool("k", true); }, false, true},
        {"setBool false", [](SettingsStore& s) { s.setBool("k", false); }, true, false},
        {"integer 1", [](SettingsStore& s) { s.setInt("k", 1); }, false, true},
        {"integer 0", [](SettingsStore& s) { s.setInt("k", 0); }, true, false},
        {"integer 2", [](SettingsStore& s) { s.setInt("k", 2); }, true, false},
        {"integer -1", [](SettingsStore& s) { s.setInt("k", -1); }, true, false},
        {"string \"1\"", [](SettingsStore& s) { s.setString("k", "1"); }, true, false},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps the previous case's "k" from reaching the absent ones.
        // The braces matter too: with parentheses this line would declare a function.
        SettingsStore store{std::filesystem::path()};
        if (c.write) c.write(store);
        EXPECT_EQ(store.getBool("k", c.defaultValue), c.expected) << c.name;
    }
    SettingsStore store{std::filesystem::path()};
    store.setBool("on", true);
    store.setBool("off", false);
    EXPECT_EQ(store.getInt("on"), 1);
    // The default 7 tells a stored 0 from an absent key.
    EXPECT_EQ(store.getInt("off", 7), 0);
}

TEST(SettingsStore, KeysAreCaseSensitive) {
    skytest::TempDir data;
    {
        SettingsStore store(data / "settings.db");
        store.setInt("Level1", 1);
        store.setInt("level1", 5);
        store.setInt("LEVEL1", 9);
    }
    // Opened again so that the file, and not just the values in memory, has to keep the three
    // spellings apart.
    SettingsStore store(data / "settings.db");
    EXPECT_EQ(store.getInt("Level1"), 1);
    EXPECT_EQ(store.getInt("level1"), 5);
    EXPECT_EQ(store.getInt("LEVEL1"), 9);
    EXPECT_FALSE(store.hasKey("LeVeL1"));
}

TEST(SettingsStore, TheLastWriteDecidesWhetherAKeyHoldsAnIntegerOrAString) {
    skytest::TempDir data;
    {
        SettingsStore store(data / "settings.db");
        // The two keys change kind in opposite directions, so both replacements are covered, first
        // in memory and then after reopening.
        store.setInt("NowText", 4);
        store.setString("NowText", "four");
        store.setString("NowNumber", "five");
        store.setInt("NowNumber", 5);
        // Reading the other kind gives the default, as for an absent key.
        EXPECT_EQ(store.getInt("NowText", -1), -1);
        EXPECT_EQ(store.getInt("NowText"), 0);
        EXPECT_EQ(store.getString("NowNumber", "none"), "none");
    }
    SettingsStore store(data / "settings.db");
    EXPECT_TRUE(store.hasKey("NowText"));
    EXPECT_EQ(store.getString("NowText"), "four");
    EXPECT_EQ(store.getInt("NowText", -1), -1);
    EXPECT_EQ(store.getInt("NowNumber"), 5);
    EXPECT_EQ(store.getString("NowNumber", "none"), "none");
    // One line for each key: the value of the earlier kind was replaced, not kept beside the new
    // one.
    EXPECT_EQ(store.dumpText(), "NowNumber = 5\nNowText = \"four\"\n");
}

TEST(SettingsStore, WithoutADataFolderEverythingStaysInMemory) {
    skytest::TempDir cwd;
    const auto previous = std::filesystem::current_path();
    // An empty working directory would show any file the store made under a relative name.
    std::filesystem::current_path(cwd.path());
    {
        SettingsStore store{std::filesystem::path()};
        store.setInt("GetCoins", 30);
        store.save();
        EXPECT_EQ(store.getInt("GetCoins"), 30);
    }
    std::filesystem::current_path(previous);
    // Checked after the store is destroyed, so a file written on closing would be seen as well.
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

}  // namespace
