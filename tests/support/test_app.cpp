/*
 * Builds a real engine around a clock that moves only when told to, so a test decides how much
 * time each frame covers. The constructor resets shared state, installs the build settings,
 * creates the engine and then registers the scene files, in that order. All the stepping methods
 * come down to step(), and their limits are measured on the manual clock, not on game time, so
 * they also run out while the game is paused.
 */
#include "support/test_app.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

#include "level/level_manager.hpp"
#include "platform/core/statics.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"

namespace skytest {
namespace {
std::filesystem::path freshTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("skyramp-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestApp::TestApp(platform::EngineConfig config) : dataDir_(freshTempDir()) {
    // Must come before the settings and the engine are set up, so that nothing from an earlier
    // test in this process carries over.
    platform::resetAllStatics();
    platform::clearCapturedLog();
    if (config.dataDir.empty()) config.dataDir = dataDir_;
    // Like the app: the build settings and scene list of the assets folder (the repo's unless
    // the test names another; one without build.json keeps the defaults).
    if (config.assetsDir.empty()) config.assetsDir = SKYRAMP_TEST_ASSETS;
    const auto buildFile = config.assetsDir / "build.json";
    if (std::filesystem::exists(buildFile)) {
        platform::BuildSettings build;
        if (std::string error = platform::readBuildFile(buildFile, build); error.empty()) platform::setBuildSettings(build);
        else ADD_FAILURE() << error;
    }
    auto clock = std::make_unique<platform::ManualClock>();
    // The engine takes ownership of the clock below, so this pointer is taken first and is valid
    // only as long as the engine lives.
    clock_ = clock.get();
    // Copied because config is moved into the engine before the folder is used again.
    const auto assetsDir = config.assetsDir;
    engine_ = std::make_unique<platform::Engine>(std::move(config), std::move(clock));
    platform::addSceneFiles(engine_->scenes(), assetsDir, {}, {{"layout", &game::LevelManager::storedLayout}});
}

TestApp::~TestApp() {
    // The engine goes first, while its data folder still exists.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestApp::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_->advance(dt);
        engine_->frame();
    }
}

void TestApp::stepSeconds(double seconds, double dt) {
    // The small allowance absorbs rounding: sixty frames of 1/60 may add up to just under 1
    // second, which would otherwise cost an extra frame.
    const double end = clock_->now() + seconds - 1e-9;
    while (clock_->now() < end) step(1, dt);
}

bool TestApp::stepUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    const double end = clock_->now() + maxSeconds;
    // The predicate is checked before the first frame and again after the last one, so a condition
    // that already holds costs no frame, and one met right at the limit still counts.
    while (!done()) {
        if (clock_->now() >= end) return false;
        step(1, dt);
    }
    return true;
}

void TestApp::loadBuilt(const std::function<void(platform::Scene&)>& build, const std::string& name) {
    auto& scenes = engine_->scenes();
    scenes.add(name, [build](platform::Scene& staging) {
        build(staging);
        return std::string();
    });
    scenes.loadScene(scenes.count() - 1);
    step();
}

}  // namespace skytest
