#pragma once
// Holds the body rigidly where it stands relative to the connected body (or the world).
#include "platform/physics/joint.hpp"

namespace platform {

class FixedJoint : public Joint {
public:
    static void describe(Describe<FixedJoint>& d);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameInA,
                                                      const btTransform& frameInB) override;
};

}  // namespace platform
