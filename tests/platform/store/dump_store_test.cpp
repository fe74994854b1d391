// `skyramp --dump-store`: the real binary prints the store of a data folder and exits.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "platform/store/settings_store.hpp"
#include "support/temp_dir.hpp"

namespace {

struct DumpRun {
    std::string out;
    int status;
};

DumpRun dumpStore(const std::filesystem::path& dataDir) {
    const std::string command = std::string("'") + SKYRAMP_BINARY + "' --dump-store --data-dir '" + dataDir.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    DumpRun run{"", -1};
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(DumpStore, PrintsEveryKeyAndValueSortedOneALine) {
    skytest::TempDir data;
    {
        platform::SettingsStore store(data / "settings.db");
        store.setInt("LevelsUnlocked", 4);
        store.setInt("GetCoins", -5);
        store.setInt("Level1", 1);
        store.setString("AvatarName", "Ace \"2\"\n\\");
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

}  // namespace
