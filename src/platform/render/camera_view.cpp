#include "platform/render/camera_view.hpp"

#include <algorithm>

#include "platform/camera/camera.hpp"
#include "platform/core/scene.hpp"

namespace platform {

CameraView findCameraView(const Scene& scene) {
    CameraView view;
    if (const Camera* camera = Camera::main()) {
        view.position = camera->transform().position();
        view.rotation = camera->transform().rotation();
        view.fieldOfView = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
        view.nearClip = std::max(camera->nearClipPlane, 0.01f);
        view.farClip = std::max(camera->farClipPlane, view.nearClip * 2);
        view.cullingMask = camera->cullingMask;
    } else if (const GameObject* tagged = scene.findWithTag("MainCamera")) {
        view.position = tagged->transform().position();
        view.rotation = tagged->transform().rotation();
    } else {
        view.rotation = lookRotation(Vec3(0, 1, 0) - view.position);
    }
    return view;
}

}  // namespace platform
