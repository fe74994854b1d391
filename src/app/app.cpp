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

GameRun::GameRun(const Options& options) : options_(options) {
    platform::setLogLevel(options.logLevel);
    if (options.timeout) armHardStop(*options.timeout);
    if (std::optional<int> code = runCommand(options)) {
        ended_ = *code;
        return;
    }
    driver_.emplace(options);
    if (!driver_->error().empty()) {
        std::fprintf(stderr, "skyramp: %s\n", driver_->error().c_str());
        ended_ = 2;
        return;
    }
    launch_ = launchGame(options, driver_->sceneLoadReport());
    if (!launch_.engine) {
        std::fprintf(stderr, "skyramp: %s\n", launch_.error.c_str());
        ended_ = 2;
        return;
    }
    driver_->start();
}

std::optional<int> GameRun::frame() {
    if (ended_) return ended_;
    if (const std::optional<int> status = driver_->frame(*launch_.engine, launch_.manualClock)) ended_ = finish(*status);
    return ended_;
}

int GameRun::finish(int exitCode) {
    result_ = collectRunResult();  // while the scene still stands
    if (const Autopilot* autopilot = driver_->autopilot()) {
        result_.autopilot = autopilot->report();
        result_.clockLowest = autopilot->clockLowest();
    }
    // Progress that did not reach the disk fails a headless run: automation must know.
    if (!saveProgress(*launch_.engine, result_) && options_.headless && exitCode == 0) exitCode = 2;
    if (!reportResult(options_, result_) && exitCode == 0) exitCode = 2;
    if (!driver_->writeFrameStats() && exitCode == 0) exitCode = 2;
    return exitCode;
}

int runApp(const Options& options) {
    GameRun run(options);
    for (;;)
        if (const std::optional<int> code = run.frame()) return *code;
}

}  // namespace app
