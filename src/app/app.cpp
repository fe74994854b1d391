#include "app/app.hpp"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "app/commands.hpp"
#include "app/launch.hpp"
#include "app/run_driver.hpp"
#include "app/run_result.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"

namespace app {
namespace {

// The last save, once the components have heard the app closing. False, and said on stderr,
// when some of this run's progress is not on disk.
bool saveProgress(platform::Engine& engine, RunResult& result) {
    engine.shutdown();
    platform::SettingsStore& store = platform::store();
    store.save();
    result.store = store.values();
    result.progressSaved = store.allSaved();
    if (!result.progressSaved)
        std::fprintf(stderr, "skyramp: progress from this run was NOT saved: %s: %s\n", store.file().c_str(),
                     store.whyUnsaved().c_str());
    return result.progressSaved;
}

// --result, and on a headless run its one-line summary on stdout. False when the file cannot be
// written.
bool reportResult(const Options& options, const RunResult& result) {
    if (options.resultFile.empty()) return true;
    if (options.headless) std::printf("%s\n", summaryLine(result).c_str());
    std::ofstream out(options.resultFile, std::ios::binary | std::ios::trunc);
    out << toJson(result);
    out.close();
    if (!out) std::fprintf(stderr, "skyramp: cannot write the result to %s\n", options.resultFile.c_str());
    return bool(out);
}

// --timeout is checked between frames; a frame (or a start-up) that never ends cannot check it,
// so a signal ends the process a little later. Nothing is saved then: the part that hangs may
// hold the store.
constexpr unsigned kHardStopGraceSeconds = 10;

void hardStop(int) {
    constexpr char kMessage[] = "skyramp: stopped by --timeout: the game stopped answering\n";
    [[maybe_unused]] const ssize_t written = ::write(2, kMessage, sizeof kMessage - 1);
    ::_exit(3);
}

void armHardStop(double seconds) {
    std::signal(SIGALRM, hardStop);
    ::alarm(unsigned(std::ceil(seconds)) + kHardStopGraceSeconds);
}

}  // namespace

int runApp(const Options& options) {
    platform::setLogLevel(options.logLevel);
    if (options.timeout) armHardStop(*options.timeout);
    if (std::optional<int> code = runCommand(options)) return *code;

    RunDriver driver(options);
    if (!driver.error().empty()) {
        std::fprintf(stderr, "skyramp: %s\n", driver.error().c_str());
        return 2;
    }
    const Launch launch = launchGame(options, driver.sceneLoadReport());
    if (!launch.engine) {
        std::fprintf(stderr, "skyramp: %s\n", launch.error.c_str());
        return 2;
    }
    int exitCode = driver.run(*launch.engine, launch.manualClock);
    RunResult result = collectRunResult();  // while the scene still stands
    if (const Autopilot* autopilot = driver.autopilot()) {
        result.autopilot = autopilot->report();
        result.clockLowest = autopilot->clockLowest();
    }
    // Progress that did not reach the disk fails a headless run: automation must know.
    if (!saveProgress(*launch.engine, result) && options.headless && exitCode == 0) exitCode = 2;
    if (!reportResult(options, result) && exitCode == 0) exitCode = 2;
    if (!driver.writeFrameStats() && exitCode == 0) exitCode = 2;
    return exitCode;
}

}  // namespace app
