/*
 * Keeps a value of 0..1 and converts it both ways: dragTo() turns a screen point into a value, and
 * placeHandle() turns the value into the handle's anchors. Both leave the handle's own length out
 * of the travel, so the handle stays within the bar at either end.
 */
#include "platform/ui/scrollbar.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

SKYRAMP_COMPONENT(Scrollbar)

void Scrollbar::describe(Describe<Scrollbar>& d) {
    d.base<Selectable>()
        .field("handle", &Scrollbar::handle)
        .field("direction", &Scrollbar::direction, {"LeftToRight", "BottomToTop"})
        .field("size", &Scrollbar::size)
        .field("value", &Scrollbar::value_)
        .field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::setValue(float value) {
    const float next = clamp01(value);
    // Stops a listener that sets the same value again from looping.
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke();
}

void Scrollbar::dragTo(Vec2 screenPoint) {
    const auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect || !isInteractable()) return;
    const UiRect r = rect->screenRect();
    const bool across = direction == Direction::LeftToRight;
    const float length = across ? r.size().x : r.size().y;
    const float travel = length * (1 - clamp01(size));
    // A handle as long as the bar has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    // Screen y grows downwards; a vertical bar's value grows upwards.
    const float along = across ? screenPoint.x - r.min.x : r.max.y - screenPoint.y;
    // Centres the handle on the pointer: on a bar 100 long with size 0.2 the travel is 80, so a
    // point at 50 gives (50 - 10) / 80 = 0.5.
    setValue((along - length * clamp01(size) * 0.5f) / travel);
}

void Scrollbar::placeHandle() {
    RectTransform* h = handle.get();
    if (!h) return;
    const float s = clamp01(size);
    const float start = value() * (1 - s);
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const int other = 1 - axis;
    h->anchorMin[axis] = start;
    // At value 1 and size 0.2 the handle spans 0.8 to 1.
    h->anchorMax[axis] = start + s;
    h->anchorMin[other] = 0;
    h->anchorMax[other] = 1;
    h->sizeDelta = {0, 0};
    h->setAnchoredPosition({0, 0});
}

}  // namespace platform
