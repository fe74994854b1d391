#include "app/app.hpp"

#include <cstdio>
#include <fstream>

#include "app/commands.hpp"
#include "app/launch.hpp"
#include "app/run_driver.hpp"
#include "app/run_result.hpp"
#include "platform/core/log.hpp"

namespace app {
namespace {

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

}  // namespace

int runApp(const Options& options) {
    platform::setLogLevel(options.logLevel);
    if (std::optional<int> code = runCommand(options)) return *code;

    RunDriver driver(options);
    if (!driver.error().empty()) {
        std::fprintf(stderr, "skyramp: %s\n", driver.error().c_str());
        return 1;
    }
    const Launch launch = launchGame(options, driver.sceneLoadReport());
    if (!launch.engine) {
        std::fprintf(stderr, "skyramp: %s\n", launch.error.c_str());
        return 2;
    }
    const int exitCode = driver.run(*launch.engine, launch.manualClock);
    if (!driver.played()) return exitCode;
    if (!reportResult(options, driver.autopilot()) && exitCode == 0) return 2;
    return exitCode;
}

}  // namespace app
