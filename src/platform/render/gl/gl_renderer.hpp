#pragma once
// The picture of one frame on a GL window: sun shadows, lit world, sky, glass, particles,
// flares, then the UI overlay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/gl_window.hpp"
#include "platform/render/gl/scene_snapshot.hpp"

namespace platform {
class Scene;
class Overlay;
struct RenderSettings;
}

namespace platform::gl {

class MeshPass;
class SkyPass;
class EffectsPass;
class OverlayPass;
class ShadowMap;
class MeshCache;
class TextureCache;

class GlRenderer {
public:
    // Null with `error` set when the window or the GL resources cannot be made.
    [[nodiscard]] static std::unique_ptr<GlRenderer> open(const WindowOptions& options, std::string& error);
    ~GlRenderer();

    [[nodiscard]] GlWindow& window() { return *window_; }
    // Draws into the back buffer at the window's drawable size.
    void draw(const Scene& scene, const RenderSettings& settings, const Overlay* overlay, float time);
    // The picture just drawn (before present), RGBA rows from the top.
    void readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) const;
    void present() { window_->swap(); }
    [[nodiscard]] int drawCalls() const;

private:
    explicit GlRenderer(std::unique_ptr<GlWindow> window);

    std::unique_ptr<GlWindow> window_;  // first in, last out: the context outlives the passes
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<SkyPass> skyPass_;
    std::unique_ptr<EffectsPass> effectsPass_;
    std::unique_ptr<OverlayPass> overlayPass_;
    ShadowFit shadowFit_;
    FrameData frame_;
    int width_ = 0, height_ = 0;
};

}  // namespace platform::gl
