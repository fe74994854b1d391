#include "app/app.hpp"

#include "app/autopilot.hpp"
#include "app/input_script.hpp"
#include "app/run_result.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

#include "level/game_manager_script.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/wav_writer.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/assets_folder.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace app {
namespace {

int writeClips(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const std::string& name : platform::clipNames()) {
        const platform::AudioClip& clip = *platform::findClip(name);
        const auto path = dir / (name + ".wav");
        if (!platform::writeWav(path, clip.samples(), clip.channels(), platform::kAudioSampleRate)) {
            std::fprintf(stderr, "skyramp: cannot write %s\n", path.c_str());
            return 2;
        }
    }
    return 0;
}

// --check-assets: every problem on its own line, then a summary.
int checkAssetsFolder(const std::filesystem::path& assetsDir) {
    const std::vector<std::string> problems = platform::checkAssets(assetsDir);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "skyramp: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                 assetsDir.c_str());
    return problems.empty() ? 0 : 1;
}

// --result, and on a headless run its one-line summary on stdout. False when the file cannot be
// written.
bool reportResult(const Options& options, const Autopilot* autopilot) {
    if (options.resultFile.empty()) return true;
    RunResult result = collectRunResult();
    if (autopilot) result.autopilot = autopilot->report();
    if (options.headless) std::printf("%s\n", summaryLine(result).c_str());
    std::ofstream out(options.resultFile, std::ios::binary | std::ios::trunc);
    out << toJson(result);
    out.close();
    if (!out) std::fprintf(stderr, "skyramp: cannot write the result to %s\n", options.resultFile.c_str());
    return bool(out);
}

// The menu, or with --level/--car the level scene straight away (for testing a level).
void openFirstScene(platform::Engine& engine, const Options& options) {
    if (!options.level && !options.car) {
        engine.scenes().loadScene(0);
        return;
    }
    if (options.level) platform::store().setInt(progress::kCurrentLevel, *options.level);
    if (options.car) game::GameManagerScript::CurrentCar_active = *options.car;
    engine.scenes().loadScene(1);
}

}  // namespace

int runApp(const Options& options) {
    platform::setLogLevel(options.logLevel);
    if (!options.writeClipsDir.empty()) return writeClips(options.writeClipsDir);
    const std::filesystem::path assetsDir = options.assetsDir.empty() ? platform::defaultAssetsDir() : options.assetsDir;
    if (options.checkAssets) return checkAssetsFolder(assetsDir);

    platform::EngineConfig config;
    config.headless = options.headless;
    config.assetsDir = assetsDir;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (options.dumpStore) {
        // A data folder that was never used has nothing to print: leave it without a store.
        if (std::filesystem::exists(config.dataDir / "settings.db"))
            std::fputs(platform::SettingsStore(config.dataDir / "settings.db").dumpText().c_str(), stdout);
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(config.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "skyramp: cannot create the data folder %s: %s\n", config.dataDir.c_str(),
                     ec.message().c_str());
        return 2;
    }

    platform::BuildSettings build;
    if (std::string error = platform::readBuildFile(assetsDir / "build.json", build); !error.empty()) {
        std::fprintf(stderr, "skyramp: %s\n", error.c_str());
        return 2;
    }
    platform::setBuildSettings(std::move(build));

    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        ParsedScript parsed = loadScript(options.script);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "skyramp: %s\n", parsed.error.c_str());
            return 1;
        }
        script.emplace(std::move(parsed.commands), options.script.string());
    }

    std::unique_ptr<platform::Clock> clock;
    platform::ManualClock* manual = nullptr;
    if (options.fixedDt) {
        auto m = std::make_unique<platform::ManualClock>();
        manual = m.get();
        clock = std::move(m);
    }
    platform::Engine engine(config, std::move(clock));
    auto* renderer = engine.module<platform::Renderer>();
    if (!renderer->windowError().empty()) {
        std::fprintf(stderr, "skyramp: %s (try --headless)\n", renderer->windowError().c_str());
        return 2;
    }
    renderer->setMultisampling(options.msaa);
    platform::addSceneFiles(engine.scenes(), assetsDir);
    openFirstScene(engine, options);

    std::optional<Autopilot> autopilot;
    if (options.autopilot) autopilot.emplace(options.autopilotLevels);
    // Screenshots are taken in time order, each once.
    std::vector<TimedScreenshot> screenshots = options.screenshots;
    size_t nextScreenshot = 0;
    std::stable_sort(screenshots.begin(), screenshots.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });

    const platform::Time& t = engine.time();
    using Clock = std::chrono::steady_clock;
    constexpr auto kHeadlessFrame = std::chrono::microseconds(16667);
    auto nextFrame = Clock::now();
    int exitCode = 0;
    while (!engine.quitRequested()) {
        if (manual) manual->advance(*options.fixedDt);
        if (script && engine.time().frameCount > 0) {
            if (script->beforeFrame() == ScriptRunner::State::Failed) {
                std::fprintf(stderr, "skyramp: %s\n", script->error().c_str());
                exitCode = 1;
                break;
            }
        }
        if (autopilot) autopilot->beforeFrame();
        for (; nextScreenshot < screenshots.size() && t.realtimeSinceStartup >= screenshots[nextScreenshot].seconds;
             ++nextScreenshot)
            if (auto* renderer = engine.module<platform::Renderer>())
                renderer->captureScreenshot(screenshots[nextScreenshot].file);
        engine.frame();
        if (!manual && options.headless) {
            // Without a window there is no vsync to pace us: keep real-time runs near 60 fps.
            nextFrame += kHeadlessFrame;
            std::this_thread::sleep_until(nextFrame);
        }
        if (t.frameCount == 1 && engine.scenes().activeIndex() < 0) {
            std::fprintf(stderr, "skyramp: %s\n", engine.scenes().lastError().c_str());
            return 2;
        }
        if (autopilot && autopilot->finished()) break;
        if (options.frames && t.frameCount >= *options.frames) break;
        if (options.seconds && t.time >= *options.seconds) break;
    }
    // An autopilot run fails unless every level it set out to play ended on the complete panel.
    if (exitCode == 0 && autopilot && !autopilot->succeeded()) exitCode = 1;
    if (!reportResult(options, autopilot ? &*autopilot : nullptr) && exitCode == 0) exitCode = 2;
    return exitCode;
}

}  // namespace app
