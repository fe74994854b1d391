/*
 * Describes a single flag and registers the component, which has no behaviour of its own.
 */
#include "presentation/tween_controller.hpp"

#include "platform/core/type_registry.hpp"

namespace game {

void TweenController::describe(platform::Describe<TweenController>& d) {
    d.field("isForward", &TweenController::isForward);
}

SKYRAMP_COMPONENT(TweenController)

}  // namespace game
