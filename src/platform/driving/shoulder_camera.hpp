#pragma once
// An over-the-shoulder camera rig: its object looks at `target` from behind, offset to the
// left or the right shoulder, turned by the pointer (yaw and pitch), easing towards where the
// pointer points at `rotationSpeed`. While `zoomFieldOfView` differs from the lens, the lens eases
// to it (aiming zooms in; the default zoom puts it back).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {

template <class T>
class Describe;
class Transform;

class ShoulderCamera : public Component {
public:
    enum class Shoulder { Left, Right };

    Ref<Transform> target;
    Vec3 camPositionOffsetLeft{-0.6f, 1.6f, -3.0f};   // from the target, in the rig's yaw frame
    Vec3 camPositionOffsetRight{0.6f, 1.6f, -3.0f};
    Shoulder shoulder = Shoulder::Right;
    float mouseXSensitivity = 3;  // degrees per unit of "Mouse X"
    float mouseYSensitivity = 3;
    float rotationSpeed = 8;      // easing rate, per second
    float minPitch = -30, maxPitch = 60;
    float defaultZoomFOV = 60;
    float zoomFieldOfView = 60;

    static void describe(Describe<ShoulderCamera>& d);

    void start() override;
    void lateUpdate() override;

private:
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace platform
