#include "platform/render/gl/gl_renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/gl/effects_pass.hpp"
#include "platform/render/gl/mesh_cache.hpp"
#include "platform/render/gl/mesh_pass.hpp"
#include "platform/render/gl/overlay_pass.hpp"
#include "platform/render/gl/shadow_map.hpp"
#include "platform/render/gl/sky_pass.hpp"
#include "platform/render/gl/texture_cache.hpp"
#include "platform/render/overlay.hpp"

namespace platform::gl {

GlRenderer::GlRenderer(std::unique_ptr<GlWindow> window) : window_(std::move(window)) {}

GlRenderer::~GlRenderer() {
    // GL objects go while the context still stands.
    overlayPass_.reset();
    effectsPass_.reset();
    skyPass_.reset();
    meshPass_.reset();
    shadowMap_.reset();
    textures_.reset();
    meshes_.reset();
}

std::unique_ptr<GlRenderer> GlRenderer::open(const WindowOptions& options, std::string& error) {
    auto window = GlWindow::open(options, error);
    if (!window) return nullptr;
    std::unique_ptr<GlRenderer> r(new GlRenderer(std::move(window)));
    try {
        r->meshes_ = std::make_unique<MeshCache>();
        r->textures_ = std::make_unique<TextureCache>();
        r->shadowMap_ = std::make_unique<ShadowMap>(r->shadowFit_.resolution);
        r->meshPass_ = std::make_unique<MeshPass>();
        r->skyPass_ = std::make_unique<SkyPass>();
        r->effectsPass_ = std::make_unique<EffectsPass>();
        r->overlayPass_ = std::make_unique<OverlayPass>();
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

void GlRenderer::draw(const Scene& scene, const RenderSettings& settings, const Overlay* overlay, float time) {
    const ScreenSize size = window_->drawableSize();
    width_ = std::max(1, size.width);
    height_ = std::max(1, size.height);
    takeSnapshot(scene, settings, width_, height_, shadowFit_, frame_);
    frame_.time = time;

    meshPass_->drawShadows(frame_, *meshes_, *shadowMap_);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshPass_->drawOpaque(frame_, *meshes_, *textures_, *shadowMap_);
    skyPass_->draw(frame_);
    meshPass_->drawGlass(frame_, *meshes_, *textures_, *shadowMap_);
    effectsPass_->draw(frame_, *textures_);
    if (overlay) overlayPass_->draw(*overlay, width_, height_);
    meshes_->collect();
}

void GlRenderer::readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) const {
    width = width_;
    height = height_;
    std::vector<std::uint8_t> upsideDown(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL's rows start at the bottom; files start at the top.
    rgba.resize(upsideDown.size());
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(upsideDown.begin() + std::ptrdiff_t(size_t(height - 1 - y) * row), row,
                    rgba.begin() + std::ptrdiff_t(size_t(y) * row));
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the screen is opaque
}

int GlRenderer::drawCalls() const { return meshPass_->drawCalls(); }

}  // namespace platform::gl
