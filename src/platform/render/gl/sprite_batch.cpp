/*
 * Gathers camera-facing quads on the CPU and draws them together with one texture and one blend
 * mode. add() expands each sprite into six vertices, and flush() uploads the lot, draws it and
 * clears the list. Sprites that need another texture or blend mode need a flush in between.
 */
#include "platform/render/gl/sprite_batch.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <cmath>
#include <cstddef>

#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/texture.hpp"

namespace platform::gl {
namespace {

const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

}  // namespace

SpriteBatch::SpriteBatch()
    : shader_("sprite", kSpriteVertex, kTintedTextureFragment),
      stream_(sizeof(Vertex), {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}}) {
    shader_.use();
    shader_.set("uTexture", 0);
}

void SpriteBatch::add(const FrameView& view, const Vec3& center, float size, float rotation, const Color& color) {
    // Both terms carry half the size, so right and up reach from the centre to an edge: size 2
    // without rotation puts the corners 1 unit out along each axis.
    const float c = std::cos(rotation) * size * 0.5f, s = std::sin(rotation) * size * 0.5f;
    const Vec3 right = view.right * c + view.up * s;
    const Vec3 up = view.up * c - view.right * s;
    const Vertex a{center - right - up, {0, 0}, color}, b{center + right - up, {1, 0}, color};
    const Vertex d{center + right + up, {1, 1}, color}, e{center - right + up, {0, 1}, color};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void SpriteBatch::flush(const FrameView& view, const Texture& texture, bool additive) {
    if (vertices_.empty()) return;
    shader_.use();
    shader_.set("uViewProjection", view.viewProjection);
    texture.bind(0);
    glEnable(GL_BLEND);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, overlapping sprites blend instead of cutting holes in each other. They
    // blend in the order added, which shows in alpha mode.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    stream_.drawTriangles(vertices_.data(), vertices_.size());
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    vertices_.clear();
}

}  // namespace platform::gl
