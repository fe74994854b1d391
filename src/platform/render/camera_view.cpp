/*
 * Turns cameras into plain CameraView values. viewOf copies one camera and bounds its lens;
 * findCameraView picks the main view and insetViews collects the others, both going through viewOf
 * so that the same limits hold.
 */
#include "platform/render/camera_view.hpp"

#include <algorithm>

#include "platform/camera/camera.hpp"
#include "platform/core/pause.hpp"
#include "platform/core/scene.hpp"

namespace platform {

CameraView viewOf(const Camera& camera) {
    CameraView view;
    view.position = camera.transform().position();
    view.rotation = camera.transform().rotation();
    view.fieldOfView = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    view.nearClip = std::max(camera.nearClipPlane, 0.01f);
    // Uses the near plane already bounded above, so the depth range cannot be empty: near 0 and
    // far 0 become 0.01 and 0.02.
    view.farClip = std::max(camera.farClipPlane, view.nearClip * 2);
    view.fog = camera.fog;
    view.cullingMask = camera.cullingMask;
    view.viewport = camera.viewport;
    view.clearColor = camera.clearColor;
    return view;
}

std::vector<CameraView> insetViews(const Scene& scene) {
    if (paused()) return {};
    const Camera* main = Camera::main();
    std::vector<const Camera*> insets;
    for (const Camera* camera : scene.findObjectsOfType<Camera>())
        if (camera != main && camera->enabled()) insets.push_back(camera);
    // Insets of equal depth keep the order in which the scene returned them, so their overlap does
    // not depend on the sort.
    std::stable_sort(insets.begin(), insets.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<CameraView> views;
    for (const Camera* camera : insets) views.push_back(viewOf(*camera));
    return views;
}

CameraView findCameraView(const Scene& scene) {
    CameraView view;
    if (const Camera* camera = Camera::main()) {
        view = viewOf(*camera);
        view.viewport = {0, 0, 1, 1};  // the main camera fills the screen
    } else if (const GameObject* tagged = scene.findWithTag("MainCamera")) {
        view.position = tagged->transform().position();
        view.rotation = tagged->transform().rotation();
    } else {
        // From the default position (0, 6, -14) the view aims at (0, 1, 0), along (0, -5, 14):
        // ahead and slightly down.
        view.rotation = lookRotation(Vec3(0, 1, 0) - view.position);
    }
    return view;
}

}  // namespace platform
