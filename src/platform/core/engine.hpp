#pragma once
// One run of the app: the frame and everything it owns. Components reach the running engine
// through engine() and the free functions of this header. The frame's steps, the lifecycle and
// the sequence rules are in docs/architecture.md; the step-by-step pipeline is Engine::frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/module.hpp"
#include "platform/core/pause.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/sequence_scheduler.hpp"
#include "platform/core/time.hpp"

namespace platform {

struct EngineConfig {
    bool headless = true;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::filesystem::path dataDir;    // the settings store and written files
    std::filesystem::path assetsDir;  // scenes, prefabs, layouts, build.json
};

class Engine {
public:
    // Without a clock the engine reads real time.
    explicit Engine(EngineConfig config, std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame: the nine steps in their fixed order, the modules in the order of their list.
    void frame();
    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // The app closes: every active component hears onApplicationQuit, then the scene goes. The
    // modules stay until the engine goes, so what the components write then still counts (the
    // app saves the store after this). Runs once; the destructor runs it when nobody did.
    void shutdown();

    // Read-only: the engine keeps the time; game code sets only the time scale (and freezes the
    // game with pause holds).
    [[nodiscard]] const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale; }
    [[nodiscard]] Pause& pause() { return pause_; }
    [[nodiscard]] Scene& scene() { return scene_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    // Sequences still held by the scheduler (those of destroyed components are gone).
    [[nodiscard]] size_t runningSequences() const { return scheduler_.runningCount(); }
    [[nodiscard]] const EngineConfig& config() const { return config_; }

    // Components ask for modules every frame: the one found is kept for this engine's life
    // (not while the modules are being taken down).
    template <class M>
    [[nodiscard]] M* module() const {
        static std::uint64_t foundFor = 0;
        static M* found = nullptr;
        if (foundFor == id_ && !tearingDown_) return found;
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) {
                if (!tearingDown_) foundFor = id_, found = t;
                return t;
            }
        return nullptr;
    }

    [[nodiscard]] static Engine* current();

private:
    // The sequences and delayed calls belong to their components: only the core reaches them.
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend struct WaitAwaiter;
    [[nodiscard]] SequenceScheduler& scheduler() { return scheduler_; }

    void applyPendingLoad();
    void readClock();
    void runStarts();
    void runFixedSteps();

    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    Time time_;
    Pause pause_;
    SequenceScheduler scheduler_{time_};
    Scene scene_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Module>> modules_;
    double lastClock_ = 0;
    float fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool tearingDown_ = false;
    const std::uint64_t id_;  // never 0 and never reused, unlike the engine's address
    Engine* previous_;
};

// The running engine (there is exactly one while the app or a test runs).
[[nodiscard]] Engine& engine();

// Shorthands for components.
[[nodiscard]] inline Scene& scene() { return engine().scene(); }
[[nodiscard]] inline SceneManager& sceneManager() { return engine().scenes(); }
[[nodiscard]] inline GameObject* find(std::string_view name) { return scene().find(name); }
[[nodiscard]] inline GameObject* findWithTag(std::string_view tag) { return scene().findWithTag(tag); }
template <class T>
[[nodiscard]] T* findObjectOfType(bool includeInactive = false) {
    return scene().findObjectOfType<T>(includeInactive);
}
template <class T>
[[nodiscard]] std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return scene().findObjectsOfType<T>(includeInactive);
}
inline GameObject& instantiate(const GameObject& original, Transform* parent = nullptr) {
    return scene().instantiate(original, parent);
}
inline void destroy(GameObject& object, float delay = 0) { scene().destroy(object, delay); }
inline void destroy(Component& component, float delay = 0) { scene().destroy(component, delay); }
inline void dontDestroyOnLoad(GameObject& object) { scene().dontDestroyOnLoad(object); }

}  // namespace platform
