/*
 * Turns the overlay's quads into triangles and draws them in list order, with one draw call for
 * each run of neighbouring quads that share a texture. draw gathers corners in vertices_, flush
 * sends them off and empties the list, and textureFor supplies the texture, uploading it when it
 * is new or its version has moved. Positions stay in pixels until the vertex shader divides them
 * by uScreen.
 */
#include "platform/render/gl/overlay_pass.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <cstddef>

#include "platform/render/overlay.hpp"

namespace platform::gl {
namespace {

const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    // Pixels from the top left to clip space.
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

}  // namespace

OverlayPass::OverlayPass()
    : shader_("overlay", kOverlayVertex, kTintedTextureFragment),
      stream_(sizeof(Vertex), {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}}) {
    white_ = std::make_unique<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}, false);
    shader_.use();
    // Matches the unit flush binds to; the program keeps the value, so once is enough.
    shader_.set("uTexture", 0);
}

const Texture& OverlayPass::textureFor(const Overlay& overlay, int id) {
    const OverlayTexture* source = overlay.texture(id);
    if (!source) return *white_;
    Uploaded& u = textures_[id];
    if (!u.texture) u.texture = std::make_unique<Texture>(source->width, source->height, source->rgba, false);
    else if (u.version != source->version) u.texture->update(source->width, source->height, source->rgba);
    u.version = source->version;
    return *u.texture;
}

void OverlayPass::flush(const Texture& texture) {
    if (vertices_.empty()) return;
    texture.bind(0);
    stream_.drawTriangles(vertices_.data(), vertices_.size());
    // Keeps the capacity, so the next run reuses the memory.
    vertices_.clear();
}

void OverlayPass::draw(const Overlay& overlay, int width, int height) {
    if (overlay.quads().empty()) return;
    shader_.use();
    shader_.set("uScreen", Vec2(float(width), float(height)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor: a half-opaque quad over an opaque pixel leaves 0.5 + 0.5 =
    // 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int current = -1;
    for (const OverlayQuad& q : overlay.quads()) {
        if (q.texture != current) {
            // The gathered vertices belong to the old texture, so they go out before current
            // changes.
            if (current >= 0) flush(textureFor(overlay, current));
            current = q.texture;
        }
        // Rotated quads and fill wedges carry their own corners.
        Vec2 p[4], uv[4];
        quadCorners(q, p, uv);
        const Vertex a{p[0], uv[0], q.color}, b{p[1], uv[1], q.color}, c{p[2], uv[2], q.color}, d{p[3], uv[3], q.color};
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    // The loop flushes only on a change, so the last run is still waiting here.
    flush(textureFor(overlay, current));
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace platform::gl
