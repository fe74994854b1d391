#pragma once
// Lines and glyph positions of a label inside its rectangle, in reference units (y up).
#include <string>
#include <unordered_map>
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

// Layouts of the labels drawn lately: a label that did not change is not measured again.
class TextLayoutCache {
public:
    [[nodiscard]] const TextLayout& get(const Text& text, const UiRect& rect);
    // Forgets the labels not drawn since the last sweep.
    void sweep();

private:
    // What a layout depends on.
    struct Key {
        std::string text;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = false, bestFit = false;
        UiRect rect;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        TextLayout layout;
        bool used = true;
    };
    std::unordered_map<const Text*, Entry> entries_;
};

}  // namespace platform
