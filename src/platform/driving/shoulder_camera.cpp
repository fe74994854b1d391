/*
 * Turns mouse movement into a yaw and a clamped pitch, eases the object's rotation towards them
 * and places it at a shoulder offset from the target. The accumulated angles, not the eased
 * rotation, are the state that input acts on.
 */
#include "platform/driving/shoulder_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"

namespace platform {

void ShoulderCamera::describe(Describe<ShoulderCamera>& d) {
    using S = ShoulderCamera;
    d.field("target", &S::target)
        .field("camPositionOffsetLeft", &S::camPositionOffsetLeft)
        .field("camPositionOffsetRight", &S::camPositionOffsetRight)
        .field("shoulder", &S::shoulder, {"Left", "Right"})
        .field("mouseXSensitivity", &S::mouseXSensitivity)
        .field("mouseYSensitivity", &S::mouseYSensitivity)
        .field("rotationSpeed", &S::rotationSpeed)
        .field("minPitch", &S::minPitch)
        .field("maxPitch", &S::maxPitch)
        .field("defaultZoomFOV", &S::defaultZoomFOV)
        .field("zoomFieldOfView", &S::zoomFieldOfView);
}

SKYRAMP_COMPONENT(ShoulderCamera)

void ShoulderCamera::start() {
    const Vec3 euler = transform().eulerAngles();
    yaw_ = euler.y;
    // Brings the angle into the signed range the pitch limits use: 350 becomes -10 instead of
    // being clamped to maxPitch.
    pitch_ = euler.x >= 180 ? euler.x - 360 : euler.x;
}

void ShoulderCamera::lateUpdate() {
    if (!target) return;
    const float dt = time().deltaTime;
    const Input& in = input();
    yaw_ += in.axis("Mouse X") * mouseXSensitivity;
    pitch_ = std::clamp(pitch_ - in.axis("Mouse Y") * mouseYSensitivity, minPitch, maxPitch);

    // Exponential easing gives the same motion at different frame rates; at rate 8 and 60 frames a
    // second it covers about 12% of the gap per frame.
    const float ease = 1 - std::exp(-rotationSpeed * dt);
    Transform& rig = transform();
    const Quat wanted = quatFromEuler({pitch_, yaw_, 0});
    rig.setRotation(glm::slerp(rig.rotation(), wanted, ease));
    const Vec3 offset = shoulder == Shoulder::Left ? camPositionOffsetLeft : camPositionOffsetRight;
    // The offset follows yaw alone and is not eased, so looking up or down does not move the rig.
    rig.setPosition(target->position() + quatFromEuler({0, yaw_, 0}) * offset);
    if (Camera* lens = gameObject().getComponent<Camera>())
        lens->fieldOfView = lerp(lens->fieldOfView, zoomFieldOfView, ease);
}

}  // namespace platform
