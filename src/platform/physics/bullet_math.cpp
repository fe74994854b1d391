/*
 * Copies vectors, quaternions and poses component by component between glm and Bullet, with no
 * change of units or axes.
 */
#include "platform/physics/bullet_math.hpp"

#include <btBulletDynamicsCommon.h>

namespace platform::internal {

btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
btTransform toBt(const Vec3& position, const Quat& rotation) { return btTransform(toBt(rotation), toBt(position)); }
Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// glm's constructor takes w first, Bullet's takes it last.
Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace platform::internal
