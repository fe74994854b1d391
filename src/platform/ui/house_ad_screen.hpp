#pragma once
// Draws what the house-ad service (platform/services/house_ads.hpp) has on screen, with the
// game's own widgets: the interstitial's promo panel, the rewarded video, the banner strip and
// the toast. It sits on a canvas above every other (prefabs/house_ads.json) and only shows and
// fills the panels the scene file lays out. While a full-screen ad is up it mutes the game and
// captures the back key, which closes the ad (once it may close) and does nothing else; the
// panels cover the whole screen, so no press or focus reaches what lies below.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class GameObject;
class Image;
class Text;
class Transform;

class HouseAdScreen : public Component {
public:
    Ref<GameObject> interstitial;    // the full-screen promo
    Ref<Text> promoTitle, promoText;
    Ref<Image> promoPicture;
    Ref<GameObject> closeButton;     // the interstitial's, up once it may close
    Ref<Text> closeCountdown;        // the seconds until then
    Ref<GameObject> video;           // the rewarded video, closable at any time
    Ref<Text> videoTitle, videoCountdown;
    Ref<Image> videoProgress;        // fills along the video
    Ref<Transform> videoCar;         // the animated piece: a car over a ramp, again and again
    Ref<GameObject> banner;
    Ref<Text> bannerText;
    Ref<Image> bannerPicture;
    Ref<GameObject> toast;
    Ref<Text> toastText;

    static void describe(Describe<HouseAdScreen>& d);

    // The close buttons.
    void Close();

    void update() override;
    void onDisable() override;

private:
    void playVideo(float seconds, float secondsLeft);
    void holdTheGame(bool hold);
    bool holding_ = false;
};

}  // namespace platform
