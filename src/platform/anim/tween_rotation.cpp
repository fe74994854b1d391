/*
 * Hands Tweener's shaped value to Euler angles: from 0 to 720 about an axis, 0.25 gives 180.
 */
#include "platform/anim/tween_rotation.hpp"

#include "platform/core/transform.hpp"

namespace platform {

SKYRAMP_COMPONENT(TweenRotation)

void TweenRotation::describe(Describe<TweenRotation>& d) {
    d.base<Tweener>().field("from", &TweenRotation::from).field("to", &TweenRotation::to);
}

void TweenRotation::apply(float value) { transform().setLocalEulerAngles(glm::mix(from, to, value)); }

}  // namespace platform
