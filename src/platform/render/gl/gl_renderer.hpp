#pragma once
// The picture of one frame on a GL window: sun shadows, lit world, sky, glass, particles,
// flares, the insets of the other cameras, then the UI overlay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/gl_window.hpp"
#include "platform/render/gl/render_target.hpp"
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
class EdgeFilter;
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
    // Draws the frame at width x height (the screen's size).
    void draw(const Scene& scene, const RenderSettings& settings, const Overlay* overlay, float time, int width,
              int height);
    // The picture just drawn, RGBA rows from the top, at the size it was drawn.
    void readPixels(std::vector<std::uint8_t>& rgba) const { target_.read(rgba); }
    // Shows it in the window, scaled to fit.
    void present();
    [[nodiscard]] int drawCalls() const;
    void setMultisampling(int samples) { target_.setSamples(samples); }
    // The driver draws on the processor (Mesa's llvmpipe and its kind): every pixel shaded costs,
    // so edges are smoothed by a filter over the picture when it is drawn one sample a pixel.
    [[nodiscard]] bool software() const { return software_; }
    // Texels across the sun's shadow map (a new map when it changes); half as many across on a
    // software renderer.
    void setShadowResolution(int texels);
    // The share of each side a software renderer draws the world at before the edge filter
    // enlarges it to the screen (1: the screen's size); the UI is drawn at the screen's size.
    // A graphics card always draws at the screen's size.
    void setRenderScale(float scale) {
        if (software_) target_.setScale(scale);
    }

private:
    explicit GlRenderer(std::unique_ptr<GlWindow> window);
    void drawInsets(const Scene& scene, const RenderSettings& settings, int width, int height);

    std::unique_ptr<GlWindow> window_;  // first: the context outlives everything below
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<SkyPass> skyPass_;
    std::unique_ptr<EffectsPass> effectsPass_;
    std::unique_ptr<OverlayPass> overlayPass_;
    std::unique_ptr<EdgeFilter> edgeFilter_;  // software renderers only
    bool software_ = false;
    ShadowFit shadowFit_;
    RenderTarget target_;
    FrameData frame_;
    FrameData inset_;
};

}  // namespace platform::gl
