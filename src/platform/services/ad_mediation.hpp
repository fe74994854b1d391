#pragma once
// The advertising service as the game talks to it, shaped like a mediation SDK: interstitials,
// rewarded videos and banners, each loaded, tested and shown at a named placement. Loads are
// asynchronous; what happens later comes back as events, raised on the main thread at the start
// of a frame (before any component's update), in the order it happened.
//
//     platform::AdMediation& ads = platform::adMediation();
//     ads.interstitialClosed.subscribe([](platform::AdPlacement) { /* load the next one */ });
//     ads.start(/*userConsent=*/false);
//     if (ads.isInterstitialAvailable(platform::AdPlacement::OnPause))
//         ads.showInterstitial(platform::AdPlacement::OnPause);
//
// Every call the game makes is kept with its outcome (calls()): the run result lists them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.hpp"

namespace platform {

enum class AdPlacement { Default, MainMenu, SelectionScene, OnSuccess, OnFailure, OnPause, Gameplay, AppExit, onReward };
inline constexpr int kAdPlacementCount = 9;
[[nodiscard]] const char* placementName(AdPlacement placement);
[[nodiscard]] std::optional<AdPlacement> placementNamed(std::string_view name);

enum class AdKind { Interstitial, Rewarded, Banner };
inline constexpr int kAdKindCount = 3;
[[nodiscard]] const char* adKindName(AdKind kind);  // "interstitial", "rewarded", "banner"

// One request of the game and how it turned out. The outcome follows the ad: a load reads
// "loading", then "loaded" or "no fill"; a shown interstitial "shown", then "closed"; a rewarded
// video "shown", then "rewarded" or "closed early"; a refused show says why ("not loaded").
struct AdCall {
    AdKind kind;
    AdPlacement placement;
    std::string request;  // "load", "show" or "hide"
    std::string outcome;
};

// The handle one banner is shown through; 0 is none.
using BannerView = int;

// The subscribers of one event. A handler may subscribe or unsubscribe others while it runs;
// one unsubscribed meanwhile is not called.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the subscription's id (never 0) for unsubscribe.
    int subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void unsubscribe(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
    [[nodiscard]] int subscriptions() const { return int(handlers_.size()); }

    void raise(Args... args) const {
        std::vector<int> ids;
        for (const Entry& e : handlers_) ids.push_back(e.id);
        for (int id : ids)
            for (const Entry& e : handlers_)
                if (e.id == id) {
                    const Handler call = e.handler;  // the handler may unsubscribe itself
                    call(args...);
                    break;
                }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

class AdMediation : public Module {
public:
    AdEvent<> initialised;
    AdEvent<AdPlacement> interstitialLoaded, interstitialFailedToLoad, interstitialShown, interstitialClosed;
    AdEvent<AdPlacement> rewardedLoaded, rewardedFailedToLoad, rewardedShown, rewardedClosed, rewardedCompleted;

    // Only the first start of a run counts; until it, nothing loads and nothing is available.
    virtual void start(bool userConsent) = 0;
    // The player answered the consent dialog after the start.
    virtual void setUserConsent(bool userConsent) = 0;

    // Available: started, loaded, and nothing else full-screen on show.
    [[nodiscard]] virtual bool isInterstitialAvailable(AdPlacement placement) const = 0;
    virtual void loadInterstitial(AdPlacement placement) = 0;
    virtual void showInterstitial(AdPlacement placement) = 0;

    [[nodiscard]] virtual bool isRewardedVideoAvailable(AdPlacement placement) const = 0;
    virtual void loadRewardedVideo(AdPlacement placement) = 0;
    // Rewards only when watched to the end (rewardedCompleted); closing early gives nothing.
    virtual void showRewardedVideo(AdPlacement placement) = 0;

    [[nodiscard]] virtual BannerView createBannerView() = 0;
    // The banner stays on screen until hidden; hiding a view already hidden is harmless.
    virtual void showBanner(BannerView view, AdPlacement placement) = 0;
    virtual void hideBanner(BannerView view) = 0;
    virtual void hideAllAds() = 0;

    // A short message over the game for a couple of seconds.
    virtual void showToast(std::string_view text) = 0;

    [[nodiscard]] virtual const std::vector<AdCall>& calls() const = 0;
};

// The running engine's ad service.
[[nodiscard]] AdMediation& adMediation();

}  // namespace platform
