// The in-game panels and labels of the real level scene: pause and resume, the back key over
// the panels that hold the game, the air-rotation easing of the first levels, drift points, coin
// gifts and the guarded ad steps.
#include <gtest/gtest.h>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/services/network.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"
#include "services/ads_manager.hpp"
#include "services/exit_prompt.hpp"
#include "support/input_driver.hpp"
#include "support/level_fixture.hpp"
#include "vehicles/car_rotate_tolvar.hpp"

namespace {

using skytest::LevelFixture;

using platform::AdKind;
using platform::AdPlacement;

// The ad service was asked for this kind at this placement (and it came to `outcome`, if given).
bool asked(AdKind kind, AdPlacement placement, std::string_view outcome = "") {
    // Searches the whole record of calls. Only "show" requests count, since the service records
    // others as well; an empty outcome accepts whatever came of the request.
    for (const platform::AdCall& c : platform::houseAds().calls())
        if (c.kind == kind && c.placement == placement && c.request == "show" && (outcome.empty() || c.outcome == outcome))
            return true;
    return false;
}

TEST(Panels, PauseFreezesTheCountdownAndMutesResumeRestoresFullVolume) {
    // Level 61 is the first of the last thirty, the levels played against the clock.
    LevelFixture fx(61);
    fx.skipIntro();
    auto& gm = fx.gm();
    auto& ui = fx.ui();
    gm.allowTimer = true;
    gm.Level_clockTime = 40;
    // Zero makes the check after resuming meaningful: volume 1 cannot be a restored earlier value,
    // it has to be set outright.
    platform::AudioListener::setVolume(0);  // whatever it was before

    ui.PauseGame();
    EXPECT_TRUE(platform::paused());
    EXPECT_EQ(platform::AudioListener::volume(), 0);
    EXPECT_TRUE(ui.PausePanel->activeSelf());
    EXPECT_FALSE(ui.InGameUI->activeSelf());
    // The ticking has its own volume, which goes to 0 and back to 1 along with the listener's.
    EXPECT_EQ(ui.TimerTick->getComponent<platform::AudioSource>()->volume, 0);
    // Read after the pause began, so the time used up before it does not matter. Three seconds of
    // stepping must then leave the clock exactly equal.
    const float frozen = gm.Level_clockTime;
    fx.app().stepSeconds(3);
    EXPECT_EQ(gm.Level_clockTime, frozen);

    ui.ResumeGame();
    EXPECT_FALSE(platform::paused());
    EXPECT_EQ(platform::AudioListener::volume(), 1);
    EXPECT_FALSE(ui.PausePanel->activeSelf());
    EXPECT_TRUE(ui.InGameUI->activeSelf());
    EXPECT_EQ(ui.TimerTick->getComponent<platform::AudioSource>()->volume, 1);
    fx.app().stepSeconds(1);
    // One second of play takes one second off. The tolerance covers the frames at either end.
    EXPECT_NEAR(gm.Level_clockTime, frozen - 1, 0.05);
}

TEST(Panels, EscapeAndThePadsStartPauseAndResumeOnlyInPlay) {
    LevelFixture fx(1);
    auto& ui = fx.ui();
    // Press and release go into separate frames, so that the next tap counts as a fresh press and
    // not as a key still held.
    auto tap = [&](platform::InputEvent down, platform::InputEvent up) {
        skytest::stepWith(fx.app(), {down});
        skytest::stepWith(fx.app(), {up});
    };
    auto escape = [&] { tap(platform::InputEvent::keyDown(platform::Key::Escape), platform::InputEvent::keyUp(platform::Key::Escape)); };
    auto start = [&] {
        tap(platform::InputEvent::controllerButtonDown(platform::ControllerButton::Start),
            platform::InputEvent::controllerButtonUp(platform::ControllerButton::Start));
    };
    // Three seconds in, the intro is still running and the in-game controls are not yet up.
    fx.app().stepSeconds(3);
    escape();
    EXPECT_FALSE(ui.PausePanel->activeSelf()) << "the intro has no pause button";
    // There the back key is the exit prompt's; the player stays.
    auto* prompt = platform::findObjectOfType<game::ExitPrompt>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->exitcall);
    // The prompt has to be closed first, or the next Escape would meet it instead of the game.
    prompt->exitclose();

    fx.skipIntro();
    escape();
    EXPECT_TRUE(ui.PausePanel->activeSelf());
    EXPECT_TRUE(platform::paused());
    // The same key must toggle: it pauses from play and resumes from the pause panel. The pad's
    // Start is put through the same round trip.
    escape();
    EXPECT_FALSE(ui.PausePanel->activeSelf());
    EXPECT_FALSE(platform::paused());
    start();
    EXPECT_TRUE(ui.PausePanel->activeSelf());
    start();
    EXPECT_FALSE(ui.PausePanel->activeSelf());

    ui.LevelFailed();
    escape();
    EXPECT_FALSE(ui.PausePanel->activeSelf()) << "an end panel is no place to pause";
}

// The panels that hold the game until their one button: the back key (Escape or a pad's B)
// presses that button, the way on, and opens no exit prompt or pause over them.
TEST(Panels, TheBackKeyOverAPanelThatHoldsTheGamePressesItsButton) {
    using platform::InputEvent;
    // Each panel is held as a pointer to a member of the controller, so the table can name it
    // before a level, and thus a controller, exists.
    struct Held {
        const char* name;
        int level;
        bool returning;  // has seen the control tutorial: no start panel
        platform::Ref<platform::GameObject> game::UIController::*panel;
    };
    const Held panels[] = {{"start panel", 1, false, &game::UIController::levelStartPanel},
                           {"brief", 17, true, &game::UIController::briefPanel},
                           {"mid-level brief", 19, true, &game::UIController::MideBriefPanel}};
    const std::pair<InputEvent, InputEvent> backKeys[] = {
        {InputEvent::keyDown(platform::Key::Escape), InputEvent::keyUp(platform::Key::Escape)},
        {InputEvent::controllerButtonDown(platform::ControllerButton::B), InputEvent::controllerButtonUp(platform::ControllerButton::B)}};
    // Every panel meets every key in a level of its own, so no panel or stored flag is left over
    // from the case before.
    for (const Held& held : panels)
        for (const auto& [press, release] : backKeys) {
            SCOPED_TRACE(held.name);
            SCOPED_TRACE(press.key == platform::Key::Escape ? "Escape" : "B");
            // The flag is set in the fixture's setup hook and not after construction, because the
            // choice to show the start panel depends on it.
            LevelFixture fx(held.level, 0, [&] {
                if (held.returning) platform::store().setInt(progress::kTutorialSeen, 1);
            });
            game::UIController& ui = fx.ui();
            platform::GameObject& panel = *(ui.*held.panel);
            // The mid-level brief is the only one that does not open after the intro, so the test
            // opens it by hand.
            if (&panel == ui.MideBriefPanel.get()) {
                fx.skipIntro();
                panel.setActive(true);  // as the aircraft's briefing point opens it
                fx.app().stepSeconds(0.5);
            } else {
                // The intro is waited out and not skipped, so the panel has to open by itself. The
                // extra half second gives it time to do so.
                fx.app().stepSeconds(skytest::kIntroSeconds + 0.5);
            }
            ASSERT_TRUE(panel.activeSelf());
            skytest::stepWith(fx.app(), {press});
            // The checks come after the release, so a second reaction to letting go of the key
            // would show as well.
            skytest::stepWith(fx.app(), {release});
            EXPECT_FALSE(panel.activeSelf());
            EXPECT_TRUE(ui.InGameUI->activeSelf());
            EXPECT_FALSE(ui.PausePanel->activeSelf());
            EXPECT_FALSE(platform::findObjectOfType<game::ExitPrompt>()->exitcall) << "no exit prompt over it";
            EXPECT_FALSE(platform::paused());
            // Only the brief keeps a record of having been read. Closing it with the back key must
            // leave the same mark as its button, or it would return on the next run.
            if (held.level == 17) {
                EXPECT_EQ(platform::store().getInt(progress::briefSeenKey(17)), 1) << "read, as its OK";
            }
            if (!held.returning) {
                fx.app().stepSeconds(0.6);
                EXPECT_TRUE(ui.TutorialPanel->activeSelf()) << "its button starts the tutorial";
            }
        }
}

// The easing follows the place within a block of thirty: 34 and 37 behave like 4 and 7. Level 64
// holds the fourth place too but lies in the last block, so it keeps the full 4000.
TEST(Panels, TheFirstLevelsOfModesOneAndTwoEaseTheAirRotation) {
    const struct {
        int level;
        float speed;  // the scene's value is 4000
    } cases[] = {{2, 4000}, {4, 2000}, {5, 2000}, {7, 1}, {34, 2000}, {37, 1}, {64, 4000}, {91, 4000}};
    for (const auto& c : cases) {
        LevelFixture fx(c.level);
        auto* air = fx.gm().Vehicle->getComponent<game::CarRotateTolvar>();
        ASSERT_TRUE(air) << c.level;
        // The controller must refer to the component on the car in play, or the rotate buttons
        // would turn something else.
        EXPECT_EQ(fx.ui().cr.get(), air);
        EXPECT_EQ(air->SpeedRotation, c.speed) << "level " << c.level;
        // The button's value goes through unscaled, whatever the rotation speed.
        fx.ui().RotateAngelCar(-1);
        EXPECT_EQ(air->rotateangle, -1);
    }
}

TEST(Panels, DriftPointsTurnIntoCoinsAtExactlyAThousand) {
    LevelFixture fx;
    auto& ui = fx.ui();
    // Each call adds one point, so this stops one short of the payout and the balance must still
    // be zero.
    for (int i = 0; i < 999; ++i) ui.UpdateDriftPoints();
    EXPECT_EQ(ui.DriftText->text, "+999");
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 0);
    ui.UpdateDriftPoints();
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 1000);
    // The counter restarts at the payout, but the text shows the full thousand until the next
    // point. That point then reads "+1", not "+1001".
    EXPECT_EQ(ui.score_temp, 0);
    EXPECT_EQ(ui.DriftText->text, "+1000");
    ui.UpdateDriftPoints();
    EXPECT_EQ(ui.DriftText->text, "+1");
}

TEST(Panels, ACoinGiftShowsItsAmountForFiveSeconds) {
    LevelFixture fx;
    platform::store().setInt(progress::kGetCoins, 70);
    auto& ui = fx.ui();
    // A gift of nothing still opens the display and leaves the balance alone.
    ui.GiveCoins(0);
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 70);
    EXPECT_TRUE(ui.showCoins->activeSelf());
    EXPECT_EQ(ui.showCoins->getComponentInChildren<platform::Text>()->text, "0");
    // The two readings, at 4.9 and 5.1 seconds, close in on the limit from both sides.
    fx.app().stepSeconds(4.9);
    EXPECT_TRUE(ui.showCoins->activeSelf());
    fx.app().stepSeconds(0.2);
    EXPECT_FALSE(ui.showCoins->activeSelf());

    // A second gift adds to the balance, 70 + 250, while the display shows this gift alone.
    ui.GiveCoins(250);
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 320);
    EXPECT_EQ(ui.showCoins->getComponentInChildren<platform::Text>()->text, "250");
}

TEST(Panels, TheLevelLabelShowsThePlaceInTheMode) {
    LevelFixture fx(35);
    // The number passed in is shown as it is. The stored level here is 35, so a label taken from
    // the store would read differently.
    fx.ui().UpdateLevelNo(5);
    EXPECT_EQ(fx.ui().levelNoText->text, "Level No : 5");
}

TEST(Panels, TheTutorialFreezesTheGameOncePerRun) {
    LevelFixture fx;
    auto& ui = fx.ui();
    ui.StartLevel();
    fx.app().stepSeconds(0.6);
    // The game is paused from here on, so the steps below can only move forward if they are timed
    // in real time, one every three seconds.
    EXPECT_TRUE(platform::paused());
    EXPECT_TRUE(ui.throttle->activeSelf());
    fx.app().stepSeconds(3);
    EXPECT_TRUE(ui.airbrakes->activeSelf());
    fx.app().stepSeconds(3);
    EXPECT_TRUE(ui.tilt->activeSelf());
    fx.app().stepSeconds(3);
    EXPECT_FALSE(ui.TutorialPanel->activeSelf());
    EXPECT_FALSE(platform::paused());
    // The flag is static and outlives the panel, and even the level. It is what makes the second
    // StartLevel below pass without a tutorial.
    EXPECT_FALSE(game::UIController::tut);
    ui.StartLevel();
    fx.app().stepSeconds(1);
    EXPECT_FALSE(ui.TutorialPanel->activeSelf());
}

TEST(Panels, AdStepsAreSkippedWithoutTheFacade) {
    // Ads are set to show every time, so their absence can only come from the missing facade and
    // not from a frequency limit.
    LevelFixture fx(1, 0, [] { platform::houseAds().configure(platform::AdSettings{}.always()); });
    fx.app().stepSeconds(0.1);
    platform::destroy(game::AdsManager::Instance->gameObject());
    // A step lets the removal take effect before the number of calls is read as the baseline.
    fx.app().step();
    const size_t before = platform::houseAds().calls().size();
    fx.ui().PauseGame();
    fx.app().stepSeconds(0.5);
    fx.ui().ResumeGame();
    fx.ui().LevelComlete();
    fx.app().stepSeconds(0.5);
    // Pausing, resuming and finishing would each be occasions for an ad, yet the count must not
    // move.
    EXPECT_EQ(platform::houseAds().calls().size(), before);
    EXPECT_TRUE(fx.ui().LevelCompleteP->activeSelf());
    // The reward for the level does not depend on the ad step that was skipped.
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 500);
}

TEST(Panels, AdStepsReachTheFacadeWhenThereIsOneAndTheNetwork) {
    LevelFixture fx(1, 0, [] { platform::houseAds().configure(platform::AdSettings{}.always()); });
    fx.app().stepSeconds(0.1);  // the facade has started the service and loaded its ads
    fx.ui().LevelComlete();
    // Half of the delay has passed, so a request made now would be too early; 0.3 s in all is past
    // it.
    fx.app().stepSeconds(0.1);
    EXPECT_FALSE(asked(AdKind::Interstitial, AdPlacement::OnSuccess)) << "0.2 s of real time first";
    fx.app().stepSeconds(0.2);
    EXPECT_TRUE(asked(AdKind::Interstitial, AdPlacement::OnSuccess, "shown"));
    EXPECT_TRUE(asked(AdKind::Banner, AdPlacement::OnSuccess));
    EXPECT_EQ(platform::houseAds().calls().back().request, "show") << "game time stands still: no banner hidden";

    fx.app().stepSeconds(3);
    // The first interstitial has to be out of the way, and its replacement loaded, before the
    // count is taken. Otherwise that load would pass for a call made by the failure.
    platform::houseAds().close();
    fx.app().step();  // the closed interstitial is replaced
    const size_t before = platform::houseAds().calls().size();
    platform::setNetworkReachable(false);
    fx.ui().LevelFailed();
    fx.app().stepSeconds(0.5);
    EXPECT_FALSE(asked(AdKind::Interstitial, AdPlacement::OnFailure));
    // Without a network nothing is requested at all, banner included; the log entry is the only
    // trace.
    EXPECT_EQ(platform::houseAds().calls().size(), before);
    EXPECT_TRUE(platform::logContains("noInternet"));
}

}  // namespace
