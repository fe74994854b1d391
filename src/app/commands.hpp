#pragma once
// The options that do one job instead of playing, and exit: --write-clips, --check-assets,
// --dump-store, --analytics-report and --notify-reminder.
#include <optional>

#include "app/options.hpp"

namespace app {

// The exit code of the command the options ask for; none when they ask to play.
[[nodiscard]] std::optional<int> runCommand(const Options& options);

}  // namespace app
