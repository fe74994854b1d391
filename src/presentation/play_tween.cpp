#include "presentation/play_tween.hpp"

#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

// Resetting puts the object at the start value at once, before anything is drawn, so no frame
// shows it where the last run left it. Forward first: a reset goes to the start of the
// direction the tween plays in.
void PlayTween::onEnable() {
    const auto restart = [](platform::Tweener* tween) {
        if (!tween) return;
        tween->playForward();
        tween->resetToBeginning();
    };
    restart(gameObject().getComponent<platform::TweenPosition>());
    restart(gameObject().getComponent<platform::TweenScale>());
}

SKYRAMP_COMPONENT(PlayTween)

}  // namespace game
