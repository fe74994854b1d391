#pragma once
// One run of the game from parsed options: the engine, the scene list, the frame loop.
#include "app/options.hpp"

namespace app {

// The process exit code: 0 on a normal quit.
int runApp(const Options& options);

}  // namespace app
