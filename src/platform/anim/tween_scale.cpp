/*
 * Sets the local scale from Tweener's shaped value; glm::mix does not clamp, so an overshooting
 * curve passes `to`.
 */
#include "platform/anim/tween_scale.hpp"

#include "platform/core/transform.hpp"

namespace platform {

SKYRAMP_COMPONENT(TweenScale)

void TweenScale::describe(Describe<TweenScale>& d) {
    d.base<Tweener>().field("from", &TweenScale::from).field("to", &TweenScale::to);
}

void TweenScale::apply(float value) { transform().setLocalScale(glm::mix(from, to, value)); }

}  // namespace platform
