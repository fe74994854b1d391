/*
 * Flattens the live scene into the lists and matrices that the drawing passes use. The order of
 * steps matters: setView gives the eye, setLights ranks point lights by it and settles the sun's
 * direction, the shadow matrix follows from both, and collect culls against the finished matrices.
 * An inset skips the fitting and is handed a shadow matrix instead. The result keeps pointers to
 * materials, particle systems and flares, so it is good only while those objects live.
 */
#include "platform/render/gl/scene_snapshot.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"

namespace platform::gl {
namespace {

struct Sphere {
    Vec3 center;
    float radius;
};

// Wraps the mesh's box in a sphere: half the box's diagonal, times the longest of the model's
// three axes. A 2 x 2 x 2 box scaled by (1, 3, 1) gets a radius of 1.73 * 3 = 5.2, more than
// needed along the unscaled axes.
Sphere worldBounds(const Mesh& mesh, const Mat4& model) {
    const Vec3 c = Vec3(model * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1));
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return {c, glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale};
}

// The six planes of a view-projection (OpenGL clip range), inside where dot >= 0.
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
    // glm indexes by column first, so a row takes one number from each column. A point is in the
    // clip range when -w <= x <= w, and x + w >= 0 is row 3 plus row 0; the other planes follow in
    // the same way.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Vec4, 6> p = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                             row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // With normals of length one the dot product is a distance in world units, which inside can
    // compare with a radius.
    for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
    return p;
}

// Tests each plane by itself, so a sphere just outside a corner may still pass. That costs a
// needless draw but drops nothing visible.
bool inside(const std::array<Vec4, 6>& planes, const Sphere& s) {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), s.center) + p.w < -s.radius) return false;
    return true;
}

const SkyLook& skyOf(const RenderSettings& settings) {
    const Material* sky = findMaterial(settings.skybox.name);
    // A setting that names no material, or one that is not a sky, falls back to the day sky.
    if (!sky || sky->shader != MaterialShader::Sky) sky = findMaterial("sky_day");
    return sky->sky;
}

void setView(const CameraView& camera, int width, int height, FrameView& v) {
    // A window of zero size would otherwise make the aspect ratio below divide by zero.
    v.width = std::max(1, width);
    v.height = std::max(1, height);
    v.eye = camera.position;
    v.forward = camera.rotation * Vec3(0, 0, 1);
    v.right = camera.rotation * Vec3(1, 0, 0);
    v.up = camera.rotation * Vec3(0, 1, 0);
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    // The camera's place in the world is its rotation followed by its translation; the inverse
    // brings world points into camera space.
    v.view = glm::inverse(glm::translate(Mat4(1), camera.position) * glm::mat4_cast(camera.rotation));
    // Left-handed: the camera looks down +Z, as the world's forward axis does.
    v.projection = glm::perspectiveLH_NO(camera.fieldOfView * kDegToRad, float(v.width) / float(v.height),
                                         camera.nearClip, camera.farClip);
    v.viewProjection = v.projection * v.view;
}

void setLights(const Scene& scene, const RenderSettings& settings, const Vec3& eye, Lighting& l) {
    const SkyLook& sky = skyOf(settings);
    l.sky = sky;
    // The sky's own sun holds unless the loop finds an enabled sun light. The first one found
    // replaces it and later ones are ignored.
    l.toSun = glm::normalize(sky.sunDirection);
    l.sunColor = sky.sun.rgb() * settings.sunIntensity;
    bool haveSun = false;
    for (const Light* light : scene.findObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        const Vec3 color = light->color.rgb() * light->intensity;
        if (light->kind == LightType::Sun) {
            if (haveSun) continue;
            haveSun = true;
            // The light's forward runs along its rays, while toSun points back to the source.
            l.toSun = -glm::normalize(light->transform().forward());
            l.sunColor = color;
        } else {
            l.points.push_back({light->transform().position(), std::max(0.01f, light->range), color});
        }
    }
    // Ranks by distance to the edge of a light's reach, not to its centre: a light 10 away with
    // range 8 scores 2 and comes before one 5 away with range 1, which scores 4. The cut below
    // relies on this order to drop the least near.
    std::sort(l.points.begin(), l.points.end(), [&](const PointLightData& a, const PointLightData& b) {
        return glm::distance(a.position, eye) - a.range < glm::distance(b.position, eye) - b.range;
    });
    if (l.points.size() > size_t(kMaxPointLights)) l.points.resize(kMaxPointLights);
    // The sky fills the shade: its upper colours from above, the ground's from below.
    const Vec3 zenith = sky.zenith.rgb(), horizon = sky.horizon.rgb(), ground = sky.ground.rgb();
    l.ambientTop = glm::mix(zenith, horizon, 0.45f) * 0.62f * settings.ambientIntensity;
    l.ambientBottom = glm::mix(ground, horizon, 0.3f) * 0.42f * settings.ambientIntensity;
    l.fogColor = horizon;
    l.fog = settings.fog;
    l.fogStart = settings.fogStart;
    // Keeps the fog's span at one unit or more, even when the settings have the end before the
    // start.
    l.fogEnd = std::max(settings.fogEnd, settings.fogStart + 1);
}

// An orthographic box along the sun around what the camera looks at, moved in whole texels so
// that shadow edges do not crawl as the camera moves.
Mat4 fitShadow(const FrameView& v, const Vec3& toSun, const ShadowFit& fit) {
    // With a radius of 45 the focus lies 27 ahead of the eye, so along the view the box covers at
    // least 18 behind to 72 ahead.
    const Vec3 focus = v.eye + v.forward * (fit.radius * 0.6f);
    // lookAt breaks down when up is parallel to the view direction, so a sun almost overhead uses
    // Z instead.
    const Vec3 up = std::fabs(toSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const float depth = 200;
    Mat4 view = glm::lookAtLH(focus + toSun * (depth * 0.5f), focus, up);
    const float texel = 2 * fit.radius / float(fit.resolution);
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    // Takes off the part of a texel by which the world's origin misses the grid. The view's
    // rotation depends only on the sun, so while that stands still the grid stays fixed to the
    // world.
    const Vec2 snap = Vec2(std::fmod(origin.x, texel), std::fmod(origin.y, texel));
    view = glm::translate(Mat4(1), Vec3(-snap, 0)) * view;
    return glm::orthoLH_NO(-fit.radius, fit.radius, -fit.radius, fit.radius, 0.0f, depth) * view;
}

// Everything the camera draws, in view (or in the shadow box, for the shadow casters).
void collect(const Scene& scene, const CameraView& camera, FrameData& out) {
    const auto view = frustumPlanes(out.view.viewProjection);
    const auto shadowBox = frustumPlanes(out.lighting.shadowViewProjection);
    for (const MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !camera.drawsLayer(r->gameObject().layer())) continue;
        auto mesh = r->drawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const Material& material = r->drawnMaterial();
        if (material.shader == MaterialShader::Sky) continue;
        const Mat4 model = r->transform().localToWorld();
        const Sphere bounds = worldBounds(*mesh, model);
        DrawItem item{mesh, &material, model, r->color, glm::distance(bounds.center, out.view.eye)};
        // Comes before the view test, since an object behind the camera can still throw its shadow
        // into the picture. The item is copied here and moved only below, so the order must stay.
        if (r->castShadows && material.shader == MaterialShader::Lit && inside(shadowBox, bounds))
            out.shadowCasters.push_back(item);
        if (!inside(view, bounds)) continue;
        (material.shader == MaterialShader::Glass ? out.glass : out.opaque).push_back(std::move(item));
    }
    // Opaque near to far, so hidden pixels are rejected before they are shaded; glass far to
    // near, so nearer panes blend over farther ones.
    std::sort(out.opaque.begin(), out.opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::sort(out.glass.begin(), out.glass.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    // Asks for live particles rather than for the enabled flag, and does no culling by bounds.
    for (const ParticleSystem* p : scene.findObjectsOfType<ParticleSystem>())
        if (!p->particles().empty() && camera.drawsLayer(p->gameObject().layer())) out.particles.push_back(p);
    for (const LensFlare* f : scene.findObjectsOfType<LensFlare>())
        if (f->enabled() && camera.drawsLayer(f->gameObject().layer()))
            out.flares.push_back({f->transform().position(), f->transform().forward(), f});
}

}  // namespace

void takeSnapshot(const Scene& scene, const RenderSettings& settings, int width, int height, const ShadowFit& fit,
                  FrameData& out) {
    out.clear();
    const CameraView camera = findCameraView(scene);
    setView(camera, width, height, out.view);
    setLights(scene, settings, out.view.eye, out.lighting);
    // Fog needs the consent of both the settings and the camera.
    out.lighting.fog = out.lighting.fog && camera.fog;
    out.lighting.shadowViewProjection = fitShadow(out.view, out.lighting.toSun, fit);
    collect(scene, camera, out);
}

void takeInsetSnapshot(const Scene& scene, const RenderSettings& settings, const CameraView& camera, int width,
                       int height, const Mat4& shadowViewProjection, FrameData& out) {
    out.clear();
    setView(camera, width, height, out.view);
    setLights(scene, settings, out.view.eye, out.lighting);
    out.lighting.fog = out.lighting.fog && camera.fog;
    // Must be the matrix the shadow map was drawn with, or lookups would land on the wrong texels.
    out.lighting.shadowViewProjection = shadowViewProjection;
    collect(scene, camera, out);
    out.shadowCasters.clear();  // the main view's shadow map serves
}

}  // namespace platform::gl
