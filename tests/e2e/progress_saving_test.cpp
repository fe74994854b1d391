// The real game's progress when things go wrong around it: killed while it plays, a disk that
// fills up and stays full, a second game on the same data folder.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "e2e/game_run.hpp"
#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

void seedProgress(const fs::path& data) {
    SettingsStore store(data / "settings.db");
    store.setInt("LevelsUnlocked", 33);
    store.setInt("Level32", 1);
    store.setInt("GetCoins", 1000);
}

bool anythingKeptAside(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("settings.db.")) return true;
    return false;
}

TEST(ProgressSaving, AGameKilledWhilePlayingKeepsEveryCoinItSaved) {
    skytest::TempDir data;
    seedProgress(data.path());
    std::int32_t coins = 1000;
    int killed = 0;
    // Each run is killed a little after it saved its first coin: at once, or a few coins later.
    for (const int milliseconds : {0, 5, 20, 50, 100, 150}) {
        SCOPED_TRACE(milliseconds);
        const e2e::StartedGame game = e2e::startGame(data.path(), {"--level", "31", "--autopilot"});
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (SettingsStore(data / "settings.db", SettingsStore::Access::ReadOnly).getInt("GetCoins") <= coins &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        ::kill(game.pid, SIGKILL);
        killed += e2e::waitForGame(game).exitCode == 128 + SIGKILL;

        platform::clearCapturedLog();
        const SettingsStore store(data / "settings.db");
        EXPECT_FALSE(platform::logContains("settings store")) << platform::capturedLog().front();
        EXPECT_FALSE(anythingKeptAside(data.path()));
        EXPECT_EQ(store.getInt("Level32"), 1);
        EXPECT_EQ(store.getInt("CurrentLevel"), 31);
        EXPECT_GT(store.getInt("GetCoins"), coins);  // the coin it was seen to save, and any after
        EXPECT_EQ(store.getInt("GetCoins") % 10, 0);
        coins = store.getInt("GetCoins");
    }
    EXPECT_GT(killed, 0);
}

TEST(ProgressSaving, ADiskFullUntilExitFailsTheRunAndSaysSo) {
    skytest::TempDir data;
    seedProgress(data.path());
    // Room for the store and a few commits of its log: the coins of the level do not all fit.
    const e2e::GameRun run = e2e::runGame(data.path(), {"--level", "31", "--autopilot"}, {.fileSize = 40960});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("progress from this run was NOT saved"), std::string::npos) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    EXPECT_EQ(run.result.at("progressSaved"), false);
    EXPECT_EQ(run.result.at("outcome"), "complete");

    platform::clearCapturedLog();
    const SettingsStore store(data / "settings.db");
    EXPECT_FALSE(platform::logContains("settings store"));
    EXPECT_GE(store.getInt("GetCoins"), 1000);  // what was saved before the disk filled stays
    EXPECT_LT(store.getInt("GetCoins"), run.result.at("store").at("GetCoins").get<int>());
}

TEST(ProgressSaving, ASecondGameOnTheDataFolderShowsTheProgressAndSavesNothing) {
    skytest::TempDir data;
    seedProgress(data.path());
    SettingsStore first(data / "settings.db");  // the game already running there
    const e2e::GameRun second = e2e::runGame(data.path(), {"--level", "7", "--frames", "5"});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_NE(second.err.find("another copy of the game is using it"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("progress from this run was NOT saved"), std::string::npos) << second.err;
    ASSERT_TRUE(second.result.is_object()) << second.err;
    EXPECT_EQ(second.result.at("store").at("GetCoins"), 1000);  // it read what the first one saved
    EXPECT_EQ(second.result.at("progressSaved"), false);

    first.setInt("GetCoins", 1010);
    first.save();
    EXPECT_EQ(SettingsStore(data / "settings.db", SettingsStore::Access::ReadOnly).dumpText(),
              "GetCoins = 1010\nLevel32 = 1\nLevelsUnlocked = 33\n");
}

}  // namespace
