/*
 * Locks two bodies together at the given joint frames, adding no settings to those of Joint.
 */
#include "platform/physics/fixed_joint.hpp"

#include <btBulletDynamicsCommon.h>

namespace platform {

void FixedJoint::describe(Describe<FixedJoint>& d) { d.base<Joint>(); }

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameInA,
                                                              const btTransform& frameInB) {
    // The constraint needs a reference, so a null b becomes Bullet's shared static body.
    return std::make_unique<btFixedConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(), frameInA, frameInB);
}

SKYRAMP_COMPONENT(FixedJoint)

}  // namespace platform
