#pragma once
// Turns laid-out widgets into overlay quads: rectangles through a node's matrix, clipped to a
// mask on the CPU when they stay axis-aligned; nine-slice panels; fills; text glyphs.
#include "platform/render/overlay.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

class GlyphAtlas;
class TextLayoutCache;
class Image;
class Text;
struct SpriteInfo;

struct PaintState {
    UiMatrix toScreen{1.0f};
    UiRect clip{{-1e30f, -1e30f}, {1e30f, 1e30f}};  // screen pixels
    Color color;                                     // the widget's colour with tints and alphas
};

class UiPainter {
public:
    UiPainter(Overlay& overlay, GlyphAtlas& glyphs, TextLayoutCache& layouts, int spriteTexture)
        : overlay_(overlay), glyphs_(glyphs), layouts_(layouts), spriteTexture_(spriteTexture) {}

    void image(const Image& image, const UiRect& rect, const PaintState& state);
    void text(const Text& text, const UiRect& rect, const PaintState& state);
    // A sprite by name stretched over `rect` (the focus ring).
    void sprite(const char* name, const UiRect& rect, const PaintState& state);
    // False once the glyph atlas ran out of room during this paint.
    [[nodiscard]] bool glyphsFitted() const { return glyphsFitted_; }

private:
    void screenQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, int texture, const PaintState& state);
    void quad(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, int texture, const PaintState& state);
    void triangle(const Vec2 (&local)[3], const Vec2 (&uv)[3], int texture, const PaintState& state);
    void sliced(const SpriteInfo& sprite, const UiRect& rect, const UiRect& visible, float borderScale, const PaintState& state);
    void radial(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, int texture, float amount, bool counterClockwise,
                const PaintState& state);
    void glyphs(const Text& text, const UiRect& rect, const PaintState& state, Vec2 shift, Color color);

    Overlay& overlay_;
    GlyphAtlas& glyphs_;
    TextLayoutCache& layouts_;
    int spriteTexture_;
    bool glyphsFitted_ = true;
};

}  // namespace platform
