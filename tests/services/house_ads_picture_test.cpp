// The house ads drawn by the real renderer on the offscreen driver, over a lit scene with a HUD
// button in each bottom corner: the interstitial and the video cover the whole screen, the
// interstitial's close button comes up after 3 s, the video's bar fills, and the banner sits at
// the bottom edge between the corners. SKYRAMP_KEEP_SHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/ad_settings_file.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/ads_manager.hpp"
#include "support/offscreen_config.hpp"
#include "support/png_image.hpp"
#include "support/scene_fixture.hpp"

namespace {

using platform::AdPlacement;
using platform::UiRect;

// The prefab over the default sky, with two magenta HUD buttons where the steering buttons and
// the pedals sit.
constexpr const char* kScene = R"({ "scene": "level", "objects": [
    { "prefab": "prefabs/ads_manager.json" },
    { "name": "Main Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
    { "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
      "children": [
        { "name": "Left", "position": [255, 150, 0], "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [420, 220] },
          { "type": "Image", "color": "#ff00ff" } ] },
        { "name": "Right", "position": [-255, 150, 0], "components": [
          { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [420, 220] },
          { "type": "Image", "color": "#ff00ff" } ] } ] } ] })";

// Each test gets a running game with the ads manager and the two magenta buttons loaded. The tests
// then show an ad, step time, take a picture with shoot() and count colours inside rectangles from
// rectOf().
class HouseAdPictures : public ::testing::Test {
protected:
    // The size has to agree with kWholeScreen below, which is given in the pixels of this screen.
    HouseAdPictures() : app(skytest::offscreenConfig(1280, 720)) {}

    void SetUp() override {
        // Without a window there is nothing to photograph. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(app.engine().module<platform::Renderer>()->hasWindow())
            << app.engine().module<platform::Renderer>()->windowError();
        platform::houseAds().configure(platform::AdSettings{}.always());
        ASSERT_EQ(skytest::loadSceneText(app, kScene, {}, "level"), "");
        app.step(3);  // started, loaded
    }

    // The capture is only requested here. The frame stepped after it draws and writes the file,
    // which is then read from the data folder, so each shot also moves the game on by one frame.
    skytest::Image shoot(const std::string& name) {
        platform::captureScreenshot(name);
        app.step();
        // Keeping a copy is a convenience: the error code swallows a failed copy, so a missing
        // folder neither throws nor fails the test. Pictures from an earlier run are overwritten.
        if (const char* keep = std::getenv("SKYRAMP_KEEP_SHOTS")) {
            std::error_code ec;
            std::filesystem::copy_file(app.dataDir() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return skytest::readPng(app.dataDir() / name);
    }

    // Layout runs first, so the rectangle reflects what has just been shown or hidden. The result
    // is in screen pixels with y growing downwards, which is why it can index the picture
    // directly. The path must exist, since the lookup is not checked.
    UiRect rectOf(const char* path) {
        platform::ui().layout();
        return app.scene().findPath(path)->getComponent<platform::RectTransform>()->screenRect();
    }

    skytest::TestApp app;
};

// A pixel counts when its red, green and blue differences add up to no more than the tolerance.
// Against magenta with 40, (245, 10, 250) differs by 25 and counts, while (230, 20, 240) differs
// by 60 and does not. The area is cut to the picture, so a rectangle hanging over the edge is
// allowed and one wholly outside gives 0.
int pixelsNear(const skytest::Image& img, const UiRect& area, std::array<int, 3> rgb, int tolerance = 40) {
    int count = 0;
    for (int y = std::max(0, int(area.min.y)); y < std::min(img.height, int(area.max.y)); ++y)
        for (int x = std::max(0, int(area.min.x)); x < std::min(img.width, int(area.max.x)); ++x) {
            const auto p = img.at(x, y);
            if (std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) <= tolerance) ++count;
        }
    return count;
}

const UiRect kWholeScreen{{0, 0}, {1280, 720}};
// kHud must stay the #ff00ff of the two buttons in kScene, or the checks for zero HUD pixels would
// pass without proving anything.
constexpr std::array<int, 3> kHud{255, 0, 255}, kCta{57, 196, 90};
constexpr double kCoarseStep = 0.1;  // frames of a tenth of a second: the software renderer is slow

TEST_F(HouseAdPictures, TheInterstitialCoversTheGameAndOffersItsCloseAfterThreeSeconds) {
    game::AdsManager::Instance->SHOW_INTERTITIAL(AdPlacement::OnPause);
    app.step(2);
    const skytest::Image waiting = shoot("ad_interstitial_waiting.png");
    EXPECT_EQ(pixelsNear(waiting, kWholeScreen, kHud), 0) << "nothing of the game shows through";
    EXPECT_GT(pixelsNear(waiting, rectOf("AdsManager/HouseAds/Interstitial/Card/Cta"), kCta), 20000);
    EXPECT_FALSE(app.scene().findPath("AdsManager/HouseAds/Interstitial/Close")->activeSelf());

    // The frames already stepped for the first picture come on top of these three seconds, so the
    // wait is over by the second one.
    app.stepSeconds(3, kCoarseStep);
    const skytest::Image closable = shoot("ad_interstitial.png");
    const UiRect close = rectOf("AdsManager/HouseAds/Interstitial/Close");
    // The wider tolerance also takes in slightly grey pixels: (235, 235, 235) differs from white
    // by exactly 60 and still counts.
    EXPECT_GT(pixelsNear(closable, close, {255, 255, 255}, 60), 150) << "the close cross is up";
    EXPECT_EQ(platform::ui().press("AdsManager/HouseAds/Interstitial/Close"), "");
    app.step(2);
    // Each button is 420 by 220 on a 1920 by 1080 canvas. At 1280 by 720 that shrinks by two
    // thirds to about 280 by 147, some 41000 pixels, so both must be almost fully visible again to
    // pass 80000.
    EXPECT_GT(pixelsNear(shoot("ad_closed.png"), kWholeScreen, kHud), 2 * 40000) << "the game again";
}

TEST_F(HouseAdPictures, TheVideoCoversTheGameAndItsBarFillsAsItRuns) {
    platform::houseAds().showRewardedVideo(AdPlacement::onReward);
    app.stepSeconds(2, kCoarseStep);
    const UiRect bar = rectOf("AdsManager/HouseAds/Video/Progress");
    const skytest::Image early = shoot("ad_video_early.png");
    EXPECT_EQ(pixelsNear(early, kWholeScreen, kHud), 0);
    app.stepSeconds(9, kCoarseStep);
    const skytest::Image late = shoot("ad_video.png");
    const std::array<int, 3> gold{255, 201, 40};
    // The pictures are taken about 2 and 11 seconds into the video, over five times as long, so
    // asking for three times the gold leaves room for rounding and the bar's ends.
    EXPECT_GT(pixelsNear(late, bar, gold), 3 * pixelsNear(early, bar, gold));
}

TEST_F(HouseAdPictures, TheBannerSitsAtTheBottomEdgeBetweenTheHudCorners) {
    game::AdsManager::Instance->SHOW_BANNER(AdPlacement::MainMenu);
    app.step(2);
    const skytest::Image shot = shoot("ad_banner.png");
    const UiRect banner = rectOf("AdsManager/HouseAds/Banner");
    EXPECT_GT(banner.min.y, 600) << "at the bottom edge";
    // Only two fifths of the strip has to show its light ground, because the text, picture and
    // badge cover part of the rest.
    EXPECT_GT(pixelsNear(shot, banner, {244, 246, 255}, 30), int(banner.size().x * banner.size().y * 0.4f));
    for (const char* corner : {"Canvas/Left", "Canvas/Right"}) {
        const UiRect hud = rectOf(corner);
        // The two need only be apart sideways: the button ends before the banner starts, or starts
        // after it ends.
        EXPECT_TRUE(hud.max.x < banner.min.x || hud.min.x > banner.max.x) << corner << " stays uncovered";
        EXPECT_GT(pixelsNear(shot, hud, kHud), int(hud.size().x * hud.size().y * 0.9f)) << corner;
    }
}

// The promos the game ships, each in its turn on the strip: the longest still fits beside the
// picture and the badge, on two lines if need be.
TEST_F(HouseAdPictures, EveryPromoOfTheGameFitsTheBannerStrip) {
    platform::AdSettings settings;
    ASSERT_EQ(app::chooseAdSettings("always", SKYRAMP_TEST_ASSETS, settings), "");
    // This replaces the settings made in SetUp, so the banner draws on the game's own promos.
    platform::houseAds().configure(settings);
    const auto* text = app.scene().findPath("AdsManager/HouseAds/Banner/Text")->getComponent<platform::Text>();
    const auto* box = text->gameObject().getComponent<platform::RectTransform>();
    std::set<std::string> shown;
    for (size_t i = 0; i < settings.promos.size(); ++i) {
        game::AdsManager::Instance->SHOW_BANNER(AdPlacement::MainMenu);
        app.step(2);
        SCOPED_TRACE(text->text);
        shown.insert(text->text);
        // Only the size of the text box matters for fitting, so it is laid out at the origin.
        EXPECT_TRUE(platform::layoutText(*text, {{0, 0}, box->size()}).fits);
    }
    // A set drops repeats, so the sizes agree only if the calls, one per promo, each brought a
    // different text.
    EXPECT_EQ(shown.size(), settings.promos.size()) << "each promo had its turn";
}

}  // namespace
