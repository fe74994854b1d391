#pragma once
// The game's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

namespace app {

// --screenshot-at: a picture of the first frame after `seconds` of run time.
struct TimedScreenshot {
    double seconds = 0;
    std::filesystem::path file;
};

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dumpStore = false;             // print the settings store and exit
    std::optional<std::string> notifyReminder;  // show this reminder title now and exit
    std::string notifyText;                     // ... with this text
    bool analyticsReport = false;       // print what the analytics lines say and exit
    std::filesystem::path analyticsFile;  // ... of this file (empty: the data folder's)
    int width = 1280;                   // window size
    int height = 720;
    bool fullscreen = false;
    std::optional<int> msaa;            // samples a pixel; unset: the renderer's default
    std::optional<double> renderScale;  // share of each side a software renderer draws the world at
    std::optional<double> seconds;      // stop after this much game time
    std::optional<long long> frames;    // stop after this many frames
    std::optional<double> fixedDt;      // every frame advances the clock by exactly this
    std::optional<double> timeout;      // stop after this much wall-clock time (status 3)
    std::filesystem::path dataDir;      // empty: the XDG data dir
    std::filesystem::path writeClipsDir;  // set: write every sound as a WAV file there and exit
    std::filesystem::path assetsDir;    // empty: the installed or source tree's assets folder
    bool checkAssets = false;           // validate the assets folder and exit
    bool watch = false;                 // reload the running scene when its files change
    std::filesystem::path script;       // an input script to play (see input_script.hpp)
    bool autopilot = false;             // the autopilot plays (see autopilot.hpp)
    int autopilotLevels = 1;            // levels it plays in a row
    std::filesystem::path resultFile;   // the run's result as JSON, written at exit
    std::filesystem::path frameStatsFile;  // each frame's times as JSON, written at exit
    std::vector<TimedScreenshot> screenshots;  // in the order given
    std::optional<int> level;           // open the level scene straight at this level (1..90)
    std::optional<int> car;             // ... with this car (0..3)
    std::string ads;                    // "none", "always", a settings file, or "" for the assets' ads.json
    platform::LogLevel logLevel = platform::LogLevel::Warning;
};

struct ParseResult {
    Options options;
    std::string error;  // one line naming the option; empty on success
};

[[nodiscard]] ParseResult parseOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string usageText();
// $XDG_DATA_HOME/skyramp, or ~/.local/share/skyramp.
[[nodiscard]] std::filesystem::path defaultDataDir();
// The folders a run uses: the ones given, or the defaults.
[[nodiscard]] std::filesystem::path dataFolder(const Options& options);
[[nodiscard]] std::filesystem::path assetsFolder(const Options& options);

}  // namespace app
