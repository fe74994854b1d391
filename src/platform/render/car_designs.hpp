#pragma once
// The four car designs: their measures for the vehicle (wheel places and sizes, body box) and
// the meshes of their parts, registered as "car<n>_body", "car<n>_cabin", "car<n>_lights" and
// "car_wheel". Model space: origin on the ground under the middle of the car, +Z forward.
#include <array>
#include <string>

#include "platform/core/math.hpp"

namespace platform {

enum class CarWheel { FrontLeft, FrontRight, RearLeft, RearRight };

struct CarDesign {
    std::string name;
    Color paint;
    float wheelRadius;
    float wheelWidth;
    std::array<Vec3, 4> wheels;      // wheel centres, in CarWheel order
    std::array<Vec3, 2> headlights;  // left, right lamp fronts
    Vec3 bodyCenter;                 // a box around the body, without the wheels
    Vec3 bodySize;
};

constexpr int kCarDesignCount = 4;

// Designs 0..3; other numbers wrap round.
[[nodiscard]] const CarDesign& carDesign(int design);

}  // namespace platform
