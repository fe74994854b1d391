/*
 * Smooths jagged edges in a finished picture with one full-screen pass. draw writes to the
 * framebuffer that is bound when it is called: directly if the picture has the target's size,
 * otherwise through a texture of the picture's size that is then stretched onto the target. That
 * texture is kept between calls and remade when the picture's size changes. All of it needs the GL
 * context to be current, the constructor and destructor included.
 */
#include "platform/render/gl/edge_filter.hpp"

#include "platform/render/gl/gl_api.hpp"

namespace platform::gl {
namespace {

// The corners come from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3).
// The part outside the screen is clipped, and no seam crosses the picture as it would with two
// triangles.
const char* kVertex = R"(
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Reads the source pixel at gl_FragCoord, so the viewport must start at 0, 0 and have the
// picture's size. The contrast needed grows with brightness: a brightest neighbour of 0.8 asks for
// a difference of 0.1, and a dark one of 0.2 for 0.05. The direction is limited to 8 pixels on
// each axis, so the widest samples lie at most 4 pixels away on each.
const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;   // one of the picture's pixels
out vec4 fragColor;

ivec2 here, last;  // this pixel, the picture's last one

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// A neighbour, read whole (no filtering to pay for); at the border the border pixel.
float lumaAt(int dx, int dy) { return luma(texelFetch(uPicture, clamp(here + ivec2(dx, dy), ivec2(0), last), 0).rgb); }
vec3 at(vec2 uv) { return texture(uPicture, uv).rgb; }

void main() {
    here = ivec2(gl_FragCoord.xy);
    last = textureSize(uPicture, 0) - 1;
    vec3 centre = texelFetch(uPicture, here, 0).rgb;
    float m = luma(centre);
    float n = lumaAt(0, 1), s = lumaAt(0, -1), e = lumaAt(1, 0), w = lumaAt(-1, 0);
    float lo = min(m, min(min(n, s), min(e, w))), hi = max(m, max(max(n, s), max(e, w)));
    // Flat areas and faint edges stay as they are: most of the picture ends here.
    if (hi - lo < max(0.05, hi * 0.125)) { fragColor = vec4(centre, 1.0); return; }

    float nw = lumaAt(-1, 1), ne = lumaAt(1, 1), sw = lumaAt(-1, -1), se = lumaAt(1, -1);
    vec2 uv = gl_FragCoord.xy * uTexel;
    // Across the edge's gradient, so the blend runs along the edge.
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (at(uv - dir / 6.0) + at(uv + dir / 6.0));
    vec3 far = 0.5 * near + 0.25 * (at(uv - dir * 0.5) + at(uv + dir * 0.5));
    float f = luma(far);
    // The wide blend reached past the edge's own range: keep the narrow one.
    fragColor = vec4(f < lo || f > hi ? near : far, 1.0);
}
)";

}  // namespace

// The vertex array stays empty, but a core profile does not draw without one bound.
EdgeFilter::EdgeFilter() : shader_("edge filter", kVertex, kFragment) { glGenVertexArrays(1, &vao_); }

EdgeFilter::~EdgeFilter() {
    releaseFiltered();
    glDeleteVertexArrays(1, &vao_);
}

void EdgeFilter::releaseFiltered() {
    // GL ignores the name 0 when deleting, so this may run when nothing was made. Setting the
    // names to 0 afterwards makes draw create them anew.
    glDeleteFramebuffers(1, &filtered_);
    glDeleteTextures(1, &filteredTexture_);
    filtered_ = filteredTexture_ = 0;
}

void EdgeFilter::makeFiltered(int width, int height) {
    releaseFiltered();
    filteredWidth_ = width;
    filteredHeight_ = height;
    glGenTextures(1, &filteredTexture_);
    glBindTexture(GL_TEXTURE_2D, filteredTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &filtered_);
    glBindFramebuffer(GL_FRAMEBUFFER, filtered_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filteredTexture_, 0);
}

void EdgeFilter::draw(unsigned texture, int pictureWidth, int pictureHeight, int width, int height) {
    GLint target = 0;
    // Must be read before makeFiltered, which leaves its own framebuffer bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // A picture of the screen's size is filtered straight into it.
    const bool same = width == pictureWidth && height == pictureHeight;
    // The direct path has no use for the intermediate texture, so its memory is given back.
    if (same) releaseFiltered();
    else if (!filtered_ || pictureWidth != filteredWidth_ || pictureHeight != filteredHeight_)
        makeFiltered(pictureWidth, pictureHeight);

    glBindFramebuffer(GL_FRAMEBUFFER, same ? GLuint(target) : filtered_);
    glViewport(0, 0, pictureWidth, pictureHeight);
    shader_.use();
    shader_.set("uPicture", 0);
    shader_.set("uTexel", Vec2(1.0f / float(pictureWidth), 1.0f / float(pictureHeight)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth testing is switched on whatever it was before, and blending stays off; callers that
    // need blending must enable it again.
    glEnable(GL_DEPTH_TEST);
    if (same) return;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, filtered_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    // Stretches the filtered picture to the target's size with linear filtering, so edges are
    // smoothed at the picture's own resolution before scaling.
    glBlitFramebuffer(0, 0, pictureWidth, pictureHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Binds the target for reading as well as drawing, since the blit had split the two.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, width, height);
}

}  // namespace platform::gl
