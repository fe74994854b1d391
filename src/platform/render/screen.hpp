#pragma once
// The screen: its size in pixels, its resolution and full-screen state, and screenshots.
#include <filesystem>

#include "platform/core/screen_size.hpp"

namespace platform {

// Windowed: the window takes width x height. Full screen: the display at its own mode.
void setResolution(int width, int height, bool fullscreen);
[[nodiscard]] bool isFullscreen();
// A PNG of this frame at the screen's size, written once the frame is drawn; a relative path
// is taken in the app's data folder.
void captureScreenshot(const std::filesystem::path& file);

}  // namespace platform
