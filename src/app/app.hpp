#pragma once
// One run of the game from parsed options: a one-job command (commands.hpp), or the game
// launched (launch.hpp) and played by the driver (run_driver.hpp), then its result reported.
#include <optional>

#include "app/launch.hpp"
#include "app/options.hpp"
#include "app/run_driver.hpp"
#include "app/run_result.hpp"

namespace app {

// A run a frame at a time, for a host that owns the frame loop (a browser's animation frames).
class GameRun {
public:
    // Runs a one-job command, or launches the game; a launch that fails says why on stderr.
    explicit GameRun(const Options& options);

    // Plays one frame. Once the run has ended (a command done, a failed launch, a stop rule),
    // after the last save and the reports: the process exit code, 0 on a normal quit.
    std::optional<int> frame();

    // What the run came to; filled in when it ends.
    [[nodiscard]] const RunResult& result() const { return result_; }

private:
    int finish(int exitCode);

    const Options& options_;
    std::optional<RunDriver> driver_;
    Launch launch_;
    RunResult result_;
    std::optional<int> ended_;
};

// The process exit code: 0 on a normal quit.
int runApp(const Options& options);

}  // namespace app
