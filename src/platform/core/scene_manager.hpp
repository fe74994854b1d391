#pragma once
// The scene list by build index, and loading a scene by index or by name. A load is applied at
// the start of the next frame; it is built aside first, so a failed load leaves the running
// scene as it was.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// Fills a staging scene; returns "" on success, else the error message.
using SceneBuilder = std::function<std::string(Scene& staging)>;

class SceneManager {
public:
    void clear() { entries_.clear(); }
    void add(std::string name, SceneBuilder builder);
    [[nodiscard]] int count() const { return int(entries_.size()); }
    [[nodiscard]] int indexOf(std::string_view name) const;  // -1 when not in the list
    [[nodiscard]] const std::string& nameAt(int index) const;

    // False (with an error line) when the index or name is not in the list.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    [[nodiscard]] bool loadPending() const { return pending_ >= 0; }

    [[nodiscard]] int activeIndex() const { return active_; }
    [[nodiscard]] const std::string& activeName() const;
    [[nodiscard]] int loadedCount() const { return loads_; }
    [[nodiscard]] const std::string& lastError() const { return lastError_; }

private:
    friend class Engine;
    // Builds the pending scene into `staging`; false if there was none or it failed.
    bool buildPending(Scene& staging);

    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<Entry> entries_;
    int pending_ = -1;
    int active_ = -1;
    int loads_ = 0;
    std::string lastError_;
};

}  // namespace platform
