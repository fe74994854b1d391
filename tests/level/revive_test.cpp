// The revive offer of the real level scene after a second crash past a checkpoint: the
// countdown's timings on real time while the game stands still, the video that restarts the car
// at the checkpoint (once), the notice when there is no video, and the offer that does nothing
// once the run has ended.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level/game_manager_script.hpp"
#include "level/revive_timer.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/input/input.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/ads_manager.hpp"
#include "support/level_fixture.hpp"

namespace {

using game::GameManagerScript;
using platform::AdKind;
using platform::AdPlacement;
using platform::HouseAds;

constexpr const char* kWatch = "Canvas/Revive/Offer/Watch";

// Level 1 after its first free restart (the intro is skipped), the ads filling as `settings`
// say, with the revive offer just opened.
class ReviveOffer : public ::testing::Test {
protected:
    void open(const platform::AdSettings& settings) {
        fx.emplace(1, 0, [&] {
            platform::houseAds().configure(settings);
            GameManagerScript::lifeUsed = 1;
            GameManagerScript::checkpointname = "L01Checkpoint1";
        });
        app().stepSeconds(0.2);  // the facade has started and loaded
        ui().OpenRevivePanel();
    }
    // The player's tap on the video button, once the offer has come in.
    std::string pressWatch() {
        app().step(3);
        return platform::ui().press(kWatch);
    }
    skytest::TestApp& app() { return fx->app(); }
    game::UIController& ui() { return fx->ui(); }
    platform::GameObject& object(const char* path) { return fx->object(path); }
    [[nodiscard]] bool shown(const char* path) { return object(path).activeInHierarchy(); }
    [[nodiscard]] std::string countdown() { return object("Canvas/Revive/Countdown").getComponent<platform::Text>()->text; }
    [[nodiscard]] int shows(AdKind kind, AdPlacement placement, std::string_view outcome = "") const {
        int n = 0;
        for (const platform::AdCall& c : platform::houseAds().calls())
            n += c.kind == kind && c.placement == placement && c.request == "show" && (outcome.empty() || c.outcome == outcome);
        return n;
    }

    std::optional<skytest::LevelFixture> fx;
};

TEST_F(ReviveOffer, TheCountdownGivesSixSecondsOfRealTimeThenTheFailPanel) {
    open(platform::AdSettings{}.always());
    EXPECT_TRUE(platform::paused()) << "the game stands still under the offer";
    const struct {
        double at;  // seconds after the offer opened
        const char* label;
        bool button, offer, failed;
    } rows[] = {
        {0.0, "5", true, true, false},  {0.95, "5", true, true, false}, {1.05, "4", true, true, false},
        {2.05, "3", true, true, false}, {3.05, "2", true, true, false}, {4.05, "1", true, true, false},
        {5.05, "0", true, true, false}, {5.95, "0", true, true, false}, {6.05, "0", false, true, false},
        {6.15, "", false, false, false}, {6.25, "", false, false, true},
    };
    double clock = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        app().stepSeconds(row.at - clock);
        clock = row.at;
        EXPECT_EQ(countdown(), row.label);
        EXPECT_EQ(object(kWatch).getComponent<platform::Button>()->interactable, row.button);
        EXPECT_EQ(shown("Canvas/Revive/Offer"), row.offer);
        EXPECT_EQ(ui().LevelFailedP->activeSelf(), row.failed);
    }
    EXPECT_TRUE(shown("Canvas/Revive/Countdown")) << "the countdown outlives the offer it hides";
    EXPECT_EQ(shows(AdKind::Interstitial, AdPlacement::OnFailure, "shown"), 1);
    EXPECT_EQ(shows(AdKind::Banner, AdPlacement::OnFailure), 1);
}

TEST_F(ReviveOffer, AnExpiredOfferEndsAfterItsLastSecond) {
    for (const int time : {0, -3}) {
        SCOPED_TRACE(time);
        fx.reset();
        fx.emplace(1, 0, [] { GameManagerScript::lifeUsed = 1; });
        object("Canvas/Revive/Countdown").getComponent<game::ReviveTimer>()->time = time;
        ui().OpenRevivePanel();
        EXPECT_EQ(countdown(), "0");
        app().stepSeconds(1.25);
        EXPECT_TRUE(ui().LevelFailedP->activeSelf()) << "not a countdown that never ends";
    }
}

TEST_F(ReviveOffer, AWatchedVideoRestartsTheCarAtTheCheckpointOnce) {
    open(platform::AdSettings{}.always());
    EXPECT_EQ(pressWatch(), "");
    EXPECT_EQ(platform::ui().press(kWatch), "") << "a double press";
    app().step(2);
    ASSERT_TRUE(platform::houseAds().fullScreen());
    EXPECT_EQ(shows(AdKind::Rewarded, AdPlacement::onReward), 1) << "asks for one video";
    EXPECT_NE(platform::ui().press(kWatch), "") << "covered by the video";

    // The countdown runs out behind the video; its interstitial cannot come over it.
    app().stepSeconds(7);
    EXPECT_TRUE(ui().LevelFailedP->activeSelf());
    EXPECT_EQ(shows(AdKind::Interstitial, AdPlacement::OnFailure), 0);

    // Watched to the end: the level loads again and the run controller places the car.
    game::UIController* before = &ui();
    app().stepSeconds(HouseAds::kVideoLength - 7 + 0.1);
    ui().RewardedVideoComplete();  // a second completion starts no second restart
    app().stepSeconds(0.6);
    app().step(2);
    EXPECT_NE(&ui(), before) << "a new load of the level scene";
    EXPECT_EQ(GameManagerScript::lifeUsed, 2);
    EXPECT_FALSE(GameManagerScript::checkpointactive) << "the checkpoint restart was taken";
    EXPECT_FALSE(ui().revivePanel->activeSelf());
    EXPECT_FALSE(platform::paused());
}

TEST_F(ReviveOffer, ARestartInTheLastSecondStopsTheCountdownBeforeItsFailPanelAndAd) {
    open(platform::AdSettings{}.always());
    app().stepSeconds(5.8);
    ui().TempRevive();
    app().stepSeconds(0.45);  // past the countdown's end, before the reload
    EXPECT_FALSE(ui().LevelFailedP->activeSelf());
    app().stepSeconds(0.2);
    app().step(2);
    EXPECT_EQ(GameManagerScript::lifeUsed, 2) << "the level loaded again";
    EXPECT_FALSE(ui().LevelFailedP->activeSelf());
    EXPECT_EQ(shows(AdKind::Interstitial, AdPlacement::OnFailure), 0);
    EXPECT_EQ(shows(AdKind::Banner, AdPlacement::OnFailure), 0);
}

// The offer stands over the frozen game: the HUD below takes no press, and Enter or a pad's A
// takes the video, from the offer or from its popup.
TEST_F(ReviveOffer, TheOfferIsModalAndKeysAloneTakeTheVideo) {
    for (const bool viaPopup : {false, true}) {
        SCOPED_TRACE(viaPopup);
        fx.reset();
        open(platform::AdSettings{}.always());
        app().step(3);
        EXPECT_NE(platform::ui().press("Canvas/InGame/PauseButton"), "") << "covered by the offer";
        if (viaPopup) {
            ASSERT_EQ(platform::ui().press("Canvas/Revive/Offer/Info"), "");
            app().step(3);
            EXPECT_TRUE(ui().RewardVideoPOpup->activeSelf());
        }
        ASSERT_TRUE(platform::ui().submit());
        app().step(3);
        EXPECT_TRUE(platform::houseAds().fullScreen()) << "the video plays";
        EXPECT_FALSE(ui().RewardVideoPOpup->activeSelf());
    }
}

TEST_F(ReviveOffer, WithoutAVideoTheNoticeShowsForThreeSecondsThenTheFailPanel) {
    open(platform::AdSettings{}.none());
    EXPECT_EQ(pressWatch(), "");
    app().step(2);
    EXPECT_FALSE(shown("Canvas/Revive"));
    EXPECT_TRUE(shown("Canvas/NoVideo"));
    app().stepSeconds(2.9);
    EXPECT_TRUE(shown("Canvas/NoVideo"));
    EXPECT_FALSE(ui().LevelFailedP->activeSelf());
    app().stepSeconds(0.2);
    EXPECT_FALSE(shown("Canvas/NoVideo"));
    EXPECT_TRUE(ui().LevelFailedP->activeSelf());
    app().stepSeconds(7);
    EXPECT_EQ(GameManagerScript::lifeUsed, 1) << "the level failed";
}

TEST_F(ReviveOffer, AVideoClosedEarlyGivesNoRestartAndTheBackKeyDoesNothingElse) {
    open(platform::AdSettings{}.always());
    EXPECT_EQ(pressWatch(), "");
    app().stepSeconds(2);
    ASSERT_TRUE(platform::houseAds().fullScreen());
    platform::input().inject(platform::InputEvent::keyDown(platform::Key::Escape));
    app().step();
    EXPECT_FALSE(platform::input().backKeyDown()) << "the ad has the back key";
    app().step();
    EXPECT_FALSE(platform::houseAds().fullScreen());
    EXPECT_TRUE(shown("Canvas/Revive/Offer")) << "the offer stays";
    app().stepSeconds(4.5);
    EXPECT_TRUE(ui().LevelFailedP->activeSelf()) << "until its countdown ends";
    EXPECT_EQ(GameManagerScript::lifeUsed, 1);
}

TEST_F(ReviveOffer, NothingRevivesARunThatHasEnded) {
    open(platform::AdSettings{}.always());
    ui().revivePanel->setActive(false);
    fx->gm().ended = true;  // the finish, or the clock, came first
    ui().OpenRevivePanel();
    EXPECT_FALSE(ui().revivePanel->activeSelf());
    game::UIController* level = &ui();
    ui().TempRevive();
    ui().startSequence("RevivePlayer");
    app().stepSeconds(1);
    EXPECT_EQ(&ui(), level) << "no reload";
    EXPECT_EQ(GameManagerScript::lifeUsed, 1);
}

TEST_F(ReviveOffer, WithoutTheFacadeTheButtonDoesNothingAndTheCountdownEndsTheOffer) {
    open(platform::AdSettings{}.always());
    platform::destroy(game::AdsManager::Instance->gameObject());
    EXPECT_EQ(pressWatch(), "");
    app().step(2);
    EXPECT_TRUE(shown("Canvas/Revive/Offer"));
    EXPECT_FALSE(shown("Canvas/NoVideo"));
    app().stepSeconds(6.3);
    EXPECT_TRUE(ui().LevelFailedP->activeSelf());
}

}  // namespace
