#pragma once
// A scroll area: the content rectangle slides sideways inside this object's rectangle (the
// viewport) as the player drags it. The position 0..1 lives in the linked scrollbar when there
// is one, so the bar, the content and the code that reads the bar agree; onDrag runs at every
// drag step (a menu hands the strip back to the finger there).
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<Scrollbar> horizontalScrollbar;
    bool horizontal = true;
    Event onDrag;

    static void describe(Describe<ScrollRect>& d);

    // 0: content's left edge at the viewport's left; 1: its right edge at the viewport's right.
    [[nodiscard]] float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);

    // From the UI system's pointer routing.
    void beginDrag();
    void dragBy(Vec2 screenDelta);
    void endDrag();
    // The layout's call, before the content is placed.
    void placeContent();

    void onDisable() override { dragging_ = false; }

private:
    [[nodiscard]] float overflow() const;  // how much wider the content is than the viewport
    float position_ = 0;
    bool dragging_ = false;
};

}  // namespace platform
