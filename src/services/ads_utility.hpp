#pragma once
// Static ad utilities beside the facade: the same ad operations without the facade object
// (an interstitial counter that turns every third one into the exit placement, banner views,
// the rewarded video) and the store and feedback links. No game flow calls them.
#include <string>
#include <string_view>

#include "platform/services/ad_mediation.hpp"

namespace game {

class AdsUtility {
public:
    inline static platform::BannerView BannerViewNormal = 0;
    inline static platform::BannerView BigBannerViewRectangle = 0;
    inline static int ad_Counter = 0;  // interstitials asked for since the last forced AppExit one
    static void resetStatics() {
        BannerViewNormal = BigBannerViewRectangle = 0;
        ad_Counter = 0;
    }

    // Every third call shows the AppExit placement instead; each call then loads the next.
    static void showAd(platform::AdPlacement placement);
    static void showExitAd();
    static void initBannerObjects();
    static void showBanner(platform::BannerView view, platform::AdPlacement placement);
    static void hideBanner(platform::BannerView view);
    static void hideBigBanner(platform::BannerView view);
    static void showRewardedVideo(platform::AdPlacement placement);

    static void openRateApp();
    static void sendFeedbackEmail(std::string_view supportEmail);
    // URL-escaped with spaces as "%20" (a mail program shows "+" as it is).
    [[nodiscard]] static std::string MyEscapeURL(std::string_view text);
    static void log(std::string_view msg);
};

}  // namespace game
