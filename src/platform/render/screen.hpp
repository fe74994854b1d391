#pragma once
// The screen (window) size in pixels. Headless runs report the configured size.
#include <string>

namespace platform {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

[[nodiscard]] ScreenSize screenSize();
// The renderer keeps this up to date (window resizes, setResolution).
void setScreenSize(ScreenSize size);

}  // namespace platform
