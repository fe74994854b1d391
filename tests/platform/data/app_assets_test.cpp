// The game binary and its assets folder: --check-assets, --assets, and the exit status when the
// first scene cannot load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/data/assets_folder.hpp"
#include "support/scene_fixture.hpp"
#include "support/temp_dir.hpp"

namespace {

struct GameRun {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GameRun runGame(const std::string& args, const skytest::AssetFolder& scratch) {
    const auto out = scratch.path() / "stdout.txt", err = scratch.path() / "stderr.txt";
    const std::string command = std::string(SKYRAMP_BINARY) + " --data-dir " + (scratch.path() / "data").string() +
                                " " + args + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

TEST(GameAssets, TheReposAssetsCheckCleanAndRun) {
    skytest::AssetFolder scratch;
    const GameRun check = runGame("--check-assets", scratch);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
    const GameRun run = runGame("--headless --timeout 60 --fixed-dt 0.02 --frames 5", scratch);
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(GameAssets, CheckListsEveryProblemAndFails) {
    skytest::AssetFolder assets, scratch;
    assets.write("build.json", R"({ "scenes": ["menu", "level"] })");
    assets.write("scenes/menu.json", R"({ "objects": [ { "name": "A", "layer": "Lava" }, { "name": 3 } ] })");
    const GameRun check = runGame("--check-assets --assets " + assets.path().string(), scratch);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out,
              "scenes/menu.json: objects[0].layer: unknown layer \"Lava\" (layers of build.json: Default)\n"
              "scenes/menu.json: objects[1].name: expected a string, got 3\n"
              "scenes/level.json: cannot read the file (no such file)\n");
    EXPECT_NE(check.err.find("3 problems"), std::string::npos) << check.err;
}

TEST(GameAssets, TheGameExitsWithTheLoadersMessageWhenTheFirstSceneCannotLoad) {
    skytest::AssetFolder assets, scratch;
    assets.write("build.json", R"({ "scenes": ["menu"] })");
    assets.write("scenes/menu.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })");
    const GameRun run = runGame("--headless --timeout 60 --fixed-dt 0.02 --frames 5 --assets " + assets.path().string(), scratch);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("skyramp: scenes/menu.json: objects[0].components[0].type: unknown component type \"NoSuchThing\""),
              std::string::npos)
        << run.err;

    std::filesystem::remove(assets.path() / "build.json");
    const GameRun noBuild = runGame("--headless --timeout 60 --frames 1 --assets " + assets.path().string(), scratch);
    EXPECT_EQ(noBuild.status, 2);
    EXPECT_NE(noBuild.err.find("build.json: cannot read the file (no such file)"), std::string::npos) << noBuild.err;
}

TEST(GameAssets, AnInstalledBinaryFindsTheAssetsInstalledBesideIt) {
    namespace fs = std::filesystem;
    skytest::TempDir prefix;
    const fs::path exe = prefix / "bin" / "skyramp";
    fs::create_directories(prefix / "bin");
    // Not yet installed (or a bare binary copied somewhere): the source tree's folder.
    EXPECT_EQ(platform::assetsDirFor(exe), fs::path(SKYRAMP_TEST_ASSETS));
    fs::create_directories(prefix / "share/skyramp/assets/scenes");
    EXPECT_EQ(platform::assetsDirFor(exe), prefix / "share/skyramp/assets");
    // A folder without scenes is not taken for one.
    fs::create_directories(prefix / "other/bin");
    fs::create_directories(prefix / "other/share/skyramp/assets");
    EXPECT_EQ(platform::assetsDirFor(prefix / "other/bin/skyramp"), fs::path(SKYRAMP_TEST_ASSETS));
}

}  // namespace
