#pragma once
// Lines and glyph positions of a label inside its rectangle, in reference units (y up).
#include <string>
#include <vector>

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {

struct PlacedGlyph {
    int glyph = 0;
    Vec2 pen{0, 0};  // where the glyph's origin sits on its baseline
};

struct TextLayout {
    float fontSize = 0;           // after best fit
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    Vec2 extent{0, 0};            // widest line, block height
    bool fits = true;             // the block fits the rectangle
};

[[nodiscard]] TextLayout layoutText(const Text& text, const UiRect& rect);

}  // namespace platform
