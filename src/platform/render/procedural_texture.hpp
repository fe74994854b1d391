#pragma once
// The game's textures, drawn by code: road, grass, dirt, concrete, checker, hazard stripes, ramp
// chevrons, water, and the soft sprites of particles and flares. Each tiles seamlessly.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct TextureImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// Null for an unknown name. Made on first use and kept.
[[nodiscard]] const TextureImage* findProceduralTexture(std::string_view name);

}  // namespace platform
