#pragma once
// Runs the real game binary once, headless, as CI would: its own data folder, its exit code,
// what it printed, and the --result it wrote.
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

// `skyramp --headless --fixed-dt 0.02 --data-dir DIR --result DIR/result.json ARGS...`
GameRun runGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args);

}  // namespace e2e
