#pragma once
// The screen: its size in pixels, its resolution and full-screen state, and screenshots.
// Headless runs report the configured size (or the last one set).
#include <filesystem>

namespace platform {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

[[nodiscard]] ScreenSize screenSize();
// The renderer keeps this up to date (window resizes, setResolution).
void setScreenSize(ScreenSize size);

// Windowed: the window takes width x height. Full screen: the display at its own mode.
void setResolution(int width, int height, bool fullscreen);
[[nodiscard]] bool isFullscreen();
// A PNG of this frame at the screen's size, written once the frame is drawn; a relative path
// is taken in the app's data folder.
void captureScreenshot(const std::filesystem::path& file);

}  // namespace platform
