#include "platform/render/gl/edge_filter.hpp"

#include "platform/render/gl/gl_api.hpp"

namespace platform::gl {
namespace {

const char* kVertex = R"(
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;   // one of the picture's pixels
uniform vec2 uScreen;  // one of the screen's pixels
out vec4 fragColor;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return texture(uPicture, uv).rgb; }

void main() {
    vec2 uv = gl_FragCoord.xy * uScreen;
    vec3 centre = at(uv);
    float m = luma(centre);
    float n = luma(at(uv + vec2(0.0, uTexel.y))), s = luma(at(uv - vec2(0.0, uTexel.y)));
    float e = luma(at(uv + vec2(uTexel.x, 0.0))), w = luma(at(uv - vec2(uTexel.x, 0.0)));
    float lo = min(m, min(min(n, s), min(e, w))), hi = max(m, max(max(n, s), max(e, w)));
    // Flat areas and faint edges stay as they are: most of the picture ends here.
    if (hi - lo < max(0.05, hi * 0.125)) { fragColor = vec4(centre, 1.0); return; }

    float nw = luma(at(uv + vec2(-uTexel.x, uTexel.y))), ne = luma(at(uv + uTexel));
    float sw = luma(at(uv - uTexel)), se = luma(at(uv + vec2(uTexel.x, -uTexel.y)));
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

EdgeFilter::EdgeFilter() : shader_("edge filter", kVertex, kFragment) { glGenVertexArrays(1, &vao_); }

EdgeFilter::~EdgeFilter() { glDeleteVertexArrays(1, &vao_); }

void EdgeFilter::draw(unsigned texture, int pictureWidth, int pictureHeight, int width, int height) {
    shader_.use();
    shader_.set("uPicture", 0);
    shader_.set("uTexel", Vec2(1.0f / float(pictureWidth), 1.0f / float(pictureHeight)));
    shader_.set("uScreen", Vec2(1.0f / float(width), 1.0f / float(height)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace platform::gl
