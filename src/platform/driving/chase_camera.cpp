/*
 * Places a camera round a target each frame, after working out a heading, a position, an aim and a
 * field of view in that order. The heading is state of its own, damped towards the target's or
 * advanced at the orbit speed, and the position is built from it. Until placed_ is set, the
 * damping is bypassed and everything snaps into place.
 */
#include "platform/driving/chase_camera.hpp"

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_math.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void ChaseCamera::describe(Describe<ChaseCamera>& d) {
    d.field("target", &ChaseCamera::target)
        .field("mode", &ChaseCamera::mode, {"Normal", "Cinematic"})
        .field("distance", &ChaseCamera::distance)
        .field("height", &ChaseCamera::height)
        .field("lookAtHeight", &ChaseCamera::lookAtHeight)
        .field("positionDamping", &ChaseCamera::positionDamping)
        .field("headingDamping", &ChaseCamera::headingDamping)
        .field("fieldOfView", &ChaseCamera::fieldOfView)
        .field("cinematicDistance", &ChaseCamera::cinematicDistance)
        .field("cinematicHeight", &ChaseCamera::cinematicHeight)
        .field("cinematicOrbitSpeed", &ChaseCamera::cinematicOrbitSpeed)
        .field("cinematicFieldOfView", &ChaseCamera::cinematicFieldOfView);
}

void ChaseCamera::onEnable() { placed_ = false; }

// With no target nothing happens and placed_ keeps its value, so a first placement waits for a
// target to appear.
void ChaseCamera::lateUpdate() {
    Transform* followed = target;
    if (!followed) return;
    const float dt = time().deltaTime;
    const float targetHeading = headingOf(followed->forward(), heading_);
    const bool cinematic = mode == Mode::Cinematic;

    // The first placement starts behind the target even in cinematic mode. After that, the default
    // 20 degrees per second makes a full circle in 18 seconds.
    if (!placed_) heading_ = targetHeading;
    else if (cinematic) heading_ = wrapDegrees(heading_ + cinematicOrbitSpeed * dt);
    else heading_ = wrapDegrees(heading_ + deltaAngle(heading_, targetHeading) * dampFraction(headingDamping, dt));

    // Built from yaw alone, so the camera does not pitch or roll with the car.
    const Vec3 back = angleAxis(heading_, Vec3(0, 1, 0)) * Vec3(0, 0, -(cinematic ? cinematicDistance : distance));
    const Vec3 wanted = followed->position() + back + Vec3(0, cinematic ? cinematicHeight : height, 0);
    // This fraction also drives the lens below, so the field of view glides along with the
    // position; 1 means an immediate jump.
    const float follow = placed_ ? dampFraction(positionDamping, dt) : 1;
    const Vec3 position = glm::mix(transform().position(), wanted, follow);
    const Vec3 aim = followed->position() + Vec3(0, lookAtHeight, 0) - position;
    // An aim of almost no length has no direction, so the old rotation stays.
    transform().setPositionAndRotation(position, glm::length(aim) > 1e-4f ? lookRotation(aim) : transform().rotation());

    if (Camera* camera = gameObject().getComponent<Camera>())
        camera->fieldOfView = lerp(camera->fieldOfView, cinematic ? cinematicFieldOfView : fieldOfView, follow);
    placed_ = true;
}

SKYRAMP_COMPONENT(ChaseCamera)

}  // namespace platform
