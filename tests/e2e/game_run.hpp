#pragma once
// Runs the real game binary once, headless, as CI would: its own data folder, its exit code,
// what it printed, and the --result it wrote.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

struct GameRun {
    int exitCode = -1;
    std::string out, err;
    nlohmann::json result;  // null when no result file was written
};

// What the game's process may not do.
struct RunLimits {
    std::uintmax_t fileSize = 0;  // bytes a file may grow to, as on a disk that fills up; 0: no limit
};

// A game running in a process of its own.
struct StartedGame {
    int pid = -1;  // -1: it could not start
    std::filesystem::path dataDir;
};

// `skyramp --headless --fixed-dt 0.02 --timeout 120 --data-dir DIR --result DIR/result.json ARGS...`
StartedGame startGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args, RunLimits limits = {});
// Waits for it to end (killed or not) and reads what it left.
GameRun waitForGame(const StartedGame& game);
// Both in one.
GameRun runGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args, RunLimits limits = {});

// Whether the run's adCalls hold a show of `kind` at `placement` that ended as `outcome`.
bool showedAd(const GameRun& run, const std::string& kind, const std::string& placement, const std::string& outcome);

// The opening lines of a script on a fresh data folder: a new player's first start answered by
// keys only or by taps only (consent accepted, a profile with the offered name, today's reward of
// 100 coins claimed), ending on the main menu as it arrives.
std::string firstStartByKeys();
std::string firstStartByTaps();

}  // namespace e2e
