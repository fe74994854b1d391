// The ad facade's rules: one live instance for the whole run, carried by the scenes' prefab;
// the rewarded flow with its one subscription and its weak listener; an interstitial and a video
// kept loaded, failed loads tried again after a growing delay; banners; the stored consent.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "services/ads_manager.hpp"
#include "services/rewarded_video_listener.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"

namespace {

using game::AdsManager;
using platform::AdKind;
using platform::AdPlacement;
using platform::HouseAds;

// Counts the rewards it is told of. It is a component so that it lives on a scene object and can
// be destroyed with it, which the weak reference test needs.
class Listener : public platform::Component, public game::IRewardedVideoListener {
public:
    void RewardedVideoComplete() override { ++told; }
    int told = 0;
};

// The menu scene's facade, with the service filling as `settings` say.
class Facade : public ::testing::Test {
protected:
    // The service is configured before the scene loads because the facade asks for its first ads
    // as it starts. Settings made afterwards would miss those loads.
    void open(const platform::AdSettings& settings) {
        platform::houseAds().configure(settings);
        ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "menu", "objects": [
            { "prefab": "prefabs/ads_manager.json" } ] })", {}, "menu"), "");
        app.step(3);  // started, loaded
        ads = AdsManager::Instance;
        ASSERT_NE(ads, nullptr);
    }
    Listener& addListener() { return app.scene().create("Listener").addComponent<Listener>(); }
    // Steps just past the end of the video, so that it counts as watched.
    void watchVideo() { app.stepSeconds(HouseAds::kVideoLength + 0.1); }
    // Counts the requests in the service's call log whether or not they were filled, so failed
    // tries count too. Most tests compare the number before and after an action.
    [[nodiscard]] int loads(AdKind kind) const {
        int n = 0;
        for (const platform::AdCall& c : platform::houseAds().calls()) n += c.kind == kind && c.request == "load";
        return n;
    }

    skytest::TestApp app;
    AdsManager* ads = nullptr;
};

// Both scenes carry the same prefab, so the second load makes a second facade that must give way
// without touching the first. The copy is given another name so that its object can be looked up.
TEST(AdsManagerPrefab, TheFirstFacadeServesTheRunAndALaterCopyRemovesItsObject) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "menu", "objects": [
        { "prefab": "prefabs/ads_manager.json" } ] })", {}, "menu"), "");
    // No frame has been stepped yet, so the instance is already set by the time the scene has
    // loaded.
    AdsManager* first = AdsManager::Instance;
    ASSERT_NE(first, nullptr);

    ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "level", "objects": [
        { "prefab": "prefabs/ads_manager.json", "name": "LevelAds" } ] })", {}, "level"), "");
    app.step();
    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(app.scene().find("LevelAds"), nullptr) << "the copy removes its whole object";
    EXPECT_EQ(app.scene().findObjectsOfType<AdsManager>().size(), 1u);
    // A subscription left by the copy would make the service's events be handled twice.
    EXPECT_EQ(platform::adMediation().initialised.subscriptions(), 1) << "the copy subscribed nothing";

    app.loadBuilt([](platform::Scene& s) { s.create("Ground"); }, "next");
    EXPECT_EQ(AdsManager::Instance.get(), first) << "the facade survives scene loads";
    EXPECT_EQ(&first->gameObject(), app.scene().find("AdsManager"));
    EXPECT_NE(app.scene().findPath("AdsManager/HouseAds"), nullptr) << "with the house ads' screen";
}

TEST_F(Facade, StartsTheServiceWithTheStoredConsentAndKeepsBothAdsLoaded) {
    // The answer has to be stored before the scene opens, since the facade passes it on when it
    // starts the service.
    platform::store().setInt(progress::kSetConsent, 1);
    open(platform::AdSettings{}.always());
    EXPECT_TRUE(platform::houseAds().userConsent());
    EXPECT_TRUE(platform::houseAds().isInterstitialAvailable(AdPlacement::OnPause));
    EXPECT_TRUE(platform::houseAds().isRewardedVideoAvailable(AdPlacement::onReward));

    ads->SHOW_INTERTITIAL(AdPlacement::OnPause);
    // The ad can be closed only after it has been up for kCloseAfter seconds, so the time is
    // stepped past that before close() is asserted.
    app.stepSeconds(HouseAds::kCloseAfter + 0.1);
    ASSERT_TRUE(platform::houseAds().close());
    app.step(2);
    EXPECT_TRUE(platform::houseAds().isInterstitialAvailable(AdPlacement::OnSuccess)) << "a closed one is replaced";
}

TEST_F(Facade, WithoutAnAnswerThereIsNoConsent) {
    open(platform::AdSettings{}.always());
    EXPECT_FALSE(platform::houseAds().userConsent());
}

// The delays add up to tries at 0, 2, 6, 14, 30, 62, 126 and 190 s. The last two rows show the
// cap: after 126 s the next try comes 64 s later, where another doubling would have put it at 254
// s.
TEST_F(Facade, AFailedLoadIsTriedAgainAfterADelayThatDoublesUpToItsCap) {
    open(platform::AdSettings{}.none());
    // Loads at 0, then 2, 4, 8, 16, 32, 64 and 64 s after each failure.
    const struct {
        double at;
        int loads;
    } steps[] = {{1.9, 1}, {2.5, 2}, {6.5, 3}, {14.5, 4}, {30.5, 5}, {62.5, 6}, {126.5, 7}, {189.5, 7}, {190.8, 8}};
    double clock = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The table holds times since the start, so only the difference to the row before is
        // stepped.
        app.stepSeconds(s.at - clock);
        clock = s.at;
        EXPECT_EQ(loads(AdKind::Interstitial), s.loads);
    }
    // A load that fills ends the back-off: the next failure waits 2 s again.
    platform::houseAds().configure(platform::AdSettings{}.always());
    // 65 s is longer than the largest delay of 64 s, so a retry must fall within it, and this time
    // it fills.
    app.stepSeconds(65, 0.1);
    ASSERT_TRUE(platform::houseAds().isInterstitialAvailable(AdPlacement::OnSuccess));
    // Filling is turned off before the ad is shown, so the load that replaces it after closing
    // fails and starts a new back-off.
    platform::houseAds().configure(platform::AdSettings{}.none());
    ads->SHOW_INTERTITIAL(AdPlacement::OnSuccess);
    app.stepSeconds(HouseAds::kCloseAfter + 0.1);
    platform::houseAds().close();
    app.step(2);
    // This count already includes that failed load. One more within 2.2 s proves the delay is back
    // at 2 s; a delay still at its cap would add nothing.
    const int before = loads(AdKind::Interstitial);
    app.stepSeconds(2.2);
    EXPECT_EQ(loads(AdKind::Interstitial), before + 1);
}

// If each run of the flow subscribed again, the second video would pay twice and the third three
// times. The subscription count and the listener's total are therefore both checked in every
// round.
TEST_F(Facade, OneSubscriptionMeansOneRewardPerWatchedVideoHoweverOftenTheFlowRan) {
    open(platform::AdSettings{}.always());
    Listener& listener = addListener();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        app.step(2);  // the next video has loaded
        ads->CallRewardedAd(&listener);
        EXPECT_EQ(platform::adMediation().rewardedCompleted.subscriptions(), 1);
        watchVideo();
        app.step();
        EXPECT_EQ(listener.told, round);
        EXPECT_EQ(AdsManager::RewardedcallbackObj.get(), nullptr) << "cleared once told";
    }
}

TEST_F(Facade, TheListenerIsAWeakReferenceAndAVideoWithoutOneStillLoadsTheNext) {
    open(platform::AdSettings{}.always());
    struct Case {
        const char* what;
        bool listenerGone;
        bool askedByTheFacade;
    };
    // In the first case the listener goes away while its video is playing. In the second it gets
    // its reward from a first video, and the facade then shows another with nobody to tell.
    for (const Case c : {Case{"the listener was destroyed", true, false}, Case{"the facade asked", false, true}}) {
        SCOPED_TRACE(c.what);
        app.step(2);
        Listener& listener = addListener();
        ads->CallRewardedAd(&listener);
        if (c.askedByTheFacade) {
            watchVideo();
            app.step(2);
            ads->CallRewardedAd();  // the facade is no listener
        }
        if (c.listenerGone) platform::destroy(listener.gameObject());
        // Taken while the last video is still playing, so the load that follows its end is the one
        // extra request expected below.
        const int before = loads(AdKind::Rewarded);
        watchVideo();
        app.step(2);
        EXPECT_EQ(loads(AdKind::Rewarded), before + 1) << "the next video loads all the same";
        // In the other case the listener has been destroyed, so its count must not be read.
        if (!c.listenerGone) {
            EXPECT_EQ(listener.told, 1) << "only the first video was its";
        }
    }
}

TEST_F(Facade, WithoutAVideoTheFlowLoadsOneTellsThePlayerAndKeepsTheListener) {
    open(platform::AdSettings{}.none());
    Listener& listener = addListener();
    // The listener is set directly, as if left over from an earlier request. The call below comes
    // from a different one, which must not take its place when there is no video to show.
    AdsManager::RewardedcallbackObj = &listener;
    const int before = loads(AdKind::Rewarded);
    ads->CallRewardedAd(&addListener());
    EXPECT_EQ(platform::houseAds().toast(), "No Video is Availble, Please Try Later.");
    EXPECT_EQ(AdsManager::RewardedcallbackObj.get(), &listener);
    app.step();
    // At least one, not exactly one, because a retry from the back-off may fall in the same frame.
    EXPECT_GE(loads(AdKind::Rewarded), before + 1);

    // A null asker keeps the listener there is, which then receives the reward.
    platform::houseAds().configure(platform::AdSettings{}.always());
    // 70 s is more than the longest delay of 64 s, so at least one retry has happened since the
    // service began to fill.
    app.stepSeconds(70, 0.5);  // the back-off's next try fills
    ads->CallRewardedAd(nullptr);
    watchVideo();
    app.step();
    EXPECT_EQ(listener.told, 1);
}

TEST_F(Facade, ABannerReplacesTheLastAndHidingTwiceIsHarmless) {
    open(platform::AdSettings{}.always());
    ads->HIDE_BANNER();  // none shown yet: nothing asked
    // The newest call is still the rewarded load from the start, so hiding with no banner up sent
    // nothing to the service.
    EXPECT_EQ(platform::houseAds().calls().back().kind, AdKind::Rewarded);
    ads->SHOW_BANNER(AdPlacement::MainMenu);
    app.step();
    const platform::BannerView first = ads->bannerView;
    ads->SHOW_BANNER(AdPlacement::OnPause);
    app.step();
    EXPECT_NE(ads->bannerView, first);
    // Keeps a balance from the call log: a banner that was shown adds one, a hide takes one away
    // and other requests count as nothing. Two shown and one hidden leave 1.
    int onScreen = 0;
    for (const platform::AdCall& c : platform::houseAds().calls())
        if (c.kind == AdKind::Banner) onScreen += c.request == "show" && c.outcome == "shown" ? 1 : c.request == "hide" ? -1 : 0;
    EXPECT_EQ(onScreen, 1) << "the first was hidden";
    ads->HIDE_BANNER();
    ads->HIDE_BANNER();
    // The first hide takes the banner down and the second finds none, so the service ends with no
    // banner on screen.
    EXPECT_EQ(platform::houseAds().bannerOnScreen(), nullptr);
}

TEST_F(Facade, TheTestEventGoesToTheAnalyticsSink) {
    open(platform::AdSettings{}.none());
    ads->AnalyticsCall();
    // The event is recorded during the call, with no frame needed, and the newest one is at the
    // back.
    EXPECT_EQ(platform::analytics().events().back(), (platform::AnalyticsEvent{"TestEvents", "Test", "T"}));
}

}  // namespace
