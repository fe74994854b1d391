#pragma once
// Drives the vehicle on its object: round a list of waypoints, or straight at a target object
// (an enemy car ramming the player) when one is set. The target may be named by its tag instead,
// for a target the scene file cannot point at (whichever car the player chose); with a chase
// distance the car only goes for a target that near, and keeps to its waypoints (or waits)
// otherwise. A car that pushes without moving for stuckTime backs off with the wheels turned the
// other way for reverseTime, then tries again.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Transform;
class VehicleController;

class AIDriver : public Component {
public:
    std::vector<Ref<Transform>> waypoints;
    bool loop = true;             // after the last waypoint, the first again; else stop there
    Ref<Transform> target;        // when set, chased instead of the waypoints
    std::string targetTag;        // no target set: the active object with this tag (looked up now and then)
    float chaseDistance = 0;      // metres; 0 chases the target however far
    float waypointRadius = 5;     // metres: close enough to move on to the next
    float cruiseSpeed = 80;       // km/h on the straight
    float cornerSpeed = 30;       // km/h when the way on is 90° off the nose
    float stuckTime = 1.5f;       // seconds pushing at under 2 km/h before backing off
    float reverseTime = 1.2f;

    [[nodiscard]] int currentWaypoint() const { return next_; }
    [[nodiscard]] bool isReversing() const { return reverseLeft_ > 0; }
    [[nodiscard]] bool finished() const { return finished_; }

    static void describe(Describe<AIDriver>& d);

    void fixedUpdate() override;
    void onDisable() override;

private:
    // The point driven at now, or false when there is none.
    bool goal(Vec3& out);
    [[nodiscard]] Transform* chased();

    int next_ = 0;
    bool finished_ = false;
    float stuckFor_ = 0;
    float reverseLeft_ = 0;
    double lookedForTag_ = -1;  // game time of the last search by tag
};

}  // namespace platform
