#pragma once
// The desktop's ad service: a house-ad provider. There is no ad network here, so every ad
// promotes one of the game's own modes, cars or levels (the promos of AdSettings):
//   - the interstitial is a full-screen panel whose close button comes up after 3 s of real time;
//   - the rewarded video is a full-screen countdown of 15 s of real time that rewards at its end;
//     closing it early gives nothing;
//   - a banner is a strip at the bottom edge, between the HUD's buttons.
// Loads take their placement's delay and fill at its rate (a fixed-seed draw, so a run is the
// same every time); interstitials keep their placement's gap. While a full-screen ad shows, the
// game is held through a pause hold. The pictures are the game's own widgets: a HouseAdScreen
// (the ad facade's prefab carries one) draws what this service has on screen, mutes the game
// and gives the close button and the back key to the player.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/pause.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/services/ad_settings.hpp"

namespace platform {

class Engine;

class HouseAds : public AdMediation {
public:
    static constexpr float kCloseAfter = 3;      // real seconds before an interstitial may be closed
    static constexpr float kVideoLength = 15;    // real seconds a rewarded video runs
    static constexpr float kToastSeconds = 2.5;  // real seconds a toast stays

    explicit HouseAds(Engine& engine) : engine_(engine) {}

    // Until configured, no load fills (a test or the app says what is available).
    void configure(AdSettings settings);
    [[nodiscard]] const AdSettings& settings() const { return settings_; }

    void start(bool userConsent) override;
    void setUserConsent(bool userConsent) override;
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] bool userConsent() const { return consent_; }

    [[nodiscard]] bool isInterstitialAvailable(AdPlacement placement) const override;
    void loadInterstitial(AdPlacement placement) override { load(AdKind::Interstitial, placement); }
    void showInterstitial(AdPlacement placement) override { show(AdKind::Interstitial, placement); }
    [[nodiscard]] bool isRewardedVideoAvailable(AdPlacement placement) const override;
    void loadRewardedVideo(AdPlacement placement) override { load(AdKind::Rewarded, placement); }
    void showRewardedVideo(AdPlacement placement) override { show(AdKind::Rewarded, placement); }
    [[nodiscard]] BannerView createBannerView() override { return ++lastView_; }
    void showBanner(BannerView view, AdPlacement placement) override;
    void hideBanner(BannerView view) override;
    void hideAllAds() override;
    void showToast(std::string_view text) override;
    [[nodiscard]] const std::vector<AdCall>& calls() const override { return calls_; }

    // ---- what the screen draws ----
    struct FullScreenAd {
        AdKind kind;
        AdPlacement placement;
        const HousePromo* promo;
        float seconds;     // real seconds on screen
        float secondsLeft; // a rewarded video: until its reward; an interstitial: until it may close
    };
    [[nodiscard]] std::optional<FullScreenAd> fullScreen() const;
    // The player closes the full-screen ad (its close button or the back key). False when none
    // shows or an interstitial's close button is not up yet.
    bool close();
    [[nodiscard]] bool closable() const;
    // The banner on screen (the last one shown), with the promo it carries.
    [[nodiscard]] const HousePromo* bannerOnScreen() const;
    // The toast's text, or "" when none shows.
    [[nodiscard]] const std::string& toast() const { return toast_; }

    // Due loads and banners, the end of a rewarded video, the toast; then this frame's events.
    void beginFrame() override;

private:
    struct Slot {  // the one interstitial or rewarded video this service holds
        enum class State { Empty, Loading, Ready } state = State::Empty;
        AdPlacement placement = AdPlacement::Default;  // where it was loaded
        double dueAt = 0;
        size_t call = 0;  // its load in calls_
        int promo = 0;
    };
    struct Shown {
        AdKind kind;
        AdPlacement placement;
        double since;
        int promo;
        size_t call;
    };
    struct Banner {
        BannerView view;
        AdPlacement placement;
        bool onScreen = false;  // else requested, coming at dueAt
        double dueAt = 0;
        size_t call = 0;
        int promo = 0;
    };

    void load(AdKind kind, AdPlacement placement);
    void show(AdKind kind, AdPlacement placement);
    // "" or why an ad of this kind cannot show at the placement now.
    [[nodiscard]] std::string refusal(AdKind kind, AdPlacement placement) const;
    void finishLoad(AdKind kind, Slot& slot);
    void endFullScreen(const char* outcome, bool rewarded);
    void removeBanner(size_t index, bool wasShown);
    size_t record(AdKind kind, AdPlacement placement, const char* request, std::string outcome);
    [[nodiscard]] Slot& slot(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    [[nodiscard]] const Slot& slot(AdKind kind) const { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    [[nodiscard]] double now() const;
    [[nodiscard]] bool fills(float rate);
    int nextPromo() { return promoTurn_++; }
    [[nodiscard]] const HousePromo* promo(int turn) const { return &settings_.promos[size_t(turn) % settings_.promos.size()]; }
    void raiseLater(std::function<void()> event) { events_.push_back(std::move(event)); }

    Engine& engine_;
    AdSettings settings_ = AdSettings{}.none();
    bool started_ = false;
    bool consent_ = false;
    Slot interstitial_, rewarded_;
    std::optional<Shown> shown_;
    std::optional<double> lastInterstitialAt_;
    std::vector<Banner> banners_;  // requested or on screen, in the order they were asked for
    BannerView lastView_ = 0;
    std::string toast_;
    double toastUntil_ = 0;
    std::vector<AdCall> calls_;
    std::vector<std::function<void()>> events_;
    std::minstd_rand draws_{20240611};
    int promoTurn_ = 0;
    PauseHold freeze_;
};

// The running engine's house-ad service.
[[nodiscard]] HouseAds& houseAds();

}  // namespace platform
