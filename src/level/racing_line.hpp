#pragma once
// The line through a layout that an autopilot drives: waypoints in the layout's own space, the
// speed to aim for from each waypoint on, and the attitude to hold while flying after it (0
// level, 1 the nose 40 degrees down to meet a steep landing, -1 as far up). It sits on the
// layout root beside Level; nothing in the game itself reads it. A vehicle the player takes over
// on the way (an aircraft) carries its own line, flown: on it the heights are to be held.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class RacingLine : public platform::Component {
public:
    std::vector<platform::Vec3> points;  // local to this object
    std::vector<float> speeds;           // km/h, one per point
    std::vector<float> tilts;            // one per point
    bool flown = false;                  // an aircraft's: hold the points' heights with the nose

    static void describe(platform::Describe<RacingLine>& d);

    [[nodiscard]] int count() const { return int(points.size()); }
    [[nodiscard]] platform::Vec3 worldPoint(int i) const;
    // A missing entry reads as the last speed given (0 with none), and as no tilt.
    [[nodiscard]] float speedAt(int i) const;
    [[nodiscard]] float tiltAt(int i) const;

    // Lists of different lengths are a layout mistake worth a warning.
    void awake() override;
};

}  // namespace game
