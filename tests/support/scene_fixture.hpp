#pragma once
// Scenes from JSON in tests, through the real loader: a throwaway assets folder to write files
// into, and loading a scene from inline text or a file as the app's next scene.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/test_app.hpp"

namespace skytest {

// An empty temp folder, removed with the object.
class AssetFolder {
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Writes a file inside the folder (making folders as needed).
    AssetFolder& write(const std::string& file, std::string_view text);

private:
    std::filesystem::path path_;
};

// Puts a scene read from `json` in the scene list as `name`, loads it and runs one frame.
// Includes and prefabs come from `assetsDir` (default: the app's assets folder). Returns "" or
// the load's error; after an error the running scene is what it was.
std::string loadSceneText(TestApp& app, std::string json, const std::filesystem::path& assetsDir = {},
                          const std::string& name = "test");
// The same for a file inside `assetsDir`, such as "scenes/level.json".
std::string loadSceneFile(TestApp& app, const std::string& file, const std::filesystem::path& assetsDir = {},
                          const std::string& name = "test");

}  // namespace skytest
