/*
 * Feeds JSON scenes to the real loader from inline text or from a file. Both entry points wrap the
 * loader in a builder and hand it to loadWith, which adds it to the app's scene list, loads it and
 * runs a frame. AssetFolder supplies a folder for the files such scenes refer to.
 */
#include "support/scene_fixture.hpp"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "platform/data/scene_loader.hpp"

namespace skytest {
namespace {

std::string loadWith(TestApp& app, const std::string& name, platform::SceneBuilder builder) {
    auto& scenes = app.engine().scenes();
    scenes.add(name, std::move(builder));
    // The new scene was added last, so its index is count - 1. On failure the error goes back
    // before any frame runs.
    if (!scenes.loadScene(scenes.count() - 1)) return scenes.lastError();
    app.step();
    return "";
}

std::filesystem::path assetsOf(TestApp& app, const std::filesystem::path& assetsDir) {
    return assetsDir.empty() ? app.engine().config().assetsDir : assetsDir;
}

}  // namespace

AssetFolder::AssetFolder() {
    // The process id separates test processes running at once, the counter separates folders
    // within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyramp-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

AssetFolder::~AssetFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

AssetFolder& AssetFolder::write(const std::string& file, std::string_view text) {
    const auto full = path_ / file;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a scene is loaded from it.
    std::ofstream(full, std::ios::binary) << text;
    return *this;
}

std::string loadSceneText(TestApp& app, std::string json, const std::filesystem::path& assetsDir,
                          const std::string& name) {
    // The scene list keeps the builder after this call returns, so it owns its folder, text and
    // name instead of referring to the arguments.
    return loadWith(app, name, [dir = assetsOf(app, assetsDir), json = std::move(json), name](platform::Scene& staging) {
        return platform::SceneLoader(dir).loadText(staging, json, name + ".json");
    });
}

std::string loadSceneFile(TestApp& app, const std::string& file, const std::filesystem::path& assetsDir,
                          const std::string& name) {
    return loadWith(app, name, [dir = assetsOf(app, assetsDir), file](platform::Scene& staging) {
        return platform::SceneLoader(dir).loadFile(staging, file);
    });
}

}  // namespace skytest
