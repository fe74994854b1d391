#pragma once
// The menu camera's orbit around the showroom car. Either the player orbits by dragging
// (`canRotateArea`) or the camera turns by itself once left alone for `rotateOnOff` seconds,
// ramping up gently. The scroll wheel (and Alt+Ctrl with the middle button dragged) zooms
// within [minDistance, maxDistance]; pitch stays within [yMinLimit, yMaxLimit].
//
// Every enabling starts from the camera's pose as it is, with its signed yaw and pitch, so the
// orbit goes on from wherever the menu's camera move left the camera. The smoothing and the
// idle turn are tuned per 50 Hz frame and scaled by the frame's time, so the camera turns at the
// same speed at any frame rate.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Transform;
}  // namespace platform

namespace game {

class CameraRotate : public platform::Component {
public:
    platform::Ref<platform::Transform> targetObject;  // made as "Cam Target" in front when missing
    platform::Vec3 targetOffset{0, 0, 0};
    float averageDistance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomSpeed = 40;
    float zoomDampening = 5;
    float rotateOnOff = 1;  // idle seconds before the automatic turn; 0 or less: never
    bool canRotateArea = false;

    // The orbit's state.
    float xDeg = 0, yDeg = 0;  // yaw and pitch, degrees
    float currentDistance = 0, desiredDistance = 0;
    platform::Quat currentRotation{1, 0, 0, 0}, desiredRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
    platform::Vec3 position{0, 0, 0};
    float idleTimer = 0, idleSmooth = 0;

    static void describe(platform::Describe<CameraRotate>& d);

    // A fixed zoom: both limits become `val`.
    void SetCameraZoom(float val);
    // Brings an angle within one turn of 0, then into [min, max].
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    void onEnable() override;
    void lateUpdate() override;

private:
    void init();
    // Turns the camera towards the yaw and pitch by `rate` of the way per 50 Hz frame.
    void turnTowardsAngles(float rate, float frames);
};

}  // namespace game
