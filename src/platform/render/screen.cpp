/*
 * Forwards the free screen functions to the running engine's Renderer, so they may be called only
 * while an engine with that module exists.
 */
#include "platform/render/screen.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/renderer.hpp"

namespace platform {
void setResolution(int width, int height, bool fullscreen) {
    engine().module<Renderer>()->setResolution(width, height, fullscreen);
}

bool isFullscreen() { return engine().module<Renderer>()->fullscreen(); }

void captureScreenshot(const std::filesystem::path& file) { engine().module<Renderer>()->captureScreenshot(file); }

}  // namespace platform
