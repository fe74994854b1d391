#pragma once
// The air helpers' test of flight: a vehicle is airborne while neither its rear-left nor its
// front-right wheel touches the ground (one wheel of each axle and side is enough to tell).
namespace platform {
class VehicleController;
}

namespace game {

// Both air helpers pull a rising vehicle down by this many newtons per second of their step,
// so take-offs stay low and the car comes back to the track quickly.
inline constexpr float kRisingPull = 900000;

[[nodiscard]] bool isAirborne(const platform::VehicleController& vehicle);

}  // namespace game
