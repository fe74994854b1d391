/*
 * Keeps a car's place on a polyline and answers what to steer and slow for from there. The
 * constructor sums the flat lengths once; track() then moves the segment, the progress and the
 * sideways offset, and pointAhead() and targetSpeed() only read them, so track() has to run first
 * in each frame.
 */
#include "app/line_tracker.hpp"

#include <algorithm>
#include <cmath>

namespace app {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr size_t kSegmentsLooked = 4;  // how far ahead track() looks for the car

Vec2 flat(const Vec3& v) { return {v.x, v.z}; }

}  // namespace

LineTracker::LineTracker(std::vector<LinePoint> points, bool flown) : points_(std::move(points)), flown_(flown) {
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::length(flat(points_[i].position) - flat(points_[i - 1].position));
        along_.push_back(total);
    }
    finished_ = points_.size() < 2;
}

void LineTracker::track(const Vec3& position) {
    if (points_.size() < 2) return;
    const Vec2 here = flat(position);
    // The last segment starts at the second to last point; the size check above keeps this
    // unsigned subtraction from wrapping.
    const size_t last = located_ ? std::min(segment_ + kSegmentsLooked, points_.size() - 2) : points_.size() - 2;
    size_t best = segment_;
    float bestDistance = INFINITY, bestFlat = 0, bestT = 0, bestUnclamped = 0;
    for (size_t k = segment_; k <= last; ++k) {
        const Vec2 a = flat(points_[k].position);
        const Vec2 d = flat(points_[k + 1].position) - a;
        // Two points at the same spot would divide by zero; with the floor, t comes out as 0.
        const float lengthSquared = std::max(glm::dot(d, d), 1e-6f);
        const float t = glm::dot(here - a, d) / lengthSquared;
        const float clamped = std::clamp(t, 0.0f, 1.0f);
        const float flatDistance = glm::length(here - (a + d * clamped));
        float distance = flatDistance;
        if (!located_) {
            // Where a winding course passes over or under itself, the height tells which pass.
            const float height = glm::mix(points_[k].position.y, points_[k + 1].position.y, clamped);
            distance = std::hypot(distance, position.y - height);
        }
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
            bestFlat = flatDistance;
            bestT = clamped;
            bestUnclamped = t;
        }
    }
    segment_ = best;
    located_ = true;
    // A car rolling back within its segment keeps the farthest progress it had.
    progress_ = std::max(progress_, along_[best] + bestT * (along_[best + 1] - along_[best]));
    offset_ = bestFlat;
    if (best == points_.size() - 2 && bestUnclamped >= 1) finished_ = true;
}

Vec3 LineTracker::pointAhead(float metres) const {
    if (points_.size() < 2) return points_.empty() ? Vec3(0) : points_[0].position;
    const float s = progress_ + metres;
    // Stops at the last segment at the latest, so j + 1 stays a valid index and t may grow past 1.
    size_t j = segment_;
    while (j + 2 < points_.size() && along_[j + 1] <= s) ++j;
    const float span = std::max(along_[j + 1] - along_[j], 1e-3f);
    // Past the end the line goes on straight, so the steering stays calm after the last point.
    const float t = std::max(0.0f, (s - along_[j]) / span);
    return glm::mix(points_[j].position, points_[j + 1].position, t);
}

float LineTracker::targetSpeed(float braking) const {
    if (points_.size() < 2) return 0;
    if (finished_) return points_.back().speed;
    float target = points_[segment_].speed;
    for (size_t j = segment_ + 1; j < points_.size(); ++j) {
        const float v = points_[j].speed / 3.6f;
        const float distance = std::max(0.0f, along_[j] - progress_);
        // From v² + 2·a·d: a 36 km/h point (10 m/s) 20 m ahead at braking 5.5 allows sqrt(100 +
        // 220) = 17.9 m/s, about 64 km/h now.
        target = std::min(target, std::sqrt(v * v + 2 * braking * distance) * 3.6f);
    }
    return target;
}

}  // namespace app
