/*
 * Loads one TrueType file through stb_truetype and answers glyph queries from it. The constructor
 * sets impl_ only once the font has parsed; after a failure it stays null, and metrics come back
 * as zero and bitmaps empty. Metrics are held in font units and converted on each call as units *
 * size / unitsPerEm, so one cached lookup serves every size.
 */
#include "platform/ui/font.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/core/log.hpp"
#include "platform/ui/utf8.hpp"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace platform {

struct Font::Impl {
    // The stbtt_fontinfo below points into these bytes instead of copying them, so they must live
    // as long as it does and must not be resized after stbtt_InitFont.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitsPerEm = 1;
    int ascent = 0, descent = 0, lineGap = 0;
    int fallback = 0;
    // Font units, looked up once: kerning goes through the font's tables, which is slow.
    std::unordered_map<int, int> advances;
    std::unordered_map<std::uint64_t, int> kerning;
};

Font::Font() {
    const std::string path = SKYRAMP_FONT_FILE;
    std::ifstream in(path, std::ios::binary);
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves data empty, and stb_truetype would read its first bytes
    // regardless; -1 sends that case to the same error as a file that is no font.
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        logError("UI font " + path + " could not be read (install fonts-dejavu-core); labels stay blank");
        return;
    }
    // The scale for a 1-pixel em is 1 / units per em, so the inverse recovers the em: 2048 for a
    // font drawn on a 2048-unit grid.
    impl->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    impl->fallback = stbtt_FindGlyphIndex(&impl->info, int(kReplacementChar));
    // stb_truetype returns glyph 0 for a code point the font lacks, hence the tests against zero.
    if (!impl->fallback) impl->fallback = stbtt_FindGlyphIndex(&impl->info, '?');
    impl_ = std::move(impl);
}

Font::~Font() = default;

const Font& Font::ui() {
    static const Font font;
    return font;
}

int Font::glyphFor(char32_t cp) const {
    if (!impl_) return 0;
    const int g = stbtt_FindGlyphIndex(&impl_->info, int(cp));
    return g ? g : impl_->fallback;
}

float Font::advance(int glyph, float size) const {
    if (!impl_) return 0;
    // The lookup and the insertion are one step: a new entry starts at 0 and is filled once. An
    // advance of 1024 units in a 2048-unit em gives 16 pixels at size 32.
    auto [it, added] = impl_->advances.try_emplace(glyph, 0);
    if (added) {
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, glyph, &it->second, &lsb);
    }
    return float(it->second) * size / impl_->unitsPerEm;
}

float Font::kerning(int left, int right, float size) const {
    if (!impl_) return 0;
    // The left glyph takes the high 32 bits and the right the low, so the pairs (3, 7) and (7, 3)
    // have separate entries.
    const std::uint64_t key = (std::uint64_t(std::uint32_t(left)) << 32) | std::uint32_t(right);
    auto [it, added] = impl_->kerning.try_emplace(key, 0);
    if (added) it->second = stbtt_GetGlyphKernAdvance(&impl_->info, left, right);
    return float(it->second) * size / impl_->unitsPerEm;
}

float Font::ascent(float size) const { return impl_ ? float(impl_->ascent) * size / impl_->unitsPerEm : 0; }
float Font::descent(float size) const { return impl_ ? float(impl_->descent) * size / impl_->unitsPerEm : 0; }
float Font::lineHeight(float size) const {
    // descent is negative, so subtracting it adds the depth below the baseline: 1900 - (-480) + 0
    // is 2380 units.
    return impl_ ? float(impl_->ascent - impl_->descent + impl_->lineGap) * size / impl_->unitsPerEm : 0;
}

GlyphBitmap Font::rasterise(int glyph, float size) const {
    GlyphBitmap out;
    if (!impl_ || size <= 0) return out;
    const float scale = size / impl_->unitsPerEm;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    // A blank glyph returns a fresh bitmap, so its offsets are zero too.
    if (out.width <= 0 || out.height <= 0) return {};
    out.coverage.assign(std::size_t(out.width) * std::size_t(out.height), 0);
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
    return out;
}

}  // namespace platform
