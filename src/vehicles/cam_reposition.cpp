/*
 * Looks up the camera rig once at start and then writes fixed settings into it every frame. Values
 * that other code gives these fields last only until the next update.
 */
#include "vehicles/cam_reposition.hpp"

#include "platform/driving/shoulder_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void CamReposition::describe(platform::Describe<CamReposition>& d) {
    d.field("Ydefault", &CamReposition::Ydefault)
        .field("Zdefault", &CamReposition::Zdefault)
        .field("Sensitivity", &CamReposition::Sensitivity)
        .field("smoothness", &CamReposition::smoothness)
        .field("AssignSave", &CamReposition::AssignSave);
}

SKYRAMP_COMPONENT(CamReposition)

void CamReposition::start() { rig_.reset(gameObject().getComponent<platform::ShoulderCamera>()); }

void CamReposition::update() {
    platform::ShoulderCamera* rig = rig_.get();
    if (!rig) return;
    // Switched off, this leaves the rig's speed and sensitivities as they are; the placement below
    // is still enforced.
    if (AssignSave) {
        rig->rotationSpeed = smoothness;
        rig->mouseXSensitivity = rig->mouseYSensitivity = Sensitivity;
    }
    // Both shoulders get the same height and distance, while each keeps its own sideways x.
    for (platform::Vec3* offset : {&rig->camPositionOffsetLeft, &rig->camPositionOffsetRight}) {
        offset->y = Ydefault;
        offset->z = Zdefault;
    }
    rig->shoulder = platform::ShoulderCamera::Shoulder::Left;
    rig->zoomFieldOfView = rig->defaultZoomFOV;
}

}  // namespace game
