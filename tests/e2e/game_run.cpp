/*
 * Launches the game in a child process with its output redirected to files, then collects its exit
 * status, that output and the result JSON once it ends. Starting and waiting are separate steps so
 * that a test can act on the live process in between, and runGame simply chains them. Both halves
 * work out the same file names from the data folder, which is why the started game carries only
 * that folder and a pid. The rest searches a finished run's ad calls and supplies script openings
 * for a fresh data folder.
 */
#include "game_run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <sstream>

namespace e2e {

namespace {

// A file that is absent or cannot be opened reads as an empty string, so a game that never started
// leaves empty output instead of an error.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path resultFile(const std::filesystem::path& dataDir) { return dataDir / "result.json"; }
std::filesystem::path outFile(const std::filesystem::path& dataDir) { return dataDir / "stdout.txt"; }
std::filesystem::path errFile(const std::filesystem::path& dataDir) { return dataDir / "stderr.txt"; }

}  // namespace

StartedGame startGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args, RunLimits limits) {
    std::filesystem::create_directories(dataDir);
    const auto result = resultFile(dataDir), out = outFile(dataDir), err = errFile(dataDir);
    // A result left by an earlier run in the same folder would otherwise pass for this run's if
    // the game dies before writing one. The two output files need no removal, as O_TRUNC empties
    // them.
    std::filesystem::remove(result);
    // No run may hang CI: a game that stops answering ends with status 3 (a test may ask for less).
    std::vector<std::string> argv = {SKYRAMP_BINARY, "--headless", "--fixed-dt", "0.02",          "--timeout", "120",
                                     "--data-dir",   dataDir.string(), "--result", result.string()};
    // The test's own arguments come after the defaults, so an option given twice appears last with
    // the test's value.
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers reach into the strings of argv, so argv must not change from here on. The
    // array is built before the fork because allocating memory in the child is not allowed in
    // general.
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    // Only what is safe between fork and exec happens in the child.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // O_CLOEXEC closes these two descriptors at the exec, while the copies dup2 makes as 1 and
        // 2 do not inherit the flag and stay open for the game.
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // _exit leaves without running the test process's exit handlers or flushing its copied
        // buffers a second time. The 127 then shows up as the run's exit code.
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
        // Both an ignored signal and a resource limit survive the exec, so they can be set here
        // and still hold for the game.
        if (limits.fileSize) {
            // A write past the limit then fails as on a full disk, instead of killing the game.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(limits.fileSize), rlim_t(limits.fileSize)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    // Only the parent gets here, since the child either becomes the game or exits. A failed fork
    // becomes -1.
    return {pid > 0 ? int(pid) : -1, dataDir};
}

GameRun waitForGame(const StartedGame& game) {
    GameRun run;
    int status = 0;
    // Without the check on pid, a -1 would make waitpid wait for any child at all. A normal exit
    // gives its own status and a signal gives 128 plus its number, so SIGKILL (9) reads as 137; a
    // game that never started keeps -1.
    if (game.pid > 0 && ::waitpid(game.pid, &status, 0) == game.pid)
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = slurp(outFile(game.dataDir));
    run.err = slurp(errFile(game.dataDir));
    // Parsing does not throw: a half-written file gives a discarded value, for which is_object()
    // is false just as for the null of an absent file.
    if (std::filesystem::exists(resultFile(game.dataDir)))
        run.result = nlohmann::json::parse(slurp(resultFile(game.dataDir)), nullptr, false);
    return run;
}

GameRun runGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args, RunLimits limits) {
    return waitForGame(startGame(dataDir, args, limits));
}

bool showedAd(const GameRun& run, const std::string& kind, const std::string& placement, const std::string& outcome) {
    // The result must be an object holding adCalls, as at() throws otherwise. All four fields have
    // to match in the same call.
    for (const auto& c : run.result.at("adCalls"))
        if (c.at("kind") == kind && c.at("placement") == placement && c.at("request") == "show" && c.at("outcome") == outcome)
            return true;
    return false;
}

// The text ends in a newline, so a test can append its own commands directly.
std::string firstStartByKeys() {
    return R"(# a first start: Enter accepts the consent dialog, which freezes the game until answered
wait-real 0.5
key Enter
# a new player's profile: Enter takes the first picture, the arrows reach GO past the offered name
wait 1.2
key Enter
key Down
key Down
key Down
key Enter
# today's reward (100 coins): claim, then the reward's OK
wait 1
key Enter
wait-real 0.2
key Enter
)";
}

// Leaves the game in the same state as the version with keys, with the same waits, so either can
// open a script.
std::string firstStartByTaps() {
    return R"(# a first start: accept in the consent dialog, which freezes the game until answered
wait-real 0.5
tap-on Canvas/Consent/ConsentScript/Dialog/Panel/Accept
# a new player's profile: the first picture, then GO with the offered name
wait 1.2
tap-on Canvas/AvatarPanel/Panel/Pictures/Avatar0
tap-on Canvas/AvatarPanel/Panel/Create
# today's reward (100 coins): claim, then the reward's OK
wait 1
tap-on Canvas/DailyReward/DailyRewardWindow/Window/Panel/Claim
wait-real 0.2
tap-on Canvas/DailyReward/DailyRewardWindow/Window/RewardPanel/Panel/Ok
)";
}

}  // namespace e2e
