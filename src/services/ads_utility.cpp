/*
 * Passes ad requests straight to the mediation service and builds the addresses behind the store
 * and feedback links. An interstitial request goes through a shared counter that picks the
 * placement, then asks for the next load. Banner calls work on the view handle they are given, and
 * a handle of 0 is refused with a debug line, so initBannerObjects has to run before its two
 * stored views are of use.
 */
#include "services/ads_utility.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/services/device_info.hpp"
#include "platform/services/open_address.hpp"

namespace game {

using platform::AdPlacement;

namespace {

constexpr const char* kStoreDetailsPage = "https://skyramp.example/store/details?id=";

// Form-style escaping: letters, digits and "-_.~" stay, a space becomes "+", the rest "%XX".
std::string escapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // A plain char may be signed; without this cast a byte such as 0xC3 could become negative
        // and index kHex out of range.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: '&' is 0x26 and
            // comes out as %26.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void reportMissingView(const char* what) { platform::debugLog(std::string("AdsUtility: ") + what + ": no banner view"); }

}  // namespace

SKYRAMP_STATICS(AdsUtility)

void AdsUtility::showAd(AdPlacement placement) {
    platform::AdMediation& ads = platform::adMediation();
    // Calls one and two show the requested placement and leave the counter at 1 and 2; the third
    // shows AppExit and sets it back to 0.
    if (++ad_Counter == 3) {
        ads.showInterstitial(AdPlacement::AppExit);
        ad_Counter = 0;
    } else {
        ads.showInterstitial(placement);
    }
    ads.loadInterstitial(AdPlacement::Default);
}

void AdsUtility::showExitAd() {
    showAd(AdPlacement::AppExit);
    platform::AdMediation& ads = platform::adMediation();
    if (ads.isInterstitialAvailable(AdPlacement::Default)) ads.loadInterstitial(AdPlacement::Default);
}

void AdsUtility::initBannerObjects() {
    platform::AdMediation& ads = platform::adMediation();
    // A view that exists is kept, so a repeated call creates no second one.
    if (!BannerViewNormal) BannerViewNormal = ads.createBannerView();
    if (!BigBannerViewRectangle) BigBannerViewRectangle = ads.createBannerView();
    log("Banner Views are Initiated.");
}

void AdsUtility::showBanner(platform::BannerView view, AdPlacement placement) {
    if (!view) return reportMissingView("showBanner");
    platform::adMediation().showBanner(view, placement);
}

void AdsUtility::hideBanner(platform::BannerView view) {
    if (!view) return reportMissingView("hideBanner");
    platform::adMediation().hideBanner(view);
}

void AdsUtility::hideBigBanner(platform::BannerView view) {
    if (!view) return reportMissingView("hideBigBanner");
    platform::adMediation().hideBanner(view);
}

void AdsUtility::showRewardedVideo(AdPlacement placement) {
    platform::AdMediation& ads = platform::adMediation();
    if (ads.isRewardedVideoAvailable(placement)) ads.showRewardedVideo(placement);
    ads.loadRewardedVideo(AdPlacement::Default);
}

void AdsUtility::openRateApp() { platform::openAddress(kStoreDetailsPage + escapeUrl(platform::packageIdentifier())); }

void AdsUtility::sendFeedbackEmail(std::string_view supportEmail) {
    const std::string subject = "Issues With: " + platform::productName() + " Platform: " + platform::platformName();
    platform::openAddress("mailto:" + std::string(supportEmail) + "?subject=" + MyEscapeURL(subject) +
                          "&body=" + MyEscapeURL("Please Type Your Feedback Below"));
}

std::string AdsUtility::MyEscapeURL(std::string_view text) {
    std::string escaped = escapeUrl(text);
    std::string out;
    // A plus sign in the text itself is %2B by now, so each '+' left stands for a space: "a b+c"
    // goes from a+b%2Bc to a%20b%2Bc.
    for (const char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

void AdsUtility::log(std::string_view msg) { platform::debugLog(msg); }

}  // namespace game
