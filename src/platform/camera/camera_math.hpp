#pragma once
// Small helpers the camera rigs share.
#include <cmath>

#include "platform/core/math.hpp"

namespace platform {

// The fraction of the remaining gap to close this frame so that `dampTime` seconds close 99% of
// it at any frame rate. No damping time: arrive at once.
[[nodiscard]] inline float dampFraction(float dampTime, float dt) {
    if (dampTime <= 0) return 1;
    return 1 - std::pow(0.01f, dt / dampTime);
}

// Yaw in degrees of a direction about world up (0 along +Z, 90 along +X), or `fallback` when the
// direction is (nearly) vertical and has no heading.
[[nodiscard]] inline float headingOf(const Vec3& direction, float fallback = 0) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-6f) return fallback;
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

// The shortest turn in degrees from one heading to another, in [-180, 180).
[[nodiscard]] inline float deltaAngle(float from, float to) {
    const float d = std::fmod(to - from + 180.0f, 360.0f);
    return (d < 0 ? d + 360.0f : d) - 180.0f;
}

// Ease in and out over t in [0, 1].
[[nodiscard]] inline float smoothStep01(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace platform
