/*
 * Lets Selectable handle a press or release first and then fires the matching event, so listeners
 * run after the base class; click() fires onClick only while the button is interactable, active
 * and enabled.
 */
#include "platform/ui/button.hpp"

namespace platform {

SKYRAMP_COMPONENT(Button)

void Button::describe(Describe<Button>& d) {
    d.base<Selectable>()
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .method("click", &Button::click);
}

void Button::pointerDown() {
    Selectable::pointerDown();
    onPointerDown.invoke();
}

void Button::pointerUp() {
    Selectable::pointerUp();
    onPointerUp.invoke();
}

void Button::click() {
    if (isInteractable() && isActiveAndEnabled()) onClick.invoke();
}

}  // namespace platform
