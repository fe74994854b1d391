/*
 * Builds the engine in stages, each of which can end the launch: data folder, build file, ad
 * settings, window and first scene. A failed stage returns a Launch that holds the reason and no
 * engine; the engine is handed over only at the end, once the first scene has loaded. Files are
 * read before the engine is made, so a bad one is reported without opening a window.
 */
#include "app/launch.hpp"

#include <system_error>
#include <utility>

#include "app/ad_settings_file.hpp"
#include "level/game_manager_script.hpp"
#include "level/level_manager.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace app {
namespace {

// The menu, or with --level/--car the level scene straight away (for testing a level). The
// autopilot always starts in the menu and picks that level and car there, as a player would;
// as the tester it is, it may play a level and a car the player has not opened yet.
bool openFirstScene(platform::Engine& engine, const Options& options) {
    platform::SettingsStore& store = platform::store();
    if (options.level) store.setInt(progress::kCurrentLevel, *options.level);
    if (options.car) game::GameManagerScript::CurrentCar_active = *options.car;
    if (options.autopilot && options.level) store.setInt(progress::levelKey(*options.level), 1);
    if (options.autopilot && options.car) store.setInt(progress::carKey(*options.car), 1);
    // "--level 3" alone loads scene 1; with the autopilot it loads scene 0, and the level stored
    // above is left for the menu.
    const bool straightToLevel = (options.level || options.car) && !options.autopilot;
    return engine.scenes().loadScene(straightToLevel ? 1 : 0);
}

}  // namespace

Launch launchGame(const Options& options, platform::SceneLoadReport report) {
    Launch launch;
    platform::EngineConfig config;
    config.headless = options.headless;
    config.assetsDir = assetsFolder(options);
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.dataDir = dataFolder(options);

    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(config.dataDir, ec);
    if (ec) {
        launch.error = "cannot create the data folder " + config.dataDir.string() + ": " + ec.message();
        return launch;
    }
    platform::BuildSettings build;
    if (std::string error = platform::readBuildFile(config.assetsDir / "build.json", build); !error.empty()) {
        launch.error = std::move(error);
        return launch;
    }
    platform::setBuildSettings(std::move(build));
    platform::AdSettings ads;
    if (std::string error = chooseAdSettings(options.ads, config.assetsDir, ads); !error.empty()) {
        launch.error = std::move(error);
        return launch;
    }

    std::unique_ptr<platform::Clock> clock;
    if (options.fixedDt) {
        auto manual = std::make_unique<platform::ManualClock>();
        // Taken before ownership moves on to the engine. The pointer owns nothing and is valid
        // only while the engine lives.
        launch.manualClock = manual.get();
        clock = std::move(manual);
    }
    auto engine = std::make_unique<platform::Engine>(config, std::move(clock));
    auto* renderer = engine->module<platform::Renderer>();
    if (!renderer->windowError().empty()) {
        launch.error = renderer->windowError() + " (try --headless)";
        // The local engine is destroyed on return and its clock with it, so the pointer is cleared
        // rather than left dangling.
        launch.manualClock = nullptr;
        return launch;
    }
    if (options.msaa) renderer->setMultisampling(*options.msaa);
    if (options.renderScale) renderer->setRenderScale(float(*options.renderScale));
    engine->module<platform::HouseAds>()->configure(std::move(ads));
    platform::addSceneFiles(engine->scenes(), config.assetsDir, std::move(report),
                            {{"layout", &game::LevelManager::storedLayout}});
    // Comes after the scene list, the renderer options and the ad settings, so the first scene
    // loads with all of them in place.
    if (!openFirstScene(*engine, options)) {
        launch.error = engine->scenes().lastError();
        launch.manualClock = nullptr;
        return launch;
    }
    launch.engine = std::move(engine);
    return launch;
}

}  // namespace app
