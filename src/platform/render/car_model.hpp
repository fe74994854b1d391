#pragma once
// A car built from parts under its object: Body, Cabin (glass), Lights, the four wheels
// Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR, and the headlight flares Headlight_L, Headlight_R.
// The parts are made when the component wakes, unless the object already has them (a copy of
// a built car). The vehicle turns the wheels through poseWheel, or their transforms directly.
#include "platform/core/component.hpp"
#include "platform/render/car_designs.hpp"

namespace platform {

class GameObject;
class Transform;
template <class T>
class Describe;

class CarModel : public Component {
public:
    int design = 0;  // 0..3

    static void describe(Describe<CarModel>& d);

    // Makes the parts under `root` (also usable on a scene being built).
    static void build(GameObject& root, int design);
    [[nodiscard]] static const char* wheelName(CarWheel wheel);

    [[nodiscard]] Transform* wheel(CarWheel which) const;
    // Steers the wheel about the car's up axis, then spins it about its axle; positive spin
    // rolls the car forward.
    void poseWheel(CarWheel which, float steerDegrees, float spinDegrees);

    void awake() override;
};

}  // namespace platform
