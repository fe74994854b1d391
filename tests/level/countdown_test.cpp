// The run's countdown clock in the real level scene: what the display shows, the low-time
// warning, failing when the display reaches 00:00, and the clock pickups.
#include <gtest/gtest.h>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "support/level_fixture.hpp"

namespace {

using skytest::LevelFixture;

struct Countdown {
    LevelFixture fx{61};
    game::GameManagerScript& gm = fx.gm();

    // Runs the clock from `seconds` for one frame.
    void runFrom(float seconds) {
        gm.Level_clockTime = seconds;
        gm.allowTimer = true;
        fx.app().step();
    }
    [[nodiscard]] std::string display() { return gm.timerText->text; }
    [[nodiscard]] bool warning() { return gm.timerTickSound->activeSelf() && fx.ui().extraTime->activeSelf(); }
};

TEST(Countdown, ShowsMinutesAndSecondsAsTwoDigitsEach) {
    const struct {
        float clock;
        const char* shown;
    } cases[] = {{65.5f, "01:05"}, {90.0f, "01:29"}, {600.2f, "10:00"}, {9.99f, "00:09"}, {1.5f, "00:01"}};
    for (const auto& c : cases) {
        Countdown t;
        t.runFrom(c.clock);
        EXPECT_EQ(t.display(), c.shown) << "clock " << c.clock;
        EXPECT_FALSE(t.gm.ended);
    }
}

TEST(Countdown, WarnsOnceAtTwentyTwoSecondsNotAtOneMinuteTwentyTwo) {
    Countdown t;
    t.runFrom(82.0f);
    EXPECT_EQ(t.display(), "01:21");
    EXPECT_FALSE(t.gm.timeLowSoundStarted);

    t.runFrom(22.9f);
    EXPECT_EQ(t.display(), "00:22");
    EXPECT_TRUE(t.gm.timeLowSoundStarted);
    EXPECT_TRUE(t.warning());

    // Still on once the display moves on; AddTime does not turn it off.
    t.fx.app().stepSeconds(2);
    t.gm.AddTime();
    t.fx.app().step();
    EXPECT_TRUE(t.warning());
    EXPECT_EQ(t.display(), "00:30");

    // UpdateTime shows the new time at once, stops the tick and re-arms the warning.
    t.gm.Level_clockTime = 22.5f;
    t.gm.UpdateTime(0);
    EXPECT_EQ(t.display(), "00:22");
    EXPECT_FALSE(t.gm.timeLowSoundStarted);
    EXPECT_FALSE(t.gm.timerTickSound->activeSelf());
    EXPECT_FALSE(t.fx.ui().extraTime->activeSelf());
    t.fx.app().step();
    EXPECT_TRUE(t.warning());
}

TEST(Countdown, FailsWhenTheDisplayReachesZeroNotTheClock) {
    Countdown t;
    t.runFrom(1.05f);
    EXPECT_EQ(t.display(), "00:01");
    EXPECT_FALSE(t.gm.ended);
    t.fx.app().stepSeconds(0.05);
    EXPECT_EQ(t.display(), "00:00");
    EXPECT_TRUE(t.gm.ended);
    EXPECT_FALSE(t.gm.allowTimer);
    EXPECT_GT(t.gm.Level_clockTime, 0.9f);  // the clock itself had not run out

    // The failed panel comes 2 s later, and the game freezes under it.
    auto& failed = *t.fx.ui().LevelFailedP;
    t.fx.app().stepSeconds(1.9);
    EXPECT_FALSE(failed.activeSelf());
    t.fx.app().stepSeconds(0.2);
    EXPECT_TRUE(failed.activeSelf());
    EXPECT_TRUE(platform::paused());
}

TEST(Countdown, TimeOutBlowsTheCarUpOnceWhenTheLevelSaysSo) {
    Countdown t;
    t.gm.explode = true;
    auto& explosion = t.fx.app().scene().create("Explosion");
    explosion.setActive(false);
    t.gm.explosion = &explosion;
    t.runFrom(0.5f);
    EXPECT_TRUE(explosion.activeSelf());
    EXPECT_TRUE(t.gm.exploded);
    explosion.setActive(false);
    t.gm.allowTimer = true;  // the clock stays below 1 s
    t.fx.app().step(3);
    EXPECT_FALSE(explosion.activeSelf());
}

TEST(Countdown, StandsStillWhileTheTimerIsOff) {
    Countdown t;
    t.gm.Level_clockTime = 30;
    t.fx.app().stepSeconds(2);
    EXPECT_FLOAT_EQ(t.gm.Level_clockTime, 30);
}

}  // namespace
