#pragma once
// One frame's picture as the GL passes need it: the view, the light, and what to draw.
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace platform {
class ParticleSystem;
class LensFlare;
}

namespace platform::gl {

struct FrameView {
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 eye{0, 0, 0};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float nearClip = 0.3f, farClip = 1000;
    int width = 1, height = 1;
};

struct PointLightData {
    Vec3 position;
    float range;
    Vec3 color;  // times intensity
};

constexpr int kMaxPointLights = 8;

struct Lighting {
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{1, 1, 1};
    Vec3 ambientTop{0.5f, 0.5f, 0.5f}, ambientBottom{0.3f, 0.3f, 0.3f};
    Vec3 fogColor{0.7f, 0.8f, 0.9f};
    bool fog = true;
    float fogStart = 80, fogEnd = 450;
    std::vector<PointLightData> points;  // at most kMaxPointLights, nearest first
    SkyLook sky;
    Mat4 shadowViewProjection{1};
};

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    const Material* material;
    Mat4 model;
    Color tint;
    float distance;  // from the eye, for sorting glass
};

struct FlareItem {
    Vec3 position;
    Vec3 forward;
    const LensFlare* flare;
};

struct FrameData {
    FrameView view;
    Lighting lighting;
    std::vector<DrawItem> opaque, glass, shadowCasters;
    std::vector<const ParticleSystem*> particles;
    std::vector<FlareItem> flares;
    float time = 0;

    void clear() {
        opaque.clear();
        glass.clear();
        shadowCasters.clear();
        particles.clear();
        flares.clear();
        lighting.points.clear();
    }
};

}  // namespace platform::gl
