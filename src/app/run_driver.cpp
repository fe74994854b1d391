/*
 * Drives a launched game from the first frame to an exit code. The constructor loads what can fail
 * early or must exist before the first scene load; start() then sets up the autopilot and the
 * pacing clock, and frame() is repeated until it returns a status. In each frame the inputs act
 * first, then the engine runs, then the reasons to stop are tested, failures ahead of normal
 * endings. The driver keeps a reference to the Options it was given, so these must outlive it.
 */
#include "app/run_driver.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/core/clock.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/renderer.hpp"

namespace app {

RunDriver::RunDriver(const Options& options) : options_(options), screenshots_(options.screenshots) {
    if (!options.script.empty()) {
        ParsedScript parsed = loadScript(options.script);
        if (!parsed.error.empty()) {
            // A failed script leaves the rest of the constructor undone, so look at error() before
            // running the driver.
            error_ = std::move(parsed.error);
            return;
        }
        script_.emplace(std::move(parsed.commands), options.script.string());
    }
    if (options.watch) watch_.emplace(assetsFolder(options));
    if (!options.frameStatsFile.empty()) frameStats_.emplace();
    // Screenshots are taken in time order, each once.
    std::stable_sort(screenshots_.begin(), screenshots_.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
}

// The report calls back into the SceneWatch held inside this driver, so the driver must outlive
// whoever keeps the report.
platform::SceneLoadReport RunDriver::sceneLoadReport() { return watch_ ? watch_->report() : nullptr; }

int RunDriver::run(platform::Engine& engine, platform::ManualClock* manualClock) {
    start();
    for (;;)
        if (const std::optional<int> status = frame(engine, manualClock)) return *status;
}

void RunDriver::start() {
    if (options_.autopilot) autopilot_.emplace(options_.autopilotLevels, options_.car.value_or(0));
    // Pacing counts from here, not from construction, so time spent loading in between is not made
    // up by frames that skip their wait.
    nextFrame_ = std::chrono::steady_clock::now();
}

std::optional<int> RunDriver::frame(platform::Engine& engine, platform::ManualClock* manualClock) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kHeadlessFrame = std::chrono::microseconds(16667);
    if (engine.quitRequested()) return finalStatus();
    // A manual clock needs fixedDt to be set: it is read here without a check.
    if (manualClock) manualClock->advance(*options_.fixedDt);
    if (!beforeFrame(engine)) return 1;
    if (frameStats_) frameStats_->frameStarted();
    engine.frame();
    if (frameStats_) frameStats_->frameEnded(engine.scenes().loadedCount());
    if (auto* renderer = engine.module<platform::Renderer>(); renderer && renderer->failedScreenshots() > 0) {
        std::fprintf(stderr, "skyramp: stopped: a screenshot could not be written\n");
        return 2;
    }
    // Tested before the stop rules, so a run that finishes in the very frame its timeout expires
    // still returns 3.
    if (options_.timeout && Clock::now() - started_ >= std::chrono::duration<double>(*options_.timeout)) {
        std::fprintf(stderr, "skyramp: stopped by --timeout after %g s of wall-clock time\n", *options_.timeout);
        return 3;
    }
    if (stopRuleHolds(engine)) return finalStatus();
    if (!manualClock && options_.headless) {
        // Without a window there is no vsync to pace us: keep real-time runs near 60 fps. The
        // last frame does not wait, as nothing comes after it.
        nextFrame_ += kHeadlessFrame;
        // The deadlines are absolute, so a slow frame is made up: if the first takes 20 ms, its
        // 16.7 ms deadline has passed and it does not wait, and the second waits only until 33.3
        // ms.
        std::this_thread::sleep_until(nextFrame_);
    }
    return std::nullopt;
}

int RunDriver::finalStatus() const {
    // An autopilot run fails unless every level it set out to play ended on the complete panel.
    return autopilot_ && !autopilot_->succeeded() ? 1 : 0;
}

bool RunDriver::writeFrameStats() const { return !frameStats_ || frameStats_->write(options_.frameStatsFile); }

bool RunDriver::beforeFrame(platform::Engine& engine) {
    // The script first acts once the engine has counted a frame. Only a failure matters here; a
    // script that has ended does not stop the run.
    if (script_ && engine.time().frameCount > 0 && script_->beforeFrame() == ScriptRunner::State::Failed) {
        std::fprintf(stderr, "skyramp: %s\n", script_->error().c_str());
        return false;
    }
    if (autopilot_) autopilot_->beforeFrame();
    if (watch_) watch_->beforeFrame(engine);
    const double now = engine.time().realtimeSinceStartup;
    // Several can fall due at once: with shots at 1, 2 and 2 s and a first look at 2.1 s, all
    // three are asked for before the same frame. The index moves on even without a renderer, so
    // those shots are dropped.
    for (; nextScreenshot_ < screenshots_.size() && now >= screenshots_[nextScreenshot_].seconds; ++nextScreenshot_)
        if (auto* renderer = engine.module<platform::Renderer>())
            renderer->captureScreenshot(screenshots_[nextScreenshot_].file);
    return true;
}

bool RunDriver::stopRuleHolds(platform::Engine& engine) const {
    const platform::Time& t = engine.time();
    if (autopilot_ && autopilot_->finished()) return true;
    // Frames are counted by the engine, while the seconds below are game time, unlike the
    // wall-clock timeout in frame().
    if (options_.frames && t.frameCount >= *options_.frames) return true;
    return options_.seconds && t.time >= *options_.seconds;
}

}  // namespace app
