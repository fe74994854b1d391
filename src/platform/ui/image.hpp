#pragma once
// A coloured rectangle or one of the built-in sprites (see sprites.hpp), optionally filled only
// in part: horizontally, vertically or radially (a clock hand sweep), by a fill amount of 0..1.
#include "platform/core/asset_name.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    SpriteName sprite;                  // empty: a plain rectangle
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;           // fill from the right / top, or counter-clockwise
    bool preserveAspect = false;        // icons keep their shape inside a stretched rectangle
    float borderScale = 1;              // size of a sliced sprite's rounded corners

    static void describe(Describe<Image>& d);

    // Always within 0..1: writes are clamped, so adding to a full bar leaves it at exactly 1.
    [[nodiscard]] float fillAmount() const { return clamp01(fillAmount_); }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

private:
    float fillAmount_ = 1;
};

}  // namespace platform
