#include "platform/camera/camera_brain.hpp"

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_math.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void CameraBrain::describe(Describe<CameraBrain>& d) { d.field("blendTime", &CameraBrain::blendTime); }

void CameraBrain::beginBlend(VirtualCamera* from, const CameraPose& fromPose) {
    blendFrom_.reset(from);
    blendFromPose_ = fromPose;
    blendElapsed_ = 0;
    blendDuration_ = blendTime;
}

void CameraBrain::lateUpdate() {
    VirtualCamera* next = VirtualCamera::live();
    if (!next) {
        live_.reset();
        showing_ = false;
        return;  // nothing to show: the camera stays put
    }
    if (next != live_.get()) {
        // Ease from the view on screen; from a camera still in use it keeps moving while it fades
        // out, and a change in mid-blend eases on from wherever the blend had got to.
        if (showing_) beginBlend(blending() ? nullptr : live_.get(), lastPose_);
        else blendDuration_ = blendElapsed_ = 0;  // first view since the brain woke: cut
        live_.reset(next);
    }

    CameraPose pose = next->updatePose();
    if (blending()) {
        blendElapsed_ += time().deltaTime;
        if (VirtualCamera* from = blendFrom_; from && from->isActiveAndEnabled())
            blendFromPose_ = from->updatePose();
        const float k = smoothStep01(blendElapsed_ / blendDuration_);
        pose.position = glm::mix(blendFromPose_.position, pose.position, k);
        pose.rotation = glm::slerp(blendFromPose_.rotation, pose.rotation, k);
        pose.fieldOfView = lerp(blendFromPose_.fieldOfView, pose.fieldOfView, k);
    }
    if (!blending()) blendFrom_.reset();

    transform().setPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = gameObject().getComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
    lastPose_ = pose;
    showing_ = true;
}

void CameraBrain::onDisable() {
    live_.reset();
    blendFrom_.reset();
    blendDuration_ = blendElapsed_ = 0;
    showing_ = false;
}

SKYRAMP_COMPONENT(CameraBrain)

}  // namespace platform
