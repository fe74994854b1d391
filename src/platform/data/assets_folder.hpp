#pragma once
// The assets folder: where the game finds it, and checking everything in it.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The assets folder of the running game: see assetsDirFor.
[[nodiscard]] std::filesystem::path defaultAssetsDir();
// For a game binary at `executable`: the installed copy beside it (<prefix>/share/skyramp/assets
// for <prefix>/bin/skyramp) when there is one, else the source tree's folder this build was made
// from, else the one under the configured install prefix. A folder counts when it has scenes/.
[[nodiscard]] std::filesystem::path assetsDirFor(const std::filesystem::path& executable);

// Reads build.json (and makes it the build settings), every scene of its list with includes and
// prefabs, every prefab, and every other .json file on its own. Returns every problem, one line
// each; none means the folder is sound.
[[nodiscard]] std::vector<std::string> checkAssets(const std::filesystem::path& assetsDir);

}  // namespace platform
