#pragma once
// The driving camera: it hangs behind and above its target and swings round after it as it
// turns. In cinematic mode (a finale shot) it drops lower, widens its lens and circles the target
// slowly. Moving between modes glides rather than cuts; switching its object off and on puts it
// straight back behind the target. Put a Camera on the same object to look through it.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Transform;
template <class T>
class Describe;

class ChaseCamera : public Component {
public:
    enum class Mode { Normal, Cinematic };

    Ref<Transform> target;
    Mode mode = Mode::Normal;

    float distance = 6;            // metres behind the target
    float height = 2;              // metres above it
    float lookAtHeight = 1;        // the aim point above the target's origin
    float positionDamping = 0.3f;  // seconds to close 99% of a gap in position
    float headingDamping = 0.6f;   // the same for swinging round behind a turning target
    float fieldOfView = 60;

    float cinematicDistance = 9;
    float cinematicHeight = 0.8f;
    float cinematicOrbitSpeed = 20;  // degrees per second round the target
    float cinematicFieldOfView = 75;

    static void describe(Describe<ChaseCamera>& d);

    void onEnable() override;
    void lateUpdate() override;

private:
    float heading_ = 0;  // the camera's yaw round the target, degrees
    bool placed_ = false;
};

}  // namespace platform
