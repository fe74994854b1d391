#pragma once
// A ball joint with limits, as for rope parts and limbs: twist about `axis` between the low and
// high limits, swing about `swingAxis` up to swing1 and about the third axis up to swing2
// (degrees).
#include "platform/physics/joint.hpp"

namespace platform {

class CharacterJoint : public Joint {
public:
    [[nodiscard]] const Vec3& swingAxis() const { return swingAxis_; }
    void setSwingLimits(float swing1Degrees, float swing2Degrees);

    static void describe(Describe<CharacterJoint>& d);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameInA,
                                                      const btTransform& frameInB) override;
    [[nodiscard]] Vec3 secondaryAxis() const override { return swingAxis_; }

private:
    Vec3 swingAxis_{0, 1, 0};
    float lowTwistLimit_ = -20;
    float highTwistLimit_ = 70;
    float swing1Limit_ = 40;
    float swing2Limit_ = 40;
};

}  // namespace platform
