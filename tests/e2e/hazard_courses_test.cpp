// The hazards in small courses of their own, played through the real binary by input scripts as
// a player would: each course (tests/fixtures/courses) stands in for layout 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_run.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Level 1 played from a copy of the assets whose first layout is the course `course`, by the
// input script `script`, or by the autopilot when there is none.
e2e::GameRun playCourse(const skytest::TempDir& dir, const std::string& course, const std::string& script = "") {
    // The assets are copied in full so that a layout can be replaced without touching the ones
    // other tests read.
    const fs::path assets = dir / "assets";
    fs::copy(SKYRAMP_TEST_ASSETS, assets, fs::copy_options::recursive);
    // The copy above already brought its own 01.json, and copy_file would fail on an existing
    // target without overwrite_existing.
    fs::copy_file(fs::path(SKYRAMP_TEST_FIXTURES) / "courses" / (course + ".json"), assets / "layouts/01.json",
                  fs::copy_options::overwrite_existing);
    // The level is given explicitly because the obstacle test counts log lines in what the game
    // printed.
    std::vector<std::string> args{"--assets", assets.string(), "--level", "1", "--log-level", "info"};
    if (script.empty()) {
        args.insert(args.end(), {"--autopilot", "--seconds", "120"});
    } else {
        // The script is closed at the end of this statement, so it is complete on disk before the
        // game starts.
        std::ofstream(dir / "play.txt") << script;
        args.insert(args.end(), {"--script", (dir / "play.txt").string()});
    }
    // The game's data goes into a subfolder of its own, apart from the assets and the script, and
    // is fresh for each test, so the player is a new one with only level 1 behind the first start
    // panel.
    return e2e::runGame(dir / "game", args);
}

// The search resumes one character after each hit, so overlapping matches count as well: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// No script is passed, so the autopilot drives. Landings are counted over stdout and stderr
// together, whichever of them the log goes to.
TEST(HazardCourses, TheAutopilotDrivesTheObstacleCourseThroughAHardLandingToItsFinish) {
    skytest::TempDir dir;
    const e2e::GameRun run = playCourse(dir, "obstacles");
    ASSERT_TRUE(run.result.is_object()) << run.err;
    EXPECT_EQ(run.result.at("outcome"), "complete") << run.err;
    EXPECT_EQ(run.result.at("health"), 100) << "the hurdle and the rope do no harm";
    // The drop from the helicopter, then the jump off the kicker.
    EXPECT_EQ(count(run.out + run.err, "PlayerScript: hard landing"), 2) << run.err;
}

TEST(HazardCourses, TheEnemyGivesChaseAndItsDeathInTheBarrelsWinsTheLevel) {
    skytest::TempDir dir;
    // No axis is ever set, so the player does not drive and the win has to come from the enemy's
    // own end. The last wait is in real time because the complete panel freezes the game, and a
    // game-time wait would not run out behind it.
    const e2e::GameRun run = playCourse(dir, "enemy", R"(# a new player's start panel, then the tutorial
wait 10.5
wait-real 1
press Canvas/StartPanel/Ok
wait-real 10
# the player waits where it landed
wait 3
wait-real 8
expect Canvas/LevelComplete active
expect-store LevelsUnlocked 2
quit
)");
    // A failed expect line ends the game with status 1, so 0 also means that the script's checks
    // on the panel and the store held.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    EXPECT_EQ(run.result.at("outcome"), "complete");
    EXPECT_EQ(run.result.at("health"), 100);
}

TEST(HazardCourses, TheAircraftIsBoardedFlownAndParkedOnTheRightRunway) {
    skytest::TempDir dir;
    // The flight is steered blind, by timed inputs alone. It can be repeated because each step is
    // a fixed 0.02 s: "wait 6" at full throttle is 300 steps on every machine. Each wait builds on
    // where the previous ones left the aircraft, so a change to one, to the course or to the
    // handling shifts everything after it, and the later timings then need tuning again.
    const e2e::GameRun run = playCourse(dir, "aircraft", R"(# a new player's start panel, then the tutorial
wait 10.5
wait-real 1
press Canvas/StartPanel/Ok
wait-real 10
# drive up to the aircraft's door and stop in it
axis throttle 0.6
wait 3
axis throttle 0
wait 1.5
axis brake 0.5
wait 1
axis brake 0
expect Layout01/AircraftStand/FollowCamera active
wait 1
# take off along the strip
axis throttle 1
wait 6
axis tilt -1
wait 2
axis tilt -0.5
wait 3
# level off; the briefing comes up over the sea and holds the game until it is closed
axis tilt 0
axis throttle 0.6
wait 1
wait-real 1
expect Canvas/MidBriefPanel active
press Canvas/MidBriefPanel/Ok
wait 4.7
# down to the runway on the far shore, flare, brake and stand still
axis throttle 0.2
axis tilt 0.4
wait 10
axis throttle 0
axis tilt -0.3
wait 4
axis tilt 0
axis brake 1
wait 8
axis brake 0
wait 5
# the bar fills in about 6.7 s, and the complete panel freezes the game
wait-real 5
expect Canvas/LevelComplete active
expect-store LevelsUnlocked 2
quit
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.result.is_object()) << run.err;
    // Health is not checked here, unlike in the other two courses.
    EXPECT_EQ(run.result.at("outcome"), "complete");
}

}  // namespace
