#pragma once
// The engine's vector types and the world's rotation conventions.
// +X right, +Y up, +Z forward; Euler angles in degrees, applied roll (Z), then pitch (X), then
// yaw (Y); read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    [[nodiscard]] Vec3 rgb() const { return {r, g, b}; }
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

[[nodiscard]] Quat quatFromEuler(const Vec3& degrees);
// Euler angles of q, each in [0, 360).
[[nodiscard]] Vec3 eulerFromQuat(const Quat& q);
[[nodiscard]] Quat angleAxis(float degrees, const Vec3& axis);
// The angle in degrees between two rotations.
[[nodiscard]] float angleBetween(const Quat& a, const Quat& b);
// Rotation whose forward axis points along `forward`, keeping `up` as near as it can.
[[nodiscard]] Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Wraps an angle in degrees into [0, 360).
[[nodiscard]] float wrapDegrees(float degrees);

[[nodiscard]] inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
[[nodiscard]] inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] float moveTowards(float current, float target, float maxDelta);

}  // namespace platform
