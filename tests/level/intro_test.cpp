// The level intro in the real level scene: its fades, the start countdown and the camera
// hand-over at their times, and the short way in on a checkpoint restart.
#include <gtest/gtest.h>

#include <functional>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/analytics.hpp"
#include "support/level_fixture.hpp"
#include "vehicles/car_rotate.hpp"

namespace {

using skytest::LevelFixture;

struct Intro {
    LevelFixture fx;
    double elapsed = 0;  // seconds since the scene's first frame

    explicit Intro(const std::function<void()>& beforeLoad = {}) : fx(1, 0, beforeLoad) {}
    void until(double t) {
        fx.app().stepSeconds(t - elapsed);
        elapsed = t;
    }
    platform::GameObject& camera() { return *fx.ui().CameraMain; }
    bool cameraOnCar() { return camera().transform().parent() == &fx.gm().Vehicle->transform(); }
    bool brainOn() { return camera().getComponent<platform::CameraBrain>()->enabled(); }
    bool countdownShown() { return fx.ui().raceStart->activeSelf(); }
    bool fadeShown() { return fx.ui().fadePanel->activeSelf(); }
};

TEST(Intro, PutsTheChosenCarInPlayWithEveryCameraOnIt) {
    LevelFixture fx(1, 2);
    auto& gm = fx.gm();
    ASSERT_TRUE(gm.Vehicle);
    EXPECT_EQ(gm.Vehicle->name(), "Car2");
    EXPECT_TRUE(gm.Vehicle->activeSelf());
    EXPECT_EQ(gm.Vehicle->tag(), "Player");
    for (int i : {0, 1, 3}) EXPECT_FALSE(gm.Vehicles[i]->activeSelf());
    for (auto* cam : {gm.CarVirtualCamera.get(), gm.sideposeCamera.get(), gm.CompleteVirtualCamera.get(),
                      gm.cameradepth.get(), gm.cameraHight.get()}) {
        EXPECT_EQ(cam->follow.get(), &gm.Vehicle->transform());
        EXPECT_EQ(cam->lookAt.get(), &gm.Vehicle->transform());
    }
    EXPECT_FALSE(gm.GameSound->activeSelf());
    EXPECT_EQ(fx.ui().levelNo, 1);
    ASSERT_EQ(platform::analytics().events().size(), 1u);
    EXPECT_EQ(platform::analytics().events()[0], (platform::AnalyticsEvent{"LevelProgression", "Started", "Level1"}));
}

TEST(Intro, FadesShowsTheCountdownAndHandsTheCameraToThePlayer) {
    Intro in;
    in.fx.gm().timerBar->setActive(true);  // a level whose countdown runs

    in.until(5.45);  // the carrier's drop; nothing has faded yet
    EXPECT_FALSE(in.fadeShown());
    EXPECT_FALSE(in.cameraOnCar());
    in.until(5.55);  // first fade, to black
    EXPECT_TRUE(in.fadeShown());
    EXPECT_FALSE(in.cameraOnCar());
    in.until(5.65);  // behind the black: the camera rides on the car in its first pose
    EXPECT_TRUE(in.cameraOnCar());
    EXPECT_TRUE(in.camera().getComponent<platform::Animator>()->getBool("firstpose"));
    in.until(5.9);
    EXPECT_FALSE(in.countdownShown());
    in.until(6.0);
    EXPECT_TRUE(in.countdownShown());
    in.until(7.35);
    EXPECT_TRUE(in.camera().getComponent<platform::Animator>()->getBool("secondpose"));
    in.until(9.85);
    EXPECT_FALSE(in.fadeShown());  // the second pair of fades is over
    EXPECT_FALSE(in.brainOn());
    in.until(9.95);  // the hand-over
    EXPECT_TRUE(in.brainOn());
    EXPECT_FALSE(in.cameraOnCar());
    EXPECT_FALSE(in.camera().getComponent<platform::Animator>()->enabled());
    EXPECT_FALSE(in.fx.ui().InGameUI->activeSelf());
    EXPECT_FALSE(in.fx.gm().allowTimer);
    in.until(10.95);  // the player takes over
    EXPECT_FALSE(in.countdownShown());
    EXPECT_TRUE(in.fx.ui().InGameUI->activeSelf());
    EXPECT_TRUE(in.fx.gm().allowTimer);
    EXPECT_TRUE(in.fx.gm().Vehicle->getComponent<game::CarRotate>()->checkAir);
}

TEST(Intro, TheCountdownBeatsThreeTwoOneAndSoundsTheHornAtGo) {
    Intro in;
    platform::GameObject& countdown = *in.fx.ui().raceStart;
    auto* count = countdown.transform().find("CountSound")->gameObject().getComponent<platform::AudioSource>();
    auto* horn = countdown.transform().find("HornSound")->gameObject().getComponent<platform::AudioSource>();
    in.until(5.9);
    EXPECT_FALSE(count->isPlaying());
    // Each beat starts the count sound afresh as its number comes up; the horn waits for "Go".
    for (const double beat : {6.1, 7.2, 8.3}) {
        in.until(beat);
        SCOPED_TRACE(beat);
        EXPECT_TRUE(count->isPlaying());
        EXPECT_LT(count->time(), 0.2);
        EXPECT_FALSE(horn->isPlaying());
    }
    in.until(9.4);
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_EQ(horn->clip.name, "start_horn");
}

TEST(Intro, WithoutTheTimerBarTheCountdownDoesNotRun) {
    Intro in;
    in.until(12);
    EXPECT_TRUE(in.fx.ui().InGameUI->activeSelf());
    EXPECT_FALSE(in.fx.gm().allowTimer);
}

TEST(Intro, ACheckpointRestartSkipsTheIntroAndPlacesTheCar) {
    Intro in([] {
        game::GameManagerScript::lifeUsed = 1;
        game::GameManagerScript::checkpointactive = true;
        game::GameManagerScript::checkpointname = "NoSuchCheckpoint";  // gone: the car is placed all the same
        game::GameManagerScript::checkpointpostion = {0, 1, 120};
    });
    in.fx.gm().timerBar->setActive(true);
    auto& car = *in.fx.gm().Vehicle;
    EXPECT_FALSE(game::GameManagerScript::checkpointactive);
    EXPECT_NEAR(car.transform().position().z, 120, 0.5);
    EXPECT_TRUE(in.fx.ui().InGameUI->activeSelf());
    EXPECT_TRUE(in.brainOn());
    EXPECT_TRUE(car.getComponent<game::CarRotate>()->checkAir);
    for (double t = 0.5; t < 13; t += 0.5) {
        in.until(t);
        EXPECT_FALSE(in.countdownShown()) << t;
        EXPECT_FALSE(in.fadeShown()) << t;
        EXPECT_FALSE(in.cameraOnCar()) << t;
    }
    EXPECT_FALSE(in.fx.gm().allowTimer);
}

TEST(Intro, ACheckpointRestartHidesThePassedCheckpoint) {
    LevelFixture fx(1, 0, [] {
        game::GameManagerScript::lifeUsed = 1;
        game::GameManagerScript::checkpointactive = true;
        game::GameManagerScript::checkpointname = "L01Checkpoint1";
    });
    EXPECT_FALSE(fx.object("Layout01/Gates/L01Checkpoint1").activeSelf());
}

}  // namespace
