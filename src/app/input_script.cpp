/*
 * Turns script text into checked commands and plays them into the engine a step before each frame.
 * parseScript looks each name up in one table of argument counts and checks, which lets
 * ScriptRunner::run convert arguments without testing them again; a new command therefore needs
 * both a table entry and a branch in run. beforeFrame first moves a swipe in progress on, then
 * runs commands until one sets a wait, starts a swipe, quits or fails. The wait limits and the
 * swipe are the state these steps share, and waiting() holds the script while one of them is
 * unmet.
 */
#include "app/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/core/engine.hpp"
#include "platform/core/number_text.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screen.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace app {
namespace {

// Infinities and NaN are refused here because the range checks would not catch NaN: it compares
// false with both ends of a range and would pass as good.
bool toNumber(const std::string& s, double& out) { return platform::parseNumber(s, out) && std::isfinite(out); }

// Beyond these a wait or a coordinate is a typing slip, not a plan (and a frame count could
// overflow the frame counter).
constexpr double kMaxWaitSeconds = 100000;
constexpr long long kMaxFrames = 1000000000;
constexpr double kMaxCoordinate = 1000000;
// A script is a page of commands, not a data file.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
constexpr size_t kQuotedLength = 40;

// Script text in a message: quoted, control bytes escaped, cut to a line's worth.
std::string inQuotes(std::string_view text) {
    std::string out = "'";
    for (size_t i = 0; i < text.size() && i < kQuotedLength; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped as well, so the closing quote cannot be
        // mistaken. Text outside ASCII is escaped byte by byte, and a tab comes out as \x09. The
        // length limit counts bytes of the script, not of the escaped result.
        if (byte < 0x20 || byte >= 0x7f || byte == '\\' || byte == '\'') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += text[i];
        }
    }
    return out + (text.size() > kQuotedLength ? "'..." : "'");
}

// What each command takes: its argument count and a check of the arguments ("" when good).
struct Grammar {
    // An exact count, compared before the check is called, so a check may index its arguments
    // without looking at the size.
    size_t args;
    std::string (*check)(const std::vector<std::string>&);
};

std::string numbers(const std::vector<std::string>& a) {
    for (const auto& s : a) {
        double d;
        if (!toNumber(s, d)) return inQuotes(s) + " is not a number";
        if (std::abs(d) > kMaxCoordinate) return inQuotes(s) + " is out of range (up to 1000000)";
    }
    return "";
}
std::string seconds(const std::vector<std::string>& a) {
    double d;
    if (!toNumber(a[0], d) || d < 0 || d > kMaxWaitSeconds) return "expects seconds from 0 to 100000, got " + inQuotes(a[0]);
    return "";
}
std::string frameCount(const std::vector<std::string>& a) {
    long long n;
    if (!platform::parseNumber(a[0], n) || n < 0 || n > kMaxFrames)
        return "expects a whole number of frames up to 1000000000, got " + inQuotes(a[0]);
    return "";
}
std::string keyName(const std::vector<std::string>& a) {
    return platform::keyFromName(a[0]) ? "" : "unknown key " + inQuotes(a[0]);
}
std::string anything(const std::vector<std::string>&) { return ""; }
std::string activeOrNot(const std::vector<std::string>& a) {
    return a[1] == "active" || a[1] == "inactive" ? "" : "expects 'active' or 'inactive', got " + inQuotes(a[1]);
}
// One range serves all five axes. A negative throttle, brake or handbrake passes here and is
// raised to 0 when the command runs.
std::string axisArgs(const std::vector<std::string>& a) {
    static const char* const names[] = {"throttle", "brake", "steer", "handbrake", "tilt"};
    if (std::find(std::begin(names), std::end(names), a[0]) == std::end(names))
        return "unknown axis " + inQuotes(a[0]) + " (throttle, brake, steer, handbrake or tilt)";
    double v;
    if (!toNumber(a[1], v) || v < -1 || v > 1) return "expects a value from -1 to 1, got " + inQuotes(a[1]);
    return "";
}
// Serves both swipe (four coordinates and a duration) and hold (two and a duration). The duration
// is tested twice: a last argument of -1 passes as a number and is then refused as seconds.
std::string swipeArgs(const std::vector<std::string>& a) {
    if (std::string e = numbers(a); !e.empty()) return e;
    return seconds({a.back()});
}

// Built on the first call and kept, so each call returns the same map. parseScript relies on that
// when it compares an iterator from one call with the end from another.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> table = {
        {"wait", {1, seconds}},          {"wait-real", {1, seconds}},   {"frames", {1, frameCount}},
        {"press", {1, anything}},        {"key", {1, keyName}},         {"key-down", {1, keyName}},
        {"key-up", {1, keyName}},        {"tap", {2, numbers}},         {"tap-on", {1, anything}},
        {"swipe", {5, swipeArgs}},       {"hold", {3, swipeArgs}},
        {"expect", {2, activeOrNot}},    {"expect-store", {2, anything}},  {"axis", {2, axisArgs}},
        {"screenshot", {1, anything}},
        {"quit", {0, anything}},
    };
    return table;
}

// Meant for arguments that the parse has already checked, which is why a failed conversion is not
// reported.
double num(const std::string& s) {
    double d = 0;
    toNumber(s, d);
    return d;
}

// Where a widget is drawn now: the middle of its rectangle on screen ("" or why not). The tap
// itself goes through the pointer, so whatever is drawn on top there takes it, as a player's.
std::string widgetCentre(const std::string& path, platform::Vec2& at) {
    const platform::GameObject* o = platform::scene().findPath(path);
    if (!o) return "there is no such object";
    if (!o->activeInHierarchy()) return "it is hidden (inactive)";
    const auto* rect = o->getComponent<platform::RectTransform>();
    if (!rect) return "it is not a widget";
    // The layout is run before the rectangle is read, so that the centre reflects changes made
    // since the last one. The output point is written only on success.
    platform::ui().layout();
    at = rect->screenRect().center();
    return "";
}

// The finger id that swipes use (far from any real device's).
constexpr std::int64_t kScriptFinger = 9001;

}  // namespace

ParsedScript parseScript(const std::string& text, const std::string& fileName) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // The cut is made wherever '#' stands, even inside a word: "press Menu/Item#2" is read as
        // "press Menu/Item".
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        ScriptCommand c{line, {}, {}};
        // Blank and comment-only lines give no command but still advance the line number, so
        // messages match the file. Words are split at white space with no quoting, so an argument
        // cannot contain a space.
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        auto it = grammar().find(c.name);
        std::string why;
        if (it == grammar().end()) why = "unknown command " + inQuotes(c.name);
        else if (c.args.size() != it->second.args)
            why = inQuotes(c.name) + " takes " + std::to_string(it->second.args) + " argument" +
                  (it->second.args == 1 ? "" : "s") + ", got " + std::to_string(c.args.size());
        else why = it->second.check(c.args);
        if (!why.empty()) {
            out.error = fileName + ":" + std::to_string(line) + ": " + why;
            // One bad line rejects the whole script: the commands already read are dropped, so
            // nothing plays before the mistake is reported.
            out.commands.clear();
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

ParsedScript loadScript(const std::filesystem::path& file) {
    std::error_code ec;
    // Tested by itself because on some systems a folder opens as a stream without an error and
    // would then read as an empty script.
    if (std::filesystem::is_directory(file, ec)) return {{}, file.string() + ": is a folder, not a script"};
    // A size that cannot be read, as for a missing file, skips this limit and leaves the message
    // to the open below.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxScriptBytes)
        return {{}, file.string() + ": is larger than a script may be (1 MB)"};
    std::ifstream in(file);
    if (!in) return {{}, file.string() + ": cannot read the script"};
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), file.string());
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

bool ScriptRunner::waiting() const {
    const platform::Time& t = platform::time();
    if (swipe_) return true;
    // Limits below 0 are unset, and those that are set must all pass: "wait 2" needs its 2 game
    // seconds and also one frame. The small slack absorbs rounding in the clock, which could
    // otherwise stretch a wait by a frame.
    if (untilGameTime_ >= 0 && double(t.time) < untilGameTime_ - 1e-6) return true;
    if (untilRealTime_ >= 0 && t.realtimeSinceStartup < untilRealTime_ - 1e-9) return true;
    if (untilFrame_ >= 0 && t.frameCount < untilFrame_) return true;
    return false;
}

ScriptRunner::State ScriptRunner::beforeFrame() {
    if (state_ != State::Running) return state_;
    // Done before waiting() is asked, so the step that lifts the finger also clears the swipe and
    // the next command can run in that same step.
    continueSwipe();
    while (!waiting()) {
        untilGameTime_ = untilRealTime_ = -1;
        untilFrame_ = -1;
        // Reached only after the last command's wait is over, so a closing "wait 2" still gets its
        // 2 seconds before the script counts as finished.
        if (next_ >= commands_.size()) return state_ = State::Finished;
        const ScriptCommand& c = commands_[next_++];
        if (!run(c)) return state_ = State::Failed;
        // A quit changes the state from inside run; returning here keeps the commands after it
        // from running.
        if (state_ != State::Running) return state_;
    }
    return state_;
}

void ScriptRunner::continueSwipe() {
    if (!swipe_) return;
    const double elapsed = platform::time().realtimeSinceStartup - swipe_->start;
    // The share of the way covered, held at 1 once time is up; a duration of 0 goes straight to 1
    // instead of dividing by zero. From x 100 to 900 over 0.4 s, 0.1 s in gives 0.25 and x 300.
    const float k = swipe_->duration > 0 ? float(std::min(1.0, elapsed / swipe_->duration)) : 1.0f;
    const platform::Vec2 at(swipe_->fromX + (swipe_->toX - swipe_->fromX) * k,
                            swipe_->fromY + (swipe_->toY - swipe_->fromY) * k);
    platform::input().inject(platform::InputEvent::touchMove(kScriptFinger, at));
    if (k >= 1.0f) {
        platform::input().inject(platform::InputEvent::touchUp(kScriptFinger, at));
        swipe_.reset();
    }
}

bool ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
    error_ = fileName_ + ":" + std::to_string(c.line) + ": " + why;
    return false;
}

bool ScriptRunner::run(const ScriptCommand& c) {
    const platform::Time& t = platform::time();
    platform::Input& in = platform::input();
    const auto& a = c.args;
    if (c.name == "wait") {
        untilGameTime_ = double(t.time) + num(a[0]);
        untilFrame_ = t.frameCount + 1;  // even "wait 0" lets one frame run
    } else if (c.name == "wait-real") {
        untilRealTime_ = t.realtimeSinceStartup + num(a[0]);
        untilFrame_ = t.frameCount + 1;
    } else if (c.name == "frames") {
        long long frames = 0;
        (void)platform::parseNumber(a[0], frames);  // checked when the script was read
        // Unlike "wait 0", "frames 0" does not pause: the limit equals the current count and is
        // already met. At frame 100, "frames 10" holds until 110.
        untilFrame_ = t.frameCount + frames;
    } else if (c.name == "key" || c.name == "key-down" || c.name == "key-up") {
        // Dereferenced without a test because keyName refused unknown names at parse time. Of the
        // events below, "key" sends both, while "key-down" leaves the key held until the script
        // sends a "key-up".
        const platform::Key k = *platform::keyFromName(a[0]);
        if (c.name != "key-up") in.inject(platform::InputEvent::keyDown(k));
        if (c.name != "key-down") in.inject(platform::InputEvent::keyUp(k));
        untilFrame_ = t.frameCount + 1;
    } else if (c.name == "tap" || c.name == "tap-on") {
        platform::Vec2 at{0, 0};
        if (c.name == "tap") at = {float(num(a[0])), float(num(a[1]))};
        else if (const std::string why = widgetCentre(a[0], at); !why.empty()) return fail(c, "cannot tap " + a[0] + ": " + why);
        in.inject({platform::InputEvent::pointerMove(at), platform::InputEvent::pointerDown(at),
                   platform::InputEvent::pointerUp(at)});
        untilFrame_ = t.frameCount + 2;  // the press and the release each take a frame
    } else if (c.name == "swipe" || c.name == "hold") {
        // A hold is a swipe that stays where it landed.
        const bool hold = c.name == "hold";
        // A hold has only three arguments, so its end point reuses the first two: "hold 1180 600
        // 40" goes from (1180, 600) to the same point over 40 seconds. No frame limit is needed,
        // as waiting() is true while the swipe exists.
        swipe_ = Swipe{float(num(a[0])), float(num(a[1])), float(num(a[hold ? 0 : 2])), float(num(a[hold ? 1 : 3])),
                       t.realtimeSinceStartup, num(a.back())};
        in.inject(platform::InputEvent::touchDown(kScriptFinger, {swipe_->fromX, swipe_->fromY}));
    } else if (c.name == "expect") {
        platform::GameObject* o = platform::scene().findPath(a[0]);
        // A missing object fails both forms: "inactive" asks for an object that exists and is
        // hidden.
        if (!o) return fail(c, "expected " + a[0] + " " + a[1] + ", but there is no such object");
        const bool wantActive = a[1] == "active";
        if (o->activeInHierarchy() != wantActive)
            return fail(c, "expected " + a[0] + " " + a[1] + ", but it is " + (wantActive ? "inactive" : "active"));
    } else if (c.name == "expect-store") {
        const platform::SettingsStore& store = platform::store();
        if (!store.hasKey(a[0])) return fail(c, "expected store key " + a[0] + " = " + a[1] + ", but it is absent");
        long long wanted;
        // The key is known to exist, so getting this default back is taken to mean that the value
        // is not text. It is then compared as a whole number; a text value must match the argument
        // exactly.
        const std::string text = store.getString(a[0], "\x01");
        const std::string actual = text != "\x01" ? text : std::to_string(store.getInt(a[0]));
        const bool matches =
            text != "\x01" ? actual == a[1] : platform::parseNumber(a[1], wanted) && wanted == store.getInt(a[0]);
        if (!matches) return fail(c, "expected store key " + a[0] + " = " + a[1] + ", found " + actual);
    } else if (c.name == "quit") {
        platform::engine().quit();
        state_ = State::Finished;
    } else if (c.name == "axis") {
        auto* controls = platform::findObjectOfType<platform::DrivingControls>();
        if (!controls) return fail(c, "no driving controls in this scene");
        const float v = float(num(a[1]));
        // The script holds the on-screen controls, exactly as a finger would.
        if (a[0] == "throttle") controls->setGas(std::max(v, 0.0f));
        else if (a[0] == "brake") controls->setBrake(std::max(v, 0.0f));
        else if (a[0] == "handbrake") controls->setHandbrake(std::max(v, 0.0f));
        else if (a[0] == "steer") {
            // Both sides are set each time, so "steer -0.4" gives left 0.4 and right 0, and
            // changing direction lets go of the other side. There is no wait after an axis
            // command, so several in a row act in one step.
            controls->setSteerLeft(std::max(-v, 0.0f));
            controls->setSteerRight(std::max(v, 0.0f));
        } else {
            controls->setTiltForward(std::max(v, 0.0f));
            controls->setTiltBack(std::max(-v, 0.0f));
        }
    } else if (c.name == "screenshot") {
        // A script's paths read from where it was started, like any command-line file, and a
        // script may name a folder of its own for its pictures.
        const std::filesystem::path file = std::filesystem::absolute(a[0]);
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        platform::captureScreenshot(file);
        // Lets the pictured frame pass before a later command can change the scene.
        untilFrame_ = t.frameCount + 1;
    } else if (c.name == "press") {
        if (std::string why = platform::ui().press(a[0]); !why.empty()) return fail(c, "cannot press " + a[0] + ": " + why);
        untilFrame_ = t.frameCount + 1;
    }
    return true;
}

}  // namespace app
