/*
 * Tests each frame whether the vehicle flies, and acts on the answer in two stages. The tilt
 * torque and the downward pull apply from the first frame; the in-air flag and sound wait for
 * `checkAir`. The sound is started through a short sequence that reads the flag again, so the flag
 * must be set before the sequence begins.
 */
#include "vehicles/car_rotate.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "vehicles/air_check.hpp"

namespace game {

namespace {
constexpr float kInAirSoundDelay = 0.01f;
}  // namespace

void CarRotate::describe(platform::Describe<CarRotate>& d) {
    d.field("speed", &CarRotate::speed)
        .field("rotateangle", &CarRotate::rotateangle)
        .field("checkAir", &CarRotate::checkAir)
        .field("inAirSound", &CarRotate::inAirSound)
        .field("inAir", &CarRotate::inAir)
        .field("rcar", &CarRotate::rcar)
        .field("rgbody", &CarRotate::rgbody)
        .method("Rotate", &CarRotate::Rotate)
        .sequence("InAirPlay", &CarRotate::InAirPlay);
}

SKYRAMP_COMPONENT(CarRotate)

void CarRotate::start() {
    // Replaces whatever the scene gave these two references with the components on this object.
    rcar = gameObject().getComponent<platform::VehicleController>();
    rgbody = gameObject().getComponent<platform::Rigidbody>();
}

void CarRotate::update() {
    if (!rcar || !rgbody) return;
    const float dt = platform::time().deltaTime;
    const bool airborne = isAirborne(*rcar);
    if (rotateangle != 0 && airborne)
        rgbody->addTorque(transform().right() * rotateangle * speed * dt, platform::ForceMode::VelocityChange);
    // Only the climb is damped: at the top and on the way down gravity works alone. A 0.02 s frame
    // gives 18000 downwards.
    if (airborne && rgbody->velocity().y > 0) rgbody->addForce(platform::Vec3(0, -kRisingPull, 0) * dt);

    if (!checkAir) return;
    if (airborne) {
        rcar->isInAir = true;
        // Until the sound plays, each airborne frame starts another sequence; the check after the
        // wait keeps later ones from restarting it.
        if (!(inAirSound && inAirSound->isPlaying())) startSequence(InAirPlay());
    } else {
        rcar->isInAir = false;
        if (inAirSound && inAirSound->isPlaying()) inAirSound->stop();
    }
    inAir = rcar->isInAir;
}

platform::Sequence CarRotate::InAirPlay() {
    co_await platform::wait(kInAirSoundDelay);
    // Bumps shorter than the delay stay quiet.
    if (inAirSound && !inAirSound->isPlaying() && rcar && rcar->isInAir) inAirSound->play();
}

}  // namespace game
