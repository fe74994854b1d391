/*
 * Runs two independent jobs on the car. A reported hard landing starts a sequence that scales its
 * effects by vertical speed, waits, calms the cameras, and waits again before the next landing is
 * accepted; hardLandingTriggered guards it from start to end. The fixed step blends the car's yaw
 * towards the track's, using the wheel flags and roadHeading that are set from outside. Disabling
 * the component cancels the sequence and does its clean-up by hand.
 */
#include "vehicles/player_script.hpp"

#include <cmath>
#include <cstdio>

#include "level/game_manager_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/rigidbody.hpp"

namespace game {

using platform::Vec3;

namespace {

// Where the input sits in its range; an empty range reads as below or at its end.
float share(float val, float minInput, float maxInput) {
    // Keeps the division below from dividing by zero.
    if (maxInput == minInput) return val < minInput ? 0.0f : 1.0f;
    // Not limited to 0..1: a value of 12 in the range 4 to 8 gives 2.
    return (val - minInput) / (maxInput - minInput);
}

}  // namespace

PlayerScript::PlayerScript() : percentageCurve(platform::AnimationCurve::linear(0, 0, 1, 1)) {}

void PlayerScript::describe(platform::Describe<PlayerScript>& d) {
    using P = PlayerScript;
    d.field("gm", &P::gm)
        .field("rb", &P::rb)
        .field("FLWheelHitting", &P::FLWheelHitting)
        .field("FRWheelHitting", &P::FRWheelHitting)
        .field("RLWheelHitting", &P::RLWheelHitting)
        .field("RRWheelHitting", &P::RRWheelHitting)
        .field("isDead", &P::isDead)
        .field("hardLandingTriggered", &P::hardLandingTriggered)
        .field("carBumpinessMinMax", &P::carBumpinessMinMax)
        .field("targetNoiseFrequency", &P::targetNoiseFrequency)
        .field("targetNoiseAmplitude", &P::targetNoiseAmplitude)
        .field("percentageCurve", &P::percentageCurve)
        .field("hardLandingMudParticle", &P::hardLandingMudParticle)
        .field("jumP_sound", &P::jumP_sound);
}

SKYRAMP_COMPONENT(PlayerScript)

void PlayerScript::awake() { rb = gameObject().getComponent<platform::Rigidbody>(); }

void PlayerScript::start() {
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
}

float PlayerScript::CalculateValueByPercentageWithCurve(float val, float minInput, float maxInput, float minOutput,
                                                        float maxOutput) const {
    // The share reaches the curve unclamped, so what a speed outside the range yields depends on
    // how the curve behaves beyond its ends.
    return minOutput + (maxOutput - minOutput) * percentageCurve.evaluate(share(val, minInput, maxInput));
}

float PlayerScript::CalculateValueByPercentage(float val, float minInput, float maxInput, float minOutput,
                                               float maxOutput) {
    // Only the lower end is held. Above the range the line runs on: 15 in 0 to 10, mapped to 0 to
    // 1, gives 1.5.
    if (val < minInput) return minOutput;
    return minOutput + share(val, minInput, maxInput) * (maxOutput - minOutput);
}

// The absolute value makes rising and falling count alike; a car without a body reads as 0.
float PlayerScript::verticalSpeed() const { return rb ? std::fabs(rb->velocity().y) : 0.0f; }

// ---- hard landings ---------------------------------------------------------------------------

void PlayerScript::TriggerHardLanding(const platform::WheelContact& hitInfo) {
    if (hardLandingTriggered) return;
    // Set before the sequence starts, so a second wheel reporting in the same step is already
    // turned away.
    hardLandingTriggered = true;
    startSequence(TriggerHardLanding_Coroutine(hitInfo));
}

// The contact is taken by value so that the sequence owns its copy; a reference could dangle once
// the caller has returned.
platform::Sequence PlayerScript::TriggerHardLanding_Coroutine(platform::WheelContact hitInfo) {
    char line[96];
    std::snprintf(line, sizeof line, "PlayerScript: hard landing at %.1f m/s, %.0f N", verticalSpeed(), hitInfo.force);
    platform::logInfo(line);
    if (hardLandingMudParticle) {
        // Thrown up beside the wheel; the burst's own lifetime takes it away again.
        platform::scene().instantiate(*hardLandingMudParticle.root, hitInfo.point + Vec3(0, 0, 1.5f),
                                      platform::quatFromEuler({-90, 0, 0}));
    }
    // With the straight curve, 9 m/s is halfway from 6 to 12 and gives a frequency of 1.15. The
    // amplitude has its own range, 4 to 9, and is already at its full 2 there.
    targetNoiseFrequency = map(6, 12, 0.8f, 1.5f);
    targetNoiseAmplitude = map(4, 9, 1, 2);
    setCameraNoise(targetNoiseFrequency, targetNoiseAmplitude);
    if (rb) {
        // At 6.5 m/s, halfway from 4 to 9, the default range of 2000 to 5000 gives a kick of 3500.
        const float kick = map(4, 9, carBumpinessMinMax.x, carBumpinessMinMax.y);
        rb->addForceAtPosition(Vec3(0, kick, 0), hitInfo.point, platform::ForceMode::Impulse);
    }
    if (jumP_sound) jumP_sound->play();
    // The length of the shake: 0.2 s at 9 m/s with the straight curve.
    co_await platform::wait(map(6, 12, 0.1f, 0.3f));

    setCameraNoise(1, 1);
    // A rest with the cameras calm again before another landing counts. After a 0.2 s shake,
    // landings have been ignored for 0.8 s in all.
    co_await platform::wait(0.6f);
    hardLandingTriggered = false;
}

void PlayerScript::setCameraNoise(float frequency, float amplitude) const {
    if (!gm) return;
    for (platform::VirtualCamera* camera : {gm->CarVirtualCamera.get(), gm->sideposeCamera.get(), gm->cameradepth.get(),
                                            gm->cameraHight.get()}) {
        if (!camera) continue;
        camera->frequencyGain = frequency;
        camera->amplitudeGain = amplitude;
    }
}

// A car switched off mid-event (a knock-out) leaves no shake and no blocked landing behind.
void PlayerScript::onDisable() {
    // A stopped sequence never reaches its closing steps, so the noise and the flag are put back
    // here. The noise is touched only if a landing was under way.
    stopAllSequences();
    if (hardLandingTriggered) setCameraNoise(1, 1);
    hardLandingTriggered = false;
    // Cleared so that the heading aid stays off after re-enabling until all four wheels have
    // reported again.
    FLWheelHitting = FRWheelHitting = RLWheelHitting = RRWheelHitting = false;
}

// ---- the heading aid -------------------------------------------------------------------------

void PlayerScript::fixedUpdate() {
    if (isDead || !(FLWheelHitting && FRWheelHitting && RLWheelHitting && RRWheelHitting)) return;
    platform::Transform& t = transform();
    const Vec3 euler = t.eulerAngles();
    // The road's heading or its reverse, whichever the car is nearer: it is not turned round.
    float aim = roadHeading;
    const float off = platform::wrapDegrees(euler.y - aim);
    // A car at yaw 170 on a road heading 0 is 170 off, so it is drawn to 180, just 10 degrees
    // away. At exactly 90 off the road's own heading stands.
    if (off > 90 && off < 270) aim += 180;
    // Pitch and roll are the car's own, so only the yaw is pulled.
    const platform::Quat wanted = platform::quatFromEuler({euler.x, aim, euler.z});
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is below 0 makes the blend take the short way round. The linear blend shortens the
    // quaternion, hence the normalize. The weight is the step length, so a 0.02 s step closes
    // about 2% of the gap.
    t.setRotation(glm::normalize(glm::lerp(t.rotation(), glm::dot(t.rotation(), wanted) < 0 ? -wanted : wanted,
                                           platform::time().fixedDeltaTime)));
}

}  // namespace game
