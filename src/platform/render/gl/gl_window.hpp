#pragma once
// The SDL window and its OpenGL 3.3 core context.
#include <memory>
#include <string>

#include "platform/render/screen.hpp"

struct SDL_Window;

namespace platform::gl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class GlWindow {
public:
    // Null with `error` set when there is no video device or no GL 3.3 core context.
    [[nodiscard]] static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Pixels of the window's back buffer (its size: no high-DPI scaling, so pointer
    // coordinates and screen pixels agree).
    [[nodiscard]] ScreenSize drawableSize() const;
    [[nodiscard]] bool minimized() const;
    [[nodiscard]] bool fullscreen() const;
    // Full screen keeps the desktop's own mode; windowed goes back to the last window size.
    void setFullscreen(bool on);
    void setSize(int width, int height);
    void swap();

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

}  // namespace platform::gl
