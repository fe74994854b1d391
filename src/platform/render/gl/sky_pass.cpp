/*
 * Paints the sky as a single screen-filling triangle whose fragment shader turns each pixel into a
 * view direction and colours it. draw() passes the camera and the sky look as uniforms, then
 * relies on depth testing to keep the sky out of pixels already covered. It therefore belongs
 * after the opaque geometry, and it puts the depth state back to GL_LESS with writes on.
 */
#include "platform/render/gl/sky_pass.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <cmath>

namespace platform::gl {
namespace {

// IDs 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), which encloses the whole clip square. With z
// equal to w, the depth comes out as 1.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen, on the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The layers go on in order: gradient, clouds, glow, then the disc, which therefore covers the
// clouds. The ground colour is reached in full at y = -0.25. With uClouds at 0.5, cloud cover
// starts where fbm passes 0.625 and is densest from 0.825.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSun;
uniform vec3 uToSun;
uniform float uSunCos;     // cosine of the disc's half angle
uniform float uClouds;
uniform float uTime;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float fbm(vec2 p) {
    float s = 0.0, a = 0.5;
    for (int i = 0; i < 4; ++i) { s += a * noise(p); p *= 2.03; a *= 0.5; }
    return s;
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float y = dir.y;
    vec3 color = y >= 0.0 ? mix(uHorizon, uZenith, pow(y, 0.55)) : mix(uHorizon, uGround, pow(min(-y * 4.0, 1.0), 0.6));
    float toSun = dot(dir, uToSun);
    if (y > 0.0 && uClouds > 0.0) {
        // Clouds on a flat layer overhead, thinning towards the horizon.
        vec2 p = dir.xz / (y + 0.12) * 0.9 + vec2(uTime * 0.004, uTime * 0.002);
        float c = smoothstep(1.0 - uClouds * 0.75, 1.05 - uClouds * 0.45, fbm(p)) * smoothstep(0.0, 0.25, y);
        vec3 cloud = mix(uHorizon, vec3(1.0), 0.75) + uSun * 0.15 * max(toSun, 0.0);
        color = mix(color, cloud, c * 0.9);
    }
    color += uSun * (pow(max(toSun, 0.0), 8.0) * 0.25 + pow(max(toSun, 0.0), 90.0) * 0.5);
    color = mix(color, uSun * 1.25 + 0.1, smoothstep(uSunCos - 0.00012, uSunCos + 0.00012, toSun));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : shader_("sky", kSkyVertex, kSkyFragment) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::draw(const FrameData& frame) {
    const SkyLook& sky = frame.lighting.sky;
    shader_.use();
    shader_.set("uInverseViewProjection", glm::inverse(frame.view.viewProjection));
    shader_.set("uEye", frame.view.eye);
    shader_.set("uZenith", sky.zenith.rgb());
    shader_.set("uHorizon", sky.horizon.rgb());
    shader_.set("uGround", sky.ground.rgb());
    shader_.set("uSun", sky.sun.rgb());
    shader_.set("uToSun", frame.lighting.toSun);
    // The shader compares cosines, so the full width in degrees is halved first: 2.5 becomes the
    // cosine of 1.25 degrees, about 0.99976.
    shader_.set("uSunCos", std::cos(sky.sunSize * 0.5f * kDegToRad));
    shader_.set("uClouds", sky.clouds);
    shader_.set("uTime", frame.time);
    // The sky's depth equals that of a buffer cleared to 1, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth writes must come back on, since glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace platform::gl
