/*
 * Keeps a wanted yaw, pitch and distance, and eases the camera towards them after the frame's
 * updates. Enabling reads the angles from the camera's pose. Each late update then lets one of
 * three modes act (zoom drag, player orbit or idle turn), applies the scroll wheel, and places the
 * camera from the eased rotation and distance. The rotation has to be settled before the position,
 * which is measured back along it.
 */
#include "vehicles/camera_rotate.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"

namespace game {

using platform::Vec3;

namespace {

constexpr float kFrame = 0.02f;  // the frame the gains are tuned for

// Degrees in [0, 360) as signed degrees in [-180, 180).
float signedDegrees(float degrees) { return degrees >= 180 ? degrees - 360 : degrees; }

// A smoothing of `rate` per tuned frame, over `frames` tuned frames.
float smoothing(float rate, float frames) { return 1 - std::pow(1 - std::clamp(rate, 0.0f, 1.0f), frames); }

// A quaternion and its negative are the same rotation, so b is flipped when needed to blend the
// short way round. The blend is shorter than unit length and must be normalized.
platform::Quat lerpRotation(platform::Quat a, platform::Quat b, float t) {
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

void CameraRotate::describe(platform::Describe<CameraRotate>& d) {
    using C = CameraRotate;
    d.field("targetObject", &C::targetObject)
        .field("targetOffset", &C::targetOffset)
        .field("averageDistance", &C::averageDistance)
        .field("maxDistance", &C::maxDistance)
        .field("minDistance", &C::minDistance)
        .field("xSpeed", &C::xSpeed)
        .field("ySpeed", &C::ySpeed)
        .field("yMinLimit", &C::yMinLimit)
        .field("yMaxLimit", &C::yMaxLimit)
        .field("zoomSpeed", &C::zoomSpeed)
        .field("zoomDampening", &C::zoomDampening)
        .field("rotateOnOff", &C::rotateOnOff)
        .field("canRotateArea", &C::canRotateArea)
        .method("SetCameraZoom", &C::SetCameraZoom);
}

SKYRAMP_COMPONENT(CameraRotate)

void CameraRotate::SetCameraZoom(float val) {
    // The camera does not jump: the next late update clamps the wanted distance to `val` and the
    // current one eases there.
    minDistance = val;
    maxDistance = val;
}

// Takes off one turn at most: 370 becomes 10, but 725 becomes 365 and ends at `max`.
float CameraRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraRotate::onEnable() { init(); }

void CameraRotate::init() {
    platform::Transform& camera = transform();
    if (!targetObject) {
        platform::GameObject& target = platform::scene().create("Cam Target");
        target.transform().setPosition(camera.position() + camera.forward() * averageDistance);
        targetObject.reset(&target.transform());
    }
    // The orbit begins at the average distance, whatever the camera's real distance from its
    // target is.
    currentDistance = desiredDistance = averageDistance;
    rotation = currentRotation = desiredRotation = camera.rotation();
    // Signed, so a camera yawed to -30 degrees orbits on from -30 (not from +30 or 330).
    const Vec3 euler = camera.eulerAngles();
    xDeg = signedDegrees(euler.y);
    // The pitch limits rely on the sign: a pitch of 350 becomes -10 and passes, where 350 itself
    // would be clamped to 80.
    yDeg = signedDegrees(euler.x);
    position = targetObject->position() - (rotation * Vec3(0, 0, 1) * currentDistance + targetOffset);
}

void CameraRotate::turnTowardsAngles(float rate, float frames) {
    yDeg = ClampAngle(yDeg, float(yMinLimit), float(yMaxLimit));
    desiredRotation = platform::quatFromEuler({yDeg, xDeg, 0});
    // Read back from the transform, so a turn made by other code is eased from, not undone.
    currentRotation = transform().rotation();
    rotation = lerpRotation(currentRotation, desiredRotation, smoothing(rate, frames));
    transform().setRotation(rotation);
}

void CameraRotate::lateUpdate() {
    if (!targetObject) return;
    const platform::Input& in = platform::input();
    const float frames = platform::time().deltaTime / kFrame;
    // Drags and scrolling are not scaled by time, so without this return they would still change
    // the orbit while frozen.
    if (frames <= 0) return;  // the game is frozen

    // While this chord is held, neither the orbit nor the idle turn runs, and the idle timer
    // stands still.
    if (in.pointerButton(platform::PointerButton::Middle) && in.key(platform::Key::LeftAlt) &&
        in.key(platform::Key::LeftCtrl)) {
        // The step grows with the distance, so zooming feels alike near and far: at zoomSpeed 40,
        // one unit of mouse travel changes it by a tenth.
        desiredDistance -= in.axis("Mouse Y") * kFrame * float(zoomSpeed) * 0.125f * std::abs(desiredDistance);
    } else if (canRotateArea) {
        const auto& touches = in.touches();
        if (!touches.empty() && touches[0].phase == platform::TouchPhase::Moved && !touches[0].claimedByUi) {
            // Pointer motion is already per frame: a drag turns as far at any frame rate.
            xDeg += in.axis("Mouse X") * xSpeed * kFrame;
            yDeg -= in.axis("Mouse Y") * ySpeed * kFrame;
            turnTowardsAngles(kFrame * zoomDampening, frames);
            // The next idle turn must wait its full time again and ramp up from nothing.
            idleTimer = idleSmooth = 0;
        }
    } else {
        idleTimer += frames * kFrame;
        if (idleTimer > rotateOnOff && rotateOnOff > 0) {
            // The ramp feeds on itself: the first tuned frame adds 0.0001, and full strength comes
            // after about 16 s. The turn is then 0.2 degrees per tuned frame at xSpeed 200, or 10
            // degrees a second.
            idleSmooth = std::clamp(idleSmooth + (idleSmooth + kFrame) * 0.005f * frames, 0.0f, 1.0f);
            xDeg += xSpeed * 0.001f * idleSmooth * frames;
        }
        turnTowardsAngles(2 * kFrame * zoomDampening, frames);
    }

    desiredDistance -= in.axis("Mouse ScrollWheel") * kFrame * float(zoomSpeed) * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    // With zoomDampening 5 the rate is 0.1 per tuned frame; a 0.04 s frame counts as two and
    // covers 1 - 0.9² = 0.19 of the gap.
    currentDistance = platform::lerp(currentDistance, desiredDistance, smoothing(kFrame * zoomDampening, frames));
    // The offset is subtracted in world axes, so a positive y lowers the camera.
    position = targetObject->position() - (rotation * Vec3(0, 0, 1) * currentDistance + targetOffset);
    transform().setPosition(position);
}

}  // namespace game
