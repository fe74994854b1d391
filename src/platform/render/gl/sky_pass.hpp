#pragma once
// The sky behind everything: the sky material's gradient, sun disc and glow, and soft clouds.
// Drawn after the opaque world, only where nothing was drawn.
#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/shader.hpp"

namespace platform::gl {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const FrameData& frame);

private:
    Shader shader_;
    unsigned vao_ = 0;  // empty: the triangle comes from gl_VertexID
};

}  // namespace platform::gl
