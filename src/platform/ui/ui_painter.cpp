/*
 * Turns images, built-in sprites and labels into textured quads queued on the overlay. Shapes are
 * worked out in local space with y up; quad maps them to the screen, where axis-aligned ones are
 * cut to the mask by screenQuad and turned ones are pushed with four free corners. Horizontal and
 * vertical fills narrow the visible part of the rectangle, while a partial radial fill becomes a
 * fan of triangles. Labels take positions from the layout cache and bitmaps from the glyph atlas,
 * and upright glyphs go straight to screenQuad.
 */
#include "platform/ui/ui_painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/font.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprites.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {
namespace {

// A rectangle of a texture in local space: uvTopLeft belongs to (min.x, max.y), the top left
// corner (local y points up, texture rows go down).
struct Patch {
    UiRect rect;
    Vec2 uvTopLeft, uvBottomRight;
};

// The part of `p` inside `keep`, with its texture coordinates cut to match; false when empty.
bool clipPatch(Patch& p, const UiRect& keep) {
    const UiRect r{glm::max(p.rect.min, keep.min), glm::min(p.rect.max, keep.max)};
    // Also catches a patch with no width or height, which would otherwise divide by zero below.
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return false;
    const Vec2 size = p.rect.size();
    const auto u = [&](float x) { return lerp(p.uvTopLeft.x, p.uvBottomRight.x, (x - p.rect.min.x) / size.x); };
    // Measured down from the top edge: a patch from y 0 to 10 cut at 8 starts a fifth of the way
    // into its texture rows.
    const auto v = [&](float y) { return lerp(p.uvTopLeft.y, p.uvBottomRight.y, (p.rect.max.y - y) / size.y); };
    // Both lambdas read the old p, so the new patch is built in full before it is assigned.
    p = {r, {u(r.min.x), v(r.max.y)}, {u(r.max.x), v(r.min.y)}};
    return true;
}

// Checks the two off-diagonal terms, so mirroring passes but a quarter turn does not.
bool axisAligned(const UiMatrix& m) { return std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f; }

Vec2 apply(const UiMatrix& m, Vec2 p) { return Vec2(m * Vec3(p, 1)); }

}  // namespace

void UiPainter::screenQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, int texture, const PaintState& state) {
    // Cut to the mask, moving the texture coordinates with the edges.
    const Vec2 lo = glm::max(min, state.clip.min), hi = glm::min(max, state.clip.max);
    // Needs min to be no greater than max, which quad ensures by swapping; a quad of zero size
    // leaves here, before the division by span.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const Vec2 span = max - min;
    // A quad from 0 to 100 cut at 25 starts a quarter of the way through its texture range.
    const auto uv = [&](Vec2 p) { return uvMin + (uvMax - uvMin) * (p - min) / span; };
    OverlayQuad q;
    q.min = lo;
    q.max = hi;
    q.uvMin = uv(lo);
    q.uvMax = uv(hi);
    q.color = state.color;
    q.texture = texture;
    overlay_.push(q);
}

void UiPainter::quad(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, int texture, const PaintState& state) {
    if (state.color.a <= 0 || rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    if (axisAligned(state.toScreen)) {
        // The local top left normally lands on the screen's top left (the canvas flips y); a
        // mirroring scale swaps sides, and the texture swaps with them.
        Vec2 a = apply(state.toScreen, {rect.min.x, rect.max.y}), b = apply(state.toScreen, {rect.max.x, rect.min.y});
        if (a.x > b.x) std::swap(a.x, b.x), std::swap(uvMin.x, uvMax.x);
        if (a.y > b.y) std::swap(a.y, b.y), std::swap(uvMin.y, uvMax.y);
        screenQuad(a, b, uvMin, uvMax, texture, state);
        return;
    }
    OverlayQuad q;
    q.freeform = true;
    const Vec2 local[4] = {{rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}, rect.min};
    const Vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // Starts inside out, so the first corner sets both ends.
    UiRect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = apply(state.toScreen, local[i]);
        q.cornerUvs[i] = uvs[i];
        bounds.min = glm::min(bounds.min, q.corners[i]);
        bounds.max = glm::max(bounds.max, q.corners[i]);
    }
    // Turned quads are not cut by a mask, only dropped when wholly outside it.
    if (bounds.max.x < state.clip.min.x || bounds.min.x > state.clip.max.x || bounds.max.y < state.clip.min.y ||
        bounds.min.y > state.clip.max.y)
        return;
    q.color = state.color;
    q.texture = texture;
    overlay_.push(q);
}

void UiPainter::triangle(const Vec2 (&local)[3], const Vec2 (&uv)[3], int texture, const PaintState& state) {
    OverlayQuad q;
    q.freeform = true;
    // The overlay takes four corners, so the third is repeated and the second half of the quad
    // collapses to nothing.
    for (int i = 0; i < 4; ++i) {
        const int k = std::min(i, 2);
        q.corners[i] = apply(state.toScreen, local[k]);
        q.cornerUvs[i] = uv[k];
    }
    q.color = state.color;
    q.texture = texture;
    overlay_.push(q);
}

// Splits the full rectangle into nine patches and cuts each to the visible part, so a partly
// filled panel loses its far end instead of having its frame squeezed.
void UiPainter::sliced(const SpriteInfo& sprite, const UiRect& rect, const UiRect& visible, float borderScale,
                       const PaintState& state) {
    const Vec2 size = rect.size();
    // The border is held to half the shorter side so opposite corners never overlap: a border of
    // 20 on a 100 by 30 rectangle becomes 15, and the middle row, now without height, is skipped
    // below.
    const float b = std::min({sprite.borderUnits * borderScale, size.x * 0.5f, size.y * 0.5f});
    // The texture border keeps its size when b shrinks, so corners are scaled down rather than
    // cropped.
    const Vec2 uvBorder = (sprite.uvMax - sprite.uvMin) * sprite.borderUv;
    const float xs[4] = {rect.min.x, rect.min.x + b, rect.max.x - b, rect.max.x};
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + uvBorder.x, sprite.uvMax.x - uvBorder.x, sprite.uvMax.x};
    const float ys[4] = {rect.max.y, rect.max.y - b, rect.min.y + b, rect.min.y};  // top to bottom
    const float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + uvBorder.y, sprite.uvMax.y - uvBorder.y, sprite.uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Patch p{{{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}};
            if (p.rect.size().x <= 0 || p.rect.size().y <= 0 || !clipPatch(p, visible)) continue;
            quad(p.rect, p.uvTopLeft, p.uvBottomRight, spriteTexture_, state);
        }
}

void UiPainter::radial(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, int texture, float amount, bool counterClockwise,
                       const PaintState& state) {
    // Sweep from twelve o'clock round a square, cut at the corners, mapped onto the rectangle.
    const Vec2 half = rect.size() * 0.5f, centre = rect.center();
    const auto local = [&](Vec2 unit) { return centre + unit * half; };
    const auto uvAt = [&](Vec2 unit) {
        // Unit y of 1 is the top edge and maps to uvMin.y, since texture rows go down.
        return Vec2(lerp(uvMin.x, uvMax.x, unit.x * 0.5f + 0.5f), lerp(uvMin.y, uvMax.y, 0.5f - unit.y * 0.5f));
    };
    const auto edge = [&](float degrees) {
        Vec2 d{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
        if (counterClockwise) d.x = -d.x;
        // Dividing by the larger component pushes the point out to the square's edge: 30 degrees
        // gives (0.5, 0.87), which becomes (0.58, 1).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    const float sweep = amount * 360;
    std::vector<float> stops = {0};
    // Each corner the sweep passes needs a stop, or a triangle would cut straight across it. An
    // amount of 0.4 sweeps 144 degrees, so the stops are 0, 45, 135 and 144 and three triangles
    // are drawn.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) stops.push_back(corner);
    stops.push_back(sweep);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const Vec2 a = edge(stops[i]), b = edge(stops[i + 1]);
        // Keep the corners clockwise on screen whichever way the fill turns.
        const Vec2 first = counterClockwise ? b : a, second = counterClockwise ? a : b;
        const Vec2 pts[3] = {centre, local(first), local(second)};
        const Vec2 uvs[3] = {uvAt({0, 0}), uvAt(first), uvAt(second)};
        triangle(pts, uvs, texture, state);
    }
}

void UiPainter::image(const Image& image, const UiRect& area, const PaintState& state) {
    // An empty or unknown name leaves this null, and the image is then drawn with texture 0 over
    // the whole 0 to 1 range.
    const SpriteInfo* sprite = image.sprite.empty() ? nullptr : SpriteAtlas::builtin().find(image.sprite.name);
    UiRect rect = area;
    if (image.preserveAspect && sprite && sprite->borderUv == 0) {
        // Atlas cells are square, so keeping the aspect means the largest centred square: 200 by
        // 80 becomes 80 by 80. Nine-slice sprites are left out because they are meant to stretch.
        const float side = std::min(rect.size().x, rect.size().y);
        rect = {rect.center() - side * 0.5f, rect.center() + side * 0.5f};
    }
    const int texture = sprite ? spriteTexture_ : 0;
    const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0, 0), uvMax = sprite ? sprite->uvMax : Vec2(1, 1);
    const float amount = image.fillMethod == FillMethod::None ? 1.0f : image.fillAmount();
    if (amount <= 0) return;

    // A full radial fill falls through to the ordinary path, where a bordered sprite is still
    // sliced.
    if (image.fillMethod == FillMethod::Radial && amount < 1) {
        radial(rect, uvMin, uvMax, texture, amount, image.fillFromEnd, state);
        return;
    }
    UiRect visible = rect;
    if (image.fillMethod == FillMethod::Horizontal) {
        // Only the visible part shrinks, so the picture is uncovered, not squashed: a width of 200
        // at 0.25 shows the left 50 units, or the right 50 when filling from the end.
        const float w = rect.size().x * amount;
        if (image.fillFromEnd) visible.min.x = rect.max.x - w;
        else visible.max.x = rect.min.x + w;
    } else if (image.fillMethod == FillMethod::Vertical) {
        // Local y points up, so the fill rises from the bottom unless it starts from the end.
        const float h = rect.size().y * amount;
        if (image.fillFromEnd) visible.min.y = rect.max.y - h;
        else visible.max.y = rect.min.y + h;
    }
    if (sprite && sprite->borderUv > 0) {
        sliced(*sprite, rect, visible, image.borderScale, state);
        return;
    }
    Patch p{rect, uvMin, uvMax};
    if (clipPatch(p, visible)) quad(p.rect, p.uvTopLeft, p.uvBottomRight, texture, state);
}

void UiPainter::sprite(const char* name, const UiRect& rect, const PaintState& state) {
    const SpriteInfo* s = SpriteAtlas::builtin().find(name);
    // An unknown name draws nothing here, whereas image falls back to an untextured-sprite
    // rectangle.
    if (!s) return;
    if (s->borderUv > 0) sliced(*s, rect, rect, 1, state);
    else quad(rect, s->uvMin, s->uvMax, spriteTexture_, state);
}

void UiPainter::text(const Text& text, const UiRect& rect, const PaintState& state) {
    if (text.text.empty() || state.color.a <= 0 || !Font::ui().loaded()) return;
    if (text.shadowColor.a > 0) {
        Color shadow = text.shadowColor;
        // Scaled by the label's own alpha so the shadow fades along with it; the shadow is queued
        // before the letters.
        shadow.a *= state.color.a;
        glyphs(text, rect, state, text.shadowOffset, shadow);
    }
    glyphs(text, rect, state, {0, 0}, state.color);
}

void UiPainter::glyphs(const Text& text, const UiRect& rect, const PaintState& state, Vec2 shift, Color color) {
    const TextLayout& layout = layouts_.get(text, rect);
    // Length of the transform's first column, the screen pixels covered by one local unit along x,
    // whatever the rotation.
    const float pixelsPerUnit = glm::length(Vec2(state.toScreen[0]));
    if (pixelsPerUnit <= 0) return;
    const float wanted = layout.fontSize * pixelsPerUnit;
    // Bitmaps come in whole pixel sizes, so grow also absorbs the rounding: a wanted size of 20.4
    // uses 20-pixel glyphs and a grow of 1.02.
    const int pixelSize = std::clamp(int(std::lround(wanted)), 1, GlyphAtlas::kMaxPixelSize);
    // Glyph pixels to screen pixels (1 unless the size hit the cap).
    const float grow = wanted / float(pixelSize);
    const int texture = glyphs_.texture(overlay_);
    // The canvas flips y, so upright text has a negative y scale; mirrored text takes the quad
    // path, which swaps the texture sides.
    const bool straight = axisAligned(state.toScreen) && state.toScreen[0][0] > 0 && state.toScreen[1][1] < 0;
    PaintState s = state;
    s.color = color;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph* g = glyphs_.get(placed.glyph, pixelSize);
        if (!g) {
            // Records that a glyph could not be had from the atlas; the rest of the label is still
            // drawn.
            glyphsFitted_ = false;
            continue;
        }
        // Glyphs without a bitmap need no quad, and the layout has already moved the next pen past
        // them.
        if (g->size.x <= 0) continue;
        if (straight) {
            // Upright text: put each glyph on whole screen pixels so it stays crisp.
            const Vec2 pen = glm::round(apply(state.toScreen, placed.pen + shift));
            const Vec2 min = pen + g->offset * grow;
            screenQuad(min, min + g->size * grow, g->uvMin, g->uvMax, texture, s);
        } else {
            // Local units per glyph pixel: at 2 screen pixels per unit and a grow of 1, each glyph
            // pixel spans 0.5.
            const float unit = 1.0f / (pixelsPerUnit / grow);
            // Glyph offsets count downwards as on screen, so y changes sign in local space.
            const Vec2 topLeft = placed.pen + shift + Vec2(g->offset.x, -g->offset.y) * unit;
            const UiRect r{{topLeft.x, topLeft.y - g->size.y * unit}, {topLeft.x + g->size.x * unit, topLeft.y}};
            quad(r, g->uvMin, g->uvMax, texture, s);
        }
    }
}

}  // namespace platform
