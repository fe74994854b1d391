#pragma once
// The ad facade: shows interstitials and banners at named placements through the ad service
// (platform/services/ad_mediation.hpp) and runs the rewarded-video flow that hands the reward
// back to the component that asked for it.
//
// One live instance serves the whole run: the first one created keeps itself in Instance and
// survives scene loads; a copy met in a later scene removes its object. Every caller tests
// Instance for absence first (the guarded call, reachable()) and skips its ad step without it.
// Each show or hide it is asked for goes to the debug log ("ads: SHOW_BANNER MainMenu").
//
// From its first frame it keeps an interstitial and a rewarded video loaded: a closed
// interstitial is replaced at once, a failed load is tried again after a real-time delay that
// doubles each time (capped), and every completed video loads the next one.
#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/services/ad_mediation.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class IRewardedVideoListener;

using AdPlacement = platform::AdPlacement;

class AdsManager : public platform::Component {
public:
    static constexpr float kFirstRetry = 2;   // real seconds before a failed load is tried again
    static constexpr float kLongestRetry = 64;

    inline static platform::Ref<AdsManager> Instance;
    // The receiver of the next rewarded-video completion: a weak reference to a component that
    // implements IRewardedVideoListener, cleared once it has been told.
    inline static platform::Ref<platform::Component> RewardedcallbackObj;
    platform::BannerView bannerView = 0;  // the banner last shown by SHOW_BANNER

    static void describe(platform::Describe<AdsManager>& d);
    static void resetStatics() {
        Instance = nullptr;
        RewardedcallbackObj = nullptr;
    }

    void SHOW_INTERTITIAL(AdPlacement placeHolder);
    void SHOW_REWARDED(AdPlacement placeHolder);
    void LOAD_INTERSTITIAL(AdPlacement p);  // the argument is ignored: loads are at Default
    void LOAD_REWARDED();
    void SHOW_BANNER(AdPlacement placeHolder);
    void HIDE_BANNER();
    void HIDE_ALL_ADS();
    // Shows the rewarded video at onReward for `callingScript`, which is told when it has been
    // watched (if it is an IRewardedVideoListener; null keeps the listener there is). Without a
    // video it loads one and tells the player there is none.
    void CallRewardedAd(platform::Component* callingScript);
    void internalRewardedComplete(AdPlacement p);
    void InitialiseAds();
    void AnalyticsCall();

    // Entry points for controls wired up in scenes.
    void CallInterstitialAd(AdPlacement placeHolder) { SHOW_INTERTITIAL(placeHolder); }
    void CallBannerAd(AdPlacement placeHolder) { SHOW_BANNER(placeHolder); }
    void CallIntAd() { SHOW_INTERTITIAL(AdPlacement::MainMenu); }
    // With the facade as the asker: it is no listener, so the completion reaches nobody.
    void CallRewardedAd() { CallRewardedAd(this); }
    void CallBannerAd() { SHOW_BANNER(AdPlacement::MainMenu); }
    void CallBigBannerAd() { SHOW_BANNER(AdPlacement::SelectionScene); }

    // Steps 2 and 3 of the guarded call: the facade to call, or null when the network is
    // unreachable ("noInternet" goes to the debug log) or there is no facade.
    [[nodiscard]] static AdsManager* reachable();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    // A failed load, tried again after `seconds` of real time.
    platform::Sequence RetryLoad(platform::AdKind kind, float seconds);
    void loadFailed(platform::AdKind kind);
    [[nodiscard]] static IRewardedVideoListener* listener();

    std::vector<std::function<void()>> subscriptions_;  // each gives one handler back; kept while enabled
    int rewardedSubscription_ = 0;    // internalRewardedComplete's, made anew by every CallRewardedAd
    int failures_[2] = {0, 0};        // failed loads in a row: interstitial, rewarded
    bool retrying_[2] = {false, false};
};

}  // namespace game
