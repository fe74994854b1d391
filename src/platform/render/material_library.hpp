#pragma once
// The named materials that scene files and components use (MaterialName fields).
#include <string_view>
#include <vector>

#include "platform/render/material.hpp"

namespace platform {

// Null for an unknown name.
[[nodiscard]] const Material* findMaterial(std::string_view name);
// The material of an empty name, and the fallback for unknown ones.
[[nodiscard]] const Material& defaultMaterial();
// The three skies, in the order the game's modes use them.
[[nodiscard]] const std::vector<std::string>& skyMaterialNames();

}  // namespace platform
