#pragma once
// An engine subsystem (input, physics, renderer, audio, UI) with its places in the frame.
// Subsystems register themselves with SKYRAMP_MODULE(Type, order); the engine makes one of each
// at start-up, in order, and calls them in that order.
#include <functional>
#include <memory>

namespace platform {

class Engine;

class Module {
public:
    virtual ~Module() = default;
    virtual void beginFrame() {}                 // step 3: this frame's input
    virtual void fixedStep(float /*dt*/) {}      // step 5, after every fixedUpdate: physics, triggers
    virtual void afterLateUpdate() {}            // after step 8: camera, UI layout, audio mix
    virtual void render() {}                     // step 9 (skipped headless by the renderer itself)
    virtual void sceneUnloading() {}             // before a scene load destroys the old objects
    virtual void sceneLoaded() {}                // after a new scene's lifecycle has run
};

using ModuleFactory = std::function<std::unique_ptr<Module>(Engine&)>;
bool registerModule(int order, ModuleFactory factory);

}  // namespace platform

#define SKYRAMP_MODULE_CONCAT_INNER(a, b) a##b
#define SKYRAMP_MODULE_CONCAT(a, b) SKYRAMP_MODULE_CONCAT_INNER(a, b)
#define SKYRAMP_MODULE(T, order)                                                      \
    [[maybe_unused]] static const bool SKYRAMP_MODULE_CONCAT(skyrampModule_, T) =     \
        ::platform::registerModule(order, [](::platform::Engine& e) -> std::unique_ptr<::platform::Module> { \
            return std::make_unique<T>(e);                                            \
        });
