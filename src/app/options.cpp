/*
 * Turns the command line into an Options value and prints the help, both from one table.
 * parseOptions() walks the arguments once, looks each name up in flags(), settles whether a value
 * belongs to it and hands that text to the row's apply, which checks it and writes it into the
 * options. The first failure ends the walk. Because usageText() reads the same rows, one new row
 * gives an option both its parsing and its help line. Paths left empty are turned into default
 * folders later, by dataFolder() and assetsFolder().
 */
#include "app/options.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <system_error>

#include "platform/core/number_text.hpp"
#include "platform/data/assets_folder.hpp"

namespace app {
namespace {

// Infinity and NaN are refused here because the range checks below could not do it alone: NaN
// compares false with everything, so a test such as d < 0 || d > kMaxSeconds would let it through.
bool parseDouble(const std::string& s, double& out) { return platform::parseNumber(s, out) && std::isfinite(out); }

// Beyond this a float clock stops advancing by a frame's time: a run would never reach it.
constexpr double kMaxSeconds = 100000;
// Below this a fixed step is no step: frames would come without time passing.
constexpr double kMinFixedDt = 0.0001;

// One row of the option table. valueName does double duty: parseOptions() takes a value only where
// it is set, and usageText() prints it after the name. A switch's apply gets an empty string and
// ignores it.
struct Flag {
    const char* valueName;  // nullptr: takes no value
    const char* help;
    // Returns an error ("" when fine) for the given value.
    std::function<std::string(Options&, const std::string&)> apply;
    bool valueOptional = false;  // the next argument is its value unless it is another option
};

// The table is built on the first call and lives until the program ends, so the iterators and
// references parseOptions() takes from it stay valid. As a std::map it is sorted by name, which
// makes the help alphabetical whatever the order of the rows here.
const std::map<std::string, Flag>& flags() {
    static const std::map<std::string, Flag> table = {
        {"--help", {nullptr, "show this help and exit", [](Options& o, const std::string&) { o.help = true; return std::string(); }}},
        {"--version", {nullptr, "print the version and exit", [](Options& o, const std::string&) { o.version = true; return std::string(); }}},
        {"--headless", {nullptr, "run without a window or sound device", [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
        {"--width", {"W", "window width in pixels (default 1280)", [](Options& o, const std::string& v) {
             long long n;
             // The number is read as a long long and checked before it is narrowed: cast straight
             // to int, 4294967297 would typically arrive as 1 and look like a fine width. The
             // order of the tests matters too, since n is unset until parsing has succeeded.
             if (!platform::parseNumber(v, n) || n < 1 || n > 16384) return std::string("expects pixels in 1..16384");
             o.width = int(n);
             return std::string();
         }}},
        {"--height", {"H", "window height in pixels (default 720)", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || n < 1 || n > 16384) return std::string("expects pixels in 1..16384");
             o.height = int(n);
             return std::string();
         }}},
        {"--msaa", {"N", "samples a pixel for smooth edges: 0 (off, fastest), 2, 4 or 8 (default 4, 0 on a software renderer)", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || (n != 0 && n != 2 && n != 4 && n != 8)) return std::string("expects 0, 2, 4 or 8");
             // A given 0 differs from no option at all: the optional then holds 0, which turns
             // smoothing off, instead of leaving the choice to the renderer.
             o.msaa = int(n);
             return std::string();
         }}},
        {"--render-scale", {"F", "on a software renderer, draw the world at F of each side and enlarge it (0.25 to 1, default 0.67; the UI stays sharp)", [](Options& o, const std::string& v) {
             double d;
             if (!parseDouble(v, d) || !(d >= 0.25 && d <= 1)) return std::string("expects a share from 0.25 to 1");
             o.renderScale = d;
             return std::string();
         }}},
        {"--fullscreen", {nullptr, "start full screen (F11 or Alt+Enter switches)", [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }}},
        {"--seconds", {"S", "stop after S seconds of game time", [](Options& o, const std::string& v) {
             double d;
             // Zero is accepted here, unlike for --timeout, which needs a time above 0.
             if (!parseDouble(v, d) || d < 0 || d > kMaxSeconds) return std::string("expects seconds from 0 to 100000");
             o.seconds = d;
             return std::string();
         }}},
        {"--frames", {"N", "stop after N frames", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || n < 0) return std::string("expects a whole number >= 0");
             o.frames = n;
             return std::string();
         }}},
        {"--fixed-dt", {"S", "advance the clock by exactly S seconds each frame (deterministic runs)", [](Options& o, const std::string& v) {
             double d;
             // The clock moves by this much whatever the frame really took, so 50 frames at 0.02
             // are one second of game time.
             if (!parseDouble(v, d) || d < kMinFixedDt || d > 1) return std::string("expects seconds from 0.0001 to 1");
             o.fixedDt = d;
             return std::string();
         }}},
        {"--timeout", {"S", "stop after S seconds of wall-clock time, with status 3 (for automation)", [](Options& o, const std::string& v) {
             double d;
             if (!parseDouble(v, d) || d <= 0 || d > kMaxSeconds) return std::string("expects seconds above 0, up to 100000");
             o.timeout = d;
             return std::string();
         }}},
        {"--data-dir", {"DIR", "where the settings store and files go", [](Options& o, const std::string& v) {
             // An empty folder would be read by dataFolder() as no folder given, so "--data-dir="
             // is refused instead of quietly using the default.
             if (v.empty()) return std::string("expects a folder");
             o.dataDir = v;
             return std::string();
         }}},
        {"--dump-store", {nullptr, "print every stored setting, one a line, and exit", [](Options& o, const std::string&) { o.dumpStore = true; return std::string(); }}},
        {"--notify-reminder", {"TITLE", "show a desktop notification now and exit (what the reminder timer runs)", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a title");
             o.notifyReminder = v;
             return std::string();
         }}},
        {"--notify-text", {"TEXT", "with --notify-reminder: the notification's text", [](Options& o, const std::string& v) {
             o.notifyText = v;
             return std::string();
         }}},
        {"--analytics-report", {"[FILE]", "print the analytics events by kind and each level's started -> complete, and exit", [](Options& o, const std::string& v) {
             o.analyticsReport = true;
             // Empty when no file was named; the true that closes this row is valueOptional, which
             // lets the option stand alone.
             o.analyticsFile = v;
             return std::string();
         }, true}},
        {"--write-clips", {"DIR", "write every game sound as a WAV file into DIR and exit", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a folder");
             o.writeClipsDir = v;
             return std::string();
         }}},
        {"--assets", {"DIR", "run from another assets folder (scenes, prefabs, layouts, build.json)", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a folder");
             o.assetsDir = v;
             return std::string();
         }}},
        {"--check-assets", {nullptr, "check every file of the assets folder, print each problem, exit 1 if any", [](Options& o, const std::string&) { o.checkAssets = true; return std::string(); }}},
        {"--watch", {nullptr, "reload the running scene when a file it was loaded from changes (course design)", [](Options& o, const std::string&) { o.watch = true; return std::string(); }}},
        {"--script", {"FILE", "play an input script (one command a line); a bad line exits 2, a failed check 1", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a file");
             o.script = v;
             return std::string();
         }}},
        {"--autopilot", {nullptr, "let the autopilot play: drive the layout's racing line, answer the panels", [](Options& o, const std::string&) { o.autopilot = true; return std::string(); }}},
        {"--autopilot-levels", {"N", "with --autopilot: play N levels in a row, pressing Next between them (default 1)", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || n < 1 || n > 90) return std::string("expects a number of levels from 1 to 90");
             o.autopilotLevels = int(n);
             return std::string();
         }}},
        {"--result", {"FILE", "write the run's result (level, outcome, coins, store, events) as JSON at exit", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a file");
             o.resultFile = v;
             return std::string();
         }}},
        {"--frame-stats", {"FILE", "write each frame's wall and processor time, and the wall time's p50, p95 and p99, as JSON at exit", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects a file");
             o.frameStatsFile = v;
             return std::string();
         }}},
        {"--screenshot-at", {"S:FILE", "save a PNG of the first frame after S seconds of run time (repeatable)", [](Options& o, const std::string& v) {
             // Only the first colon separates, so the file name may hold more of them:
             // "2.5:shots/a:b.png" means 2.5 seconds and shots/a:b.png.
             const size_t colon = v.find(':');
             double s;
             // The missing colon has to be tested first, as the other conditions use its position.
             // The last one refuses an empty file name, as in "3:".
             if (colon == std::string::npos || !parseDouble(v.substr(0, colon), s) || s < 0 || s > kMaxSeconds ||
                 colon + 1 == v.size())
                 return std::string("expects SECONDS:FILE");
             // Relative to where the game was started, not to the data folder.
             const std::filesystem::path file = v.substr(colon + 1);
             std::error_code ec;
             // The overload with an error code does not throw when the working directory can't be
             // read; the path is then kept as it was typed.
             const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
             // Repeats add up here, while for the other options that take a value the last one
             // given wins. The list is not sorted by time.
             o.screenshots.push_back({s, ec ? file : absolute});
             return std::string();
         }}},
        {"--level", {"N", "open the level scene straight at level N (1-90)", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || n < 1 || n > 90) return std::string("expects a level number 1-90");
             o.level = int(n);
             return std::string();
         }}},
        {"--car", {"I", "drive car I (0-3) in the level scene", [](Options& o, const std::string& v) {
             long long n;
             if (!platform::parseNumber(v, n) || n < 0 || n > 3) return std::string("expects a car index 0-3");
             o.car = int(n);
             return std::string();
         }}},
        {"--ads", {"none|always|FILE", "ad availability: no ad fills, every ad fills at once, or the settings in FILE (default: the assets' ads.json)", [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("expects none, always or a settings file");
             // Any text but the empty one is taken; whether a named file exists is not looked at
             // here.
             o.ads = v;
             return std::string();
         }}},
        {"--log-level", {"LEVEL", "debug, info, warning (default), error or off", [](Options& o, const std::string& v) {
             return platform::parseLogLevel(v, o.logLevel) ? std::string() : std::string("expects debug, info, warning, error or off");
         }}},
    };
    return table;
}

}  // namespace

// Stops at the first problem and returns it with the options applied up to then, so a caller has
// to look at error before using options. No arguments at all give the defaults.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Splits "--name=value" at the first '=', so the value may contain others. hasValue tells
        // "--notify-text=", an empty value, from a bare "--notify-text", which takes the next
        // argument.
        if (const size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // Names must match in full. A stray word without dashes ends up here as well and is
        // reported as unknown.
        auto it = flags().find(name);
        if (it == flags().end()) {
            r.error = "unknown option '" + name + "' (see --help)";
            return r;
        }
        const Flag& flag = it->second;
        if (flag.valueOptional && !hasValue) {
            // "--analytics-report events.txt" takes the file and steps over it, while
            // "--analytics-report --headless" leaves the second word for the next round. A file
            // whose name starts with "--" needs the '=' form.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        } else if (flag.valueName && !hasValue) {
            if (i + 1 >= args.size()) {
                r.error = "option " + name + " expects a value " + flag.valueName;
                return r;
            }
            // A required value is taken whatever it looks like, even with leading dashes, so
            // negative numbers reach the row's own check.
            value = args[++i];
        } else if (!flag.valueName && hasValue) {
            r.error = "option " + name + " takes no value";
            return r;
        }
        // apply returns only the middle of the sentence; "--car 7" becomes "option --car expects a
        // car index 0-3, got '7'".
        if (std::string e = flag.apply(r.options, value); !e.empty()) {
            r.error = "option " + name + " " + e + ", got '" + value + "'";
            return r;
        }
    }
    return r;
}

std::string usageText() {
    std::string text = "usage: skyramp [options]\n\nA stunt-driving game of ramps, jumps and countdown clocks.\n\noptions:\n";
    for (const auto& [name, flag] : flags()) {
        std::string left = "  " + name + (flag.valueName ? std::string(" ") + flag.valueName : "");
        // Only short entries are padded. "  --analytics-report [FILE]" has 27 characters, and an
        // unconditional resize would cut its end off; its help text just starts further right.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + flag.help + "\n";
    }
    return text;
}

std::filesystem::path defaultDataDir() {
    // A variable set to nothing counts as unset. Without the second test the path would be plain
    // "skyramp", relative to wherever the game was started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "skyramp";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "skyramp";
    // With neither variable to go by, the data goes beside the working directory's other files.
    return std::filesystem::current_path() / "skyramp-data";
}

// Worked out anew on each call and only named, not created; without --data-dir the result follows
// the environment at that moment.
std::filesystem::path dataFolder(const Options& options) {
    return options.dataDir.empty() ? defaultDataDir() : options.dataDir;
}

std::filesystem::path assetsFolder(const Options& options) {
    return options.assetsDir.empty() ? platform::defaultAssetsDir() : options.assetsDir;
}

}  // namespace app
