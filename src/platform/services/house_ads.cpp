/*
 * Runs the ad service as a small state machine driven by the engine's real time. A load fills one
 * slot per kind, show() moves the slot's ad to the single full-screen place, and endFullScreen()
 * clears that place; banners wait in a list of their own. Time only has an effect in beginFrame(),
 * which finishes due loads, banners and videos and then raises the queued events. Requests are
 * logged in calls_, and later steps rewrite the outcome of the entry they belong to.
 */
#include "platform/services/house_ads.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_MODULE(HouseAds)

namespace {

// Indexed by the value of AdPlacement, so the order here must follow the enum; placementNamed()
// turns the index back into the enum value. The comparison is exact, including case.
constexpr const char* kPlacementNames[kAdPlacementCount] = {"Default",  "MainMenu", "SelectionScene",
                                                             "OnSuccess", "OnFailure", "OnPause",
                                                             "Gameplay", "AppExit",  "onReward"};

}  // namespace

const char* placementName(AdPlacement placement) { return kPlacementNames[size_t(placement)]; }

std::optional<AdPlacement> placementNamed(std::string_view name) {
    for (int i = 0; i < kAdPlacementCount; ++i)
        if (name == kPlacementNames[i]) return AdPlacement(i);
    return std::nullopt;
}

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "?";
}

AdMediation& adMediation() { return *engine().module<AdMediation>(); }
HouseAds& houseAds() { return *engine().module<HouseAds>(); }

void HouseAds::configure(AdSettings settings) {
    settings_ = std::move(settings);
    // promo() takes the turn modulo the size of this list, so an empty one would divide by zero;
    // the default promos stand in.
    if (settings_.promos.empty()) settings_.promos = AdSettings{}.promos;
}

double HouseAds::now() const { return engine_.time().realtimeSinceStartup; }

// Only the first call counts. A later change of consent has to come through setUserConsent().
void HouseAds::start(bool userConsent) {
    if (started_) return;
    started_ = true;
    consent_ = userConsent;
    debugLog(std::string("ad service: started, ") + (userConsent ? "with" : "without") + " the player's consent");
    raiseLater([this] { initialised.raise(); });
}

void HouseAds::setUserConsent(bool userConsent) {
    consent_ = userConsent;
    debugLog(std::string("ad service: the player's consent is ") + (userConsent ? "given" : "refused"));
}

// ---- interstitials and rewarded videos ----------------------------------------------------------

void HouseAds::load(AdKind kind, AdPlacement placement) {
    Slot& s = slot(kind);
    if (!started_) {
        record(kind, placement, "load", "not started");
        return;
    }
    // A request made while the slot is loading or ready is dropped without an entry in calls_.
    if (s.state != Slot::State::Empty) return;  // one at a time, as a mediation SDK keeps it
    s.state = Slot::State::Loading;
    s.placement = placement;
    s.dueAt = now() + settings_.unit(kind, placement).loadDelay;
    // The index of the entry is kept, which finishLoad() uses to replace "loading" with the
    // result. An index stays good when calls_ grows, where a pointer would not.
    s.call = record(kind, placement, "load", "loading");
}

void HouseAds::finishLoad(AdKind kind, Slot& s) {
    const bool filled = fills(settings_.unit(kind, s.placement).fill);
    // Copied for the event: an earlier handler may start a new load, which changes the slot's
    // placement.
    const AdPlacement at = s.placement;
    calls_[s.call].outcome = filled ? "loaded" : "no fill";
    if (filled) {
        s.state = Slot::State::Ready;
        s.promo = nextPromo();
    } else {
        // An unfilled load frees the slot, so the game can ask again, for instance from the
        // failure event.
        s.state = Slot::State::Empty;
    }
    if (kind == AdKind::Interstitial)
        raiseLater([this, filled, at] { (filled ? interstitialLoaded : interstitialFailedToLoad).raise(at); });
    else
        raiseLater([this, filled, at] { (filled ? rewardedLoaded : rewardedFailedToLoad).raise(at); });
}

// The first reason that applies is the one recorded. The slot is looked up by kind alone, so an ad
// loaded at one placement may show at another. The gap is that of the placement asked for and runs
// from the moment the last interstitial appeared: with a gap of 60 s and one shown at 100 s, the
// next is refused until 160 s.
std::string HouseAds::refusal(AdKind kind, AdPlacement placement) const {
    if (!started_) return "not started";
    if (slot(kind).state != Slot::State::Ready) return "not loaded";
    if (shown_) return "another ad on screen";
    if (kind == AdKind::Interstitial && lastInterstitialAt_ &&
        now() - *lastInterstitialAt_ < settings_.unit(kind, placement).minGap)
        return "too soon after the last one";
    return "";
}

bool HouseAds::isInterstitialAvailable(AdPlacement placement) const {
    return refusal(AdKind::Interstitial, placement).empty();
}

bool HouseAds::isRewardedVideoAvailable(AdPlacement placement) const {
    return refusal(AdKind::Rewarded, placement).empty();
}

void HouseAds::show(AdKind kind, AdPlacement placement) {
    if (std::string why = refusal(kind, placement); !why.empty()) {
        record(kind, placement, "show", std::move(why));
        return;
    }
    Slot& s = slot(kind);
    // The slot is free as soon as its ad shows, so the next one can load while this one is still
    // on screen.
    s.state = Slot::State::Empty;
    shown_ = Shown{kind, placement, now(), s.promo, record(kind, placement, "show", "shown")};
    if (kind == AdKind::Interstitial) lastInterstitialAt_ = now();
    // Holds the game paused until endFullScreen() releases it; the ad's own timing uses real time
    // and runs on.
    freeze_.take();
    if (kind == AdKind::Interstitial) raiseLater([this, placement] { interstitialShown.raise(placement); });
    else raiseLater([this, placement] { rewardedShown.raise(placement); });
}

std::optional<HouseAds::FullScreenAd> HouseAds::fullScreen() const {
    if (!shown_) return std::nullopt;
    const float seconds = float(now() - shown_->since);
    const float length = shown_->kind == AdKind::Rewarded ? kVideoLength : kCloseAfter;
    // An interstitial up for 1 s has 2 s left until it may close; after 5 s the figure stays at 0.
    return FullScreenAd{shown_->kind, shown_->placement, promo(shown_->promo), seconds,
                        std::max(0.0f, length - seconds)};
}

bool HouseAds::closable() const {
    // A rewarded video may be closed at any moment, at the price of its reward.
    return shown_ && (shown_->kind == AdKind::Rewarded || now() - shown_->since >= kCloseAfter);
}

bool HouseAds::close() {
    if (!closable()) return false;
    endFullScreen(shown_->kind == AdKind::Rewarded ? "closed early" : "closed", false);
    return true;
}

// Needs a full-screen ad in shown_, which its callers check first. All endings pass through here:
// the player's close, hideAllAds() and the video running out. The last is the only one with a
// reward.
void HouseAds::endFullScreen(const char* outcome, bool rewarded) {
    // Copied because the reset below destroys the original.
    const Shown ended = *shown_;
    shown_.reset();
    freeze_.release();
    calls_[ended.call].outcome = outcome;
    const AdPlacement at = ended.placement;
    if (ended.kind == AdKind::Interstitial) {
        raiseLater([this, at] { interstitialClosed.raise(at); });
        return;
    }
    // Queued ahead of the closed event, so a handler of the closing already knows whether the
    // reward was earned.
    if (rewarded) raiseLater([this, at] { rewardedCompleted.raise(at); });
    raiseLater([this, at] { rewardedClosed.raise(at); });
}

// ---- banners -------------------------------------------------------------------------------------

void HouseAds::showBanner(BannerView view, AdPlacement placement) {
    // Views are handed out as 1, 2, 3 and so on, so one above lastView_ was never created.
    if (!started_ || view <= 0 || view > lastView_) {
        record(AdKind::Banner, placement, "show", started_ ? "no such banner view" : "not started");
        return;
    }
    // A view holds one banner at most: asking again drops the earlier one and starts the delay
    // anew.
    hideBanner(view);
    banners_.push_back({view, placement, false, now() + settings_.unit(AdKind::Banner, placement).loadDelay,
                        record(AdKind::Banner, placement, "show", "requested"), nextPromo()});
}

void HouseAds::hideBanner(BannerView view) {
    const auto it = std::find_if(banners_.begin(), banners_.end(), [view](const Banner& b) { return b.view == view; });
    if (it != banners_.end()) removeBanner(size_t(it - banners_.begin()), it->onScreen);
}

// A banner that was on screen gets a new "hide" entry; one still waiting has the outcome of its
// "show" entry rewritten instead.
void HouseAds::removeBanner(size_t index, bool wasShown) {
    const Banner b = banners_[index];
    banners_.erase(banners_.begin() + std::ptrdiff_t(index));
    if (wasShown) record(AdKind::Banner, b.placement, "hide", "hidden");
    else calls_[b.call].outcome = "hidden before it came";
}

const HousePromo* HouseAds::bannerOnScreen() const {
    // Searched from the back, so the banner asked for last wins when several are on screen.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (it->onScreen) return promo(it->promo);
    return nullptr;
}

// Loaded or loading ads keep their slots; only what is on screen and the requested banners go.
void HouseAds::hideAllAds() {
    while (!banners_.empty()) removeBanner(banners_.size() - 1, banners_.back().onScreen);
    if (shown_) endFullScreen(shown_->kind == AdKind::Rewarded ? "closed early" : "closed", false);
}

// ---- the frame ---------------------------------------------------------------------------------

void HouseAds::showToast(std::string_view text) {
    // A new toast replaces the one showing and gets the full time again.
    toast_ = std::string(text);
    toastUntil_ = now() + kToastSeconds;
    debugLog("toast: " + toast_);
}

void HouseAds::beginFrame() {
    const double t = now();
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded})
        if (Slot& s = slot(kind); s.state == Slot::State::Loading && t >= s.dueAt) finishLoad(kind, s);
    // The index moves on only past banners that stay: an erase brings the next one to the same
    // index.
    for (size_t i = 0; i < banners_.size();) {
        Banner& b = banners_[i];
        if (b.onScreen || t < b.dueAt) {
            ++i;
        } else if (fills(settings_.unit(AdKind::Banner, b.placement).fill)) {
            b.onScreen = true;
            calls_[b.call].outcome = "shown";
            ++i;
        } else {
            // Written before the erase, after which b no longer refers to this banner.
            calls_[b.call].outcome = "no fill";
            banners_.erase(banners_.begin() + std::ptrdiff_t(i));
        }
    }
    // A video ends by itself at its full length, while an interstitial stays until it is closed or
    // hidden.
    if (shown_ && shown_->kind == AdKind::Rewarded && t - shown_->since >= kVideoLength)
        endFullScreen("rewarded", true);
    if (!toast_.empty() && t >= toastUntil_) toast_.clear();

    // Handlers may ask for more (a closed ad loads the next): those wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(events_);
    for (const auto& event : due) event();
}

// ---- small helpers -------------------------------------------------------------------------------

size_t HouseAds::record(AdKind kind, AdPlacement placement, const char* request, std::string outcome) {
    debugLog(std::string("ad service: ") + request + " " + adKindName(kind) + " at " + placementName(placement) + ": " + outcome);
    calls_.push_back({kind, placement, request, std::move(outcome)});
    return calls_.size() - 1;
}

bool HouseAds::fills(float rate) {
    // Rates of 1 and above or 0 and below take no number from the generator, so they do not shift
    // the draws of other loads.
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    // Scales the draw to the range 0 to 1; with a rate of 0.25, the lowest quarter of the range
    // fills.
    return double(draws_() - draws_.min()) / double(draws_.max() - draws_.min()) < rate;
}


}  // namespace platform
