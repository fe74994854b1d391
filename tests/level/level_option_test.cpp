// `skyramp --level N --car I` opens the level scene straight away, for trying out a level.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.hpp"

namespace {

TEST(LevelOption, AcceptsLevelsOneToNinetyAndCarsZeroToThree) {
    // Both upper limits are taken together, to show that one option does not disturb the other.
    const auto ok = app::parseOptions({"--level", "90", "--car", "3"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.level, 90);
    EXPECT_EQ(ok.options.car, 3);

    // The rows cover a value just outside each end, text that is no number, and an option with its
    // value left off.
    const struct {
        std::vector<std::string> args;
        const char* names;
    } bad[] = {{{"--level", "0"}, "--level"},  {{"--level", "91"}, "--level"}, {{"--level", "x"}, "--level"},
               {{"--car", "4"}, "--car"},       {{"--car", "-1"}, "--car"},     {{"--level"}, "--level"}};
    for (const auto& c : bad) {
        const auto r = app::parseOptions(c.args);
        // Only the option's name is required in the message, so the wording may change freely.
        EXPECT_NE(r.error.find(c.names), std::string::npos) << r.error;
    }
}

// Runs the real binary and returns "code:output", for example "2:" followed by the message. One
// string lets a failed check print everything.
std::string run(const std::string& args) {
    std::string out;
    // The redirect merges stderr into the pipe, so refusals written there are captured too.
    FILE* p = popen((std::string(SKYRAMP_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    const int status = p ? pclose(p) : -1;
    return std::to_string(WEXITSTATUS(status)) + ":" + out;
}

TEST(LevelOption, TheGameStoresTheLevelAndOpensTheLevelScene) {
    // The process id keeps test runs that go on side by side out of each other's data.
    const auto dir = std::filesystem::temp_directory_path() / ("skyramp-level-option-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string data = " --data-dir " + dir.string();
    const std::string result = " --result " + (dir / "result.json").string();
    // Thirty frames of 0.02 s give 0.6 s of game time, enough for the level scene's first frame.
    // The first two characters are the exit code and its colon.
    EXPECT_EQ(run("--headless --fixed-dt 0.02 --frames 30 --timeout 60 --level 37 --car 2" + data + result).substr(0, 2), "0:");
    // The level scene's first frame logs its start (kept in memory: no consent has been given,
    // so nothing is written to the analytics file).
    std::string events;
    // If the file was not written, events stays empty and the search for the level below fails.
    if (FILE* f = std::fopen((dir / "result.json").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, f)) events += buf;
        std::fclose(f);
    }
    EXPECT_NE(events.find("\"Level37\""), std::string::npos) << events;
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    // A second process reads the store, so the level must have reached the disk and not just
    // memory.
    const std::string dump = run("--dump-store" + data);
    EXPECT_NE(dump.find("CurrentLevel = 37"), std::string::npos) << dump;
    const std::string refused = run("--headless --timeout 60 --level 95" + data);
    EXPECT_EQ(refused.substr(0, 2), "2:") << refused;
    EXPECT_NE(refused.find("--level"), std::string::npos) << refused;
    std::filesystem::remove_all(dir);
}

}  // namespace
