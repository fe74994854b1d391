/*
 * Derives a widget's look and availability from its own flags and the CanvasGroups above it.
 * Nothing is cached: tint() and lookScale() ask isInteractable() each time, which outranks
 * pressed, which outranks focused.
 */
#include "platform/ui/selectable.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {

void Selectable::describe(Describe<Selectable>& d) {
    d.field("interactable", &Selectable::interactable)
        .field("navigable", &Selectable::navigable)
        .field("navigation", &Selectable::navigation, {"Both", "Vertical"})
        .field("defaultFocus", &Selectable::defaultFocus)
        .field("backKey", &Selectable::backKey)
        .field("pressedTint", &Selectable::pressedTint)
        .field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    // The walk starts at the widget's own object, and one enabled, non-interactable group anywhere
    // on the way is enough to block it.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

Color Selectable::tint() const {
    if (!isInteractable()) return disabledTint;
    if (isPressed()) return pressedTint;
    return {1, 1, 1, 1};
}

float Selectable::lookScale() const {
    if (!isInteractable()) return 1;
    if (isPressed()) return 0.95f;
    return focused_ ? 1.06f : 1;
}

// Forgets held pointers, so the widget does not come back pressed; a late pointerUp() is ignored
// at zero.
void Selectable::onDisable() { pressCount_ = 0; }

}  // namespace platform
