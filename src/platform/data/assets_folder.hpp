#pragma once
// The assets folder: where the game finds it, and checking everything in it.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// An installed copy beside the executable (<prefix>/share/skyramp/assets) when there is one,
// else the source tree's folder that the build compiled in.
[[nodiscard]] std::filesystem::path defaultAssetsDir();

// Reads build.json (and makes it the build settings), every scene of its list with includes and
// prefabs, every prefab, and every other .json file on its own. Returns every problem, one line
// each; none means the folder is sound.
[[nodiscard]] std::vector<std::string> checkAssets(const std::filesystem::path& assetsDir);

}  // namespace platform
