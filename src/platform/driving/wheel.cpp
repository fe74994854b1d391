#include "platform/driving/wheel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/driving/ground_materials.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"

namespace platform {

namespace {
// The share of a slide that one step of tyre force takes out: below 1, so that four wheels
// pulling on one body do not overshoot each other.
constexpr float kGripStiffness = 0.7f;
}  // namespace

void Wheel::describe(Describe<Wheel>& d) {
    d.field("radius", &Wheel::radius)
        .field("suspensionDistance", &Wheel::suspensionDistance)
        .field("spring", &Wheel::spring)
        .field("damper", &Wheel::damper)
        .field("forwardGrip", &Wheel::forwardGrip)
        .field("sidewaysGrip", &Wheel::sidewaysGrip)
        .field("forceHeight", &Wheel::forceHeight)
        .field("wheelModel", &Wheel::wheelModel);
}

void Wheel::start() { groundTypes_.reset(findObjectOfType<GroundMaterials>()); }

void Wheel::fixedUpdate() {
    const VehicleController* car = gameObject().getComponentInParent<VehicleController>();
    if (car && car->isActiveAndEnabled()) return;
    if (Rigidbody* body = gameObject().getComponentInParent<Rigidbody>()) simulate(*body, time().deltaTime);
}

void Wheel::simulate(Rigidbody& body, float dt) {
    // A parked car sleeps: its wheels keep their last contact until it wakes.
    if (body.isSleeping()) return;
    castAndPush(body, dt);
    physicsStep();
}

void Wheel::loseContact() {
    grounded_ = false;
    contact_ = WheelContact{};
    compression_ = 0;
    compressionLength_ = 0;
    angularSpeed_ *= 0.99f;
}

void Wheel::castAndPush(Rigidbody& body, float dt) {
    const Quat carRotation = body.transform().rotation();
    const Vec3 up = carRotation * Vec3(0, 1, 0);
    const Vec3 origin = transform().position();
    const float reach = suspensionDistance + radius;
    RayFilter filter(buildSettings().collides[size_t(body.gameObject().layer() & (kLayerCount - 1))]);
    filter.ignoreBody = &body;
    RaycastHit hit;
    if (dt <= 0 || !Physics::raycast(origin, -up, hit, reach, filter)) {
        loseContact();
        return;
    }
    grounded_ = true;
    hitDistance_ = hit.distance;

    // Suspension: a spring and damper along the car's up axis. Past full travel the spring
    // keeps stiffening, a bump stop before the chassis touches down.
    const float length = reach - hit.distance;
    const float speed = (length - compressionLength_) / dt;
    const float load = std::max(0.0f, spring * length + damper * speed);
    compressionLength_ = length;
    compression_ = std::clamp(length / std::max(suspensionDistance, 1e-3f), 0.0f, 1.0f);
    body.applySupportForce(up * load, hit.point);

    // Tyre: the contact's frame, turned by the steering and laid on the ground.
    const Vec3 n = hit.normal;
    const Vec3 heading = carRotation * (quatFromEuler({0, steerAngle, 0}) * Vec3(0, 0, 1));
    Vec3 forward = heading - n * glm::dot(heading, n);
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : carRotation * Vec3(0, 0, 1);
    const Vec3 side = glm::cross(n, forward);
    const Vec3 v = body.pointVelocity(hit.point);
    const float along = glm::dot(v, forward);
    const float across = glm::dot(v, side);

    const int groundIndex = groundTypes_ ? groundTypes_->indexOf(hit.gameObject()) : 0;
    const float grip = groundTypes_ ? groundTypes_->gripOf(groundIndex) : 1.0f;
    // The mass this wheel moves: its share of what it carries.
    const float gravity = std::max(1.0f, glm::length(Physics::gravity()));
    const float share = std::min(load / gravity, 0.5f * body.mass());

    float sideForce = -across * share / dt * kGripStiffness;
    const float brakeLimit = std::abs(brakeTorque) / radius;
    const float brakeForce = std::clamp(-along * share / dt * kGripStiffness, -brakeLimit, brakeLimit);
    float rollForce = motorTorque / radius + brakeForce;
    // Friction ellipse: together they cannot exceed what the tyre holds.
    const float maxRoll = std::max(1e-3f, forwardGrip * grip * load);
    const float maxSide = std::max(1e-3f, sidewaysGrip * grip * sideGripScale * load);
    const float use = std::hypot(rollForce / maxRoll, sideForce / maxSide);
    if (use > 1) {
        rollForce /= use;
        sideForce /= use;
    }
    body.applySupportForce(forward * rollForce + side * sideForce, hit.point + up * forceHeight);

    // The wheel rolls with the ground unless the brakes lock it.
    const bool locked = brakeLimit > maxRoll && std::abs(along) > 0.5f;
    angularSpeed_ = locked ? 0 : along / radius;
    spinAngle_ = wrapDegrees(spinAngle_ + angularSpeed_ * dt * kRadToDeg);

    contact_.point = hit.point;
    contact_.normal = n;
    contact_.force = load;
    contact_.collider.reset(hit.collider);
    contact_.layer = hit.gameObject().layer();
    contact_.groundIndex = groundIndex;
    contact_.forwardDirection = forward;
    contact_.forwardSlip = along - angularSpeed_ * radius;
    contact_.sidewaysSlip = across;
}

Vec3 Wheel::wheelCenter() const {
    const Rigidbody* body = gameObject().getComponentInParent<Rigidbody>();
    const Vec3 up = (body ? body->transform().rotation() : transform().rotation()) * Vec3(0, 1, 0);
    const float drop = grounded_ ? std::clamp(hitDistance_ - radius, 0.0f, suspensionDistance) : suspensionDistance;
    return transform().position() - up * drop;
}

void Wheel::lateUpdate() {
    Transform* model = wheelModel.get();
    if (!model) return;
    const Rigidbody* body = gameObject().getComponentInParent<Rigidbody>();
    const Quat carRotation = body ? body->transform().rotation() : transform().rotation();
    model->setPosition(wheelCenter());
    model->setRotation(carRotation * quatFromEuler({0, steerAngle, 0}) * quatFromEuler({spinAngle_, 0, 0}));
}

SKYRAMP_COMPONENT(Wheel)

}  // namespace platform
