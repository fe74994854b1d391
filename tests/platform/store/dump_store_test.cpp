// `skyramp --dump-store`: the real binary prints the store of a data folder and exits.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/wait.h>

#include "platform/store/settings_store.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the built binary with --dump-store on a temporary data folder and checks its exit code,
// stdout and stderr. dumpStore collects the three in a DumpRun, and folderContents takes the
// folder's bytes before and after a run to show that the dump changed nothing. A test that needs a
// store fills it in an inner scope, so it is closed before the other process opens the folder.
struct DumpRun {
    std::string out, err;
    int status;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DumpRun dumpStore(const fs::path& dataDir) {
    const skytest::TempDir scratch;
    const std::string command = std::string("'") + SKYRAMP_BINARY + "' --dump-store --data-dir '" + dataDir.string() +
                                "' 2>'" + (scratch / "err").string() + "'";
    // popen pipes stdout only, so the shell sends stderr to a file in the scratch folder, outside
    // the data folder under test.
    FILE* pipe = ::popen(command.c_str(), "r");
    DumpRun run{"", "", -1};
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code. A run ended by a signal stays at -1 and cannot
    // pass for exit code 0 or 1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readBytes(scratch / "err");
    return run;
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

TEST(DumpStore, PrintsEveryKeyAndValueSortedOneALine) {
    skytest::TempDir data;
    {
        platform::SettingsStore store(data / "settings.db");
        store.setInt("LevelsUnlocked", 4);
        store.setInt("GetCoins", -5);
        store.setInt("Level1", 1);
        // The value holds two quotes, a newline and a backslash. The dump escapes each of them, so
        // the entry still takes one line.
        store.setString("AvatarName", "Ace \"2\"\n\\");
        // A string of digits prints in quotes and an integer prints bare, so the dump shows which
        // kind a key holds.
        store.setString("Score", "12");
    }
    const DumpRun run = dumpStore(data.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "AvatarName = \"Ace \\\"2\\\"\\n\\\\\"\n"
              "GetCoins = -5\n"
              "Level1 = 1\n"
              "LevelsUnlocked = 4\n"
              "Score = \"12\"\n");
}

TEST(DumpStore, AnUnusedDataFolderPrintsNothingAndStaysEmpty) {
    skytest::TempDir data;
    const DumpRun run = dumpStore(data.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST(DumpStore, ADamagedStoreIsReportedAndLeftAsItWas) {
    const struct {
        const char* name;
        const char* file;   // written over with junk
        const char* said;   // on stderr
        const char* out;    // what could still be read
    } cases[] = {
        {"main file", "settings.db", "is not a settings database", ""},
        {"write-ahead log", "settings.db-wal", "write-ahead log", "GetCoins = 40\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skytest::TempDir data;
        {
            platform::SettingsStore store(data / "settings.db");
            store.setInt("GetCoins", 40);
        }
        // Creates the log file if closing the store removed it. The value 40 is then read from the
        // main file alone.
        std::ofstream(data / c.file, std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a');
        const auto before = folderContents(data.path());
        const DumpRun run = dumpStore(data.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, c.out);
        // Comparing whole maps also catches a file the dump added or removed.
        EXPECT_TRUE(folderContents(data.path()) == before);
    }
}

}  // namespace
