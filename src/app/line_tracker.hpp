#pragma once
// A layout's racing line as the autopilot follows it: points along the course, each with the
// speed to aim for from there on and the attitude to hold if the car leaves the ground after it.
// The tracker keeps the car's place on the line, measured on the ground plane (jumps change the
// height, not the way), and only ever moves that place forward, so a car that drifts wide or
// lands short never turns back for a point it has passed. The first place is looked for along
// the whole line, in all three dimensions, so a car restarted at a checkpoint half-way round a
// winding course picks the line up where it stands.
#include <cstddef>
#include <vector>

#include "platform/core/math.hpp"

namespace app {

struct LinePoint {
    platform::Vec3 position{0, 0, 0};
    float speed = 60;  // km/h from this point on
    float tilt = 0;    // attitude in the air after this point: 0 level, 1 nose down 40 degrees, -1 up
};

class LineTracker {
public:
    // At least two points; fewer make a line that is finished from the start. A flown line is
    // an aircraft's: its heights are to be held, not only its way.
    explicit LineTracker(std::vector<LinePoint> points, bool flown = false);

    // Moves the car's place to the nearest point of the next few segments, never backwards (the
    // first call: of the whole line).
    void track(const platform::Vec3& position);

    [[nodiscard]] const std::vector<LinePoint>& points() const { return points_; }
    [[nodiscard]] bool flown() const { return flown_; }
    [[nodiscard]] float length() const { return along_.empty() ? 0 : along_.back(); }
    [[nodiscard]] float progress() const { return progress_; }  // metres along the line
    // The last point passed (the first before the car has reached it).
    [[nodiscard]] const LinePoint& behind() const { return points_[segment_]; }
    // The car has reached the last point, or is past it.
    [[nodiscard]] bool finished() const { return finished_; }
    // How far the car is from the line sideways, on the ground plane.
    [[nodiscard]] float offset() const { return offset_; }

    // The point of the line `metres` past the car's place (the last point beyond the end).
    [[nodiscard]] platform::Vec3 pointAhead(float metres) const;
    // The speed to aim for now, km/h: the last point's, but down early enough for every slower
    // point ahead that braking at `braking` m/s² gets there at its speed.
    [[nodiscard]] float targetSpeed(float braking) const;

private:
    std::vector<LinePoint> points_;
    std::vector<float> along_;  // metres from the first point to each point
    size_t segment_ = 0;        // the segment from points_[segment_] to points_[segment_ + 1]
    float progress_ = 0;
    float offset_ = 0;
    bool finished_ = false;
    bool located_ = false;
    bool flown_ = false;
};

}  // namespace app
