/*
 * Publishes the camera's fields by name to the type registry and looks up the main camera, caching
 * nothing here between calls.
 */
#include "platform/camera/camera.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void Camera::describe(Describe<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("clearColor", &Camera::clearColor)
        .field("fog", &Camera::fog)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth)
        .field("viewport", &Camera::viewport)
        .field("audioListener", &Camera::audioListener);
}

Camera* Camera::main() {
    // Disabled cameras are passed over one by one, so a second camera on the same object, or a
    // later tagged object, can still be chosen.
    for (GameObject* object : scene().findAllWithTag("MainCamera"))
        for (Camera* camera : object->getComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

SKYRAMP_COMPONENT(Camera)

}  // namespace platform
