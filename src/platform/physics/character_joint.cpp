#include "platform/physics/character_joint.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace platform {

void CharacterJoint::describe(Describe<CharacterJoint>& d) {
    d.base<Joint>();
    d.field("swingAxis", &CharacterJoint::swingAxis_)
        .field("lowTwistLimit", &CharacterJoint::lowTwistLimit_)
        .field("highTwistLimit", &CharacterJoint::highTwistLimit_)
        .field("swing1Limit", &CharacterJoint::swing1Limit_)
        .field("swing2Limit", &CharacterJoint::swing2Limit_);
}

void CharacterJoint::setSwingLimits(float swing1Degrees, float swing2Degrees) {
    swing1Limit_ = swing1Degrees;
    swing2Limit_ = swing2Degrees;
    settingsChanged();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::makeConstraint(btRigidBody& a, btRigidBody* b,
                                                                  const btTransform& frameInA,
                                                                  const btTransform& frameInB) {
    // Bullet's twist limit is symmetric: turn A's frame to the middle of the low..high range.
    const float low = std::min(lowTwistLimit_, highTwistLimit_);
    const float high = std::max(lowTwistLimit_, highTwistLimit_);
    btTransform centredA = frameInA;
    centredA.setBasis(frameInA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), 0.5f * (low + high) * kDegToRad)));
    std::unique_ptr<btConeTwistConstraint> joint =
        b ? std::make_unique<btConeTwistConstraint>(a, *b, centredA, frameInB)
          : std::make_unique<btConeTwistConstraint>(a, centredA);
    // A zero span makes the cone solver unstable; a few hundredths of a radian reads as locked.
    auto span = [](float degrees) { return std::max(0.05f, std::abs(degrees) * kDegToRad); };
    // Bullet's swing 1 turns about the frame's Z axis and swing 2 about Y (our swing axis).
    joint->setLimit(span(swing2Limit_), span(swing1Limit_), span(0.5f * (high - low)));
    return joint;
}

SKYRAMP_COMPONENT(CharacterJoint)

}  // namespace platform
