#pragma once
// Glyph bitmaps of the UI font, rasterised on demand at the pixel size they are drawn at and
// packed in rows into one overlay texture (white, coverage in alpha).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Overlay;

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kMaxPixelSize = 200;  // bigger text is drawn from this size, scaled up

    struct Glyph {
        Vec2 uvMin{0, 0}, uvMax{0, 0};
        Vec2 offset{0, 0};  // bitmap's top left from the pen, pixels, y down
        Vec2 size{0, 0};    // pixels; zero for blank glyphs such as the space
    };

    // nullptr when the atlas has no room left (clear() and draw again).
    const Glyph* get(int glyph, int pixelSize);
    void clear();
    // The overlay texture the glyphs live in (made on first use).
    int texture(Overlay& overlay);
    // Sends glyphs added since the last call to the overlay.
    void upload(Overlay& overlay);

private:
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> rgba_;
    int rowX_ = 0, rowY_ = 0, rowHeight_ = 0;
    bool dirty_ = false;
    int texture_ = 0;
};

}  // namespace platform
