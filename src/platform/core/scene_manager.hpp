#pragma once
// The scene list by build index, and loading a scene by index or by name. A load is built aside
// at once, so one that cannot be built is refused there and then and the running scene stays as
// it was; a built scene replaces the running one at the start of the next frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// Fills a staging scene; returns "" on success, else the error message.
using SceneBuilder = std::function<std::string(Scene& staging)>;

class SceneManager {
public:
    void clear();
    void add(std::string name, SceneBuilder builder);
    [[nodiscard]] int count() const { return int(entries_.size()); }
    [[nodiscard]] int indexOf(std::string_view name) const;  // -1 when not in the list
    [[nodiscard]] const std::string& nameAt(int index) const;

    // False, with the reason in lastError(), when the index or name is not in the list or its
    // scene cannot be built (a missing or broken file); logged too when a scene is running.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    [[nodiscard]] bool loadPending() const { return pending_ != nullptr; }

    [[nodiscard]] int activeIndex() const { return active_; }
    [[nodiscard]] const std::string& activeName() const;
    [[nodiscard]] int loadedCount() const { return loads_; }
    [[nodiscard]] const std::string& lastError() const { return lastError_; }

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

private:
    friend class Engine;
    // The scene built by the last load, to replace the running one; null when none waits.
    std::unique_ptr<Scene> takePending();
    bool fail(std::string error);

    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> pending_;
    int pendingIndex_ = -1;
    int active_ = -1;
    int loads_ = 0;
    std::string lastError_;
};

}  // namespace platform
