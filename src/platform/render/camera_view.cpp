#include "platform/render/camera_view.hpp"

#include "platform/core/scene.hpp"

namespace platform {

CameraView findCameraView(const Scene& scene) {
    CameraView view;
    if (const GameObject* camera = scene.findWithTag("MainCamera")) {
        view.position = camera->transform().position();
        view.rotation = camera->transform().rotation();
    } else {
        view.rotation = lookRotation(Vec3(0, 1, 0) - view.position);
    }
    return view;
}

}  // namespace platform
