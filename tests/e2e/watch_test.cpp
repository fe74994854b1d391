// --watch through the real binary: a course designer edits the running level's layout file; the
// game reloads the level, and after a broken edit says why and plays on with the last good one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_dir.hpp"

// Runs the game as a child process on its own copy of the assets, rewrites one layout file under
// it, and polls the child's stderr for the message each edit must bring. RunningGame owns the
// process from spawn to kill, and replaceIn makes the edits. The order counts: no edit is made
// before the watching message has appeared, and the second edit works on the text the first one
// left.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game running in the background, headless on the real clock, its stderr in a file.
class RunningGame {
public:
    RunningGame(const fs::path& dir, std::vector<std::string> args) : errFile_(dir / "stderr.txt") {
        args.insert(args.begin(), {SKYRAMP_BINARY, "--headless", "--data-dir", (dir / "data").string()});
        std::vector<char*> argv;
        // These pointers reach into the strings of args, so args must not change from here until
        // the spawn has returned.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn returns an error number, not -1. After a failure pid_ goes back to 0, which
        // tells the destructor that there is no child.
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~RunningGame() {
        // The guard matters because kill with pid 0 would signal the whole process group, the test
        // runner included.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Reaps the child, so that it has ended before the directory it writes to, declared
        // earlier in the test, is destroyed.
        waitpid(pid_, nullptr, 0);
    }

    [[nodiscard]] std::string said() const {
        std::ifstream in(errFile_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits (up to a generous limit, for loaded machines) until stderr holds `line`.
    [[nodiscard]] bool saysSoon(const std::string& line) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            // The whole text is searched on each pass, so a line from an earlier step matches too;
            // each awaited message has to differ from those before it.
            if (said().find(line) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    fs::path errFile_;
    pid_t pid_ = 0;
};

void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    // A failed ASSERT leaves only this function, and the file then stays as it was.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    s.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the full text has been handed
    // over before the caller starts to wait.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
}

TEST(Watch, TheRunningLevelReloadsAnEditedLayoutAndKeepsPlayingThroughABrokenOne) {
    skytest::TempDir dir;
    const fs::path assets = dir / "assets";
    fs::copy(SKYRAMP_TEST_ASSETS, assets, fs::copy_options::recursive);
    const RunningGame game(dir.path(), {"--watch", "--level", "1", "--assets", assets.string(), "--frames", "3600"});
    ASSERT_TRUE(game.saysSoon("skyramp: watching the ")) << game.said();
    EXPECT_NE(game.said().find(" files of the level scene"), std::string::npos) << game.said();

    replaceIn(assets / "layouts/01.json", "\"name\": \"Layout01\"", "\"name\": \"Layout01Edited\"");
    EXPECT_TRUE(game.saysSoon("skyramp: layouts/01.json changed: reloaded the level scene")) << game.said();

    // The file stays well-formed JSON, so the load gets as far as looking up the component type,
    // and the message can name the exact place.
    replaceIn(assets / "layouts/01.json", "\"type\": \"Level\"", "\"type\": \"Levle\"");
    EXPECT_TRUE(game.saysSoon("skyramp: layouts/01.json changed: the load failed, the running level scene stays: "
                              "layouts/01.json: objects[0].components[0].type: unknown component type \"Levle\""))
        << game.said();
}

}  // namespace
