#pragma once
// The built-in sprites: simple shapes (rounded panels, pills, circles, shadows) and the game's
// icons, drawn procedurally into one atlas at start-up. Scene files name them in Image.sprite:
//   rounded, pill, rounded_outline, shadow, circle, ring, gradient, glow,
//   arrow_left/right/up/down, chevron_left/right, pause, play, home, restart, close, check,
//   plus, minus, menu, coin, clock, heart, star, lock, gear, pedal_gas, pedal_brake, steering,
//   tilt, sound_on, sound_off, music, trophy, car, cart, video, user, flag, lightning, shield,
//   speed, info, gift
// Icons are white (the coin is gold) so an Image's colour tints them. The names are registered
// in the asset catalogue, so the scene loader rejects a misspelt one. Where each sprite lies is
// known at once; the pixels are drawn only when first asked for (a run without a window never).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct SpriteInfo {
    std::string name;
    Vec2 uvMin{0, 0}, uvMax{1, 1};  // in the atlas
    float borderUv = 0;             // nine-slice border as a share of the sprite (0: stretched)
    float borderUnits = 0;          // how large that border draws, in reference units
};

class SpriteAtlas {
public:
    // Built on first use, once per process.
    static const SpriteAtlas& builtin();

    [[nodiscard]] const SpriteInfo* find(std::string_view name) const;
    [[nodiscard]] const std::vector<SpriteInfo>& sprites() const { return sprites_; }
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] const std::vector<std::uint8_t>& rgba() const;

private:
    SpriteAtlas();
    int size_ = 0;
    std::vector<SpriteInfo> sprites_;
    mutable std::vector<std::uint8_t> rgba_;
};

}  // namespace platform
