#include "game_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {

namespace {

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameRun runGame(const std::filesystem::path& dataDir, const std::vector<std::string>& args) {
    std::filesystem::create_directories(dataDir);
    const auto resultFile = dataDir / "result.json", outFile = dataDir / "stdout.txt", errFile = dataDir / "stderr.txt";
    std::vector<std::string> argv = {SKYRAMP_BINARY,  "--headless", "--fixed-dt", "0.02", "--data-dir",
                                     dataDir.string(), "--result",   resultFile.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    GameRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, cargs[0], &files, nullptr, cargs.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    if (std::filesystem::exists(resultFile)) run.result = nlohmann::json::parse(slurp(resultFile), nullptr, false);
    return run;
}

}  // namespace e2e
