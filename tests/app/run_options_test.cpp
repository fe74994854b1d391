// The run's outputs on the command line: --result and the repeatable --screenshot-at.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.hpp"

namespace {

// Each --screenshot-at appends an entry, and the list is not sorted by time: 12.5 stays ahead of
// 0.
TEST(RunOptions, ScreenshotTimesAreKeptInOrderWithTheirFiles) {
    const auto r = app::parseOptions(
        {"--result", "out/r.json", "--screenshot-at", "12.5:shots/finish.png", "--screenshot-at=0:/tmp/first.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.resultFile, "out/r.json");
    // The size is asserted because the lines below index both entries.
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(r.options.screenshots[0].seconds, 12.5);
    // A relative picture path is where the game was started, not in the data folder.
    EXPECT_EQ(r.options.screenshots[0].file, std::filesystem::current_path() / "shots/finish.png");
    // The joined form is cut at '=' and then at ':', so "0:/tmp/first.png" gives second 0, which
    // is a valid time, and an absolute path that stays as it is.
    EXPECT_DOUBLE_EQ(r.options.screenshots[1].seconds, 0);
    EXPECT_EQ(r.options.screenshots[1].file, "/tmp/first.png");
}

TEST(RunOptions, BadValuesNameTheOption) {
    // In turn: no colon, a time that is no number, a negative time, no file, no time, and a time
    // that is not finite.
    for (const char* bad : {"12", "x:a.png", "-1:a.png", "3:", ":a.png", "inf:a.png"}) {
        const auto r = app::parseOptions({"--screenshot-at", bad});
        EXPECT_NE(r.error.find("--screenshot-at expects SECONDS:FILE"), std::string::npos) << bad << ": " << r.error;
    }
    EXPECT_NE(app::parseOptions({"--result"}).error.find("--result"), std::string::npos);
    for (const char* bad : {"0", "91", "two"})
        EXPECT_NE(app::parseOptions({"--autopilot-levels", bad}).error.find("--autopilot-levels"), std::string::npos)
            << bad;
}

TEST(RunOptions, TheAutopilotPlaysOneLevelUnlessToldMore) {
    EXPECT_FALSE(app::parseOptions({}).options.autopilot);
    const auto one = app::parseOptions({"--autopilot"});
    EXPECT_TRUE(one.options.autopilot);
    // The switch and the count are separate fields, and the count is 1 when only the switch is
    // given.
    EXPECT_EQ(one.options.autopilotLevels, 1);
    EXPECT_EQ(app::parseOptions({"--autopilot", "--autopilot-levels", "3"}).options.autopilotLevels, 3);
}

}  // namespace
