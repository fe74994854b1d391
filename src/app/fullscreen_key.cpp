/*
 * Once a frame, finds the renderer and flips full screen when F11 goes down, or when Enter goes
 * down while either Alt is held; with no renderer or no window it does nothing.
 */
#include "app/fullscreen_key.hpp"

#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"

namespace app {

SKYRAMP_MODULE(FullscreenKey)

void FullscreenKey::beginFrame() {
    auto* renderer = platform::engine().module<platform::Renderer>();
    if (!renderer || !renderer->hasWindow()) return;
    const platform::Input& keys = platform::input();
    const bool alt = keys.key(platform::Key::LeftAlt) || keys.key(platform::Key::RightAlt);
    if (keys.keyDown(platform::Key::F11) || (alt && keys.keyDown(platform::Key::Enter))) renderer->toggleFullscreen();
}

}  // namespace app
