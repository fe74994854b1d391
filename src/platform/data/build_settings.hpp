#pragma once
// What assets/build.json says for the whole game: the scene list by build index, the layer
// names and which layers collide. Defaults (no scenes, layer 0 "Default", everything collides)
// hold until the app loads the file.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr int kLayerCount = 32;

struct BuildSettings {
    std::vector<std::string> scenes;                        // by build index
    std::array<std::string, kLayerCount> layers{"Default"}; // "" where unnamed
    std::array<std::uint32_t, kLayerCount> collides;        // bit j of collides[i]: i collides with j
    BuildSettings() { collides.fill(0xffffffffu); }
};

[[nodiscard]] const BuildSettings& buildSettings();
void setBuildSettings(BuildSettings settings);

// -1 when no layer has that name.
[[nodiscard]] int layerFromName(std::string_view name);
[[nodiscard]] const std::string& layerName(int layer);
// A mask of the named layers (unknown names add nothing).
[[nodiscard]] std::uint32_t layerMask(std::initializer_list<std::string_view> names);
[[nodiscard]] bool layersCollide(int a, int b);

}  // namespace platform
