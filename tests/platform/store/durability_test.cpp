// The store on a real disk going wrong: a killed process, damaged or foreign files, a folder
// the game may not write, a disk that fills up. The player keeps what was saved and the game
// goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

// Puts a SettingsStore through kills, damaged files, a folder without write access, a full disk
// and a second process, then reads the folder again to see what was kept. The killed writer, the
// full disk and the second game run in child processes, so their effects stay out of the test
// process. Writes are expected on disk after a frame, after save() or once the store has gone out
// of scope, which is why many stores live in an inner block. Tests clear the captured log just
// before the step they judge, then count the lines that name the store.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lines the store logged this run.
int storeLogLines() {
    int n = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds the phrase.
    for (const auto& line : platform::capturedLog()) n += line.find("settings store") != std::string::npos;
    return n;
}

// A moved store may have its write-ahead log beside it under the same prefix. Leaving out names
// that end in -wal makes the result one path per moved store. Directory order is unspecified, so
// callers must not rely on which comes first.
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.db.corrupt-") &&
            !entry.path().filename().string().ends_with("-wal"))
            found.push_back(entry.path());
    return found;
}

// Kills a writer that tells the test about each value only once it is committed, and checks
// that the store holds every value it told.
void expectCommittedValuesSurviveAKill(const fs::path& data, const std::function<void(std::int32_t)>& writeAndCommit) {
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The child never leaves this block: it loops until it is killed or ends with _exit. Returning
    // would run the rest of the test, and the destructors copied by fork, a second time.
    if (writer == 0) {
        ::close(reports[0]);
        for (std::int32_t i = 1;; ++i) {
            writeAndCommit(i);
            // The report must come after the commit. Sent earlier, it could name a value that the
            // kill then loses, and the check on the reopened store would fail without cause.
            if (::write(reports[1], &i, sizeof i) != sizeof i) ::_exit(1);
        }
    }
    ::close(reports[1]);
    // The first loop waits for 100 commits, and the one after the kill drains reports still in the
    // pipe. That second loop ends only because the parent closed its own write end above. Without
    // the drain, last could lag several commits behind the store and break the upper bound below.
    std::int32_t last = 0, reported = 0;
    while (last < 100 && ::read(reports[0], &reported, sizeof reported) == sizeof reported) last = reported;
    ::kill(writer, SIGKILL);
    while (::read(reports[0], &reported, sizeof reported) == sizeof reported) last = reported;
    ::close(reports[0]);
    int status = 0;
    // Waiting here makes sure the writer is gone, and its file locks with it, before the store is
    // opened again.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
    ASSERT_GE(last, 100);

    platform::clearCapturedLog();
    SettingsStore reopened(data / "settings.db");
    // The commit in flight when the kill came may or may not be there; every earlier one is.
    EXPECT_GE(reopened.getInt("GetCoins"), last);
    // If the last report read is 137, the writer may have committed 138 and been killed before
    // telling it, so 137 and 138 both pass.
    EXPECT_LE(reopened.getInt("GetCoins"), last + 1);
    EXPECT_EQ(storeLogLines(), 0);
}

TEST(SettingsStoreDurability, AWriteSurvivesAKillOnceItsFrameHasEnded) {
    skytest::TempDir data;
    platform::EngineConfig config;
    config.dataDir = data.path();
    std::unique_ptr<platform::Engine> engine;
    expectCommittedValuesSurviveAKill(data.path(), [&](std::int32_t coins) {
        // Built on the first call, which happens in the child after the fork, because an SQLite
        // connection must not be carried across a fork. The parent's pointer stays null.
        if (!engine) engine = std::make_unique<platform::Engine>(config, std::make_unique<platform::ManualClock>());
        platform::store().setInt("GetCoins", coins);
        engine->frame();
    });
}

TEST(SettingsStoreDurability, AWriteSurvivesAKillOnceSaveHasReturned) {
    skytest::TempDir data;
    std::unique_ptr<SettingsStore> store;
    expectCommittedValuesSurviveAKill(data.path(), [&](std::int32_t coins) {
        if (!store) store = std::make_unique<SettingsStore>(data / "settings.db");
        store->setInt("GetCoins", coins);
        // No engine runs here, so save() alone has to make the value durable.
        store->save();
    });
}

TEST(SettingsStoreDurability, TheWritesOfAFrameReachTheDiskTogetherAtItsEnd) {
    skytest::TempDir data;
    platform::EngineConfig config;
    config.dataDir = data.path();
    platform::Engine engine(config, std::make_unique<platform::ManualClock>());
    SettingsStore& store = platform::store();
    // Each call opens a separate read-only store on the same file, so it shows what has been
    // committed and not what the first store still holds in memory.
    auto onDisk = [&] { return SettingsStore(data / "settings.db", SettingsStore::Access::ReadOnly).dumpText(); };
    store.setInt("LevelsUnlocked", 13);
    store.setInt("Level13", 1);
    store.setInt("GetCoins", 630);
    EXPECT_EQ(onDisk(), "");
    engine.frame();
    EXPECT_EQ(onDisk(), "GetCoins = 630\nLevel13 = 1\nLevelsUnlocked = 13\n");
    EXPECT_TRUE(store.allSaved());
}

// Builds a SQLite file with the given statements (a database that is not ours).
std::string foreignDatabase(const fs::path& dir, const char* sql) {
    const fs::path path = dir / "foreign.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    std::string bytes = readBytes(path);
    // Frees the name for the next case. Two cases create a table called settings, and the second
    // would fail if the first file were still there.
    fs::remove(path);
    return bytes;
}

// A store file of ours with one page overwritten.
std::string damagedStore(const fs::path& dir) {
    const fs::path path = dir / "good.db";
    {
        SettingsStore store(path);
        // 400 keys make the file span more than three pages of 4096 bytes, which the size check
        // below confirms before one is overwritten.
        for (int i = 0; i < 400; ++i) store.setInt("Level" + std::to_string(i), 1);
    }
    std::string bytes = readBytes(path);
    fs::remove(path);
    EXPECT_GT(bytes.size(), 3 * 4096u);
    // Bytes 4096 to 8191 are the second page. The first page with the SQLite header stays whole,
    // so the file still looks like a database and the damage shows only further in.
    bytes.replace(4096, 4096, std::string(4096, '\x5a'));
    return bytes;
}

TEST(SettingsStoreDurability, AFileThatIsNotASettingsDatabaseIsMovedAsideAndDefaultsUsed) {
    skytest::TempDir scratch;
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;  // in the warning
    } cases[] = {
        {"text", std::string(3000, 'x'), "not a database"},
        {"damaged page", damagedStore(scratch.path()), "settings.db"},
        {"other columns", foreignDatabase(scratch.path(), "CREATE TABLE settings (name TEXT, number INTEGER)"),
         "other columns"},
        {"value column with a type",
         foreignDatabase(scratch.path(), "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)"), "other columns"},
        {"another program's database", foreignDatabase(scratch.path(), "CREATE TABLE scores (player TEXT, points INT)"),
         "no settings table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skytest::TempDir data;
        writeBytes(data / "settings.db", c.bytes);
        platform::clearCapturedLog();
        {
            SettingsStore store(data / "settings.db");
            EXPECT_FALSE(store.hasKey("Level1"));
            EXPECT_EQ(store.getInt("CurrentLevel", 1), 1);
            // An assertion and not an expectation, because back() below needs a log that is not
            // empty.
            ASSERT_EQ(storeLogLines(), 1);
            EXPECT_TRUE(platform::logContains("moved it to " + (data / "settings.db.corrupt-").string()));
            EXPECT_TRUE(platform::logContains(c.reason)) << platform::capturedLog().back();
            // The replacement store has to be a working one: this 7 is read back from disk after
            // the close.
            store.setInt("CurrentLevel", 7);
        }
        const auto aside = movedAside(data.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readBytes(aside[0]) == c.bytes);  // kept as it was, for whoever wants to look

        platform::clearCapturedLog();
        SettingsStore fresh(data / "settings.db");
        EXPECT_EQ(fresh.getInt("CurrentLevel", 1), 7);
        EXPECT_EQ(storeLogLines(), 0);
    }
}

TEST(SettingsStoreDurability, AMovedAsideFileNeverReplacesAnEarlierOne) {
    skytest::TempDir data;
    for (int round = 0; round < 2; ++round) {
        // The second round overwrites the good store left by the first, so the same folder has to
        // move a file aside twice in quick succession.
        writeBytes(data / "settings.db", "garbage " + std::to_string(round) + std::string(2000, '#'));
        SettingsStore store(data / "settings.db");
        store.setInt("Round", round);
    }
    const auto aside = movedAside(data.path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(readBytes(aside[0]), readBytes(aside[1]));
    SettingsStore reopened(data / "settings.db");
    EXPECT_EQ(reopened.getInt("Round", -1), 1);
    // Round 0 is gone from the dump, so the new store starts empty and takes nothing over from the
    // file it replaced.
    EXPECT_EQ(reopened.dumpText(), "Round = 1\n");
}

TEST(SettingsStoreDurability, AReadOnlyFolderKeepsWritesInMemoryWithOneWarning) {
    skytest::TempDir data;
    {
        SettingsStore store(data / "settings.db");
        store.setInt("GetCoins", 500);
    }
    const std::string saved = readBytes(data / "settings.db");
    EXPECT_TRUE(skytest::runWithoutWriteAccess(data.path(), [&] {
        platform::clearCapturedLog();
        SettingsStore store(data / "settings.db");
        EXPECT_EQ(store.getInt("GetCoins"), 500);  // the saved progress still shows
        store.setInt("GetCoins", 600);
        store.setString("AvatarName", "Ace");
        store.save();
        // A write after the failed save must not warn again: the single line counted below covers
        // the opening, four writes and the save.
        store.setBool("Rate", true);
        EXPECT_EQ(store.getInt("GetCoins"), 600);
        EXPECT_EQ(store.getString("AvatarName"), "Ace");
        EXPECT_TRUE(store.getBool("Rate", false));
        EXPECT_EQ(storeLogLines(), 1);
        EXPECT_TRUE(platform::logContains("kept in memory"));
    }));
    EXPECT_EQ(readBytes(data / "settings.db"), saved);
    EXPECT_TRUE(movedAside(data.path()).empty());

    // With no store there yet and none allowed: defaults, and again one warning.
    EXPECT_TRUE(skytest::runWithoutWriteAccess(data.path(), [&] {
        platform::clearCapturedLog();
        // The parent folder does not exist and cannot be created here, so there is nothing to read
        // and nowhere to write.
        SettingsStore store(data / "elsewhere" / "settings.db");
        EXPECT_EQ(store.getInt("GetCoins"), 0);
        store.setInt("GetCoins", 10);
        EXPECT_EQ(store.getInt("GetCoins"), 10);
        EXPECT_EQ(storeLogLines(), 1);
    }));
}

TEST(SettingsStoreDurability, AFullDiskKeepsWritesInMemoryAndSavesThemWhenSpaceReturns) {
    skytest::TempDir data;
    // A file size limit and an ignored signal apply to the whole process, so they are set in a
    // child and end with it.
    EXPECT_TRUE(skytest::runInChild([&] {
        SettingsStore store(data / "settings.db");
        store.setInt("GetCoins", 10);
        // No file may grow any more: the next commit cannot append to the log.
        std::signal(SIGXFSZ, SIG_IGN);
        // The larger of the two sizes becomes the limit, so neither file can grow past it. With
        // SIGXFSZ ignored, a write beyond the limit fails with an error instead of killing the
        // process.
        const auto size = std::max(fs::file_size(data / "settings.db"), fs::file_size(data / "settings.db-wal"));
        // Only the soft limit is lowered. The hard limit stays unlimited so that the soft one can
        // be raised again below.
        rlimit limit{rlim_t(size), RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        platform::clearCapturedLog();

        store.setInt("GetCoins", 20);
        store.setString("AvatarName", "Ace");
        store.save();
        EXPECT_EQ(store.getInt("GetCoins"), 20);
        EXPECT_EQ(store.getString("AvatarName"), "Ace");
        EXPECT_EQ(storeLogLines(), 1);

        limit.rlim_cur = RLIM_INFINITY;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // Nothing new is written before this save, so it has to retry the values kept from the
        // failed one.
        store.save();
        EXPECT_EQ(storeLogLines(), 1);
    }));
    SettingsStore reopened(data / "settings.db");
    EXPECT_EQ(reopened.getInt("GetCoins"), 20);
    EXPECT_EQ(reopened.getString("AvatarName"), "Ace");
}

TEST(SettingsStoreDurability, AFolderNamedLikeAUriIsAPlainFolder) {
    // SQLite reads a name that starts with "file:" as a URI: this one would be a store in memory.
    skytest::TempDir cwd;
    const auto previous = fs::current_path();
    // The name must begin with "file:" to be taken for a URI, so the path has to be relative, and
    // that needs the working directory changed.
    fs::current_path(cwd.path());
    const fs::path folder = "file:data?mode=memory";
    fs::create_directories(folder);
    {
        SettingsStore store(folder / "settings.db");
        store.setInt("GetCoins", 30);
    }
    // Restored before the assertion, which would otherwise return early and leave later tests in a
    // deleted folder.
    fs::current_path(previous);
    ASSERT_TRUE(fs::exists(cwd / folder / "settings.db"));
    SettingsStore reopened(cwd / folder / "settings.db");
    EXPECT_EQ(reopened.getInt("GetCoins"), 30);
}

TEST(SettingsStoreDurability, ASecondGameOnTheFolderShowsTheProgressAndSavesNothing) {
    skytest::TempDir data;
    SettingsStore first(data / "settings.db");
    first.setInt("GetCoins", 100);
    first.save();
    // The second game is a separate process, started while the first store is still open.
    EXPECT_TRUE(skytest::runInChild([&] {
        platform::clearCapturedLog();
        SettingsStore second(data / "settings.db");
        EXPECT_EQ(second.getInt("GetCoins"), 100);
        EXPECT_TRUE(platform::logContains("another copy of the game is using"));
        second.setInt("GetCoins", 5);
        second.setInt("CurrentLevel", 9);
        second.save();
        // The second game's writes stay pending in its own memory, and allSaved() has to admit it.
        EXPECT_FALSE(second.allSaved());
    }));
    first.setInt("LevelsUnlocked", 3);
    first.save();
    EXPECT_TRUE(first.allSaved());
    // Neither the 5 nor CurrentLevel reached the file, and the first game could still save after
    // the second had gone.
    EXPECT_EQ(SettingsStore(data / "settings.db", SettingsStore::Access::ReadOnly).dumpText(),
              "GetCoins = 100\nLevelsUnlocked = 3\n");
}

}  // namespace
