#pragma once
// Smooths the stair steps along edges of a picture drawn one sample a pixel, in one pass over
// it: where a pixel differs little from its four neighbours it is copied as it is; on an edge
// it is blended along the edge's direction. Far cheaper than multisampling where every sample
// is shaded on the processor (a software renderer). A picture drawn smaller than the screen is
// enlarged on the way, read between its pixels.
#include "platform/render/gl/shader.hpp"

namespace platform::gl {

class EdgeFilter {
public:
    EdgeFilter();
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    // Draws `texture` (pictureWidth x pictureHeight, read with linear filtering) filtered into the
    // bound frame buffer, which is width x height.
    void draw(unsigned texture, int pictureWidth, int pictureHeight, int width, int height);

private:
    Shader shader_;
    unsigned vao_ = 0;
};

}  // namespace platform::gl
