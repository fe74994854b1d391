/*
 * Reads the wheel's contact once per physics step and passes it on to the PlayerScript. A landing
 * goes through three states: airborne, a short window opened by the first contact, and closed. The
 * speed into the surface is measured once, at that contact, while the force is checked on each
 * step of the window.
 */
#include "vehicles/car_wheel.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "vehicles/player_script.hpp"

namespace game {

namespace {
// How long after touching down the suspension may still load past the threshold.
constexpr float kTouchdownWindow = 0.1f;
}  // namespace

void CarWheel::describe(platform::Describe<CarWheel>& d) {
    d.base<platform::Wheel>();
    d.field("wheelPosition", &CarWheel::wheelPosition, {"FL", "FR", "RL", "RR"})
        .field("sendHardLandingMessage", &CarWheel::sendHardLandingMessage)
        .field("hardLandingThreshold", &CarWheel::hardLandingThreshold)
        .field("playerScript", &CarWheel::playerScript)
        .field("hardLandingSpeed", &CarWheel::hardLandingSpeed);
}

SKYRAMP_COMPONENT(CarWheel)

void CarWheel::setHitting(bool hitting) const {
    // Not checked here: physicsStep() returns early when there is no PlayerScript.
    PlayerScript& p = *playerScript;
    switch (wheelPosition) {
        case WheelPosition::FL: p.FLWheelHitting = hitting; break;
        case WheelPosition::FR: p.FRWheelHitting = hitting; break;
        case WheelPosition::RL: p.RLWheelHitting = hitting; break;
        case WheelPosition::RR: p.RRWheelHitting = hitting; break;
    }
}

void CarWheel::physicsStep() {
    if (!playerScript) return;
    static const int drivable = platform::layerFromName("DriveableArea");
    const platform::WheelContact& hit = contact();
    setHitting(isGrounded() && hit.layer == drivable);
    // Taken from whatever collider the wheel stands on, drivable or not.
    if (isGrounded() && hit.collider) playerScript->roadHeading = hit.collider->transform().eulerAngles().y;

    if (!isGrounded()) {
        airborne_ = true;
        // Leaving the ground closes the window, so a bounce has to qualify as a new touchdown.
        landingLeft_ = 0;
        return;
    }
    if (airborne_) {
        // The forces of this step have not acted yet: the body still moves as it came down.
        airborne_ = false;
        landingLeft_ = kTouchdownWindow;
        const auto* body = gameObject().getComponentInParent<platform::Rigidbody>();
        // The minus makes motion into the surface positive: falling at 5 m/s onto level ground
        // gives 5, and rolling along it adds nothing. Without a body the speed is 0.
        landingSpeed_ = body ? -glm::dot(body->pointVelocity(hit.point), hit.normal) : 0;
    }
    if (landingLeft_ <= 0) return;
    landingLeft_ -= platform::time().fixedDeltaTime;
    if (sendHardLandingMessage && hit.groundIndex == 0 && hit.force > float(hardLandingThreshold) &&
        landingSpeed_ >= hardLandingSpeed) {
        // Closed before the report, so one touchdown is reported once per wheel.
        landingLeft_ = 0;
        playerScript->TriggerHardLanding(hit);
    }
}

}  // namespace game
