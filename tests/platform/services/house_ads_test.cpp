// The house-ad service on its own: loads that take their placement's delay and fill at its
// rate, events raised at the start of a frame in the order things happened, the interstitial's
// gap and its close after 3 s, the video's reward only at its end, banners, and the pause hold
// while a full-screen ad shows. Every call is in the record with its outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/pause.hpp"
#include "platform/services/house_ads.hpp"
#include "support/test_app.hpp"

namespace {

using platform::AdKind;
using platform::AdPlacement;
using platform::AdSettings;
using platform::HouseAds;

// Fixture for the tests below: every TEST_F gets a new app and an empty heard list. The members
// are built before the constructor's body runs, app first, so houseAds() is asked for only once a
// TestApp exists.
class HouseAdsTest : public ::testing::Test {
protected:
    // Interstitials and videos that load in 1 s and always fill; banners at once.
    HouseAdsTest() {
        // always() comes first and the loops then narrow single units. The settings go in before
        // start(), and a test that needs others copies settings(), changes one unit and configures
        // again.
        AdSettings s = AdSettings{}.always();
        for (int p = 0; p < platform::kAdPlacementCount; ++p) {
            s.unit(AdKind::Interstitial, AdPlacement(p)).loadDelay = 1;
            s.unit(AdKind::Rewarded, AdPlacement(p)).loadDelay = 1;
        }
        s.unit(AdKind::Interstitial, AdPlacement::OnPause).minGap = 30;
        ads.configure(s);
        ads.start(false);
        // What the service tells, in order, as "event placement".
        ads.initialised.subscribe([this] { heard.push_back("initialised"); });
        ads.interstitialLoaded.subscribe([this](AdPlacement p) { hear("interstitialLoaded", p); });
        ads.interstitialFailedToLoad.subscribe([this](AdPlacement p) { hear("interstitialFailedToLoad", p); });
        ads.interstitialShown.subscribe([this](AdPlacement p) { hear("interstitialShown", p); });
        ads.interstitialClosed.subscribe([this](AdPlacement p) { hear("interstitialClosed", p); });
        ads.rewardedLoaded.subscribe([this](AdPlacement p) { hear("rewardedLoaded", p); });
        ads.rewardedShown.subscribe([this](AdPlacement p) { hear("rewardedShown", p); });
        ads.rewardedCompleted.subscribe([this](AdPlacement p) { hear("rewardedCompleted", p); });
        ads.rewardedClosed.subscribe([this](AdPlacement p) { hear("rewardedClosed", p); });
        // One frame delivers what start() raised, and clearing heard then lets a test compare the
        // whole list with its own events alone.
        app.step();
        heard.clear();
    }

    // Gives entries such as "interstitialLoaded Default", so a single vector comparison checks
    // event, placement and order together.
    void hear(const char* event, AdPlacement p) { heard.push_back(std::string(event) + " " + platform::placementName(p)); }
    // Needs at least one recorded call, since back() on an empty record is undefined. A load's
    // entry changes in place, from "loading" to "loaded" or "no fill", so the same entry can be
    // read again after stepping.
    [[nodiscard]] std::string lastOutcome() const { return ads.calls().back().outcome; }

    skytest::TestApp app;
    HouseAds& ads = platform::houseAds();
    std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, ALoadTakesItsDelayAndTellsAtTheStartOfTheNextFrame) {
    ads.loadInterstitial(AdPlacement::Default);
    ads.loadInterstitial(AdPlacement::Default);  // one at a time: the second changes nothing
    EXPECT_EQ(ads.calls().size(), 1u);
    EXPECT_EQ(lastOutcome(), "loading");
    // 0.9 s falls short of the 1 s delay and the next 0.2 s makes 1.1 s, so neither check depends
    // on exactly which frame ends the load.
    app.stepSeconds(0.9);
    EXPECT_FALSE(ads.isInterstitialAvailable(AdPlacement::OnSuccess));
    EXPECT_TRUE(heard.empty());
    app.stepSeconds(0.2);
    EXPECT_TRUE(ads.isInterstitialAvailable(AdPlacement::OnSuccess)) << "one loaded ad serves every placement";
    EXPECT_EQ(heard, std::vector<std::string>{"interstitialLoaded Default"});
    EXPECT_EQ(lastOutcome(), "loaded");
}

TEST_F(HouseAdsTest, NothingLoadsBeforeTheStartAndOnlyTheFirstStartCounts) {
    // A second app beside the fixture's. houseAds() is asked again after it is made, because the
    // fixture's own service has already been started.
    skytest::TestApp fresh;
    HouseAds& unstarted = platform::houseAds();
    unstarted.configure(AdSettings{}.always());
    unstarted.loadRewardedVideo(AdPlacement::Default);
    fresh.step(2);
    EXPECT_FALSE(unstarted.isRewardedVideoAvailable(AdPlacement::onReward));
    EXPECT_EQ(unstarted.calls().back().outcome, "not started");
    unstarted.start(true);
    // The opposite answer on purpose: if a second start counted, userConsent() would turn false.
    unstarted.start(false);
    EXPECT_TRUE(unstarted.userConsent());
}

TEST_F(HouseAdsTest, FillRatesDecideWhetherALoadBringsAnAd) {
    // No fill has to come first. An ad loaded at rate 1 would still be there in the next pass and
    // make the rate 0 check fail.
    for (const float fill : {0.0f, 1.0f}) {
        SCOPED_TRACE(fill);
        AdSettings s = ads.settings();
        s.unit(AdKind::Rewarded, AdPlacement::Default).fill = fill;
        ads.configure(s);
        ads.loadRewardedVideo(AdPlacement::Default);
        app.stepSeconds(1.1);
        EXPECT_EQ(ads.isRewardedVideoAvailable(AdPlacement::onReward), fill > 0);
        EXPECT_EQ(lastOutcome(), fill > 0 ? "loaded" : "no fill");
    }
    // A share in between: a fixed-seed draw, so about that share, the same every run.
    AdSettings s = ads.settings();
    // Banners have no load delay here, so each request is settled within the single step that
    // follows it.
    s.unit(AdKind::Banner, AdPlacement::MainMenu).fill = 0.5f;
    ads.configure(s);
    const platform::BannerView view = ads.createBannerView();
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        ads.showBanner(view, AdPlacement::MainMenu);
        app.step();
        // Counts the frames with a banner up. This works only because a request without fill also
        // leaves no earlier banner standing; otherwise nearly all 200 would count and the upper
        // bound would fail.
        shown += ads.bannerOnScreen() != nullptr;
    }
    // 200 draws at 0.5 give 100 on average with a standard deviation of about 7, so the bounds lie
    // some four deviations out: wide enough for another seed, narrow enough to catch a wrong rate.
    EXPECT_GT(shown, 70);
    EXPECT_LT(shown, 130);
}

TEST_F(HouseAdsTest, AnInterstitialHoldsTheGameAndClosesOnlyAfterThreeSeconds) {
    ads.loadInterstitial(AdPlacement::Default);
    app.stepSeconds(1.1);
    // Drops "interstitialLoaded Default", so the list at the end holds just the showing and the
    // closing.
    heard.clear();
    ads.showInterstitial(AdPlacement::OnSuccess);
    // The hold is there as soon as the show call returns, and goes as soon as close() succeeds;
    // only the events wait for a frame. The ad's own 3 s run on while the game is paused.
    EXPECT_TRUE(platform::paused());
    EXPECT_FALSE(ads.isInterstitialAvailable(AdPlacement::OnSuccess)) << "the loaded one went";
    EXPECT_FALSE(ads.close()) << "no close button yet";
    app.stepSeconds(2.9);
    EXPECT_FALSE(ads.close());
    app.stepSeconds(0.2);
    EXPECT_TRUE(ads.close());
    EXPECT_FALSE(platform::paused());
    EXPECT_EQ(ads.calls().back().outcome, "closed");
    app.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitialShown OnSuccess", "interstitialClosed OnSuccess"}));
}

// The only gap set by the fixture is the 30 s at OnPause, so one loaded ad can be refused there
// and still be offered at OnSuccess.
TEST_F(HouseAdsTest, InterstitialsKeepTheirPlacementsGapAndRefusalsSayWhy) {
    ads.showInterstitial(AdPlacement::OnPause);
    EXPECT_EQ(lastOutcome(), "not loaded");
    ads.loadInterstitial(AdPlacement::Default);
    app.stepSeconds(1.1);
    ads.showInterstitial(AdPlacement::OnPause);
    app.stepSeconds(3.1);
    ads.close();
    ads.loadInterstitial(AdPlacement::Default);
    app.stepSeconds(1.1);
    EXPECT_FALSE(ads.isInterstitialAvailable(AdPlacement::OnPause)) << "30 s apart at OnPause";
    EXPECT_TRUE(ads.isInterstitialAvailable(AdPlacement::OnSuccess)) << "no gap there";
    ads.showInterstitial(AdPlacement::OnPause);
    EXPECT_EQ(lastOutcome(), "too soon after the last one");
    // The gap runs from the showing, not the closing. By now 3.1 + 1.1 = 4.2 s have passed since
    // the ad was shown, and 26 more make 30.2; counted from the close it would be only 27.1. The
    // refused show neither used up the loaded ad nor started the gap again.
    app.stepSeconds(26);
    EXPECT_TRUE(ads.isInterstitialAvailable(AdPlacement::OnPause));
}

TEST_F(HouseAdsTest, AVideoRewardsAtItsEndAndClosingEarlyGivesNothing) {
    struct Case {
        const char* what;
        double watched;
        std::vector<std::string> told;
        const char* outcome;
    };
    const Case cases[] = {
        {"closed after 10 s", 10, {"rewardedShown onReward", "rewardedClosed onReward"}, "closed early"},
        {"watched to the end", HouseAds::kVideoLength + 0.1,
         {"rewardedShown onReward", "rewardedCompleted onReward", "rewardedClosed onReward"}, "rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew in each pass, since showing a video uses it up.
        ads.loadRewardedVideo(AdPlacement::Default);
        app.stepSeconds(1.1);
        heard.clear();
        ads.showRewardedVideo(AdPlacement::onReward);
        app.stepSeconds(c.watched);
        // A video watched to its end leaves the screen by itself, so close() is called only in the
        // early case.
        EXPECT_EQ(ads.fullScreen().has_value(), c.watched < HouseAds::kVideoLength);
        if (ads.fullScreen()) ads.close();
        app.step();
        EXPECT_EQ(heard, c.told);
        EXPECT_EQ(ads.calls().back().outcome, c.outcome);
        EXPECT_FALSE(platform::paused());
    }
}

TEST_F(HouseAdsTest, BannersComeAfterTheirDelayAndHideHarmlessly) {
    AdSettings s = ads.settings();
    s.unit(AdKind::Banner, AdPlacement::OnPause).loadDelay = 0.5f;
    ads.configure(s);
    const platform::BannerView view = ads.createBannerView();
    ads.showBanner(view, AdPlacement::OnPause);
    // 0.4 s is under the 0.5 s delay, and 0.2 s more makes 0.6 s, just past it.
    app.stepSeconds(0.4);
    EXPECT_EQ(ads.bannerOnScreen(), nullptr);
    app.stepSeconds(0.2);
    ASSERT_NE(ads.bannerOnScreen(), nullptr);
    EXPECT_EQ(ads.calls().back().outcome, "shown");
    EXPECT_FALSE(platform::paused()) << "a banner does not stop the game";
    ads.hideBanner(view);
    ads.hideBanner(view);
    EXPECT_EQ(ads.bannerOnScreen(), nullptr);
    EXPECT_EQ(ads.calls().back().request, "hide");
    // The two entries are the show and the first hide; creating the view is not recorded either.
    EXPECT_EQ(ads.calls().size(), 2u) << "hiding a hidden banner asks nothing";
    // A handle that createBannerView() never gave out: the request is recorded with its refusal.
    ads.showBanner(view + 7, AdPlacement::OnPause);
    EXPECT_EQ(lastOutcome(), "no such banner view");
}

TEST_F(HouseAdsTest, HideAllAdsTakesEverythingOffTheScreen) {
    ads.loadRewardedVideo(AdPlacement::Default);
    app.stepSeconds(1.1);
    ads.showBanner(ads.createBannerView(), AdPlacement::MainMenu);
    // Lets the banner come up before the video, so that hideAllAds() has both kinds to remove.
    app.step();
    ads.showRewardedVideo(AdPlacement::onReward);
    ads.hideAllAds();
    // Screen and pause hold are clear before any step; the closing event follows a frame later.
    EXPECT_FALSE(ads.fullScreen());
    EXPECT_EQ(ads.bannerOnScreen(), nullptr);
    EXPECT_FALSE(platform::paused());
    app.step();
    EXPECT_EQ(heard.back(), "rewardedClosed onReward") << "and no reward";
}

TEST_F(HouseAdsTest, AToastStaysForAMoment) {
    ads.showToast("No Video is Availble, Please Try Later.");
    EXPECT_EQ(ads.toast(), "No Video is Availble, Please Try Later.");
    // The toast shows from the call itself, without a step, and toast() is empty again once its
    // time has passed.
    app.stepSeconds(HouseAds::kToastSeconds + 0.1);
    EXPECT_EQ(ads.toast(), "");
}

}  // namespace
