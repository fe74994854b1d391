/*
 * Polls the button on its own object each frame, publishes the result in `ispressed`, and repeats
 * the page request for as long as the hold lasts.
 */
#include "vehicles/button_hold.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/selectable.hpp"
#include "vehicles/car_selection_controller.hpp"

namespace game {

void ButtonHold::describe(platform::Describe<ButtonHold>& d) {
    d.field("Right", &ButtonHold::Right).field("ispressed", &ButtonHold::ispressed);
}

SKYRAMP_COMPONENT(ButtonHold)

void ButtonHold::update() {
    // The button's own pointer-down and pointer-up bracket the hold.
    const auto* button = gameObject().getComponent<platform::Selectable>();
    ispressed = button && button->isPressed();
    if (!ispressed) return;
    // Searched for only during a hold, and again on later frames while none is found, so the
    // showroom may appear after this arrow.
    if (!showroom_) showroom_.reset(platform::findObjectOfType<CarSelectionController>());
    if (CarSelectionController* showroom = showroom_.get()) {
        if (Right) showroom->RightButton();
        else showroom->LeftButton();
    }
}

}  // namespace game
