#pragma once
// The size of the screen in pixels. The renderer keeps it up to date (window resizes,
// setResolution); input reads it to place the pointer. Headless runs report the configured
// size (or the last one set).

namespace platform {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

[[nodiscard]] ScreenSize screenSize();
void setScreenSize(ScreenSize size);

}  // namespace platform
