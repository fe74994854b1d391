/*
 * Works out a UI rectangle's size from its anchors and its nearest UI ancestor, and answers screen
 * questions from the last layout. The size is computed afresh on each call by walking up the
 * parents, while screenRect(), containsScreenPoint() and unitsPerPixel() read local_ and
 * toScreen_, so they lag behind a change until these are set again.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

SKYRAMP_COMPONENT(RectTransform)

void RectTransform::describe(Describe<RectTransform>& d) {
    d.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec3& p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

Vec2 parentRectSize(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& parent = t->gameObject();
        if (const auto* canvas = parent.getComponent<Canvas>()) return canvas->size();
        if (const auto* rect = parent.getComponent<RectTransform>()) return rect->size();
    }
    // With no canvas or rectangle above, the anchors' span counts for nothing and the size is
    // sizeDelta alone.
    return {0, 0};
}

Vec2 RectTransform::size() const {
    // A canvas's own rectangle is the screen in reference units.
    if (const auto* canvas = gameObject().getComponent<Canvas>()) return canvas->size();
    // Anchors 0 and 1 across a 1920-wide parent with a sizeDelta of -40 give 1880; equal anchors
    // give sizeDelta itself.
    return (anchorMax - anchorMin) * parentRectSize(gameObject()) + sizeDelta;
}

void RectTransform::setSize(Vec2 size) { sizeDelta = size - (anchorMax - anchorMin) * parentRectSize(gameObject()); }

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-2 * inset, -2 * inset};
    setAnchoredPosition({0, 0});
}

UiRect RectTransform::screenRect() const {
    // Starts inside out, so the first corner sets both bounds.
    UiRect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    const Vec2 corners[4] = {local_.min, {local_.max.x, local_.min.y}, local_.max, {local_.min.x, local_.max.y}};
    for (const Vec2& c : corners) {
        const Vec3 s = toScreen_ * Vec3(c, 1);
        r.min = glm::min(r.min, Vec2(s));
        r.max = glm::max(r.max, Vec2(s));
    }
    return r;
}

bool RectTransform::containsScreenPoint(Vec2 point) const {
    // A rectangle scaled to nothing has no inverse matrix, and no point can hit it.
    if (glm::determinant(toScreen_) == 0) return false;
    const Vec3 local = glm::inverse(toScreen_) * Vec3(point, 1);
    return local_.contains(Vec2(local));
}

float RectTransform::unitsPerPixel() const {
    // The first column is where one unit along x lands on screen, so its length holds under
    // rotation: half a pixel per unit gives 2.
    const float pixels = glm::length(Vec2(toScreen_[0]));
    return pixels > 0 ? 1.0f / pixels : 1.0f;
}

}  // namespace platform
