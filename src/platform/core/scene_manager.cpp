#include "platform/core/scene_manager.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace platform {

void SceneManager::add(std::string name, SceneBuilder builder) {
    entries_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::indexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

const std::string& SceneManager::nameAt(int index) const {
    static const std::string none;
    return index >= 0 && index < count() ? entries_[size_t(index)].name : none;
}

const std::string& SceneManager::activeName() const { return nameAt(active_); }

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        logError("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    pending_ = buildIndex;
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        logError("scene '" + std::string(name) + "' is not in the scene list");
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::buildPending(Scene& staging) {
    if (pending_ < 0) return false;
    const int index = pending_;
    pending_ = -1;
    std::string error = entries_[size_t(index)].build ? entries_[size_t(index)].build(staging) : "";
    if (!error.empty()) {
        lastError_ = error;
        logError(error);
        return false;
    }
    active_ = index;
    ++loads_;
    return true;
}

}  // namespace platform
