#pragma once
// One run of the game from parsed options: a one-job command (commands.hpp), or the game
// launched (launch.hpp) and played by the driver (run_driver.hpp), then its result reported.
#include "app/options.hpp"

namespace app {

// The process exit code: 0 on a normal quit.
int runApp(const Options& options);

}  // namespace app
