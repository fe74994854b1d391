#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/render/screen.hpp"

namespace platform {

SKYRAMP_COMPONENT(Canvas)

void Canvas::describe(Describe<Canvas>& d) {
    d.field("referenceResolution", &Canvas::referenceResolution)
        .field("match", &Canvas::match)
        .field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    const ScreenSize screen = screenSize();
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending in log space keeps a window twice as wide and half as tall at scale 1.
    const float w = std::log2(float(screen.width) / referenceResolution.x);
    const float h = std::log2(float(screen.height) / referenceResolution.y);
    return std::exp2(lerp(w, h, clamp01(match)));
}

Vec2 Canvas::size() const {
    const ScreenSize screen = screenSize();
    return Vec2(float(screen.width), float(screen.height)) / scaleFactor();
}

}  // namespace platform
