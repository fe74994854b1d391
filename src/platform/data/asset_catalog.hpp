#pragma once
// The names that scene files may use for each kind of asset. The subsystem that owns a kind
// (the renderer for meshes and materials, audio for clips, the UI for sprites) registers its
// names from static initialisers: they are part of the build, like the component types, so
// --check-assets sees them without starting the engine. The scene loader checks every name it
// reads against this list; a kind with no names registered is not checked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_name.hpp"

namespace platform {

// Registering a name twice is harmless.
bool registerAssetName(AssetKind kind, std::string name);
[[nodiscard]] bool isAssetName(AssetKind kind, std::string_view name);
[[nodiscard]] bool hasAssetNames(AssetKind kind);
// Every registered name of a kind, sorted (for error messages that list the choices).
[[nodiscard]] std::vector<std::string> assetNames(AssetKind kind);

}  // namespace platform
