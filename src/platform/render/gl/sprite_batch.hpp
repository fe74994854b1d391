#pragma once
// Camera-facing textured quads in the world (particles, flares), gathered and drawn in one call.
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/gl/shader.hpp"
#include "platform/render/gl/vertex_stream.hpp"

namespace platform::gl {

struct FrameView;
class Texture;

class SpriteBatch {
public:
    SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void add(const FrameView& view, const Vec3& center, float size, float rotation, const Color& color);
    [[nodiscard]] bool empty() const { return vertices_.empty(); }
    // Draws what was added (depth-tested, not written) and empties the batch.
    void flush(const FrameView& view, const Texture& texture, bool additive);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    std::vector<Vertex> vertices_;
    Shader shader_;
    VertexStream stream_;
};

}  // namespace platform::gl
