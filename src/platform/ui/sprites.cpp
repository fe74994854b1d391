#include "platform/ui/sprites.hpp"

#include <algorithm>
#include <cmath>

#include "platform/data/asset_catalog.hpp"
#include "platform/ui/sprite_drawings.hpp"

namespace platform {
namespace {

constexpr int kCell = 128;      // pixels per sprite
constexpr int kStride = kCell + 2;  // one pixel of padding on each side
constexpr int kAtlas = 1024;

// Scene files may name these in Image.sprite; the loader checks against the catalogue.
[[maybe_unused]] const bool kNamesRegistered = [] {
    for (const internal::SpriteDrawing& d : internal::spriteDrawings()) registerAssetName(AssetKind::Sprite, d.name);
    return true;
}();

// Sprites with a drawing take the cells in order; one without shares the last cell drawn.
Vec2 cellOrigin(int cell) {
    const int perRow = kAtlas / kStride;
    return {float((cell % perRow) * kStride + 1), float((cell / perRow) * kStride + 1)};
}

}  // namespace

const SpriteAtlas& SpriteAtlas::builtin() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() : size_(kAtlas) {
    int cell = -1;
    for (const internal::SpriteDrawing& drawing : internal::spriteDrawings()) {
        if (drawing.draw) ++cell;
        const Vec2 origin = cellOrigin(cell);
        SpriteInfo info;
        info.name = drawing.name;
        info.uvMin = origin / float(kAtlas);
        info.uvMax = (origin + float(kCell)) / float(kAtlas);
        info.borderUv = drawing.borderUv;
        info.borderUnits = drawing.borderUnits;
        sprites_.push_back(std::move(info));
    }
}

const std::vector<std::uint8_t>& SpriteAtlas::rgba() const {
    if (!rgba_.empty()) return rgba_;
    rgba_.assign(std::size_t(kAtlas) * kAtlas * 4, 0);
    int cell = -1;
    for (const internal::SpriteDrawing& drawing : internal::spriteDrawings()) {
        if (!drawing.draw) continue;
        internal::SpriteCell pixels(kCell);
        drawing.draw(pixels);
        const Vec2 origin = cellOrigin(++cell);
        const int ox = int(origin.x), oy = int(origin.y);
        // The padding repeats the cell's edge, so filtering at a sprite's border never pulls in
        // its neighbour or a transparent seam.
        for (int y = -1; y <= kCell; ++y)
            for (int x = -1; x <= kCell; ++x) {
                const Vec4& p = pixels.at(std::clamp(x, 0, kCell - 1), std::clamp(y, 0, kCell - 1));
                std::uint8_t* out = &rgba_[(std::size_t(oy + y) * kAtlas + std::size_t(ox + x)) * 4];
                for (int k = 0; k < 4; ++k) out[k] = std::uint8_t(std::lround(std::clamp(p[k], 0.0f, 1.0f) * 255));
            }
    }
    return rgba_;
}

const SpriteInfo* SpriteAtlas::find(std::string_view name) const {
    for (const SpriteInfo& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace platform
