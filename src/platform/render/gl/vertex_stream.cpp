/*
 * Streams short-lived vertices through one buffer: the constructor records the attribute layout in
 * a vertex array, and drawTriangles() replaces the buffer's contents and draws them.
 */
#include "platform/render/gl/vertex_stream.hpp"

#include "platform/render/gl/gl_api.hpp"

namespace platform::gl {

const char* const kTintedTextureFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUV); }
)";

VertexStream::VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes) : stride_(stride) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLuint location = 0;
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(location);
        // This call also records the buffer bound at the time, so vbo_ has to be bound before the
        // loop.
        glVertexAttribPointer(location++, a.components, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
}

VertexStream::~VertexStream() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void VertexStream::drawTriangles(const void* vertices, std::size_t count) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Respecifying the whole store lets the driver supply fresh memory rather than wait for an
    // earlier draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * stride_), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(count));
}

}  // namespace platform::gl
