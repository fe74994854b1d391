// The store's write-ahead log after a crash: left whole, damaged, or in a folder the game may no
// longer write. The player keeps what can be read, hears about what could not, and the damaged
// files are kept for whoever wants to look.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

constexpr std::uintmax_t kFrame = 24 + 4096;  // one frame of the log: its header and a page
constexpr int kCommits = 60;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A store as a crash leaves it: "LevelsUnlocked" = 5 and "GetCoins" = 0 checkpointed into the
// main file, then GetCoins = 10, 20, ... 600 committed one at a time into the log, and no close.
void leaveCrashedStore(const fs::path& dir) {
    ASSERT_TRUE(skytest::runInChild([&] {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
        auto run = [&](const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); };
        run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0");
        run("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        run("INSERT INTO settings VALUES ('LevelsUnlocked', 5), ('GetCoins', 0)");
        ASSERT_EQ(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr), SQLITE_OK);
        for (int i = 1; i <= kCommits; ++i) run("UPDATE settings SET value = " + std::to_string(10 * i) + " WHERE key = 'GetCoins'");
        ::_exit(0);  // as a kill would: the log stays
    }));
    ASSERT_EQ(fs::file_size(dir / "settings.db-wal"), 32 + kCommits * kFrame);
}

int storeLogLines() {
    int n = 0;
    for (const auto& line : platform::capturedLog()) n += line.find("settings store") != std::string::npos;
    return n;
}

std::vector<fs::path> keptAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.db.corrupt-")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

struct LogCase {
    const char* name;
    std::function<void(std::string&)> damage;  // changes the log's bytes
    bool damaged;                              // the store must say so
    std::int32_t lowestCoins, highestCoins;    // what may be read back
};

const std::vector<LogCase>& logCases() {
    auto flip = [](std::string& log, size_t at, size_t n) {
        for (size_t i = at; i < at + n; ++i) log[i] = char(log[i] ^ 0x5a);
    };
    static const std::vector<LogCase> cases = {
        {"whole", [](std::string&) {}, false, 600, 600},
        // A kill between a frame's header and its page leaves this tail.
        {"a frame header without its page", [](std::string& log) { log += std::string(24, '\0'); }, false, 600, 600},
        {"a byte of its header changed", [&](std::string& log) { flip(log, 16, 1); }, true, 0, 0},
        {"cut inside its header", [](std::string& log) { log.resize(20); }, true, 0, 0},
        {"cut short", [](std::string& log) { log.resize(32 + 30 * kFrame + 1000); }, true, 300, 300},
        {"bytes flipped in the middle", [&](std::string& log) { flip(log, 32 + 30 * kFrame + 24 + 2000, 8); }, true, 300, 300},
    };
    return cases;
}

TEST(SettingsStoreLog, ADamagedLogIsKeptAsideWithAWarningAndWhatCanBeReadStays) {
    for (const LogCase& c : logCases()) {
        SCOPED_TRACE(c.name);
        skytest::TempDir data;
        leaveCrashedStore(data.path());
        std::string log = readBytes(data / "settings.db-wal");
        c.damage(log);
        writeBytes(data / "settings.db-wal", log);
        const std::string main = readBytes(data / "settings.db");

        platform::clearCapturedLog();
        std::int32_t coins = -1;
        {
            SettingsStore store(data / "settings.db");
            EXPECT_EQ(store.getInt("LevelsUnlocked"), 5);  // checkpointed before the damage
            coins = store.getInt("GetCoins");
            EXPECT_GE(coins, c.lowestCoins);
            EXPECT_LE(coins, c.highestCoins);
            store.setInt("CurrentLevel", 7);
        }
        const auto aside = keptAside(data.path());
        if (c.damaged) {
            ASSERT_EQ(storeLogLines(), 1);
            EXPECT_TRUE(platform::logContains("write-ahead log")) << platform::capturedLog().back();
            ASSERT_EQ(aside.size(), 2u);  // the main file and its log, as they were
            EXPECT_TRUE(readBytes(aside[0]) == main);
            EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
            EXPECT_TRUE(readBytes(aside[1]) == log);
        } else {
            EXPECT_EQ(storeLogLines(), 0);
            EXPECT_TRUE(aside.empty());
        }
        EXPECT_FALSE(fs::exists(data / "settings.db.before-open"));

        // What was read is the store now: the next start is clean and loses nothing more.
        platform::clearCapturedLog();
        SettingsStore reopened(data / "settings.db");
        EXPECT_EQ(reopened.getInt("GetCoins"), coins);
        EXPECT_EQ(reopened.getInt("CurrentLevel"), 7);
        EXPECT_EQ(storeLogLines(), 0);
    }
}

TEST(SettingsStoreLog, AReadOnlyFolderWithoutTheLogsIndexStillShowsTheSavedProgress) {
    skytest::TempDir data;
    leaveCrashedStore(data.path());
    fs::remove(data / "settings.db-shm");
    const std::string main = readBytes(data / "settings.db"), log = readBytes(data / "settings.db-wal");
    EXPECT_TRUE(skytest::runWithoutWriteAccess(data.path(), [&] {
        platform::clearCapturedLog();
        SettingsStore store(data / "settings.db");
        EXPECT_EQ(store.getInt("GetCoins"), 600);
        EXPECT_EQ(store.getInt("LevelsUnlocked"), 5);
        store.setInt("GetCoins", 610);
        store.save();
        EXPECT_FALSE(store.allSaved());
        EXPECT_EQ(storeLogLines(), 1);
    }));
    EXPECT_TRUE(readBytes(data / "settings.db") == main);
    EXPECT_TRUE(readBytes(data / "settings.db-wal") == log);
}

TEST(SettingsStoreLog, AReadOnlyLookChangesNothingAndReportsTheDamage) {
    for (const LogCase& c : logCases()) {
        SCOPED_TRACE(c.name);
        skytest::TempDir data;
        leaveCrashedStore(data.path());
        fs::remove(data / "settings.db-shm");
        std::string log = readBytes(data / "settings.db-wal");
        c.damage(log);
        writeBytes(data / "settings.db-wal", log);
        const std::string main = readBytes(data / "settings.db");

        const SettingsStore look(data / "settings.db", SettingsStore::Access::ReadOnly);
        EXPECT_EQ(look.getInt("LevelsUnlocked"), 5);
        EXPECT_GE(look.getInt("GetCoins"), c.lowestCoins);
        EXPECT_LE(look.getInt("GetCoins"), c.highestCoins);
        EXPECT_EQ(look.damage().find("write-ahead log") != std::string::npos, c.damaged) << look.damage();
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(data.path())) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<fs::path>{"settings.db", "settings.db-wal"}));
        EXPECT_TRUE(readBytes(data / "settings.db") == main);
        EXPECT_TRUE(readBytes(data / "settings.db-wal") == log);
    }
}

}  // namespace
