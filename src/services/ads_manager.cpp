/*
 * Fronts the ad service for the game through one persistent object. awake() claims Instance,
 * onEnable() subscribes to the service's events and start() starts the service with the stored
 * consent. From then on events drive the loading: initialisation loads both kinds of ad, a closed
 * interstitial loads the next, and a failed load is retried after a growing delay. A rewarded
 * video remembers its listener in RewardedcallbackObj until the completion event arrives.
 */
#include "services/ads_manager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/network.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "services/consent_script.hpp"
#include "services/rewarded_video_listener.hpp"

namespace game {

using platform::AdKind;

namespace {

constexpr const char* kNoVideo = "No Video is Availble, Please Try Later.";

// Index into failures_ and retrying_, which track each kind separately.
int slotOf(AdKind kind) { return kind == AdKind::Interstitial ? 0 : 1; }

// What the game asked the facade to show or hide; the service's own record says what came of it.
void logCall(const char* operation, AdPlacement placement) {
    platform::debugLog(std::string("ads: ") + operation + " " + platform::placementName(placement));
}

}  // namespace

SKYRAMP_STATICS(AdsManager)

void AdsManager::describe(platform::Describe<AdsManager>& d) {
    using A = AdsManager;
    // The casts choose the overloads without arguments, the only ones registered here.
    d.method("CallIntAd", &A::CallIntAd)
        .method("CallRewardedAd", static_cast<void (A::*)()>(&A::CallRewardedAd))
        .method("CallBannerAd", static_cast<void (A::*)()>(&A::CallBannerAd))
        .method("CallBigBannerAd", &A::CallBigBannerAd)
        .method("HIDE_BANNER", &A::HIDE_BANNER)
        .method("HIDE_ALL_ADS", &A::HIDE_ALL_ADS)
        .method("LOAD_REWARDED", &A::LOAD_REWARDED)
        .method("AnalyticsCall", &A::AnalyticsCall);
}

SKYRAMP_COMPONENT(AdsManager)

// ---- one facade for the run ------------------------------------------------------------------

void AdsManager::awake() {
    if (Instance && Instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    Instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

// Relies on awake() having set Instance; a duplicate must not subscribe, or events would be
// handled twice.
void AdsManager::onEnable() {
    if (Instance.get() != this) return;  // a copy on its way out
    platform::AdMediation& ads = platform::adMediation();
    // Clears flags left by a wait that never finished; a flag stuck at true would block every
    // later retry of that kind.
    retrying_[0] = retrying_[1] = false;
    // Each handler is kept with the way to give it back.
    const auto keep = [this](auto& event, auto handler) {
        const int id = event.subscribe(std::move(handler));
        // Holds the event by reference, so the event must outlive this entry.
        subscriptions_.push_back([&event, id] { event.unsubscribe(id); });
    };
    keep(ads.initialised, [this] { InitialiseAds(); });
    keep(ads.interstitialClosed, [this](AdPlacement p) { LOAD_INTERSTITIAL(p); });
    keep(ads.interstitialFailedToLoad, [this](AdPlacement) { loadFailed(AdKind::Interstitial); });
    // A successful load resets the count, so the next failure starts again from the shortest
    // delay.
    keep(ads.interstitialLoaded, [this](AdPlacement) { failures_[slotOf(AdKind::Interstitial)] = 0; });
    keep(ads.rewardedFailedToLoad, [this](AdPlacement) { loadFailed(AdKind::Rewarded); });
    keep(ads.rewardedLoaded, [this](AdPlacement) { failures_[slotOf(AdKind::Rewarded)] = 0; });
}

// The service outlives the facade, so the facade's handlers go when it does.
void AdsManager::onDisable() {
    for (const auto& giveBack : subscriptions_) giveBack();
    subscriptions_.clear();
    // Kept apart from subscriptions_ because CallRewardedAd() replaces it on each run; 0 means
    // none.
    if (rewardedSubscription_) platform::adMediation().rewardedCompleted.unsubscribe(rewardedSubscription_);
    rewardedSubscription_ = 0;
}

// The initialised handler must already be subscribed when the service starts, since
// InitialiseAds() runs only from that event.
void AdsManager::start() {
    if (Instance.get() != this) return;
    // The player's stored answer to the consent dialog; no answer yet is no consent.
    platform::adMediation().start(ConsentScript::getuserconsent());
    ConsentScript::applyStoredAnswer();
}

void AdsManager::InitialiseAds() {
    LOAD_INTERSTITIAL(AdPlacement::Default);
    LOAD_REWARDED();
}

// ---- interstitials, rewarded videos and banners -------------------------------------------------

void AdsManager::SHOW_INTERTITIAL(AdPlacement placeHolder) {
    logCall("SHOW_INTERTITIAL", placeHolder);
    platform::AdMediation& ads = platform::adMediation();
    // With no ad available the request is dropped: nothing is shown and no load is started.
    if (ads.isInterstitialAvailable(placeHolder)) ads.showInterstitial(placeHolder);
}

void AdsManager::SHOW_REWARDED(AdPlacement placeHolder) {
    logCall("SHOW_REWARDED", placeHolder);
    platform::AdMediation& ads = platform::adMediation();
    if (ads.isRewardedVideoAvailable(placeHolder)) ads.showRewardedVideo(placeHolder);
}

// The placement is ignored, so a closed interstitial of any placement is followed by a load for
// Default.
void AdsManager::LOAD_INTERSTITIAL(AdPlacement) { platform::adMediation().loadInterstitial(AdPlacement::Default); }

void AdsManager::LOAD_REWARDED() { platform::adMediation().loadRewardedVideo(AdPlacement::Default); }

void AdsManager::SHOW_BANNER(AdPlacement placeHolder) {
    logCall("SHOW_BANNER", placeHolder);
    platform::AdMediation& ads = platform::adMediation();
    // The old view is hidden before its handle is overwritten, as the handle is the only means
    // here of hiding that one banner.
    if (bannerView) {
        ads.hideBanner(bannerView);
        bannerView = 0;
    }
    bannerView = ads.createBannerView();
    ads.showBanner(bannerView, placeHolder);
}

void AdsManager::HIDE_BANNER() {
    platform::debugLog("ads: HIDE_BANNER");
    if (bannerView) platform::adMediation().hideBanner(bannerView);
}

void AdsManager::HIDE_ALL_ADS() {
    platform::debugLog("ads: HIDE_ALL_ADS");
    platform::adMediation().hideAllAds();
}

// ---- the rewarded video ----------------------------------------------------------------------

void AdsManager::CallRewardedAd(platform::Component* callingScript) {
    platform::AdMediation& ads = platform::adMediation();
    // With no video ready, this asks for one, tells the player and returns without touching the
    // stored listener.
    if (!ads.isRewardedVideoAvailable(AdPlacement::onReward)) {
        LOAD_REWARDED();
        ads.showToast(kNoVideo);
        return;
    }
    // A null argument keeps the listener already stored, while a component that is not a listener
    // clears it, so no earlier caller gets the reward in its place.
    if (callingScript)
        RewardedcallbackObj = dynamic_cast<IRewardedVideoListener*>(callingScript) ? callingScript : nullptr;
    // Made anew each time, so exactly one exists however often the flow runs.
    ads.rewardedCompleted.unsubscribe(rewardedSubscription_);
    rewardedSubscription_ = ads.rewardedCompleted.subscribe([this](AdPlacement p) { internalRewardedComplete(p); });
    SHOW_REWARDED(AdPlacement::onReward);
}

void AdsManager::internalRewardedComplete(AdPlacement) {
    // Cleared first: one watched video rewards its listener once.
    if (IRewardedVideoListener* told = listener()) {
        // Clearing after the callback could wipe a listener registered by a new video started
        // inside it.
        RewardedcallbackObj = nullptr;
        told->RewardedVideoComplete();
    }
    // Runs with or without a listener, so the next video is requested either way.
    LOAD_REWARDED();
}

IRewardedVideoListener* AdsManager::listener() {
    // Casts across from the component to the interface; an empty reference gives null.
    return dynamic_cast<IRewardedVideoListener*>(RewardedcallbackObj.get());
}

// ---- failed loads ------------------------------------------------------------------------------

void AdsManager::loadFailed(AdKind kind) {
    const int slot = slotOf(kind);
    // Counted even while a retry is waiting, so further failures in that time lengthen the
    // following delay.
    ++failures_[slot];
    // One wait at a time for each kind, otherwise every failure would add another timer and
    // another load.
    if (retrying_[slot]) return;
    retrying_[slot] = true;
    // The delay doubles with the count: failure 1 waits kFirstRetry, 2 twice that, 4 eight times,
    // never beyond kLongestRetry. Capping the count at 16 keeps the power of two bounded at 2^15.
    const float delay = std::min(kLongestRetry, kFirstRetry * std::exp2(float(std::min(failures_[slot], 16) - 1)));
    startSequence(RetryLoad(kind, delay));
}

platform::Sequence AdsManager::RetryLoad(AdKind kind, float seconds) {
    co_await platform::waitRealtime(seconds);
    // Must come before the load: if that fails at once, loadFailed() has to see the flag down or
    // it would schedule nothing more.
    retrying_[slotOf(kind)] = false;
    if (kind == AdKind::Interstitial) LOAD_INTERSTITIAL(AdPlacement::Default);
    else LOAD_REWARDED();
}

// ---- the rest ----------------------------------------------------------------------------------

void AdsManager::AnalyticsCall() {
    platform::debugLog("AdsManager: AnalyticsCall");
    platform::analytics().logEvent("TestEvents", "Test", "T");
}

// Null means either no network or no facade yet, so callers must check the result before using it.
AdsManager* AdsManager::reachable() {
    if (!platform::networkReachable()) {
        platform::debugLog("noInternet");
        return nullptr;
    }
    return Instance.get();
}

}  // namespace game
