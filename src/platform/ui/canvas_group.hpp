#pragma once
// Fades a UI subtree as one and switches its presses off. Alphas multiply down the tree.
#include "platform/core/component.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // false: buttons below ignore presses and focus
    bool blocksRaycasts = true;  // false: presses pass through the subtree

    static void describe(Describe<CanvasGroup>& d);
};

}  // namespace platform
