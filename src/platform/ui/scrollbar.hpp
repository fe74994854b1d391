#pragma once
// A bar with a handle; its value 0..1 is the position of whatever it scrolls. Dragging along it
// sets the value; the handle (a child rectangle) is placed from the value at every layout.
#include "platform/core/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class RectTransform;

class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Ref<RectTransform> handle;
    Direction direction = Direction::LeftToRight;
    float size = 0.2f;    // the handle's share of the bar, 0..1
    Event onValueChanged;

    static void describe(Describe<Scrollbar>& d);

    [[nodiscard]] float value() const { return clamp01(value_); }
    // Clamped to 0..1; onValueChanged runs when it changes.
    void setValue(float value);
    // The value under a screen point (drags on the bar).
    void dragTo(Vec2 screenPoint);
    // The layout's call: handle anchors from the value.
    void placeHandle();

private:
    float value_ = 0;
};

}  // namespace platform
