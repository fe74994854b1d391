/*
 * Keeps two framebuffers: one the scene is drawn into, perhaps multisampled or smaller, and one of
 * the screen's size for the finished picture. A frame calls bind first, then resolve or
 * bindResolved, then read or present. inWindow_ carries the choice between them: it says whether
 * the finished picture lies in the window's back buffer or in the resolved one.
 */
#include "platform/render/gl/render_target.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::gl {

// Deletes GL objects, so the GL context must still be current here.
RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    const unsigned framebuffers[] = {framebuffer_, resolved_};
    const unsigned renderbuffers[] = {depth_, resolvedColor_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, renderbuffers);
    // samples_ tells which kind of object color_ names, so release must run before samples_
    // changes, as it does in bind. GL ignores the name 0, which makes this harmless on a target
    // that was never bound.
    if (samples_ == 0) glDeleteTextures(1, &color_);
    else glDeleteRenderbuffers(1, &color_);
    // A zero framebuffer_ is also what makes the next bind build everything again.
    framebuffer_ = color_ = depth_ = resolved_ = resolvedColor_ = 0;
}

namespace {

// A depth of 0 means no depth attachment, as for the resolved buffer. The new framebuffer is left
// bound.
unsigned makeFramebuffer(unsigned color, bool colorIsTexture, unsigned depth, int width, int height) {
    unsigned fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    if (colorIsTexture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    else glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame buffer of " + std::to_string(width) + " x " + std::to_string(height) +
                                 " is incomplete");
    return fb;
}

unsigned makeRenderbuffer(GLenum format, int samples, int width, int height) {
    unsigned rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    // With 0 samples this gives ordinary single-sample storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return rb;
}

unsigned makeColorTexture(int width, int height) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, which this texture lacks; without this line
    // it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

void RenderTarget::bind(int width, int height) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::clamp(wantedSamples_, 0, int(maxSamples));
    // A multisampled picture resolves only at its own size.
    const float scale = samples == 0 ? std::clamp(wantedScale_, 0.0f, 1.0f) : 1.0f;
    // Smaller sides are even, so the screen's middle falls between two of the picture's pixels
    // and the enlarged halves stay alike.
    auto side = [scale](int full) {
        // Rounds half the side and doubles it: 1270 at 0.75 gives int(476.25 + 0.5) = 476, so 952
        // pixels. A scale of 0 would give 0, which the clamp lifts to 1.
        return scale >= 1 ? full : std::clamp(2 * int(float(full) * scale * 0.5f + 0.5f), 1, full);
    };
    const int drawWidth = side(width), drawHeight = side(height);
    if (!framebuffer_ || width != width_ || height != height_ || samples != samples_ || drawWidth != drawWidth_ ||
        drawHeight != drawHeight_) {
        release();
        width_ = width;
        height_ = height;
        drawWidth_ = drawWidth;
        drawHeight_ = drawHeight;
        samples_ = samples;
        color_ = samples_ == 0 ? makeColorTexture(drawWidth, drawHeight)
                               : makeRenderbuffer(GL_RGBA8, samples_, drawWidth, drawHeight);
        // The sample count must equal the colour buffer's, or the framebuffer is incomplete.
        depth_ = makeRenderbuffer(GL_DEPTH_COMPONENT24, samples_, drawWidth, drawHeight);
        framebuffer_ = makeFramebuffer(color_, samples_ == 0, depth_, drawWidth, drawHeight);
        resolvedColor_ = makeRenderbuffer(GL_RGBA8, 0, width, height);
        resolved_ = makeFramebuffer(resolvedColor_, false, 0, width, height);
    }
    // Needed after a rebuild too, since makeFramebuffer left the resolved buffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, drawWidth_, drawHeight_);
}

void RenderTarget::resolve() {
    inWindow_ = false;
    const bool same = drawWidth_ == width_ && drawHeight_ == height_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // GL resolves multisampled buffers only between equal rectangles. bind keeps those at full
    // size, so the linear, enlarging case arises only with one sample a pixel.
    glBlitFramebuffer(0, 0, drawWidth_, drawHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::bindResolved(int windowWidth, int windowHeight) {
    inWindow_ = windowWidth == width_ && windowHeight == height_;
    glBindFramebuffer(GL_FRAMEBUFFER, inWindow_ ? 0 : resolved_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::read(std::vector<std::uint8_t>& rgba) const {
    std::vector<std::uint8_t> upsideDown(size_t(width_) * size_t(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, inWindow_ ? 0 : resolved_);
    // Rows arrive without padding, as the size of upsideDown assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL's rows start at the bottom; files start at the top.
    rgba.resize(upsideDown.size());
    const size_t row = size_t(width_) * 4;
    // With 3 rows, row 0 of the result comes from GL's row 2, row 1 from 1 and row 2 from 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(upsideDown.begin() + std::ptrdiff_t(size_t(height_ - 1 - y) * row), row,
                    rgba.begin() + std::ptrdiff_t(size_t(y) * row));
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

void RenderTarget::present(int windowWidth, int windowHeight) const {
    // The picture is already in the back buffer, and the clear below would wipe it.
    if (inWindow_) return;
    // The tighter side decides: 1920 x 1080 in a 1280 x 1024 window scales by 0.667 to 1280 x 720,
    // with y = 152 leaving equal bars above and below.
    const float scale = std::min(float(windowWidth) / float(width_), float(windowHeight) / float(height_));
    const int w = int(float(width_) * scale + 0.5f), h = int(float(height_) * scale + 0.5f);
    const int x = (windowWidth - w) / 2, y = (windowHeight - h) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform::gl
