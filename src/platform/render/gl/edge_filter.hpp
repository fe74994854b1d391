#pragma once
// Smooths the stair steps along edges of a picture drawn one sample a pixel, in one pass over
// it: where a pixel differs little from its four neighbours it is copied as it is; on an edge
// it is blended along the edge's direction. Far cheaper than multisampling where every sample
// is shaded on the processor (a software renderer).
#include "platform/render/gl/shader.hpp"

namespace platform::gl {

class EdgeFilter {
public:
    EdgeFilter();
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    // Draws `texture` (width x height) filtered into the bound frame buffer.
    void draw(unsigned texture, int width, int height);

private:
    Shader shader_;
    unsigned vao_ = 0;
};

}  // namespace platform::gl
