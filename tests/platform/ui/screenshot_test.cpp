// The demo menu drawn by the real renderer on the offscreen driver: the UI shows where it was
// laid out, in its colours, with readable text, and the settings panel covers the menu.
// SKYRAMP_KEEP_SHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/offscreen_config.hpp"
#include "support/png_image.hpp"
#include "support/ui_builder.hpp"
#include "ui_demo_scene.hpp"

namespace {

using namespace platform;

skytest::Image shoot(skytest::TestApp& app, const std::string& name) {
    captureScreenshot(name);
    app.step();
    if (const char* keep = std::getenv("SKYRAMP_KEEP_SHOTS")) {
        std::error_code ec;
        std::filesystem::copy_file(app.dataDir() / name, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return skytest::readPng(app.dataDir() / name);
}

// How many pixels of a rectangle are near a colour.
int pixelsNear(const skytest::Image& img, const UiRect& area, std::array<int, 3> rgb, int tolerance = 40) {
    int count = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y)
        for (int x = int(area.min.x); x < int(area.max.x); ++x) {
            const auto p = img.at(x, y);
            if (std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) <= tolerance) ++count;
        }
    return count;
}

float brightness(const skytest::Image& img, const UiRect& area) {
    double sum = 0;
    int n = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y)
        for (int x = int(area.min.x); x < int(area.max.x); ++x, ++n) {
            const auto p = img.at(x, y);
            sum += p[0] + p[1] + p[2];
        }
    return n ? float(sum / n) : 0.0f;
}

UiRect rectOf(skytest::TestApp& app, const char* path) {
    ui().layout();
    return app.scene().findPath(path)->getComponent<RectTransform>()->screenRect();
}

TEST(UiScreenshot, TheMenuAndItsSettingsPanelAsAPlayerSeesThem) {
    skytest::TestApp app(skytest::offscreenConfig(1280, 720));
    ASSERT_TRUE(app.engine().module<Renderer>()->hasWindow()) << app.engine().module<Renderer>()->windowError();
    app.loadBuilt(uidemo::build);
    app.step(3);

    const skytest::Image menu = shoot(app, "ui_menu.png");
    ASSERT_EQ(menu.width, 1280);
    // The play button's face is green, and its label white letters on it.
    const UiRect play = rectOf(app, uidemo::kPlayButton);
    const float area = play.size().x * play.size().y;
    EXPECT_GT(pixelsNear(menu, play, {59, 199, 92}, 60), int(area * 0.35f));
    const UiRect label = rectOf(app, "Canvas/Play/Label");
    EXPECT_GT(pixelsNear(menu, label, {255, 255, 255}, 30), 800);
    // The title is large white text with its shadow below.
    const UiRect title = rectOf(app, "Canvas/Title");
    const int white = pixelsNear(menu, title, {255, 255, 255}, 30);
    EXPECT_GT(white, 6000);
    EXPECT_LT(white, int(title.size().x * title.size().y * 0.5f));

    ASSERT_TRUE(skytest::pressUi(uidemo::kSettingsButton));
    app.step(6);
    (void)shoot(app, "ui_panel_sliding.png");
    app.stepSeconds(1);
    const skytest::Image panel = shoot(app, "ui_panel.png");
    // The card is near white; beside it the menu is dimmed to well under its brightness.
    const UiRect card = rectOf(app, "Canvas/SettingsPanel/Sheet/Card");
    EXPECT_GT(pixelsNear(panel, card, {247, 247, 255}, 20), int(card.size().x * card.size().y * 0.5f));
    UiRect beside = rectOf(app, "Canvas/Garage");
    beside.max.x = card.min.x - 1;
    EXPECT_LT(brightness(panel, beside), 0.6f * brightness(menu, beside));
}

}  // namespace
