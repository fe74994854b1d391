#pragma once
// Where the picture is taken from: the main camera (Camera::main), else any object tagged
// "MainCamera" with the default lens, else a view from behind and above the origin.
#include "platform/core/math.hpp"

namespace platform {

class Scene;

struct CameraView {
    Vec3 position{0, 6, -14};
    Quat rotation{1, 0, 0, 0};  // looks along its forward axis (+Z)
    float fieldOfView = 60;     // degrees, vertical
    float nearClip = 0.3f;
    float farClip = 1000;
    int cullingMask = -1;       // bit n set: layer n is drawn

    [[nodiscard]] bool drawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (unsigned(cullingMask) >> layer) & 1u;
    }
};

[[nodiscard]] CameraView findCameraView(const Scene& scene);

}  // namespace platform
