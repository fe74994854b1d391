#pragma once
// An engine subsystem (input, physics, renderer, audio, UI) with its places in the frame.
// Subsystems register themselves by name with SKYRAMP_MODULE(Type); the engine makes one of each
// at start-up and calls them in the order of the module list beside Engine::frame (engine.cpp),
// where a new module takes its place.
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class Engine;

class Module {
public:
    virtual ~Module() = default;
    virtual void beginFrame() {}                 // step 3: this frame's input
    virtual void fixedStep(float /*dt*/) {}      // step 5, after every fixedUpdate: physics, triggers
    virtual void afterLateUpdate() {}            // after step 8: camera, UI layout, audio mix
    virtual void endFrame() {}                   // step 9, after the destroys: the frame's store writes
    virtual void render() {}                     // step 9 (skipped headless by the renderer itself)
    virtual void sceneUnloading() {}             // before a scene load destroys the old objects
    virtual void sceneLoaded() {}                // after a new scene's lifecycle has run
};

using ModuleFactory = std::function<std::unique_ptr<Module>(Engine&)>;
bool registerModule(std::string_view name, ModuleFactory factory);

}  // namespace platform

#define SKYRAMP_MODULE_CONCAT_INNER(a, b) a##b
#define SKYRAMP_MODULE_CONCAT(a, b) SKYRAMP_MODULE_CONCAT_INNER(a, b)
#define SKYRAMP_MODULE(T)                                                             \
    [[maybe_unused]] static const bool SKYRAMP_MODULE_CONCAT(skyrampModule_, T) =     \
        ::platform::registerModule(#T, [](::platform::Engine& e) -> std::unique_ptr<::platform::Module> { \
            return std::make_unique<T>(e);                                            \
        });
