/*
 * Copies the state of the houseAds() service onto the interstitial, video, banner and toast
 * objects at each update(). The service supplies the ad, its times and the toast; the screen shows
 * or hides each part to match and fills in its labels and pictures. While a full-screen ad is up,
 * holdTheGame() mutes the sound and captures the back key, and onDisable() releases both.
 */
#include "platform/ui/house_ad_screen.hpp"

#include <cmath>
#include <string>

#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

// An unset reference is skipped, so a screen may leave out labels it does not use.
void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void setPicture(const Ref<Image>& image, const std::string& sprite) {
    if (image) image->sprite.name = sprite;
}

// Whole seconds left, counted up as a clock shows them (2.3 s left reads 3).
std::string secondsLabel(float seconds) { return std::to_string(int(std::ceil(seconds))); }

constexpr float kJumpSeconds = 2.5f;  // one pass of the video's car over its ramp
constexpr float kJumpWidth = 1300;    // reference units the car travels in a pass
constexpr float kJumpHeight = 170;

}  // namespace

void HouseAdScreen::describe(Describe<HouseAdScreen>& d) {
    using S = HouseAdScreen;
    d.field("interstitial", &S::interstitial)
        .field("promoTitle", &S::promoTitle)
        .field("promoText", &S::promoText)
        .field("promoPicture", &S::promoPicture)
        .field("closeButton", &S::closeButton)
        .field("closeCountdown", &S::closeCountdown)
        .field("video", &S::video)
        .field("videoTitle", &S::videoTitle)
        .field("videoCountdown", &S::videoCountdown)
        .field("videoProgress", &S::videoProgress)
        .field("videoCar", &S::videoCar)
        .field("banner", &S::banner)
        .field("bannerText", &S::bannerText)
        .field("bannerPicture", &S::bannerPicture)
        .field("toast", &S::toast)
        .field("toastText", &S::toastText)
        .method("Close", &S::Close);
}

SKYRAMP_COMPONENT(HouseAdScreen)

void HouseAdScreen::Close() { houseAds().close(); }

void HouseAdScreen::update() {
    HouseAds& ads = houseAds();
    const std::optional<HouseAds::FullScreenAd> ad = ads.fullScreen();
    // Called with or without an ad, so the hold ends on the first update in which the service
    // reports none.
    holdTheGame(ad.has_value());
    // ad was fetched before this call, so the rest of this update still draws from it and the
    // closed ad leaves the screen on the next one.
    if (ad && input().capturedBackKeyDown()) ads.close();

    const bool promo = ad && ad->kind == AdKind::Interstitial;
    show(interstitial, promo);
    if (promo) {
        setText(promoTitle, ad->promo->title);
        setText(promoText, ad->promo->text);
        setPicture(promoPicture, ad->promo->picture);
        show(closeButton, ads.closable());
        // The countdown goes blank in the same update that shows the close button.
        setText(closeCountdown, ads.closable() ? "" : secondsLabel(ad->secondsLeft));
    }
    const bool playing = ad && ad->kind == AdKind::Rewarded;
    show(video, playing);
    if (playing) {
        setText(videoTitle, ad->promo->title);
        playVideo(ad->seconds, ad->secondsLeft);
    }

    // A full-screen ad of either kind hides the banner.
    const HousePromo* strip = ad ? nullptr : ads.bannerOnScreen();
    show(banner, strip != nullptr);
    if (strip) {
        setText(bannerText, strip->title + "  -  " + strip->text);
        setPicture(bannerPicture, strip->picture);
    }
    show(toast, !ads.toast().empty());
    setText(toastText, ads.toast());
}

void HouseAdScreen::playVideo(float seconds, float secondsLeft) {
    setText(videoCountdown, secondsLeft > 0 ? "Reward in " + secondsLabel(secondsLeft) + " s" : "Reward earned!");
    if (videoProgress) videoProgress->setFillAmount(seconds / HouseAds::kVideoLength);
    if (!videoCar) return;
    // Up the ramp, a parabola through the air with the nose following the arc, down, again.
    const float phase = std::fmod(seconds, kJumpSeconds) / kJumpSeconds;
    // At 3.125 s the phase is 0.25, a quarter into the second pass: x is -325, air is 0.75 and the
    // height 127.5.
    const float x = (phase - 0.5f) * kJumpWidth;
    const float air = 4 * phase * (1 - phase);  // 0 at either end, 1 at the top
    videoCar->setLocalPosition({x, kJumpHeight * air, 0});
    // The nose starts at 25 degrees, is level at the top of the arc and ends at -25.
    videoCar->setLocalEulerAngles({0, 0, 25 * (1 - 2 * phase)});
}

// Game time is held by the service itself; the sound and the back key are the screen's.
void HouseAdScreen::holdTheGame(bool hold) {
    // update() calls this every time, but the mute and the key capture are touched only when an ad
    // starts or ends.
    if (hold == holding_) return;
    holding_ = hold;
    if (AudioSystem* audio = audioSystem()) audio->setMuted(hold);
    input().setBackKeyCaptured(hold);
}

// A screen disabled during an ad can no longer count on update() to end the hold, and the sound
// would stay muted.
void HouseAdScreen::onDisable() { holdTheGame(false); }

}  // namespace platform
