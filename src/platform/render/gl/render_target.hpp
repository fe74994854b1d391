#pragma once
// The frame is drawn here, at the screen's size and multisampled (smooth edges on a small
// screen), then resolved and shown in the window. Screenshots read the resolved picture (or
// the window's, when the frame went straight there at the same size), so they have the screen's
// size whatever the window system does with the window. Drawn one
// sample a pixel, the picture is a texture that a filter can read on its way to the resolved one,
// and it may be drawn smaller than the screen (a scale of each side) for the filter to enlarge.
#include <cstdint>
#include <vector>

namespace platform::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Samples a pixel from the next bind on (0: none); the driver's maximum caps it.
    void setSamples(int samples) { wantedSamples_ = samples; }
    // The share of each side the picture is drawn at, from the next bind on (1: the screen's
    // size). Only a picture drawn one sample a pixel is drawn smaller.
    void setScale(float scale) { wantedScale_ = scale; }
    // Makes (or remakes) the buffers for this screen size and draws into them from now on, at
    // drawWidth() x drawHeight().
    void bind(int width, int height);
    // Resolves (and enlarges) the drawn picture; read and present show what was drawn until here.
    void resolve();
    // The picture as a texture when it is drawn one sample a pixel, else 0.
    [[nodiscard]] unsigned pictureTexture() const { return samples_ == 0 ? color_ : 0; }
    // Draws the rest of the frame at the screen's size from now on (in place of resolve, after a
    // filter): straight into the window's back buffer when the window has the screen's size, so
    // present has nothing left to copy (on the processor a copy of the whole screen and a wait
    // for it), else into the resolved picture.
    void bindResolved(int windowWidth, int windowHeight);
    // RGBA rows from the top, alpha opaque.
    void read(std::vector<std::uint8_t>& rgba) const;
    // Scales the picture into the window's back buffer, keeping its aspect (bars on the sides
    // or top and bottom when the shapes differ).
    void present(int windowWidth, int windowHeight) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int drawWidth() const { return drawWidth_; }
    [[nodiscard]] int drawHeight() const { return drawHeight_; }

private:
    void release();

    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;  // drawn into; color_ a texture at one sample
    unsigned resolved_ = 0, resolvedColor_ = 0;          // one sample a pixel, the screen's size
    bool inWindow_ = false;  // this frame's picture went straight into the window's back buffer
    int wantedSamples_ = 4;
    float wantedScale_ = 1;
    int samples_ = -1;
    int width_ = 0, height_ = 0;          // the screen's
    int drawWidth_ = 0, drawHeight_ = 0;  // the drawn picture's
};

}  // namespace platform::gl
