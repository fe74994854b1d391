#pragma once
// A camera placement that a CameraBrain hands to the real camera. It follows a target at an
// offset and aims at a look-at target, each with damping, and adds a smooth handheld noise
// whose amplitude and frequency gains the game turns up for a shake.
//
// The damped placement is written to the virtual camera's own object, so with no follow target
// it stays where the designer put it, and with no look-at target it keeps its own rotation.
// Only cameras a brain is using move; one coming back into use jumps straight to its place.
#include <functional>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Transform;
template <class T>
class Describe;

// Where a camera stands and what it sees: what a brain blends and gives the Camera.
struct CameraPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

class VirtualCamera : public Component {
public:
    // How the follow offset turns with the target: not at all, or with its heading (yaw), so an
    // offset of (0, 2, -6) stays behind and above a car however it turns.
    enum class OffsetSpace { World, TargetHeading };

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 followOffset{0, 2, -6};
    OffsetSpace offsetSpace = OffsetSpace::TargetHeading;
    Vec3 lookAtOffset{0, 0, 0};  // aim point relative to the look-at target, world axes
    float damping = 0.5f;        // seconds to close 99% of a position gap; 0 sticks to the target
    float aimDamping = 0.2f;     // the same for the aim
    float fieldOfView = 60;
    int priority = 10;

    // Noise profile at gain 1: peak offsets along the camera's own axes (metres), peak turns
    // (degrees of pitch, yaw, roll) and wobbles per second. Zero amplitudes: no noise.
    Vec3 noisePosition{0, 0, 0};
    Vec3 noiseRotation{0, 0, 0};
    float noiseFrequency = 1;
    float amplitudeGain = 1;
    float frequencyGain = 1;

    // Set by a component on the same object that keeps the camera out of walls: given the
    // follow target, the point aimed from on it and the placement, it returns where to stand.
    std::function<Vec3(const Transform& target, const Vec3& pivot, const Vec3& wanted)> keepClear;

    static void describe(Describe<VirtualCamera>& d);

    // A brain's per-frame call: moves the placement after its targets (once a frame, however many
    // brains ask) and returns it with the noise on top.
    CameraPose updatePose();
    // The camera a brain should show: the highest priority among the enabled virtual cameras on
    // active objects, the one enabled last among equals; null if there is none.
    [[nodiscard]] static VirtualCamera* live();

    void onEnable() override;
    void onDisable() override;

private:
    [[nodiscard]] CameraPose placement(bool snap, float dt) const;
    [[nodiscard]] CameraPose withNoise(CameraPose pose) const;

    long long updatedFrame_ = -2;
    float noiseTime_ = 0;
    CameraPose pose_;
};

}  // namespace platform
