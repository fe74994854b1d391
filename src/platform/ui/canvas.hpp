#pragma once
// The root of a UI tree, drawn over the 3D view. Its children are laid out at a reference
// resolution and scaled to the window: the scale is a blend of the width and height ratios
// (`match` 0 follows the width, 1 the height), so a 1920 x 1080 design fits any window.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float match = 0.5f;
    int sortingOrder = 0;  // higher draws later, on top

    static void describe(Describe<Canvas>& d);

    // Screen pixels per reference unit.
    [[nodiscard]] float scaleFactor() const;
    // The screen in reference units.
    [[nodiscard]] Vec2 size() const;
};

}  // namespace platform
