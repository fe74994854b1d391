#pragma once
// Plays a launched game frame by frame. Before each frame the input script and the autopilot
// act, the screenshots that are due are asked for and, with --watch, the scene's files are
// looked at; a headless run on the real clock is paced near 60 frames a second; after each frame
// the stop rules are checked: a quit, a failed script, a screenshot that could not be written,
// the autopilot done, --frames, --seconds, --timeout (wall-clock time since the driver was made).
// With --frame-stats, each frame is timed.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.hpp"
#include "app/frame_stats.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/scene_watch.hpp"

namespace platform {
class Engine;
class ManualClock;
}  // namespace platform

namespace app {

class RunDriver {
public:
    // Reads the input script of --script; error() says why when it cannot.
    explicit RunDriver(const Options& options);

    [[nodiscard]] const std::string& error() const { return error_; }
    // For the scene list: with --watch, what each scene load read; else nothing.
    [[nodiscard]] platform::SceneLoadReport sceneLoadReport();

    // Frames until a stop rule holds. The exit code: 0, 1 when the script or the autopilot
    // failed, 2 when a screenshot could not be written, 3 when
    // --timeout ran out.
    int run(platform::Engine& engine, platform::ManualClock* manualClock);
    // The same a frame at a time, for a host that owns the loop (a browser's animation frames):
    // start() once, then frame() until it gives the exit code.
    void start();
    [[nodiscard]] std::optional<int> frame(platform::Engine& engine, platform::ManualClock* manualClock);

    [[nodiscard]] const Autopilot* autopilot() const { return autopilot_ ? &*autopilot_ : nullptr; }
    // Writes --frame-stats; false when it could not (said on stderr). True without the option.
    [[nodiscard]] bool writeFrameStats() const;

private:
    // False when the script failed (its error printed).
    bool beforeFrame(platform::Engine& engine);
    [[nodiscard]] bool stopRuleHolds(platform::Engine& engine) const;
    [[nodiscard]] int finalStatus() const;

    const Options& options_;
    std::string error_;
    std::optional<ScriptRunner> script_;
    std::optional<Autopilot> autopilot_;
    std::optional<SceneWatch> watch_;
    std::optional<FrameStats> frameStats_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextFrame_;  // a paced headless run's next frame
    std::vector<TimedScreenshot> screenshots_;  // in time order
    size_t nextScreenshot_ = 0;
};

}  // namespace app
