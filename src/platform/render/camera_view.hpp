#pragma once
// Where the picture is taken from: the object tagged "MainCamera" (the game's main camera), or,
// in a scene without one, a view from behind and above the origin.
#include "platform/core/math.hpp"

namespace platform {

class Scene;

struct CameraView {
    Vec3 position{0, 6, -14};
    Quat rotation{1, 0, 0, 0};  // looks along its forward axis (+Z)
    float fieldOfView = 60;     // degrees, vertical
    float nearClip = 0.3f;
    float farClip = 1000;
};

[[nodiscard]] CameraView findCameraView(const Scene& scene);

}  // namespace platform
