// The window's full-screen keys, on a real (offscreen) window.
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "support/offscreen_config.hpp"
#include "support/test_app.hpp"

namespace {

TEST(FullscreenKey, F11AndAltEnterSwitchFullScreen) {
    skytest::TestApp app{skytest::offscreenConfig(160, 120)};
    auto& renderer = *app.engine().module<platform::Renderer>();
    auto& input = *app.engine().module<platform::Input>();
    ASSERT_TRUE(renderer.hasWindow());
    ASSERT_FALSE(renderer.fullscreen());
    // Press and release go in together, so the switch must not depend on the key still being held
    // later.
    input.inject({platform::InputEvent::keyDown(platform::Key::F11), platform::InputEvent::keyUp(platform::Key::F11)});
    app.step(2);
    EXPECT_TRUE(renderer.fullscreen());
    // F11 went in and Alt+Enter must come out again, which shows that both shortcuts toggle the
    // same state. Neither key is released here, so a check added below would start with both still
    // down.
    input.inject({platform::InputEvent::keyDown(platform::Key::LeftAlt), platform::InputEvent::keyDown(platform::Key::Enter)});
    app.step(2);
    EXPECT_FALSE(renderer.fullscreen());
    EXPECT_EQ(platform::screenSize().width, 160) << "back to the window size it had";
    EXPECT_EQ(platform::screenSize().height, 120);
}

}  // namespace
