// The real binary's exit status tells automation what happened: 2 for bad input or a file it
// could not write, 3 when --timeout ran out, and a line on stderr saying which.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// The same failure is reached by two routes, the command-line option and a script's command, and
// both must end with status 2 and the same two lines on stderr.
TEST(ExitCodes, AScreenshotThatCannotBeWrittenFailsTheRun) {
    skytest::TempDir data;
    const auto script = data / "shot.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game opens it.
    std::ofstream(script) << "wait-real 0.1\nscreenshot /proc/nope/y.png\nwait-real 5\n";
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"--screenshot-at", {"--screenshot-at", "0.1:/proc/nope/x.png", "--frames", "50"}},
        {"a script's screenshot", {"--script", script.string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const e2e::GameRun run = e2e::runGame(data / "game", c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("screenshot: cannot write /proc/nope/"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("skyramp: stopped: a screenshot could not be written"), std::string::npos) << run.err;
        // With 50 frames of 0.02 s the option's case would reach a full second of game time, so
        // less than 1 shows that the run was cut short.
        EXPECT_LT(run.result.at("gameSeconds").get<double>(), 1) << "it stops at once";
    }
}

TEST(ExitCodes, AFolderIsNoScript) {
    skytest::TempDir data;
    const e2e::GameRun run = e2e::runGame(data / "game", {"--script", data.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    // The whole of stderr is compared here, so an additional warning would fail the test too.
    EXPECT_EQ(run.err, "skyramp: " + data.path().string() + ": is a folder, not a script\n");
}

TEST(ExitCodes, TheWallClockLimitStopsARunThatWouldGoOnForHours) {
    skytest::TempDir data;
    // This --timeout follows the 120 that startGame already put on the line, so the test needs the
    // later value to win. The 100000 s of game time are 5 million steps of 0.02 s, far more than
    // half a second can hold.
    const e2e::GameRun run = e2e::runGame(data / "game", {"--seconds", "100000", "--timeout", "0.5"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("skyramp: stopped by --timeout after 0.5 s of wall-clock time"), std::string::npos)
        << run.err;
    ASSERT_TRUE(run.result.is_object()) << "the result is written however the run ends";
    EXPECT_EQ(run.result.at("progressSaved"), true);
}

}  // namespace
