#pragma once
// A template object tree loaded from a prefab file, kept outside the scene and copied by
// Scene::instantiate.
#include <memory>
#include <string>

namespace platform {

class GameObject;

struct Prefab {
    std::string path;                       // as written in the scene file
    std::shared_ptr<GameObject> root;       // detached template; null when unset
    [[nodiscard]] explicit operator bool() const { return bool(root); }
};

}  // namespace platform
