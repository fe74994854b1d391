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

// Most tests here run the game binary as a separate process and judge it by its exit status and by
// what it printed to each stream. They write small asset folders, some with deliberate mistakes,
// and expect exact messages: a check of the assets reports problems on standard output and ends
// with 1, while a game that can't load its first scene ends with 2 and a message on standard
// error. One test calls the lookup of the assets folder directly instead.
struct GameRun {
    int status;
    std::string out;
    std::string err;
};

// A file that can't be opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scratch folder takes the run's data and both output files. Redirection truncates them, so a
// second run with the same folder replaces the first one's output, which has been read into
// strings by then.
GameRun runGame(const std::string& args, const skytest::AssetFolder& scratch) {
    const auto out = scratch.path() / "stdout.txt", err = scratch.path() / "stderr.txt";
    const std::string command = std::string(SKYRAMP_BINARY) + " --data-dir " + (scratch.path() / "data").string() +
                                " " + args + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    // std::system returns a raw wait status that must be unpacked. A run ended by a signal gives
    // -1 here, or 128 plus the signal number if the shell reports it, so it can't be mistaken for
    // the 0, 1 or 2 the tests expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

TEST(GameAssets, TheReposAssetsCheckCleanAndRun) {
    skytest::AssetFolder scratch;
    const GameRun check = runGame("--check-assets", scratch);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    // A check without problems prints nothing at all to standard output.
    EXPECT_EQ(check.out, "");
    const GameRun run = runGame("--headless --timeout 60 --fixed-dt 0.02 --frames 5", scratch);
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(GameAssets, CheckListsEveryProblemAndFails) {
    // Two folders, so that the captured output and the data of the run do not land among the
    // assets under test.
    skytest::AssetFolder assets, scratch;
    // "level" is listed but never written, which makes the third expected problem. No layers are
    // given either, so Default is the only one the message can name.
    assets.write("build.json", R"({ "scenes": ["menu", "level"] })");
    assets.write("scenes/menu.json", R"({ "objects": [ { "name": "A", "layer": "Lava" }, { "name": 3 } ] })");
    const GameRun check = runGame("--check-assets --assets " + assets.path().string(), scratch);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out,
              "scenes/menu.json: objects[0].layer: unknown layer \"Lava\" (layers of build.json: Default)\n"
              "scenes/menu.json: objects[1].name: expected a string, got 3\n"
              "scenes/level.json: cannot read the file (no such file)\n");
    // The problems themselves go to standard output, the total to standard error.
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

    // With the list of scenes gone the game fails before it reaches a scene, again with status 2.
    std::filesystem::remove(assets.path() / "build.json");
    const GameRun noBuild = runGame("--headless --timeout 60 --frames 1 --assets " + assets.path().string(), scratch);
    EXPECT_EQ(noBuild.status, 2);
    EXPECT_NE(noBuild.err.find("build.json: cannot read the file (no such file)"), std::string::npos) << noBuild.err;
}

TEST(GameAssets, AnInstalledBinaryFindsTheAssetsInstalledBesideIt) {
    namespace fs = std::filesystem;
    skytest::TempDir prefix;
    // Only the folder around it is created, never the binary: the lookup works from the path
    // alone.
    const fs::path exe = prefix / "bin" / "skyramp";
    fs::create_directories(prefix / "bin");
    // Not yet installed (or a bare binary copied somewhere): the source tree's folder.
    EXPECT_EQ(platform::assetsDirFor(exe), fs::path(SKYRAMP_TEST_ASSETS));
    // Creating the scenes folder is what changes the answer for the same path.
    fs::create_directories(prefix / "share/skyramp/assets/scenes");
    EXPECT_EQ(platform::assetsDirFor(exe), prefix / "share/skyramp/assets");
    // A folder without scenes is not taken for one.
    fs::create_directories(prefix / "other/bin");
    fs::create_directories(prefix / "other/share/skyramp/assets");
    EXPECT_EQ(platform::assetsDirFor(prefix / "other/bin/skyramp"), fs::path(SKYRAMP_TEST_ASSETS));
}

// A count of `what` in `text`.
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Searching on from one past each hit counts overlapping matches too: "aa" occurs twice in
    // "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(GameAssets, DamagedFilesEndInOneMessageAndAnExitStatusNeverACrash) {
    std::string deep;
    // Each round opens an object and a list, two levels in 16 characters. The 64 allowed levels
    // are therefore used up after 32 rounds, or 512 characters, and the 65th opens at column 513,
    // as the expected message says. The number 1e400 in the other cases is beyond the range of a
    // double.
    for (int i = 0; i < 7000; ++i) deep += R"({ "children": [ )";
    deep += "{}";
    for (int i = 0; i < 7000; ++i) deep += " ] }";
    const struct {
        std::string file, text;
        std::string message;
    } cases[] = {
        {"prefabs/far.json", R"({ "name": "Far", "position": [1e400, 0, 0] })",
         "prefabs/far.json: line 1, column 31: malformed JSON (number out of range: 1e400)"},
        {"prefabs/far.json", deep,
         "prefabs/far.json: line 1, column 513: lists and objects nested deeper than 64 levels (the limit of asset files)"},
        {"build.json", R"({ "scenes": ["menu"], "layers": { "0": 1e400 } })",
         "build.json: line 1, column 40: malformed JSON (number out of range: 1e400)"},
    };
    for (const auto& c : cases) {
        skytest::AssetFolder assets, scratch;
        // A valid build file and a scene that uses the prefab come first, then the damaged file is
        // written, replacing the build file in the last case. That way the damage is the only
        // thing wrong that the case looks for.
        assets.write("build.json", R"({ "scenes": ["menu"] })");
        assets.write("scenes/menu.json", R"({ "objects": [ { "prefab": "prefabs/far.json" } ] })");
        assets.write(c.file, c.text);
        const std::string folder = assets.path().string();
        const GameRun check = runGame("--check-assets --assets " + folder, scratch);
        EXPECT_EQ(check.status, 1) << c.file << check.err;
        EXPECT_NE(check.out.find(c.message), std::string::npos) << check.out;

        const GameRun run = runGame("--headless --fixed-dt 0.02 --frames 5 --assets " + folder, scratch);
        EXPECT_EQ(run.status, 2) << c.file << run.err;
        // The message may be printed only once, even where the damaged file is reached through a
        // scene that refers to it.
        EXPECT_EQ(occurrences(run.err, c.message), 1u) << "printed once: " << run.err;
    }
}

}  // namespace
