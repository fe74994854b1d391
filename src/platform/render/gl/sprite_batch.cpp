#include "platform/render/gl/sprite_batch.hpp"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/texture.hpp"

namespace platform::gl {
namespace {

const char* kSpriteVertex = R"(#version 330 core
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

const char* kSpriteFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUV); }
)";

}  // namespace

SpriteBatch::SpriteBatch() : shader_("sprite", kSpriteVertex, kSpriteFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    shader_.use();
    shader_.set("uTexture", 0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void SpriteBatch::add(const FrameView& view, const Vec3& center, float size, float rotation, const Color& color) {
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
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    vertices_.clear();
}

}  // namespace platform::gl
