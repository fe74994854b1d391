#include "platform/data/assets_folder.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"
#include "platform/data/text_file.hpp"

namespace platform {

namespace fs = std::filesystem;

fs::path assetsDirFor(const fs::path& executable) {
    // First the copy installed with this binary, wherever its prefix was moved; then the source
    // tree a build tree was made from; then the prefix the build was configured for.
    const fs::path candidates[] = {executable.parent_path() / SKYRAMP_ASSETS_FROM_BINARY, SKYRAMP_SOURCE_ASSETS,
                                   SKYRAMP_PREFIX_ASSETS};
    std::error_code ec;
    for (const fs::path& dir : candidates)
        if (fs::is_directory(dir / "scenes", ec)) return dir.lexically_normal();
    return SKYRAMP_SOURCE_ASSETS;
}

fs::path defaultAssetsDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return assetsDirFor(ec ? fs::path() : exe);
}

std::vector<std::string> checkAssets(const fs::path& assetsDir) {
    std::vector<std::string> problems;
    std::error_code ec;
    if (!fs::is_directory(assetsDir, ec)) return {assetsDir.generic_string() + ": not a folder"};

    BuildSettings settings;
    if (std::string error = readBuildFile(assetsDir / "build.json", settings); !error.empty()) problems.push_back(error);
    else setBuildSettings(settings);

    // Scenes first, so that the files they include are checked where they are used.
    SceneLoader loader(assetsDir);
    for (const std::string& name : settings.scenes) {
        Scene staging(false);
        (void)loader.loadFile(staging, "scenes/" + name + ".json");
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(assetsDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(displayPath(assetsDir, it->path()));
    if (ec) problems.push_back(assetsDir.generic_string() + ": cannot list the folder (" + ec.message() + ")");
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        // ads.json is the ad service's settings, checked by the app, which reads them.
        if (file == "build.json" || file == "ads.json" || loader.filesRead().contains(file)) continue;
        if (file.starts_with("prefabs/")) {
            Prefab prefab;
            (void)loader.loadPrefab(file, prefab);
        } else {
            Scene staging(false);
            (void)loader.loadFile(staging, file);
        }
    }
    // A prefab used by several scenes is reported once.
    for (const std::string& p : loader.problems())
        if (std::find(problems.begin(), problems.end(), p) == problems.end()) problems.push_back(p);
    return problems;
}

}  // namespace platform
