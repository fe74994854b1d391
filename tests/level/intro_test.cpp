// The level intro in the real level scene: its fades, the start countdown and the camera
// hand-over at their times, the start and brief panels that may follow it, and the short way in
// on a checkpoint restart.
#include <gtest/gtest.h>

#include <functional>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/game_object.hpp"
#include "level/level.hpp"
#include "platform/core/pause.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "support/input_driver.hpp"
#include "support/level_fixture.hpp"
#include "vehicles/car_rotate.hpp"

namespace {

using skytest::LevelFixture;

// A player who has been through the control tutorial before: no start panel.
void returningPlayer() { platform::store().setInt(progress::kTutorialSeen, 1); }

// Presses the panel button at `path` with a tap on it, as drawn now.
void tapOn(skytest::TestApp& app, const char* path) {
    platform::ui().layout();
    const platform::Vec2 at = app.scene().findPath(path)->getComponent<platform::RectTransform>()->screenRect().center();
    skytest::clickMouse(app, at);
}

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
    Intro in(returningPlayer);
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
    Intro in(returningPlayer);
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
    EXPECT_FALSE(in.fx.ui().levelStartPanel->activeSelf()) << "a new player's start panel came with the intro";
}

TEST(Intro, ACheckpointRestartHidesThePassedCheckpoint) {
    LevelFixture fx(1, 0, [] {
        game::GameManagerScript::lifeUsed = 1;
        game::GameManagerScript::checkpointactive = true;
        game::GameManagerScript::checkpointname = "L01Checkpoint1";
    });
    EXPECT_FALSE(fx.object("Layout01/Gates/L01Checkpoint1").activeSelf());
}

// A new player's first level: the intro ends on the start panel, which holds the game until its
// button (Enter, Space, a pad's A or a tap); the button brings the controls and the tutorial.
// The tutorial is remembered: in a later run of the app the level goes straight into play.
TEST(Intro, ANewPlayersFirstLevelOpensTheStartPanelAndItsButtonStartsTheTutorial) {
    using platform::InputEvent;
    const std::pair<InputEvent, InputEvent> presses[] = {
        {InputEvent::keyDown(platform::Key::Enter), InputEvent::keyUp(platform::Key::Enter)},
        {InputEvent::keyDown(platform::Key::Space), InputEvent::keyUp(platform::Key::Space)},
        {InputEvent::controllerButtonDown(platform::ControllerButton::A), InputEvent::controllerButtonUp(platform::ControllerButton::A)}};
    for (const auto& [press, release] : presses) {
        Intro in;
        game::UIController& ui = in.fx.ui();
        game::GameManagerScript& gm = in.fx.gm();
        gm.timerBar->setActive(true);  // a level whose countdown runs
        in.until(skytest::kIntroSeconds + 0.5);
        ASSERT_TRUE(ui.levelStartPanel->activeSelf());
        EXPECT_FALSE(ui.InGameUI->activeSelf());
        EXPECT_TRUE(platform::paused()) << "the game waits for the button";
        const float clock = gm.Level_clockTime;
        in.fx.app().stepSeconds(2);
        EXPECT_EQ(gm.Level_clockTime, clock) << "the countdown waits too";
        EXPECT_FALSE(ui.briefPanel->activeSelf()) << "layout 1 has no brief";
        skytest::stepWith(in.fx.app(), {press});
        skytest::stepWith(in.fx.app(), {release});
        EXPECT_FALSE(ui.levelStartPanel->activeSelf());
        EXPECT_TRUE(ui.InGameUI->activeSelf());
        in.fx.app().stepSeconds(0.6);
        EXPECT_TRUE(ui.TutorialPanel->activeSelf());
        EXPECT_TRUE(platform::paused());
        EXPECT_EQ(platform::store().getInt(progress::kTutorialSeen), 1);
        in.fx.app().stepSeconds(9);
        EXPECT_FALSE(ui.TutorialPanel->activeSelf());
        EXPECT_FALSE(platform::paused());
        EXPECT_TRUE(gm.allowTimer);
        EXPECT_LT(gm.Level_clockTime, clock) << "and runs in play";

        game::UIController::resetStatics();  // the app starts again on the same store
        in.fx.load();
        in.fx.app().stepSeconds(skytest::kIntroSeconds + 0.5);
        EXPECT_FALSE(in.fx.ui().levelStartPanel->activeSelf());
        EXPECT_TRUE(in.fx.ui().InGameUI->activeSelf());
        EXPECT_FALSE(platform::paused());
    }
}

// A layout with a brief opens it on the player's first run of any of its levels, with the
// layout's own words; OK (a tap here) starts the level, and the layout's other levels open
// without it. A player who has not seen the tutorial gets it from the brief's OK as well.
TEST(Intro, ALayoutsBriefOpensOnTheFirstRunOfItsLevelsOnly) {
    LevelFixture fx(17, 0, returningPlayer);
    game::UIController& ui = fx.ui();
    fx.app().stepSeconds(skytest::kIntroSeconds + 0.5);
    ASSERT_TRUE(ui.briefPanel->activeSelf());
    EXPECT_FALSE(ui.levelStartPanel->activeSelf());
    EXPECT_TRUE(platform::paused());
    const std::string& brief = fx.object("Layout17").getComponent<game::Level>()->brief;
    EXPECT_FALSE(brief.empty());
    EXPECT_EQ(ui.briefText->text, brief);
    tapOn(fx.app(), "Canvas/BriefPanel/Ok");
    fx.app().step();
    EXPECT_FALSE(ui.briefPanel->activeSelf());
    EXPECT_TRUE(ui.InGameUI->activeSelf());
    EXPECT_FALSE(platform::paused());
    fx.app().stepSeconds(1);
    EXPECT_FALSE(ui.TutorialPanel->activeSelf()) << "seen before";
    EXPECT_EQ(platform::store().getInt(progress::briefSeenKey(17)), 1);

    platform::store().setInt(progress::kCurrentLevel, 47);  // layout 17 in mode 2
    fx.load();
    fx.app().stepSeconds(skytest::kIntroSeconds + 0.5);
    EXPECT_FALSE(fx.ui().briefPanel->activeSelf());
    EXPECT_TRUE(fx.ui().InGameUI->activeSelf());

    LevelFixture newPlayer(19);
    newPlayer.app().stepSeconds(skytest::kIntroSeconds + 0.5);
    ASSERT_TRUE(newPlayer.ui().briefPanel->activeSelf()) << "the brief comes before the start panel";
    EXPECT_FALSE(newPlayer.ui().levelStartPanel->activeSelf());
    ASSERT_EQ(platform::ui().press("Canvas/BriefPanel/Ok"), "");
    newPlayer.app().stepSeconds(0.6);
    EXPECT_TRUE(newPlayer.ui().TutorialPanel->activeSelf());
}

}  // namespace
