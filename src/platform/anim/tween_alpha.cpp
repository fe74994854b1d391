/*
 * Turns the shaped value from Tweener into an alpha: from 1 to 0, a value of 0.25 gives 0.75.
 */
#include "platform/anim/tween_alpha.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

SKYRAMP_COMPONENT(TweenAlpha)

void TweenAlpha::describe(Describe<TweenAlpha>& d) {
    d.base<Tweener>().field("from", &TweenAlpha::from).field("to", &TweenAlpha::to);
}

void TweenAlpha::apply(float value) {
    const float alpha = lerp(from, to, value);
    // Looked up on each call; an object with neither component is left as it is.
    if (auto* group = gameObject().getComponent<CanvasGroup>()) group->alpha = alpha;
    else if (auto* graphic = gameObject().getComponent<Graphic>()) graphic->setAlpha(alpha);
}

}  // namespace platform
