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

}  // namespace

const SpriteAtlas& SpriteAtlas::builtin() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() : size_(kAtlas), rgba_(std::size_t(kAtlas) * kAtlas * 4, 0) {
    const int perRow = kAtlas / kStride;
    int cell = -1;
    for (const internal::SpriteDrawing& drawing : internal::spriteDrawings()) {
        if (drawing.draw) {
            ++cell;
            internal::SpriteCell pixels(kCell);
            drawing.draw(pixels);
            const int ox = (cell % perRow) * kStride + 1, oy = (cell / perRow) * kStride + 1;
            // The padding repeats the cell's edge, so filtering at a sprite's border never
            // pulls in its neighbour or a transparent seam.
            for (int y = -1; y <= kCell; ++y)
                for (int x = -1; x <= kCell; ++x) {
                    const Vec4& p = pixels.at(std::clamp(x, 0, kCell - 1), std::clamp(y, 0, kCell - 1));
                    std::uint8_t* out = &rgba_[(std::size_t(oy + y) * kAtlas + std::size_t(ox + x)) * 4];
                    for (int k = 0; k < 4; ++k) out[k] = std::uint8_t(std::lround(std::clamp(p[k], 0.0f, 1.0f) * 255));
                }
        }
        const int ox = (cell % perRow) * kStride + 1, oy = (cell / perRow) * kStride + 1;
        SpriteInfo info;
        info.name = drawing.name;
        info.uvMin = Vec2(float(ox), float(oy)) / float(kAtlas);
        info.uvMax = Vec2(float(ox + kCell), float(oy + kCell)) / float(kAtlas);
        info.borderUv = drawing.borderUv;
        info.borderUnits = drawing.borderUnits;
        sprites_.push_back(std::move(info));
    }
}

const SpriteInfo* SpriteAtlas::find(std::string_view name) const {
    for (const SpriteInfo& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace platform
