#pragma once
// --watch, for course design: the files the running scene was loaded from (its scene file,
// includes, layouts and prefabs) are looked at four times a second of real time, and when one
// changes the scene loads again, as a restart would. A load that fails keeps the running scene
// and shows its error on screen (and on stderr) until a load succeeds.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/data/file_watch.hpp"
#include "platform/data/scene_loader.hpp"

namespace platform {
class Engine;
class Text;
}  // namespace platform

namespace app {

class SceneWatch {
public:
    static constexpr double kLookInterval = 0.25;  // real seconds between looks at the files

    explicit SceneWatch(const std::filesystem::path& assetsDir) : files_(assetsDir) {}
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;

    // For addSceneFiles: what every scene load read and whether it loaded.
    [[nodiscard]] platform::SceneLoadReport report();

    // Before each frame: says how the last load went (on stderr, and a failure on screen) and
    // asks for a reload when a watched file changed.
    void beforeFrame(platform::Engine& engine);

private:
    void tellLoad(platform::Engine& engine);
    void showError(platform::Engine& engine);

    platform::FileWatch files_;
    std::set<std::string> sceneFiles_;  // what the running scene was loaded from
    std::optional<std::string> loaded_;  // the error of a load not told yet, "" when it loaded
    std::string changed_;                // the file whose change asked for the pending load
    double nextLook_ = 0;
    platform::Text* errorText_ = nullptr;  // on screen in the running scene
    int errorTextLoad_ = -1;               // the scene load that scene came from
};

}  // namespace app
