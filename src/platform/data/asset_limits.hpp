#pragma once
// The bounds every asset file is read within, so that a damaged or hostile file ends in a clear
// message instead of a crash or an exhausted machine. Each is far above what the game's own
// files use (the largest is 85 KB and nests 14 levels, includes and prefabs go 4 files deep, and
// the level scene builds about 16,000 objects from 4.5 MB). assets/README.md lists them for
// designers.
#include <cstddef>

namespace platform::asset_limits {

// Bytes in one file.
inline constexpr std::size_t kMaxFileBytes = std::size_t(4) << 20;
// Bytes in one string or key.
inline constexpr std::size_t kMaxStringBytes = 4096;
// Lists and objects inside each other in one file (about 30 levels of children).
inline constexpr int kMaxJsonNesting = 64;
// Files being read inside each other: a scene, its includes, their prefabs, theirs...
inline constexpr int kMaxFileNesting = 16;
// What one load may build, counting every prefab in full at each place it is used: objects, and
// bytes of the files they come from.
inline constexpr std::size_t kMaxSceneObjects = 200000;
inline constexpr std::size_t kMaxSceneBytes = std::size_t(64) << 20;

}  // namespace platform::asset_limits
