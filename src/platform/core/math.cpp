/*
 * Converts between degree angles on the outside and glm's radian quaternions inside; eulerFromQuat
 * undoes quatFromEuler up to equivalent angles, with wrapDegrees turning a pitch of -30 into 330.
 */
#include "platform/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Quat quatFromEuler(const Vec3& d) {
    const Quat yaw = glm::angleAxis(d.y * kDegToRad, Vec3(0, 1, 0));
    const Quat pitch = glm::angleAxis(d.x * kDegToRad, Vec3(1, 0, 0));
    const Quat roll = glm::angleAxis(d.z * kDegToRad, Vec3(0, 0, 1));
    return glm::normalize(yaw * pitch * roll);
}

float wrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // Rounding can land exactly on 360 (or a hair below 0 that wraps up to it).
    if (w >= 360.0f - 1e-4f) w = 0;
    return w;
}

Vec3 eulerFromQuat(const Quat& q) {
    // R = Ry(yaw) * Rx(pitch) * Rz(roll); m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    const float sinPitch = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(at(0, 2), at(2, 2));
        roll = std::atan2(at(1, 0), at(1, 1));
    } else {  // looking straight up or down: roll folds into yaw
        // At sin pitch 1 the matrix holds only yaw minus roll, at -1 only their sum, so yaw takes
        // in the roll: (90, 30, 10) reads back as (90, 20, 0).
        yaw = std::atan2(-at(2, 0), at(0, 0));
        roll = 0;
    }
    return {wrapDegrees(pitch * kRadToDeg), wrapDegrees(yaw * kRadToDeg), wrapDegrees(roll * kRadToDeg)};
}

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign is dropped, which keeps the result within 0 to
    // 180; the cap at 1 stops rounding from making acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // The cross product vanishes when forward runs along up; the Z axis then stands in for up, and
    // X serves as the right axis if that fails too.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace platform
