// Input scripts: every bad line is refused with its number; a good script plays the game.
#include <gtest/gtest.h>

#include "app/input_script.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "support/ui_builder.hpp"

namespace {

TEST(InputScript, BadLinesAreRefusedWithTheirNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 3", "s.txt:1: unknown command 'jump'"},
        {"wait 1\n\nwait", "s.txt:3: 'wait' takes 1 argument, got 0"},
        {"wait -1", "s.txt:1: expects seconds from 0 to 100000, got '-1'"},
        {"wait 1e300", "s.txt:1: expects seconds from 0 to 100000, got '1e300'"},
        {"wait-real nan", "s.txt:1: expects seconds from 0 to 100000, got 'nan'"},
        {"frames 1.5", "s.txt:1: expects a whole number of frames up to 1000000000, got '1.5'"},
        {"frames 99999999999999999999", "s.txt:1: expects a whole number of frames up to 1000000000, got '99999999999999999999'"},
        {"frames 9223372036854775807", "s.txt:1: expects a whole number of frames up to 1000000000, got '9223372036854775807'"},
        {"tap 10 inf", "s.txt:1: 'inf' is not a number"},
        {"tap 1e12 10", "s.txt:1: '1e12' is out of range (up to 1000000)"},
        // Script text in a message is escaped and cut to a line's worth.
        {"jump\x1b[2J\x7f", "s.txt:1: unknown command 'jump\\x1b[2J\\x7f'"},
        {"key NoSuchKey", "s.txt:1: unknown key 'NoSuchKey'"},
        {"tap 10 x", "s.txt:1: 'x' is not a number"},
        {"expect Canvas/Pause shown", "s.txt:1: expects 'active' or 'inactive', got 'shown'"},
        {"# a comment\nquit now", "s.txt:2: 'quit' takes 0 arguments, got 1"},
        {"axis nitro 1", "s.txt:1: unknown axis 'nitro' (throttle, brake, steer, handbrake or tilt)"},
        {"axis steer 2", "s.txt:1: expects a value from -1 to 1, got '2'"},
        {"hold 10 10 -1", "s.txt:1: expects seconds from 0 to 100000, got '-1'"},
    };
    for (const auto& c : cases) {
        const app::ParsedScript parsed = app::parseScript(c.text, "s.txt");
        EXPECT_EQ(parsed.error, c.error) << c.text;
        // One bad line empties the whole script: in the case with two waits the good first line is
        // dropped too, so a script is never run up to its mistake.
        EXPECT_TRUE(parsed.commands.empty());
    }
    // An unknown word of 500 characters is cut to its first 40, and the dots follow the closing
    // quote.
    EXPECT_EQ(app::parseScript(std::string(500, 'x'), "s.txt").error,
              "s.txt:1: unknown command '" + std::string(40, 'x') + "'...");
    // Failures to read the file itself carry the path but no line number.
    EXPECT_EQ(app::loadScript("/no/such/script.txt").error, "/no/such/script.txt: cannot read the script");
    EXPECT_EQ(app::loadScript("/tmp").error, "/tmp: is a folder, not a script");
}

// Notes the frames on which Space went down.
class SpaceWatcher : public platform::Component {
public:
    // One entry for each frame that reports the press, so a press seen on two frames would show as
    // two entries.
    std::vector<long long> downFrames;
    void update() override {
        if (platform::input().keyDown(platform::Key::Space)) downFrames.push_back(platform::time().frameCount);
    }
};

class ScriptRun : public ::testing::Test {
protected:
    // The scene offers one object for each outcome the scripts need: a button that records its
    // presses, a widget that exists but is inactive, and an active object that is no widget. Names
    // the scene lacks cover the remaining case. The recorder and watcher pointers belong to this
    // scene and are good only while it stays loaded.
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) {
            auto& canvas = skytest::addCanvas(s);
            recorder = &canvas.addComponent<skytest::CallRecorder>();
            skytest::addButton(s, canvas, "Go", {0, 0}, {300, 120}, recorder);
            skytest::addRect(s, canvas, "Hidden", {0, 300}, {100, 100}).gameObject().setActive(false);
            watcher = &s.create("Watcher").addComponent<SpaceWatcher>();
        });
    }
    // Runs the script to its end (or failure) a frame at a time; returns the final state.
    app::ScriptRunner::State play(const std::string& text, double maxSeconds = 10) {
        app::ParsedScript parsed = app::parseScript(text, "s.txt");
        EXPECT_EQ(parsed.error, "");
        // A new runner starts at the first command, but the scene, the store and the clocks carry
        // on from one play to the next within a test. It is kept after the return so that a test
        // can read its error.
        runner.emplace(std::move(parsed.commands), "s.txt");
        // The runner acts before each frame, and its answer decides whether that frame is stepped,
        // so none follows the end of the script. When the time runs out first, the state returned
        // is still Running. The limit counts stepped frames and not game time, so it also ends a
        // script that waits in a frozen game.
        for (double t = 0; t < maxSeconds && runner->beforeFrame() == app::ScriptRunner::State::Running;
             t += skytest::TestApp::kFrame)
            app.step();
        return runner->state();
    }
    skytest::TestApp app;
    skytest::CallRecorder* recorder = nullptr;
    SpaceWatcher* watcher = nullptr;
    // Declared after app, so it is destroyed before it.
    std::optional<app::ScriptRunner> runner;
};

TEST_F(ScriptRun, PressesKeysWaitsAndChecks) {
    // One value is stored as an integer and one as a string; expect-store has to match both
    // against plain script text.
    platform::store().setInt("LevelsUnlocked", 4);
    platform::store().setString("AvatarName", "Ada");
    const double start = app.time().time;
    EXPECT_EQ(play("press Canvas/Go\n"
                   "key Space\n"
                   "wait 0.5\n"
                   "expect Canvas/Go active\n"
                   "expect Canvas/Hidden inactive\n"
                   "expect-store LevelsUnlocked 4\n"
                   "expect-store AvatarName Ada\n"),
              app::ScriptRunner::State::Finished);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Go"}));
    // The key command must give one press on one frame, even though the script waits on for half a
    // second.
    EXPECT_EQ(watcher->downFrames.size(), 1u);
    EXPECT_GE(app.time().time - start, 0.5);
}

TEST_F(ScriptRun, AFailedLineSaysWhereAndWhy) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 0\nexpect Canvas/Hidden active", "s.txt:2: expected Canvas/Hidden active, but it is inactive"},
        {"expect Canvas/Nothing active", "s.txt:1: expected Canvas/Nothing active, but there is no such object"},
        {"expect-store Missing 10", "s.txt:1: expected store key Missing = 10, but it is absent"},
        {"expect-store GetCoins 10", "s.txt:1: expected store key GetCoins = 10, found 20"},
        {"press Canvas/Hidden", "s.txt:1: cannot press Canvas/Hidden: "},
        {"tap-on Canvas/Hidden", "s.txt:1: cannot tap Canvas/Hidden: it is hidden (inactive)"},
        {"tap-on Canvas/Nothing", "s.txt:1: cannot tap Canvas/Nothing: there is no such object"},
        {"tap-on Watcher", "s.txt:1: cannot tap Watcher: it is not a widget"},
    };
    // This gives the GetCoins case its "found 20", while the key Missing is never written and has
    // to be reported as absent.
    platform::store().setInt("GetCoins", 20);
    for (const auto& c : cases) {
        EXPECT_EQ(play(c.text), app::ScriptRunner::State::Failed) << c.text;
        // Only the start of the message is compared, because the press case leaves open the reason
        // that follows its colon.
        EXPECT_EQ(runner->error().rfind(c.error, 0), 0u) << runner->error();
    }
}

TEST_F(ScriptRun, ATapOnAWidgetLandsWhereItIsDrawn) {
    EXPECT_EQ(play("tap-on Canvas/Go\n"), app::ScriptRunner::State::Finished);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Go"}));

    // A panel drawn over the button takes the tap, as it would a finger's.
    auto& cover = skytest::addRect(app.scene(), *app.scene().findPath("Canvas"), "Cover", {0, 0}, {400, 200});
    cover.gameObject().addComponent<platform::Image>();
    // The script still finishes: tap-on succeeds once the tap is made, whichever widget receives
    // it. The count of 1 below is the press from the first play.
    EXPECT_EQ(play("tap-on Canvas/Go\n"), app::ScriptRunner::State::Finished);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(ScriptRun, AxesHoldTheOnScreenDrivingControls) {
    auto& controls = app.scene().create("Controls").addComponent<platform::DrivingControls>();
    EXPECT_EQ(play("axis throttle 1\naxis steer -0.5\naxis tilt 1\n"), app::ScriptRunner::State::Finished);
    EXPECT_FLOAT_EQ(controls.gasButton, 1);
    // Steering has one control for each side, so -0.5 becomes 0.5 on the left and leaves the right
    // at 0.
    EXPECT_FLOAT_EQ(controls.steerLeftButton, 0.5f);
    EXPECT_FLOAT_EQ(controls.steerRightButton, 0);
    EXPECT_FLOAT_EQ(controls.tiltForwardButton, 1);
}

TEST_F(ScriptRun, AHoldKeepsAFingerOnItsPointForItsSeconds) {
    const platform::Vec2 at = skytest::screenCentre(*app.scene().findPath("Canvas/Go"));
    // The hold is measured on the real-time clock, and the small allowance below absorbs rounding
    // in the summed frame times.
    const double start = app.time().realtimeSinceStartup;
    EXPECT_EQ(play("hold " + std::to_string(at.x) + " " + std::to_string(at.y) + " 0.5\n"),
              app::ScriptRunner::State::Finished);
    EXPECT_GE(app.time().realtimeSinceStartup - start, 0.5 - 1e-6);
    EXPECT_TRUE(recorder->calls.empty()) << "not lifted yet";
    // Lifted where it landed, in the next frame: the button under it was pressed, once.
    app.step(2);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Go"}));
}

TEST_F(ScriptRun, ScreenshotsWriteAPictureOfTheNextFrame) {
    const auto file = app.dataDir() / "shots" / "one.png";
    // The picture is taken of the frame after the command, so the script needs one more frame
    // before it ends.
    EXPECT_EQ(play("screenshot " + file.string() + "\nframes 1\n"), app::ScriptRunner::State::Finished);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ScriptRun, GameTimeWaitsStandStillWhileTheGameIsFrozen) {
    platform::setTimeScale(0);
    // Game time does not advance at scale 0, so the one-second wait outlasts the 3 seconds allowed
    // and its quit is never reached. The quit request checked at the end therefore comes from the
    // second script.
    EXPECT_EQ(play("wait 1\nquit", 3), app::ScriptRunner::State::Running);
    EXPECT_EQ(play("wait-real 1\nquit", 3), app::ScriptRunner::State::Finished);
    EXPECT_TRUE(app.engine().quitRequested());
}

}  // namespace
