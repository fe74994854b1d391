/*
 * Simulates a four-wheeled car on a Rigidbody from four public inputs that a player's or AI
 * component writes. Each physics step turns the inputs into torque, brake, steering and grip
 * commands on the wheels, lets the wheels act on the body, then adds anti-roll and downforce and
 * checks for a rollover. The inputs are not cleared here, so whoever writes them must also zero
 * them. Collisions and repairs go to the CrashDents member, apart from the driving.
 */
#include "platform/driving/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/car_model.hpp"
#include "platform/render/mesh_filter.hpp"

namespace platform {

namespace {
constexpr float kKmh = 3.6f;
// Below this (m/s) a held brake turns into reverse, and a car with no pedal pressed is parked.
constexpr float kStandstill = 1.0f;
// The brakes that hold a car parked or slow a car whose controller was switched off.
constexpr float kParkingBrakeShare = 0.3f;
}  // namespace

void VehicleController::describe(Describe<VehicleController>& d) {
    d.field("frontLeft", &VehicleController::frontLeft)
        .field("frontRight", &VehicleController::frontRight)
        .field("rearLeft", &VehicleController::rearLeft)
        .field("rearRight", &VehicleController::rearRight)
        .field("drive", &VehicleController::drive, {"Front", "Rear", "All"})
        .field("engineTorque", &VehicleController::engineTorque)
        .field("torqueCurve", &VehicleController::torqueCurve)
        .field("topSpeed", &VehicleController::topSpeed)
        .field("reverseSpeed", &VehicleController::reverseSpeed)
        .field("brakeTorque", &VehicleController::brakeTorque)
        .field("engineBraking", &VehicleController::engineBraking)
        .field("handbrakeTorque", &VehicleController::handbrakeTorque)
        .field("handbrakeGrip", &VehicleController::handbrakeGrip)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle)
        .field("steerSpeed", &VehicleController::steerSpeed)
        .field("antiRoll", &VehicleController::antiRoll)
        .field("downforce", &VehicleController::downforce)
        .field("centerOfMassOffset", &VehicleController::centerOfMassOffset)
        .field("canControl", &VehicleController::canControl)
        .field("autoReset", &VehicleController::autoReset)
        .field("resetTime", &VehicleController::resetTime)
        .field("deformableMeshFilters", &VehicleController::deformableMeshFilters)
        .field("useDamage", &VehicleController::useDamage)
        .field("minimumVertDistanceForDamagedMesh", &VehicleController::minimumVertDistanceForDamagedMesh)
        .field("minimumCollisionForce", &VehicleController::minimumCollisionForce)
        .field("damageMultiplier", &VehicleController::damageMultiplier)
        .field("damageRadius", &VehicleController::damageRadius)
        .field("randomizeVertices", &VehicleController::randomizeVertices)
        .field("maximumDamage", &VehicleController::maximumDamage)
        .field("repairNow", &VehicleController::repairNow);
}

Rigidbody* VehicleController::body() const { return gameObject().getComponent<Rigidbody>(); }

// The order matters: callers treat the first two as the front axle, and start() casts the index to
// CarWheel.
std::array<Wheel*, 4> VehicleController::wheels() const {
    return {frontLeft.get(), frontRight.get(), rearLeft.get(), rearRight.get()};
}

// Counts movement in any direction, falling and sliding included; forwardSpeed() is the signed
// part along the nose.
float VehicleController::speedMs() const {
    const Rigidbody* rb = body();
    return rb ? glm::length(rb->velocity()) : 0;
}

float VehicleController::speed() const { return speedMs() * kKmh; }

float VehicleController::forwardSpeed() const {
    const Rigidbody* rb = body();
    return rb ? glm::dot(rb->velocity(), transform().forward()) : 0;
}

bool VehicleController::isAsleep() const {
    const Rigidbody* rb = body();
    return rb && rb->isSleeping();
}

bool VehicleController::isOverturned() const { return transform().up().y < 0.5f; }  // tipped past 60°

void VehicleController::start() {
    findWheels();
    if (Rigidbody* rb = body()) {
        // Reset first, so the offset is added to the body's own centre of mass and not to one
        // already shifted.
        rb->resetCenterOfMass();
        rb->setCenterOfMass(rb->centerOfMass() + centerOfMassOffset);
    }
    // Wheels must be found before this, as empty slots are skipped. A wheel model that is already
    // assigned is kept.
    if (const CarModel* model = gameObject().getComponent<CarModel>()) {
        const std::array<Wheel*, 4> all = wheels();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] && !all[i]->wheelModel) all[i]->wheelModel.reset(model->wheel(CarWheel(i)));
    }
}

// Fills just the empty slots, so wheels assigned in the scene stay. When two wheels fall in the
// same quarter, the first one found takes the slot.
void VehicleController::findWheels() {
    if (frontLeft && frontRight && rearLeft && rearRight) return;
    for (Wheel* w : gameObject().getComponentsInChildren<Wheel>(true)) {
        const Vec3 local = transform().inverseTransformPoint(w->transform().position());
        // Sorted by position in the car's frame: a wheel at x -0.8, z 1.3 is the front left. Zero
        // counts as front and as right.
        Ref<Wheel>& slot = local.z >= 0 ? (local.x < 0 ? frontLeft : frontRight) : (local.x < 0 ? rearLeft : rearRight);
        if (!slot) slot.reset(w);
    }
}

// Without a curve the share falls in a straight line from 1 at rest through 0.675 at half the top
// speed to 0.35 at top speed and beyond. A curve's negative values are raised to 0, so they cannot
// turn drive into reverse.
float VehicleController::torqueShare(float speedRatio) const {
    if (!torqueCurve.keys.empty()) return std::max(0.0f, torqueCurve.evaluate(speedRatio));
    return 1.0f - 0.65f * std::clamp(speedRatio, 0.0f, 1.0f);
}

void VehicleController::fixedUpdate() {
    Rigidbody* rb = body();
    if (!rb) return;
    const float dt = time().deltaTime;
    // Any input wakes a sleeping car, but not while canControl is off, so a locked car can stay at
    // rest.
    const bool driving = canControl && (throttleInput != 0 || brakeInput != 0 || steerInput != 0 || handbrakeInput != 0);
    if (driving && rb->isSleeping()) rb->wakeUp();
    if (!rb->isSleeping()) {
        // Commands come before the wheels are simulated so that they act in this same step.
        commandWheels(dt);
        for (Wheel* w : wheels())
            if (w && w->isActiveAndEnabled()) w->simulate(*rb, dt);
        applyAntiRoll(frontLeft.get(), frontRight.get());
        applyAntiRoll(rearLeft.get(), rearRight.get());
    }
    bool grounded = false;
    for (Wheel* w : wheels())
        if (w && w->isGrounded()) grounded = true;
    isInAir = !grounded;
    // Grows with the square of the speed: 20 m/s gives 400 times the setting. It pushes along the
    // car's own down direction, and not at all in the air.
    if (grounded && downforce > 0) {
        const Vec3 v = rb->velocity();
        rb->applySupportForce(-transform().up() * downforce * glm::dot(v, v), rb->worldCenterOfMass());
    }
    // Runs for a sleeping body too, since a car lying still on its roof is the case it waits for.
    resetCheck(dt);
}

// With canControl off the inputs count as zero, so the car coasts on engine braking and is then
// held by the parking brake.
void VehicleController::commandWheels(float dt) {
    const float throttle = canControl ? std::clamp(throttleInput, 0.0f, 1.0f) : 0;
    const float brake = canControl ? std::clamp(brakeInput, 0.0f, 1.0f) : 0;
    const float steer = canControl ? std::clamp(steerInput, -1.0f, 1.0f) : 0;
    const float handbrake = canControl ? std::clamp(handbrakeInput, 0.0f, 1.0f) : 0;
    const float along = forwardSpeed();

    // A brake held at (nearly) a standstill, or while already rolling back, is reverse.
    const bool reversing = brake > 0 && throttle == 0 && along < kStandstill;
    // From here the pedal is signed: positive drives forwards, negative backwards. While reversing
    // the brake input is used up as drive, so the foot brake is 0.
    float pedal = reversing ? -brake : throttle;
    const float footBrake = reversing ? 0 : brake;
    // At the limit the drive is cut rather than the speed clamped, so a car can still run faster
    // downhill.
    if ((pedal > 0 && along * kKmh >= topSpeed) || (pedal < 0 && -along * kKmh >= reverseSpeed)) pedal = 0;

    const bool front = drive != DriveWheels::Rear;
    const bool rear = drive != DriveWheels::Front;
    // Two or four driven wheels share the torque. At half the top speed, without a curve, full
    // throttle on rear drive gives each rear wheel 0.3375 of engineTorque.
    const float driven = float((front ? 2 : 0) + (rear ? 2 : 0));
    const float torque = engineTorque * torqueShare(std::abs(along) * kKmh / std::max(1.0f, topSpeed)) * pedal / driven;
    float idleBrake = engineBraking;
    // With no pedal and almost no speed, a stronger brake replaces engine braking so the car does
    // not creep on a slope.
    if (pedal == 0 && footBrake == 0 && std::abs(along) < kStandstill) idleBrake = brakeTorque * kParkingBrakeShare;

    // The steering lock narrows from maxSteerAngle at rest to highSpeedSteerAngle at top speed.
    const float lock = lerp(maxSteerAngle, highSpeedSteerAngle, clamp01(speed() / std::max(1.0f, topSpeed)));
    // The wheels turn at steerSpeed at most, from the angle kept since the last step, so a sudden
    // input does not snap them over.
    steerAngle_ = moveTowards(steerAngle_, steer * lock, steerSpeed * dt);

    const std::array<Wheel*, 4> all = wheels();
    for (size_t i = 0; i < all.size(); ++i) {
        Wheel* w = all[i];
        if (!w) continue;
        const bool isFront = i < 2;
        w->motorTorque = (isFront ? front : rear) ? torque : 0;
        // The idle brake also adds to the foot brake, since the pedal is 0 while braking without
        // throttle.
        w->brakeTorque = footBrake * brakeTorque + (pedal == 0 ? idleBrake : 0);
        w->steerAngle = isFront ? steerAngle_ : 0;
        // Written afresh each step, so a released handbrake gives the grip back.
        w->sideGripScale = 1;
        if (!isFront) {
            // The handbrake works on the rear wheels alone; scaling their side grip towards
            // handbrakeGrip is what changes how readily the tail slides.
            w->brakeTorque += handbrake * handbrakeTorque;
            w->sideGripScale = lerp(1, handbrakeGrip, handbrake);
        }
    }
}

void VehicleController::applyAntiRoll(Wheel* left, Wheel* right) {
    if (!left || !right || antiRoll <= 0) return;
    Rigidbody* rb = body();
    // The bar pushes the more compressed side up and the other down, keeping the body level.
    const float force = (left->compression() - right->compression()) * antiRoll;
    const Vec3 up = transform().up();
    // A compression of 0.6 on the left and 0.4 on the right with antiRoll 5000 gives 1000 up on
    // the left and 1000 down on the right. A wheel off the ground gets no force, so its side of
    // the pair is left out.
    if (left->isGrounded()) rb->applySupportForce(up * force, left->transform().position());
    if (right->isGrounded()) rb->applySupportForce(-up * force, right->transform().position());
}

void VehicleController::resetCheck(float dt) {
    // Righting itself or moving faster than 2 m/s starts the wait again, so a car still tumbling
    // is left alone.
    if (!autoReset || !isOverturned() || speedMs() > 2) {
        resetTimer = 0;
        return;
    }
    resetTimer += dt;
    if (resetTimer >= resetTime - 1e-4f) {  // sums of 0.02 s fall a hair short of round seconds
        resetTimer = 0;
        resetVehicle();
    }
}

void VehicleController::resetVehicle() {
    // Keeps the heading, drops pitch and roll, and lifts the car by 1 so that it comes down onto
    // its wheels.
    transform().setPositionAndRotation(transform().position() + Vec3(0, 1, 0),
                                       quatFromEuler({0, transform().eulerAngles().y, 0}));
    if (Rigidbody* rb = body()) {
        // Without this the car would carry its old slide and spin into the new pose.
        rb->setVelocity(Vec3(0));
        rb->setAngularVelocity(Vec3(0));
    }
}

void VehicleController::onDisable() {
    // Switched off (a wrecked car): off the throttle, wheels straight, gently braked.
    for (Wheel* w : wheels()) {
        if (!w) continue;
        // The wheels hold their last commands, and fixedUpdate no longer runs to replace them.
        w->motorTorque = 0;
        w->steerAngle = 0;
        w->sideGripScale = 1;
        w->brakeTorque = brakeTorque * kParkingBrakeShare;
    }
}

void VehicleController::onCollisionEnter(const Collision& collision) {
    // Contacts reach a switched-off controller too; a wreck takes no more dents.
    if (!enabled() || !useDamage) return;
    // The settings are put together from the fields at each hit, so a changed field applies from
    // the next one. The inner list must follow the member order of DentSettings.
    dents_.hit(collision, deformableMeshFilters,
               {minimumCollisionForce, damageMultiplier, {damageRadius, maximumDamage, randomizeVertices}});
}

void VehicleController::update() {
    // repairNow acts as a request that stays set over many frames until all the meshes are whole.
    if (repairNow && dents_.repair(time().deltaTime, minimumVertDistanceForDamagedMesh)) repairNow = false;
}

SKYRAMP_COMPONENT(VehicleController)

}  // namespace platform
