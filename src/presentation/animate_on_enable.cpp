/*
 * Restarts the animations picked by five flags whenever the component is enabled. The position,
 * rotation, scale and alpha tweens go through replay(), which rewinds them, while the panel
 * animation is toggled instead. A flag whose component is absent from the object has no effect.
 */
#include "presentation/animate_on_enable.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_alpha.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {
namespace {

// From its start value, forwards, whichever way it last played; playing enables it.
template <class TweenType>
void replay(platform::GameObject& object) {
    if (auto* tween = object.getComponent<TweenType>()) {
        // The direction has to be set before the reset, which goes to the start of the current
        // direction; after a backward run the reverse order would jump to the end value.
        tween->playForward();
        tween->resetToBeginning();
    }
}

}  // namespace

void AnimateOnEnable::describe(platform::Describe<AnimateOnEnable>& d) {
    d.field("_PositionTween", &AnimateOnEnable::_PositionTween)
        .field("_RotationTween", &AnimateOnEnable::_RotationTween)
        .field("_ScaleTween", &AnimateOnEnable::_ScaleTween)
        .field("_ColorTween", &AnimateOnEnable::_ColorTween)
        .field("_PanelTween", &AnimateOnEnable::_PanelTween);
}

void AnimateOnEnable::onEnable() {
    platform::GameObject& object = gameObject();
    if (_PositionTween) replay<platform::TweenPosition>(object);
    if (_RotationTween) replay<platform::TweenRotation>(object);
    if (_ScaleTween) replay<platform::TweenScale>(object);
    // toggle() acts on the panel's present state, so unlike the tweens this does not rewind to a
    // fixed start.
    if (_PanelTween)
        if (auto* panel = object.getComponent<platform::PanelAnimation>()) panel->toggle();
    if (_ColorTween) replay<platform::TweenAlpha>(object);
}

SKYRAMP_COMPONENT(AnimateOnEnable)

}  // namespace game
