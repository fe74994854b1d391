/*
 * Rasterises a glyph once per pixel size and packs the bitmaps left to right, in rows, into a
 * square RGBA image. get() changes only the image in memory and marks it dirty; upload() sends it
 * on, and does nothing until texture() has made the overlay texture. Glyphs added by get()
 * therefore need an upload() afterwards to appear.
 */
#include "platform/ui/glyph_atlas.hpp"

#include <algorithm>

#include "platform/render/overlay.hpp"
#include "platform/ui/font.hpp"

namespace platform {

const GlyphAtlas::Glyph* GlyphAtlas::get(int glyph, int pixelSize) {
    const std::uint64_t key = (std::uint64_t(std::uint32_t(glyph)) << 32) | std::uint32_t(pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    const GlyphBitmap bitmap = Font::ui().rasterise(glyph, float(pixelSize));
    Glyph g;
    if (bitmap.width > 0) {
        constexpr int kPad = 1;
        if (rgba_.empty()) rgba_.assign(std::size_t(kSize) * kSize * 4, 0);
        // With rowX_ at 1000, a bitmap 30 wide needs 1031 of 1024 pixels, so it starts a new row
        // below the tallest glyph of this one.
        if (rowX_ + bitmap.width + kPad > kSize) {
            rowX_ = 0;
            rowY_ += rowHeight_ + kPad;
            rowHeight_ = 0;
        }
        // Nothing is stored for a glyph that does not fit, so it can be asked for again after
        // clear().
        if (bitmap.width + kPad > kSize || rowY_ + bitmap.height + kPad > kSize) return nullptr;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                std::uint8_t* px = &rgba_[(std::size_t(rowY_ + y) * kSize + std::size_t(rowX_ + x)) * 4];
                px[0] = px[1] = px[2] = 255;
                px[3] = bitmap.coverage[std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)];
            }
        g.uvMin = Vec2(float(rowX_), float(rowY_)) / float(kSize);
        g.uvMax = Vec2(float(rowX_ + bitmap.width), float(rowY_ + bitmap.height)) / float(kSize);
        g.offset = {float(bitmap.left), float(bitmap.top)};
        g.size = {float(bitmap.width), float(bitmap.height)};
        rowX_ += bitmap.width + kPad;
        rowHeight_ = std::max(rowHeight_, bitmap.height);
        dirty_ = true;
    }
    // Blank glyphs are remembered as well, with zero size. The pointer survives later insertions,
    // since unordered_map does not move its elements, but not clear().
    return &glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    std::fill(rgba_.begin(), rgba_.end(), std::uint8_t(0));
    rowX_ = rowY_ = rowHeight_ = 0;
    dirty_ = true;
}

int GlyphAtlas::texture(Overlay& overlay) {
    if (rgba_.empty()) rgba_.assign(std::size_t(kSize) * kSize * 4, 0);
    if (texture_ == 0) texture_ = overlay.addTexture(kSize, kSize, rgba_);
    return texture_;
}

void GlyphAtlas::upload(Overlay& overlay) {
    if (!dirty_ || texture_ == 0) return;
    overlay.updateTexture(texture_, rgba_);
    dirty_ = false;
}

}  // namespace platform
