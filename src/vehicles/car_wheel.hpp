#pragma once
// The wheel of the level cars: the vehicle package's wheel with the game's four settings. Every
// physics step it tells the car's PlayerScript whether it stands on the drivable track (the
// heading aid needs all four), and reports a hard landing: a touchdown onto the first ground
// type that pushes harder than its threshold.
//
// A touchdown is the first contact after the wheel was off the ground, and it counts only when
// the wheel came down onto the surface fast enough (hardLandingSpeed along the surface's normal,
// within the few steps the suspension takes to load up). Without that, rolling onto a ramp at
// speed loads the springs past any useful threshold and every ramp entry would read as a crash
// landing; so would a landing ramp that matches the car's fall.
#include "platform/core/object.hpp"
#include "platform/driving/wheel.hpp"

namespace game {

class PlayerScript;

enum class WheelPosition { FL, FR, RL, RR };

class CarWheel : public platform::Wheel {
public:
    WheelPosition wheelPosition = WheelPosition::FL;
    bool sendHardLandingMessage = false;
    int hardLandingThreshold = 10000;  // newtons of contact force
    platform::Ref<PlayerScript> playerScript;  // empty: the wheel reports nothing
    float hardLandingSpeed = 4;        // m/s into the surface at touchdown, at least

    static void describe(platform::Describe<CarWheel>& d);

protected:
    void physicsStep() override;

private:
    void setHitting(bool hitting) const;

    bool airborne_ = true;     // off the ground until the first step on it
    float landingLeft_ = 0;    // seconds of the touchdown still open for a report
    float landingSpeed_ = 0;   // m/s into the surface at the touchdown
};

}  // namespace game
