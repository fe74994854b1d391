#pragma once
// Smooths the stair steps along edges of a picture drawn one sample a pixel, in one pass over
// it: where a pixel differs little from its four neighbours it is copied as it is; on an edge
// it is blended along the edge's direction. Far cheaper than multisampling where every sample
// is shaded on the processor (a software renderer). The pass runs at the picture's own size,
// reading whole pixels; a picture drawn smaller than the screen is filtered into one of its
// own that is then enlarged: the filter costs only the picture's pixels, and the steps it
// smooths are the picture's, not the enlargement's.
#include "platform/render/gl/shader.hpp"

namespace platform::gl {

class EdgeFilter {
public:
    EdgeFilter();
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    // Draws `texture` (pictureWidth x pictureHeight) filtered into the bound frame buffer, which
    // is width x height, and leaves that frame buffer bound.
    void draw(unsigned texture, int pictureWidth, int pictureHeight, int width, int height);

private:
    void makeFiltered(int width, int height);
    void releaseFiltered();

    Shader shader_;
    unsigned vao_ = 0;
    unsigned filtered_ = 0, filteredTexture_ = 0;  // the filtered picture when it is enlarged after
    int filteredWidth_ = 0, filteredHeight_ = 0;
};

}  // namespace platform::gl
