#pragma once
// Where the picture is taken from: the main camera (Camera::main), else any object tagged
// "MainCamera" with the default lens, else a view from behind and above the origin. Other
// enabled cameras draw insets over it (a radar, a map): each in its viewport, in rising depth.
// While the game is held (a panel, dialog or ad stands over it) no inset is drawn: the world
// picture is drawn under the UI, and a sharp radar showing through a panel looks broken.
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Camera;
class Scene;

struct CameraView {
    Vec3 position{0, 6, -14};
    Quat rotation{1, 0, 0, 0};  // looks along its forward axis (+Z)
    float fieldOfView = 60;     // degrees, vertical
    float nearClip = 0.3f;
    float farClip = 1000;
    bool fog = true;            // the scene's fog applies
    int cullingMask = -1;       // bit n set: layer n is drawn
    Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the screen, from bottom left
    Color clearColor{0.19f, 0.30f, 0.47f, 1};

    [[nodiscard]] bool drawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (unsigned(cullingMask) >> layer) & 1u;
    }
};

[[nodiscard]] CameraView findCameraView(const Scene& scene);
[[nodiscard]] CameraView viewOf(const Camera& camera);
// The insets: every enabled camera on an active object but the main one, lowest depth first;
// none while the game is held.
[[nodiscard]] std::vector<CameraView> insetViews(const Scene& scene);

}  // namespace platform
