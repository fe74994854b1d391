#pragma once
// Builds the engine a run plays in: the data folder, the build settings and the scene list, the
// clock (a manual one with --fixed-dt), the window, and the first scene asked for; a first scene
// that cannot be built stops the launch with the loader's message.
#include <memory>
#include <string>

#include "app/options.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/scene_loader.hpp"

namespace app {

struct Launch {
    std::unique_ptr<platform::Engine> engine;      // none when the game cannot start
    platform::ManualClock* manualClock = nullptr;  // the engine's clock with --fixed-dt
    std::string error;                             // why the game cannot start
};

// `report` hears how every scene load went (see SceneLoadReport).
[[nodiscard]] Launch launchGame(const Options& options, platform::SceneLoadReport report = {});

}  // namespace app
