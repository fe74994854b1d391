#pragma once
// Input scripts: plain text, one command a line, that play the game the way a person would —
// for automation and bug reports. '#' starts a comment.
//
//   wait 2.5                      game seconds: stands still while the game is frozen (pause,
//                                 end panels) — use wait-real there
//   wait-real 1                   real seconds
//   frames 10                     frames              quit
//   press Canvas/PausePanel/Resume                    (a button by its scene path)
//   key Escape | key-down Space | key-up Space
//   tap 960 540                   swipe 100 500 900 500 0.3
//   hold 1180 600 40              (a finger kept on a point for real seconds: a pedal)
//   tap-on Canvas/MainMenu/Play   (a tap on the middle of a widget as it is drawn now)
//   axis throttle 1               (driving controls: throttle, brake, handbrake 0..1; steer, tilt -1..1)
//   screenshot shots/pause.png    (a PNG of the next frame)
//   expect Canvas/PausePanel active|inactive
//   expect-store LevelsUnlocked 2
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "file:line: why", empty when the whole script is good
};

[[nodiscard]] ParsedScript parseScript(const std::string& text, const std::string& fileName);
[[nodiscard]] ParsedScript loadScript(const std::filesystem::path& file);

// Runs a parsed script against the running engine, a step before each frame.
class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName);

    // Does every command that is due, up to the next wait. Call before each frame.
    State beforeFrame();
    [[nodiscard]] State state() const { return state_; }
    // "file:line: why" once Failed.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    // False when the command failed (error_ set).
    bool run(const ScriptCommand& c);
    void continueSwipe();
    bool fail(const ScriptCommand& c, const std::string& why);
    [[nodiscard]] bool waiting() const;

    std::vector<ScriptCommand> commands_;
    std::string fileName_;
    size_t next_ = 0;
    State state_ = State::Running;
    std::string error_;
    // The current wait: game time, real time, or a frame count to reach.
    double untilGameTime_ = -1;
    double untilRealTime_ = -1;
    long long untilFrame_ = -1;
    // A swipe in progress: a finger moving from `from` to `to` over `duration` real seconds.
    struct Swipe {
        float fromX, fromY, toX, toY;
        double start, duration;
    };
    std::optional<Swipe> swipe_;
};

}  // namespace app
