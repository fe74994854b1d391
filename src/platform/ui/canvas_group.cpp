/*
 * Registers by name the group's fade and its two press switches with the type description.
 */
#include "platform/ui/canvas_group.hpp"

namespace platform {

SKYRAMP_COMPONENT(CanvasGroup)

void CanvasGroup::describe(Describe<CanvasGroup>& d) {
    d.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace platform
