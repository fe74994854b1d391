// Headless runs: no window and no GL, yet the screen size, the render settings and the
// screenshot requests behave, so game code needs no special case.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "support/png_image.hpp"
#include "support/test_app.hpp"

namespace {

TEST(Headless, OpensNoWindowAndKeepsTheScreenSize) {
    platform::EngineConfig config;
    config.width = 800;
    config.height = 480;
    skytest::TestApp app(config);
    const auto* renderer = app.engine().module<platform::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->hasWindow());
    // Running without a window is intended here, so it must not be reported as a failure to open
    // one.
    EXPECT_EQ(renderer->windowError(), "");
    // SDL's video subsystem must not even be started, so the test also runs on a machine without a
    // display.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(platform::screenSize().width, 800);
    EXPECT_EQ(platform::screenSize().height, 480);

    platform::setResolution(1248, 576, true);
    app.step(3);
    EXPECT_EQ(platform::screenSize().width, 1248);
    EXPECT_EQ(platform::screenSize().height, 576);
    EXPECT_TRUE(platform::isFullscreen());
    // The three frames above ran the game loop, yet none may count as drawn.
    EXPECT_EQ(renderer->framesDrawn(), 0);
}

TEST(Headless, ScreenshotIsABlackPictureOfTheScreenSize) {
    skytest::TestApp app;
    platform::setResolution(320, 200, false);
    // This only files a request. The relative name ends up in the app's data folder, and the
    // picture is written during the next step.
    platform::captureScreenshot("Screenshot1.png");
    EXPECT_FALSE(std::filesystem::exists(app.dataDir() / "Screenshot1.png")) << "written once the frame is drawn";
    app.step();
    const skytest::Image img = skytest::readPng(app.dataDir() / "Screenshot1.png");
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    // Black but opaque: the alpha must be 255.
    EXPECT_EQ(img.at(10, 10), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(Headless, ScreenshotToAnUnwritablePlaceIsLoggedAndNothingElse) {
    skytest::TestApp app;
    // The parent folder does not exist, and the writer must neither create it nor let the failure
    // escape from the step.
    platform::captureScreenshot(app.dataDir() / "no-such-folder" / "shot.png");
    app.step();
    EXPECT_TRUE(platform::logContains("screenshot: cannot write"));
    EXPECT_FALSE(std::filesystem::exists(app.dataDir() / "no-such-folder"));
    app.step();  // the request is not retried
    // The log keeps lines from both frames, so a request left in the queue would show up as a
    // second message.
    EXPECT_EQ(std::count_if(platform::capturedLog().begin(), platform::capturedLog().end(),
                            [](const std::string& l) { return l.find("screenshot:") != std::string::npos; }),
              1);
}

TEST(Headless, RefusesResolutionsNoScreenHas) {
    skytest::TestApp app;
    const platform::ScreenSize before = platform::screenSize();
    // Each pair has one acceptable side and one that is zero, negative or far too large. A refusal
    // must leave both sides as they were, not take over the good one.
    for (const auto& [w, h] : {std::pair{0, 600}, std::pair{800, -1}, std::pair{100000, 600}}) {
        platform::setResolution(w, h, false);
        EXPECT_EQ(platform::screenSize().width, before.width);
        EXPECT_EQ(platform::screenSize().height, before.height);
    }
    EXPECT_TRUE(platform::logContains("refused"));
}

}  // namespace
