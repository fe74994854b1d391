#pragma once
// Reads scene and prefab files (JSON, see assets/README.md) into scenes through the component
// descriptions. Everything is checked: a problem names the file, the place in it and what was
// expected, and a load with any problem changes nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/prefab.hpp"

namespace platform {

class Scene;
class SceneManager;

// What picks the one file of an include of a list, {"include": [files], "choose": "name"}: an
// index into the list, or -1 (or past its end) for none. Loading only what the game will show
// keeps a scene of many alternatives (the level's thirty layouts) as cheap as one. References to
// ids of a file left out read as null; a loader without the chooser of that name (the asset
// checks) reads every file of the list, so those references are checked there.
using IncludeChoosers = std::map<std::string, std::function<int()>, std::less<>>;

class SceneLoader {
public:
    // Paths in scene files ("prefabs/coin.json") are inside this folder.
    explicit SceneLoader(std::filesystem::path assetsDir, IncludeChoosers choosers = {});
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Reads a scene file (a path inside the assets folder, such as "scenes/level.json") with its
    // includes and prefabs, and moves the objects into `target` only when all of it loaded; in a
    // live scene they wake at once. Returns "" or the load's first problem.
    std::string loadFile(Scene& target, const std::string& file);
    // The same for JSON text; `name` stands for the file in messages.
    std::string loadText(Scene& target, std::string_view json, const std::string& name);
    // A prefab file as a template for Scene::instantiate.
    std::string loadPrefab(const std::string& file, Prefab& out);

    // Every problem met so far, one line each. A load goes on past a problem to find the others,
    // so this lists more than the first; only unreadable JSON stops a file.
    [[nodiscard]] const std::vector<std::string>& problems() const;
    // Every file read so far, as paths inside the assets folder.
    [[nodiscard]] const std::set<std::string>& filesRead() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Told after every load of a listed scene, whether it loaded or not: each file the load read
// (paths inside the assets folder, missing ones included) and its error, "" when it loaded.
using SceneLoadReport = std::function<void(const std::set<std::string>& files, const std::string& error)>;

// Puts every scene of buildSettings().scenes into the list, in build-index order, each built
// from scenes/<name>.json of the assets folder, its includes of a list chosen by `choosers`.
void addSceneFiles(SceneManager& scenes, const std::filesystem::path& assetsDir, SceneLoadReport report = {},
                   IncludeChoosers choosers = {});

}  // namespace platform
