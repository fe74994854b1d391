#pragma once
// Moves its object from `from` to `to`, in local or world coordinates. On a UI object the local
// position is the anchored position, so panels and strips slide with it.
#include "platform/anim/tweener.hpp"
#include "platform/core/math.hpp"

namespace platform {

class GameObject;

class TweenPosition : public Tweener {
public:
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    bool worldSpace = false;

    static void describe(Describe<TweenPosition>& d);

    // Slides `object` from where it is to `to` over `duration`, starting now: reuses the object's
    // position tween or adds one, with default settings otherwise.
    static TweenPosition& begin(GameObject& object, float duration, Vec3 to, bool worldSpace = false);

protected:
    void apply(float value) override;
};

}  // namespace platform
