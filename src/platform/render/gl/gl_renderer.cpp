#include "platform/render/gl/gl_renderer.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/gl/edge_filter.hpp"
#include "platform/render/gl/effects_pass.hpp"
#include "platform/render/gl/mesh_cache.hpp"
#include "platform/render/gl/mesh_pass.hpp"
#include "platform/render/gl/overlay_pass.hpp"
#include "platform/render/gl/shadow_map.hpp"
#include "platform/render/gl/sky_pass.hpp"
#include "platform/render/gl/texture_cache.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/overlay.hpp"

namespace platform::gl {
namespace {

bool softwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace

GlRenderer::GlRenderer(std::unique_ptr<GlWindow> window) : window_(std::move(window)) {}

// Members go in reverse order: the window, and so the GL context, last.
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::open(const WindowOptions& options, std::string& error) {
    auto window = GlWindow::open(options, error);
    if (!window) return nullptr;
    std::unique_ptr<GlRenderer> r(new GlRenderer(std::move(window)));
    // On the processor the sun's shadow map costs by its texels: a quarter of them there (the
    // shadows soften a little; a graphics card keeps the full map).
    r->software_ = softwareRasteriser();
    if (r->software_) r->shadowFit_.resolution /= 2;
    try {
        r->meshes_ = std::make_unique<MeshCache>();
        r->textures_ = std::make_unique<TextureCache>();
        r->shadowMap_ = std::make_unique<ShadowMap>(r->shadowFit_.resolution);
        r->meshPass_ = std::make_unique<MeshPass>();
        r->skyPass_ = std::make_unique<SkyPass>();
        r->effectsPass_ = std::make_unique<EffectsPass>();
        r->overlayPass_ = std::make_unique<OverlayPass>();
        if (r->software_) r->edgeFilter_ = std::make_unique<EdgeFilter>();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    return r;
}

void GlRenderer::setShadowResolution(int texels) {
    if (software_) texels /= 2;  // as at opening, whichever quality is asked for
    if (texels == shadowFit_.resolution) return;
    shadowFit_.resolution = texels;
    shadowMap_ = std::make_unique<ShadowMap>(texels);
}

void GlRenderer::draw(const Scene& scene, const RenderSettings& settings, const Overlay* overlay, float time,
                      int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    takeSnapshot(scene, settings, width, height, shadowFit_, frame_);
    frame_.time = time;

    meshPass_->drawShadows(frame_, *meshes_, *shadowMap_);
    target_.bind(width, height);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshPass_->drawOpaque(frame_, *meshes_, *textures_, *shadowMap_);
    skyPass_->draw(frame_);
    meshPass_->drawGlass(frame_, *meshes_, *textures_, *shadowMap_);
    effectsPass_->draw(frame_, *textures_);
    drawInsets(scene, settings, target_.drawWidth(), target_.drawHeight());
    if (edgeFilter_ && target_.pictureTexture()) {
        // The world's edges are smoothed (and the world enlarged) on the way to the shown
        // picture; the UI goes on after, at the screen's size and as sharp as it was drawn.
        const ScreenSize window = window_->drawableSize();
        target_.bindResolved(window.width, window.height);
        edgeFilter_->draw(target_.pictureTexture(), target_.drawWidth(), target_.drawHeight(), width, height);
        if (overlay) overlayPass_->draw(*overlay, width, height);
    } else {
        if (overlay) overlayPass_->draw(*overlay, width, height);
        target_.resolve();
    }
    meshes_->collect();
}

// Each inset clears its own rectangle to its colour and draws the world it sees (no sky: radars
// and maps look down on a plain ground). width x height: the picture being drawn.
void GlRenderer::drawInsets(const Scene& scene, const RenderSettings& settings, int width, int height) {
    const std::vector<CameraView> insets = insetViews(scene);
    if (insets.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    for (const CameraView& camera : insets) {
        // Rounded, so the rectangle lands on the same screen pixels whatever the picture's size.
        const int x = int(std::lround(camera.viewport.x * float(width)));
        const int y = int(std::lround(camera.viewport.y * float(height)));
        const int w = int(std::lround((camera.viewport.x + camera.viewport.z) * float(width))) - x;
        const int h = int(std::lround((camera.viewport.y + camera.viewport.w) * float(height))) - y;
        if (w <= 0 || h <= 0) continue;
        takeInsetSnapshot(scene, settings, camera, w, h, frame_.lighting.shadowViewProjection, inset_);
        inset_.time = frame_.time;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshPass_->drawOpaque(inset_, *meshes_, *textures_, *shadowMap_);
        meshPass_->drawGlass(inset_, *meshes_, *textures_, *shadowMap_);
        effectsPass_->draw(inset_, *textures_);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void GlRenderer::present() {
    const ScreenSize window = window_->drawableSize();
    target_.present(window.width, window.height);
    window_->swap();
}

int GlRenderer::drawCalls() const { return meshPass_->drawCalls(); }

}  // namespace platform::gl
