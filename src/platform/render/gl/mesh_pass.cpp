/*
 * Draws meshes in two ways: depth only into the sun's shadow map, and lit, unlit or glass into the
 * bound target. drawShadows() comes first in a frame, because the lit passes read the map it fills
 * and because it restarts the draw call count. drawOpaque() and drawGlass() then share one shader:
 * each sends the frame's values, then walks its list, sending material values only when the
 * material changes. They may run again for further views in the same frame, and the count runs on.
 */
#include "platform/render/gl/mesh_pass.hpp"

#include "platform/render/gl/gl_api.hpp"

#include "platform/render/gl/mesh_cache.hpp"
#include "platform/render/gl/shadow_map.hpp"
#include "platform/render/gl/texture_cache.hpp"

namespace platform::gl {
namespace {

// The texture axes come from the largest part of the normal: a floor with normal (0, 1, 0) takes
// xz, a wall facing x takes zy. For object mapping the lengths of the model matrix columns are the
// scale, so a unit cube stretched to 4 along x puts its corner 0.5 at 2. The normal is divided by
// that scale because stretching a shape along an axis turns its slanted faces away from that axis.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform vec4 uTextureTransform;  // scale in xy, offset in zw
uniform int uMapping;  // 0 mesh UV, 1 world, 2 object
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vec2 uv = aUV;
    if (uMapping == 1) {
        // Project along the face's main axis, in metres: any size of box keeps the scale.
        vec3 n = abs(vNormal);
        uv = (n.y >= n.x && n.y >= n.z) ? world.xz : (n.x >= n.z ? world.zy : world.xy);
    } else if (uMapping == 2) {
        // The same in the object's axes, scaled to metres and centred on the object.
        vec3 size = vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
        vec3 p = aPosition * size;
        vec3 n = abs(aNormal / size);
        uv = (n.y >= n.x && n.y >= n.z) ? p.xz : (n.x >= n.z ? p.zy : p.xy);
    }
    vUV = uv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    vShadow = uShadowViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Light is ambient by the normal's height, plus shadowed sun, plus unshadowed point lights. A
// point light fades with the square of the remaining range, so halfway out it gives 0.5 * 0.5 =
// 0.25, and a face turned away still gets a quarter of that. The shadow bias grows from 0.0008 to
// 0.003 as the sun grazes a surface, where one texel spans more depth. In shoulder() a value of
// 1.0 becomes 0.8 + 0.2 * (1 - exp(-1)) = 0.93. Fog is mixed in last, so emission and highlights
// fade into it too.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec4 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uMode;  // 0 lit, 1 unlit, 2 glass
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uShininess;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientTop;
uniform vec3 uAmbientBottom;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end; no fog when end <= start
uniform float uShadowTexel;
uniform int uPointCount;
uniform vec4 uPointPositions[8];  // xyz, range
uniform vec4 uPointColors[8];
out vec4 fragColor;

// Full sun on a white wall would clip flat: colours above 0.8 roll off towards 1 instead.
vec3 shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

float sunShadow(float ndl) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.z > 1.0) return 1.0;
#ifdef GL_ES
    // No border colour here: outside the map is lit.
    if (any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
#endif
    float bias = mix(0.003, 0.0008, ndl);
    // Four filtered taps half a texel apart: a soft 3x3-texel edge for the price of four.
    float sum = 0.0;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            sum += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * uShadowTexel, p.z - bias));
    return sum * 0.25;
}

void main() {
    vec4 base = vColor * uColor * texture(uTexture, vUV);
    vec3 color = base.rgb;
    float alpha = base.a;
    if (uMode != 1) {
        vec3 n = normalize(vNormal);
        vec3 toEye = normalize(uEye - vWorld);
        float ndl = dot(n, uToSun);
        float shadow = ndl > 0.0 ? sunShadow(ndl) : 0.0;
        vec3 ambient = mix(uAmbientBottom, uAmbientTop, n.y * 0.5 + 0.5);
        vec3 light = ambient + uSunColor * max(ndl, 0.0) * shadow;
        float spec = ndl > 0.0 ? pow(max(dot(n, normalize(uToSun + toEye)), 0.0), uShininess) * uSpecular * shadow : 0.0;
        vec3 highlights = uSunColor * spec;
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPositions[i].xyz - vWorld;
            float dist = length(d);
            float fall = clamp(1.0 - dist / uPointPositions[i].w, 0.0, 1.0);
            fall *= fall;
            vec3 l = d / max(dist, 1e-4);
            light += uPointColors[i].rgb * fall * (0.25 + 0.75 * max(dot(n, l), 0.0));
            highlights += uPointColors[i].rgb * fall * pow(max(dot(n, normalize(l + toEye)), 0.0), uShininess) * uSpecular;
        }
        color = base.rgb * light + highlights;
        if (uMode == 2) {
            // Glass shows the sky at grazing angles and its highlights stay opaque.
            float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
            color += uFogColor * fresnel * 0.35;
            alpha = clamp(alpha + fresnel * 0.3 + spec, 0.0, 1.0);
        }
    }
    color += uEmission;
    if (uMode != 1) color = shoulder(color);  // unlit colours stay exactly as given
    if (uFog.y > uFog.x) color = mix(color, uFogColor, smoothstep(uFog.x, uFog.y, length(vWorld - uEye)));
    fragColor = vec4(color, alpha);
}
)";

// Reads only attribute 0, the position, so it can draw the same vertex arrays as the lit shader.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Nothing to colour: the depth is written without the shader's help.
const char* kDepthFragment = R"(
void main() {}
)";

// These numbers are the values uMode is compared with in kLitFragment, so both must change
// together. Other shaders fall back to lit.
int modeOf(MaterialShader shader) {
    switch (shader) {
        case MaterialShader::Unlit: return 1;
        case MaterialShader::Glass: return 2;
        default: return 0;
    }
}

}  // namespace

MeshPass::MeshPass() : lit_("lit", kLitVertex, kLitFragment), depth_("depth", kDepthVertex, kDepthFragment) {
    // The sampler units are fixed here once: the material's texture on 0 and the shadow map on 1,
    // matching the bind(0) and bind(1) calls below.
    lit_.use();
    lit_.set("uTexture", 0);
    lit_.set("uShadowMap", 1);
}

void MeshPass::drawShadows(const FrameData& frame, MeshCache& meshes, ShadowMap& map) {
    drawCalls_ = 0;
    map.begin();
    depth_.use();
    depth_.set("uShadowViewProjection", frame.lighting.shadowViewProjection);
    glDisable(GL_CULL_FACE);  // thin and open shapes cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that a lit surface
    // does not shadow itself. It works together with the bias in sunShadow(), so tune the two as a
    // pair.
    glPolygonOffset(2.0f, 4.0f);
    for (const DrawItem& item : frame.shadowCasters) {
        depth_.set("uModel", item.model);
        meshes.get(item.mesh).draw();
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
}

void MeshPass::setFrameUniforms(const FrameData& frame, const ShadowMap& map) {
    const Lighting& l = frame.lighting;
    lit_.use();
    lit_.set("uViewProjection", frame.view.viewProjection);
    lit_.set("uShadowViewProjection", l.shadowViewProjection);
    lit_.set("uShadowTexel", 1.0f / float(map.resolution()));
    lit_.set("uEye", frame.view.eye);
    lit_.set("uToSun", l.toSun);
    lit_.set("uSunColor", l.sunColor);
    lit_.set("uAmbientTop", l.ambientTop);
    lit_.set("uAmbientBottom", l.ambientBottom);
    lit_.set("uFogColor", l.fogColor);
    // With fog off, start and end are equal, so the shader skips the mix; smoothstep is undefined
    // for equal edges.
    lit_.set("uFog", l.fog ? Vec2(l.fogStart, l.fogEnd) : Vec2(0, 0));
    // The size must equal the 8 in the shader's arrays. The loop below does not clamp, so it
    // relies on l.points keeping to kMaxPointLights.
    Vec4 positions[kMaxPointLights], colors[kMaxPointLights];
    const int n = int(l.points.size());
    for (int i = 0; i < n; ++i) {
        positions[i] = Vec4(l.points[size_t(i)].position, l.points[size_t(i)].range);
        colors[i] = Vec4(l.points[size_t(i)].color, 1);
    }
    lit_.set("uPointCount", n);
    // With no lights the arrays keep old values, which the shader does not read because its loop
    // stops at uPointCount.
    if (n > 0) {
        lit_.set("uPointPositions", positions, n);
        lit_.set("uPointColors", colors, n);
    }
    map.bind(1);
    // Unit 0 active again: a texture made during the pass binds itself there as it is made, and
    // on unit 1 it would take the shadow map's place (WebGL refuses such draws outright).
    glActiveTexture(GL_TEXTURE0);
}

// Draws in the order given and expects setFrameUniforms() to have run, which puts the lit shader
// in use.
void MeshPass::drawItems(const std::vector<DrawItem>& items, MeshCache& meshes, TextureCache& textures) {
    const Material* last = nullptr;
    for (const DrawItem& item : items) {
        const Material& m = *item.material;
        // Materials are compared by address, so neighbours sharing one skip this block. Starting
        // from null makes the first item send its values, whatever an earlier call left in the
        // shader. Tint and matrices differ per item and stay outside.
        if (&m != last) {
            lit_.set("uMode", modeOf(m.shader));
            lit_.set("uEmission", Vec3(m.emission.r, m.emission.g, m.emission.b));
            lit_.set("uSpecular", m.specular);
            lit_.set("uShininess", m.shininess);
            lit_.set("uTextureTransform", Vec4(m.textureScale, m.textureOffset));
            lit_.set("uMapping", int(m.mapping));
            textures.get(m.texture).bind(0);
            last = &m;
        }
        const Color& c = m.color;
        lit_.set("uColor", Color{c.r * item.tint.r, c.g * item.tint.g, c.b * item.tint.b, c.a * item.tint.a});
        lit_.set("uModel", item.model);
        // The inverse transpose keeps normals upright on stretched models: with x doubled, the
        // normal (1, 1, 0) becomes (0.5, 1, 0) before the shader normalises it. The model must be
        // invertible, so no axis may be scaled to zero.
        lit_.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        meshes.get(item.mesh).draw();
        ++drawCalls_;
    }
}

void MeshPass::drawOpaque(const FrameData& frame, MeshCache& meshes, TextureCache& textures, const ShadowMap& map) {
    setFrameUniforms(frame, map);
    drawItems(frame.opaque, meshes, textures);
}

// Runs after the opaque meshes, whose depth still hides the glass behind them. Blending depends on
// order and nothing is sorted here, so the list has to arrive far to near.
void MeshPass::drawGlass(const FrameData& frame, MeshCache& meshes, TextureCache& textures, const ShadowMap& map) {
    if (frame.glass.empty()) return;
    setFrameUniforms(frame, map);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Panes test depth but do not write it, so one pane does not cut out what is drawn behind it
    // later. Writing must be on again afterwards: glClear obeys this mask, and the next depth
    // clear would otherwise do nothing.
    glDepthMask(GL_FALSE);
    drawItems(frame.glass, meshes, textures);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform::gl
