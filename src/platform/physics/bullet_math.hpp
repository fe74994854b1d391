#pragma once
// Conversions between the engine's glm types and Bullet's. Only physics .cpp files, which include
// Bullet themselves, call these; the header names Bullet's types without including them.
#include "platform/core/math.hpp"

class btVector3;
class btQuaternion;
class btTransform;

namespace platform::internal {

[[nodiscard]] btVector3 toBt(const Vec3& v);
[[nodiscard]] btQuaternion toBt(const Quat& q);
[[nodiscard]] btTransform toBt(const Vec3& position, const Quat& rotation);
[[nodiscard]] Vec3 fromBt(const btVector3& v);
[[nodiscard]] Quat fromBt(const btQuaternion& q);

}  // namespace platform::internal
