#pragma once
// Scales its object's local scale from `from` to `to`.
#include "platform/anim/tweener.hpp"
#include "platform/core/math.hpp"

namespace platform {

class TweenScale : public Tweener {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    static void describe(Describe<TweenScale>& d);

protected:
    void apply(float value) override;
};

}  // namespace platform
