#pragma once
// The UI's 2D layer over the 3D view: quads in screen pixels, alpha-blended in order, with the
// overlay's textures uploaded again whenever their version changes.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/gl/shader.hpp"
#include "platform/render/gl/texture.hpp"
#include "platform/render/gl/vertex_stream.hpp"

namespace platform {
class Overlay;
}

namespace platform::gl {

class OverlayPass {
public:
    OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    void draw(const Overlay& overlay, int width, int height);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct Uploaded {
        std::unique_ptr<Texture> texture;
        int version = -1;
    };
    const Texture& textureFor(const Overlay& overlay, int id);
    void flush(const Texture& texture);

    Shader shader_;
    VertexStream stream_;
    std::vector<Vertex> vertices_;
    std::map<int, Uploaded> textures_;
    std::unique_ptr<Texture> white_;
};

}  // namespace platform::gl
