#pragma once
// The UI's typeface (DejaVu Sans Bold), read once from the system font file and rasterised by
// stb_truetype. Metrics are unhinted, so a text measures the same at every screen size.
// Main thread only: it keeps the metrics it has looked up.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;               // offset of the bitmap from the pen, pixels, y down
    std::vector<std::uint8_t> coverage;  // width * height
};

class Font {
public:
    // The one UI font; loaded() is false (and an error logged once) when the file is unreadable.
    static const Font& ui();
    ~Font();

    [[nodiscard]] bool loaded() const { return impl_ != nullptr; }
    // The glyph for a code point; U+FFFD (or '?') stands in for one the font lacks.
    [[nodiscard]] int glyphFor(char32_t codePoint) const;
    // In pixels for a font size (em height) of `size`.
    [[nodiscard]] float advance(int glyph, float size) const;
    [[nodiscard]] float kerning(int left, int right, float size) const;
    [[nodiscard]] float ascent(float size) const;
    [[nodiscard]] float descent(float size) const;  // negative: below the baseline
    [[nodiscard]] float lineHeight(float size) const;
    [[nodiscard]] GlyphBitmap rasterise(int glyph, float size) const;

private:
    Font();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
