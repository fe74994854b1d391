#pragma once
// Sits on the main camera and lets the virtual cameras drive it. Each frame, after every update,
// it picks the live virtual camera (the highest priority among the enabled ones on active
// objects; among equals the one enabled last) and puts the camera there, easing from the old
// view over `blendTime` when the live camera changes. Disabled, it leaves the camera alone, so
// something else (an animation, a parent) can move it; enabled again, it cuts to the live camera.
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {

template <class T>
class Describe;

class CameraBrain : public Component {
public:
    float blendTime = 0.5f;  // seconds of ease in and out between two live cameras; 0 cuts

    static void describe(Describe<CameraBrain>& d);

    // The virtual camera in charge, as of the last frame (null if there was none).
    [[nodiscard]] VirtualCamera* liveCamera() const { return live_; }
    [[nodiscard]] bool blending() const { return blendElapsed_ < blendDuration_; }

    void lateUpdate() override;
    void onDisable() override;

private:
    void beginBlend(VirtualCamera* from, const CameraPose& fromPose);

    Ref<VirtualCamera> live_;
    // The blend: from a camera still in use, or from a fixed view when there is none.
    Ref<VirtualCamera> blendFrom_;
    CameraPose blendFromPose_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    CameraPose lastPose_;
    bool showing_ = false;  // a view was given to the camera last frame
};

}  // namespace platform
