#pragma once
// A fresh run of the app for one test: statics reset, an empty temp data folder, a manual clock
// and a fixed frame time. Steps frames or seconds; everything else is the real engine.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace skytest {

class TestApp {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TestApp(platform::EngineConfig config = {});
    ~TestApp();

    [[nodiscard]] platform::Engine& engine() { return *engine_; }
    [[nodiscard]] platform::Scene& scene() { return engine_->scene(); }
    [[nodiscard]] const platform::Time& time() const { return engine_->time(); }
    [[nodiscard]] platform::ManualClock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

    // Advances the clock by dt, then runs one frame; n times.
    void step(int frames = 1, double dt = kFrame);
    // Frames of dt until at least `seconds` of real (clock) time have passed.
    void stepSeconds(double seconds, double dt = kFrame);
    // Frames until the predicate holds; false if it did not within maxSeconds of clock time.
    bool stepUntil(const std::function<bool()>& done, double maxSeconds, double dt = kFrame);

    // Puts a scene made by `build` in the scene list as `name` and loads it (one frame runs).
    void loadBuilt(const std::function<void(platform::Scene&)>& build, const std::string& name = "test");

private:
    std::filesystem::path dataDir_;
    platform::ManualClock* clock_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace skytest
