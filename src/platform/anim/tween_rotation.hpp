#pragma once
// Turns its object's local rotation from the Euler angles `from` to `to` (degrees, blended
// per axis, so a turn past 360 spins all the way round).
#include "platform/anim/tweener.hpp"
#include "platform/core/math.hpp"

namespace platform {

class TweenRotation : public Tweener {
public:
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};

    static void describe(Describe<TweenRotation>& d);

protected:
    void apply(float value) override;
};

}  // namespace platform
