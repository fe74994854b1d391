#pragma once
// A tiny scene made in code, for runs before any scene file exists.
namespace platform {
class SceneManager;
}

namespace app {

void addBuiltinScenes(platform::SceneManager& scenes);

}  // namespace app
