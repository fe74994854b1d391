/*
 * Turns drags into a position of 0..1 and that position into the content's place. beginDrag() arms
 * the drag, dragBy() moves the position by the share of the overflow the finger covered, and
 * placeContent() applies it at layout. With a scrollbar linked, its value is the one read back, so
 * moving the bar moves the content too.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scrollbar.hpp"

namespace platform {

SKYRAMP_COMPONENT(ScrollRect)

void ScrollRect::describe(Describe<ScrollRect>& d) {
    d.field("content", &ScrollRect::content)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("horizontal", &ScrollRect::horizontal)
        .field("onDrag", &ScrollRect::onDrag);
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (const Scrollbar* bar = horizontalScrollbar.get()) return bar->value();
    return clamp01(position_);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
    // Kept here as well as in the bar, so the position survives if the bar goes away.
    position_ = clamp01(value);
    if (Scrollbar* bar = horizontalScrollbar.get()) bar->setValue(position_);
}

float ScrollRect::overflow() const {
    const RectTransform* c = content.get();
    const auto* viewport = gameObject().getComponent<RectTransform>();
    if (!c || !viewport) return 0;
    return c->size().x - viewport->size().x;
}

void ScrollRect::beginDrag() { dragging_ = horizontal && content; }

void ScrollRect::dragBy(Vec2 screenDelta) {
    if (!dragging_) return;
    const float over = overflow();
    if (over > 0) {
        const auto* viewport = gameObject().getComponent<RectTransform>();
        const float units = screenDelta.x * (viewport ? viewport->unitsPerPixel() : 1.0f);
        // Dragging the content right shows what lies to its left.
        setHorizontalNormalizedPosition(horizontalNormalizedPosition() - units / over);
    }
    // Runs even when the content fits and nothing moved.
    onDrag.invoke();
}

void ScrollRect::endDrag() { dragging_ = false; }

void ScrollRect::placeContent() {
    RectTransform* c = content.get();
    const auto* viewport = gameObject().getComponent<RectTransform>();
    if (!c || !viewport || !horizontal) return;
    // The content's left edge, in the parent's space, is the parent's left edge less the share
    // of the overflow scrolled past: left = parentLeft - overflow * v. Solve for the pivot offset.
    const float parentWidth = parentRectSize(c->gameObject()).x;
    const float width = c->size().x;
    // Content narrower than the viewport counts as no overflow and rests at the left edge.
    const float over = std::max(0.0f, width - viewport->size().x);
    const float anchorRef = lerp(c->anchorMin.x, c->anchorMax.x, c->pivot.x) * parentWidth;
    // With left anchors at 0, a centred pivot, width 3000, overflow 2000 and position 0.5, x is
    // -1000 - 0 + 1500 = 500, which puts the left edge at -1000.
    const float x = -over * horizontalNormalizedPosition() - anchorRef + c->pivot.x * width;
    const Vec2 p = c->anchoredPosition();
    c->setAnchoredPosition({x, p.y});
}

}  // namespace platform
