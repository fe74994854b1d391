/*
 * Keeps a list of named scene builders and turns a load request into a staged scene. A load runs
 * its builder at once into a non-live Scene, which waits in pending_ while active_ stays as it
 * was. takePending then hands the scene over and only there moves active_ to its index. A failed
 * load goes through fail and leaves a scene that was already waiting in place.
 */
#include "platform/core/scene_manager.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace platform {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::clear() {
    entries_.clear();
    pending_.reset();
    pendingIndex_ = -1;
}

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
    if (buildIndex < 0 || buildIndex >= count()) return fail("no scene at build index " + std::to_string(buildIndex));
    auto staging = std::make_unique<Scene>(false);
    const Entry& entry = entries_[size_t(buildIndex)];
    // An empty string from the builder means success, and an entry without a builder loads as an
    // empty scene.
    if (std::string error = entry.build ? entry.build(*staging) : ""; !error.empty()) return fail(std::move(error));
    // A second load before the handover replaces the waiting scene, so the last one that built
    // wins.
    pending_ = std::move(staging);
    pendingIndex_ = buildIndex;
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) return fail("scene '" + std::string(name) + "' is not in the scene list");
    return loadScene(index);
}

std::unique_ptr<Scene> SceneManager::takePending() {
    if (!pending_) return nullptr;
    active_ = pendingIndex_;
    ++loads_;
    pendingIndex_ = -1;
    return std::move(pending_);
}

bool SceneManager::fail(std::string error) {
    // A running game keeps its scene and logs why the new one did not come; the first scene's
    // failure is the caller's to report, as the reason the game cannot start.
    if (active_ >= 0) logError(error);
    lastError_ = std::move(error);
    return false;
}

}  // namespace platform
