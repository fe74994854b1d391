/*
 * Steers the VehicleController on the same object by writing its pedal and steering inputs each
 * physics step. Each step asks goal() for a point, which prefers a chased target over the waypoint
 * list, then turns the bearing to that point into steering, throttle and brake. A car that pushes
 * without moving switches to a timed reverse, which takes over the inputs until it runs out. The
 * waypoint index, the finished flag and the two stuck timers carry over between steps.
 */
#include "platform/driving/ai_driver.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"

namespace platform {

namespace {
constexpr float kStuckSpeed = 2 / 3.6f;  // m/s
constexpr double kTagSearchGap = 1;      // seconds between searches for a tagged target
}

void AIDriver::describe(Describe<AIDriver>& d) {
    d.field("waypoints", &AIDriver::waypoints)
        .field("loop", &AIDriver::loop)
        .field("target", &AIDriver::target)
        .field("targetTag", &AIDriver::targetTag)
        .field("chaseDistance", &AIDriver::chaseDistance)
        .field("waypointRadius", &AIDriver::waypointRadius)
        .field("cruiseSpeed", &AIDriver::cruiseSpeed)
        .field("cornerSpeed", &AIDriver::cornerSpeed)
        .field("stuckTime", &AIDriver::stuckTime)
        .field("reverseTime", &AIDriver::reverseTime);
}

// Returns null for an inactive or too distant target but keeps the reference, so the chase resumes
// without a new search once the target qualifies again.
Transform* AIDriver::chased() {
    // A search walks the scene: once a second at most, and not at all while the target lives.
    if (!target && !targetTag.empty() && time().time - lookedForTag_ >= kTagSearchGap) {
        // Stamped before the search, so a failed one also waits out the gap. The initial -1 lets
        // the first search run at game time 0.
        lookedForTag_ = time().time;
        if (GameObject* tagged = findWithTag(targetTag)) target = &tagged->transform();
    }
    Transform* t = target.get();
    if (t && (!t->gameObject().activeInHierarchy() ||
              (chaseDistance > 0 && glm::distance(t->position(), transform().position()) > chaseDistance)))
        return nullptr;
    return t;
}

bool AIDriver::goal(Vec3& out) {
    if (Transform* t = chased()) {
        out = t->position();
        return true;
    }
    // Once finished_ is set the waypoints stay ignored, though a chased target still drives the
    // car.
    if (waypoints.empty() || finished_) return false;
    const Vec3 here = transform().position();
    // Move on past every waypoint already reached (a missing one counts as reached).
    for (size_t tries = 0; tries < waypoints.size(); ++tries) {
        // The list is public and may have shrunk since the last step, so the index is brought back
        // into range before use.
        next_ = std::clamp(next_, 0, int(waypoints.size()) - 1);
        Transform* w = waypoints[size_t(next_)].get();
        if (w) {
            // Height is ignored, so a waypoint floating above the road can still be reached.
            Vec3 flat = w->position() - here;
            flat.y = 0;
            if (glm::length(flat) > waypointRadius) {
                out = w->position();
                return true;
            }
        }
        if (next_ + 1 < int(waypoints.size())) ++next_;
        else if (loop) next_ = 0;
        else {
            finished_ = true;
            return false;
        }
    }
    // Reached when a full lap found each waypoint missing or within the radius; the bound on tries
    // keeps a looping list from spinning here for ever.
    return false;
}

void AIDriver::fixedUpdate() {
    VehicleController* car = gameObject().getComponent<VehicleController>();
    if (!car) return;
    const float dt = time().deltaTime;
    Vec3 point;
    if (!goal(point)) {
        car->throttleInput = car->steerInput = 0;
        car->brakeInput = car->forwardSpeed() > kStuckSpeed ? 1.0f : 0.0f;  // no brake at rest: it would reverse
        return;
    }
    // The offset in the car's own frame: z ahead, x to the right.
    const Vec3 local = glm::inverse(transform().rotation()) * (point - transform().position());
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;  // + to the right
    // With a maxSteerAngle of 30, a goal 15° to the right gives half lock and anything past 30°
    // full lock. The floor of 1 avoids dividing by zero.
    float steer = std::clamp(angle / std::max(1.0f, car->maxSteerAngle), -1.0f, 1.0f);

    if (reverseLeft_ > 0) {
        reverseLeft_ -= dt;
        car->throttleInput = 0;
        // With no throttle, the controller reads a held brake near standstill as reverse. The
        // flipped steering swings the nose towards the goal while backing.
        car->brakeInput = 1;
        car->steerInput = -steer;
        car->handbrakeInput = 0;
        return;
    }
    // A goal 45° off the nose with the default speeds gives 55 km/h: full throttle below that,
    // brakes above 70, coasting between.
    const float wanted = lerp(cruiseSpeed, cornerSpeed, clamp01(std::abs(angle) / 90));
    const float kmh = car->forwardSpeed() * 3.6f;
    float throttle = kmh < wanted ? 1.0f : 0.0f;
    float brake = kmh > wanted + 15 ? 1.0f : 0.0f;
    // A target behind the car: turn hard rather than brake.
    if (std::abs(angle) > 100) {
        brake = 0;
        throttle = 0.6f;
    }
    car->throttleInput = throttle;
    car->brakeInput = brake;
    car->steerInput = steer;
    car->handbrakeInput = 0;

    // The time must be unbroken: one step off the throttle or above the speed limit starts the
    // count again.
    if (throttle > 0 && std::abs(car->forwardSpeed()) < kStuckSpeed) {
        stuckFor_ += dt;
        if (stuckFor_ >= stuckTime) {
            stuckFor_ = 0;
            reverseLeft_ = reverseTime;
        }
    } else {
        stuckFor_ = 0;
    }
}

// The controller goes on reading whatever inputs were last written, so they are cleared here or
// the car would keep driving.
void AIDriver::onDisable() {
    if (VehicleController* car = gameObject().getComponent<VehicleController>())
        car->throttleInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0;
}

SKYRAMP_COMPONENT(AIDriver)

}  // namespace platform
