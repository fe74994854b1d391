// The static ad utilities: every third interstitial through showAd is the exit placement, and
// the store and feedback links are built and escaped as a browser and a mail program need them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/services/device_info.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/services/open_address.hpp"
#include "services/ads_utility.hpp"
#include "support/test_app.hpp"

namespace {

using game::AdsUtility;
using platform::AdPlacement;

TEST(AdsUtility, EveryThirdAdShownThroughItIsTheExitPlacement) {
    skytest::TestApp app;
    platform::HouseAds& ads = platform::houseAds();
    ads.configure(platform::AdSettings{}.always());
    ads.start(true);
    ads.loadInterstitial(AdPlacement::Default);
    std::vector<AdPlacement> shown;
    // Six calls make two full rounds of three, so the list shows that the pattern repeats: calls 3
    // and 6 give the exit placement, whatever placement the caller passed.
    for (int call = 1; call <= 6; ++call) {
        app.step(2);  // the load each call asks for has come
        AdsUtility::showAd(AdPlacement::OnSuccess);
        ASSERT_TRUE(ads.fullScreen()) << "call " << call;
        shown.push_back(ads.fullScreen()->placement);
        // Stepping a tenth of a second past kCloseAfter puts close() after the wait, so the next
        // round starts without this ad on the screen.
        app.stepSeconds(platform::HouseAds::kCloseAfter + 0.1);
        ads.close();
    }
    const std::vector<AdPlacement> expected = {AdPlacement::OnSuccess, AdPlacement::OnSuccess, AdPlacement::AppExit,
                                               AdPlacement::OnSuccess, AdPlacement::OnSuccess, AdPlacement::AppExit};
    EXPECT_EQ(shown, expected);
    // The counter is static and the test does not reset it, so the expected order relies on it
    // starting at 0. Six calls bring it back to 0.
    EXPECT_EQ(AdsUtility::ad_Counter, 0);
}

TEST(AdsUtility, EscapingTurnsSpacesAndSignsIntoPercentCodes) {
    // A space becomes %20, not the plus sign of form encoding, which a mail program would show as
    // a plus.
    EXPECT_EQ(AdsUtility::MyEscapeURL("Issues With: Skyramp"), "Issues%20With%3A%20Skyramp");
    EXPECT_EQ(AdsUtility::MyEscapeURL("a+b&c=d?"), "a%2Bb%26c%3Dd%3F") << "a plus sign stays itself";
    EXPECT_EQ(AdsUtility::MyEscapeURL("plain-text_1.0~"), "plain-text_1.0~");
}

TEST(AdsUtility, TheFeedbackMailAndTheStorePageOpenTheirAddresses) {
    skytest::TestApp app;
    AdsUtility::sendFeedbackEmail("help@skyramp.example");
    AdsUtility::openRateApp();
    const auto& opened = app.engine().module<platform::AddressOpener>()->opened();
    ASSERT_EQ(opened.size(), 2u);
    // Only the platform name goes through the escaper here. The "&" before body stays raw because
    // it separates the two mail fields, while one inside the name would have to be escaped.
    EXPECT_EQ(opened[0], "mailto:help@skyramp.example?subject=Issues%20With%3A%20Skyramp%20Platform%3A%20" +
                             AdsUtility::MyEscapeURL(platform::platformName()) +
                             "&body=Please%20Type%20Your%20Feedback%20Below");
    EXPECT_EQ(opened[1], "https://skyramp.example/store/details?id=" + platform::packageIdentifier());
}

}  // namespace
