#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors, pivot and size, in the
// canvas's reference units (1920 x 1080 for a full screen), y pointing up.
//
// The anchored position (the pivot's offset from the anchors' reference point) is the object's
// local position x and y, and the object's local scale and rotation about Z apply about the
// pivot: so position, scale and rotation tweens move UI exactly as they move anything else.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

struct UiRect {
    Vec2 min{0, 0}, max{0, 0};
    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Local rectangle space to screen pixels (origin top left, y down).
using UiMatrix = glm::mat3;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle, (0, 0) its bottom left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};      // 0..1 of this rectangle
    Vec2 sizeDelta{100, 100};    // size minus the anchors' span

    static void describe(Describe<RectTransform>& d);

    [[nodiscard]] Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // The size this rectangle has inside its parent now, in reference units.
    [[nodiscard]] Vec2 size() const;
    // Sets sizeDelta so that the size becomes `size` under the current anchors.
    void setSize(Vec2 size);
    // Fills the parent, less `inset` on every side.
    void stretch(float inset = 0);

    // As of the last layout: the bounds on screen in pixels, and whether a screen point is inside
    // (exact for rotated rectangles).
    [[nodiscard]] UiRect screenRect() const;
    [[nodiscard]] bool containsScreenPoint(Vec2 point) const;
    // Reference units per screen pixel along x, as of the last layout (for drags).
    [[nodiscard]] float unitsPerPixel() const;

private:
    friend class UiSystem;
    UiRect local_;           // this rectangle about the pivot, reference units
    UiMatrix toScreen_{1.0f};
};

// The rectangle of the parent that `object`'s rectangle lives in: its parent's RectTransform, the
// canvas, or for a non-UI parent that parent's own parent rectangle.
[[nodiscard]] Vec2 parentRectSize(const GameObject& object);

}  // namespace platform
