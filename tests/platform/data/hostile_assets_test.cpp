// Damaged and hostile asset files: numbers beyond range, deep nesting, huge strings and files,
// prefabs that multiply, links out of the folder. Each ends in one line naming the file, the place
// and what was expected — never a crash, an exception or an exhausted machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/data/asset_limits.hpp"
#include "platform/data/assets_folder.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"
#include "support/scene_fixture.hpp"
#include "test_components.hpp"

namespace {

namespace limits = platform::asset_limits;

std::string sceneWith(const std::string& objects) { return R"({ "objects": [ )" + objects + " ] }"; }
std::string everything(const std::string& fields) {
    return sceneWith(R"({ "name": "A", "components": [ { "type": "Everything", )" + fields + " } ] }");
}

// `levels` objects, each the only child of the one before.
std::string nestedObjects(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({ "name": "L", "children": [ )";
    s += "{}";
    for (int i = 0; i < levels; ++i) s += " ] }";
    return s;
}

class HostileAssets : public ::testing::Test {
protected:
    std::string load(const std::string& scene) {
        platform::Scene target(false);
        platform::SceneLoader loader(assets.path());
        std::string error = loader.loadText(target, scene, "test.json");
        EXPECT_EQ(target.objectCount(), 0u) << "a failed load leaves the scene alone";
        return error;
    }
    skytest::TestApp app;
    skytest::AssetFolder assets;
};

TEST_F(HostileAssets, NumbersOutsideTheirRangeAreNamedWhereverTheyStand) {
    assets.write("prefabs/far.json", "{ \"name\": \"Far\",\n  \"position\": [1e400, 0, 0] }");
    assets.write("layouts/far.json", R"({ "objects": [ { "name": "X", "scale": [1, -1e999, 1] } ] })");
    const struct {
        std::string scene;
        std::string message;
    } cases[] = {
        // Beyond what the reader holds at all: a problem of the file, at its line and column.
        {sceneWith(R"({ "prefab": "prefabs/far.json" })"),
         "prefabs/far.json: line 2, column 16: malformed JSON (number out of range: 1e400)"},
        {sceneWith(R"({ "include": "layouts/far.json" })"),
         "layouts/far.json: line 1, column 44: malformed JSON (number out of range: -1e999)"},
        {everything(R"("numbers": [1, 2, 123456789012345678901234567890e300])"),
         "test.json: line 1, column 89: malformed JSON (number out of range: 123456789012345678901234567890e300)"},
        // Beyond what the field holds: named down to the element.
        {sceneWith(R"({ "name": "A", "position": [0, 1e39, 0] })"),
         "test.json: objects[0].position[1]: expected a number within the range of a float (±3.4e38), got 1e+39"},
        {everything(R"("speed": -4e38)"),
         "test.json: objects[0].components[0].speed: expected a number within the range of a float (±3.4e38), got -4e+38"},
        {everything(R"("count": 3000000000)"),
         "test.json: objects[0].components[0].count: expected a whole number from -2147483648 to 2147483647, got 3000000000"},
        {everything(R"("numbers": [1, -2147483649])"),
         "test.json: objects[0].components[0].numbers[1]: expected a whole number from -2147483648 to 2147483647, got "
         "-2147483649"},
        {everything(R"("tint": [1, 1e300, 1])"),
         "test.json: objects[0].components[0].tint[1]: expected a number within the range of a float (±3.4e38), got 1e+300"},
        {everything(R"("curve": [ { "time": 0, "value": 5e40 } ])"),
         "test.json: objects[0].components[0].curve[0].value: expected a number within the range of a float (±3.4e38), got "
         "5e+40"},
    };
    for (const auto& c : cases) EXPECT_EQ(load(c.scene), c.message) << c.scene;

    assets.write("build.json", R"({ "scenes": ["menu"], "layers": { "0": "Default" }, "x": 1e400 })");
    platform::BuildSettings settings;
    EXPECT_EQ(platform::readBuildFile(assets.path() / "build.json", settings),
              (assets.path() / "build.json").generic_string() + ": line 1, column 58: malformed JSON (number out of range: 1e400)");
}

TEST_F(HostileAssets, ABadElementOfAListIsNamedOnItsOwn) {
    const struct {
        std::string scene;
        std::string message;
    } cases[] = {
        {sceneWith(R"({ "name": "A", "position": [0, "x", 0] })"),
         R"(test.json: objects[0].position[1]: expected a number, got "x")"},
        {sceneWith(R"({ "name": "A", "euler": [0, 0, null] })"), "test.json: objects[0].euler[2]: expected a number, got null"},
        {sceneWith(R"({ "name": "A", "scale": [1, 1] })"),
         "test.json: objects[0].scale: expected a list of 3 numbers, got a list of 2 values"},
        {everything(R"("v4": [1, 2, 3, [4]])"), "test.json: objects[0].components[0].v4[3]: expected a number, got a list of 1 values"},
        {everything(R"("tint": [1, "red", 0])"), R"(test.json: objects[0].components[0].tint[1]: expected a number, got "red")"},
        {everything(R"("turn": [true, 0, 0])"), "test.json: objects[0].components[0].turn[0]: expected a number, got true"},
        // A keyframe out of place after a broken one is not compared with it.
        {everything(R"("curve": [ 5, { "time": -1, "value": 0 } ])"),
         "test.json: objects[0].components[0].curve[0]: expected a keyframe {\"time\": t, \"value\": v} (optional "
         "inTangent, outTangent, constant), got 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(load(c.scene), c.message) << c.scene;
}

TEST_F(HostileAssets, NestingBeyondTheLimitIsRefusedAndTheDeepestAllowedSceneLoads) {
    // Seven thousand levels of children: refused where the limit is crossed, without recursing.
    assets.write("prefabs/deep.json", nestedObjects(7000));
    EXPECT_EQ(load(sceneWith(R"({ "prefab": "prefabs/deep.json" })")),
              "prefabs/deep.json: line 1, column 929: lists and objects nested deeper than 64 levels (the limit of "
              "asset files)");
    // Includes and prefabs that bring each other in, one file deeper each time.
    for (int i = 0; i <= limits::kMaxFileNesting; ++i)
        assets.write("layouts/chain" + std::to_string(i) + ".json",
                     R"({ "objects": [ { "include": "layouts/chain)" + std::to_string(i + 1) + R"(.json" } ] })");
    EXPECT_EQ(load(sceneWith(R"({ "include": "layouts/chain0.json" })")),
              "layouts/chain14.json: objects[0].include: includes and prefabs nested deeper than 16 files (the limit "
              "of asset files)");

    // The deepest scene the limits allow: every file of the chain (the scene and its prefabs)
    // nests as deep as a file may, and the last level of each is the next file's prefab. It loads
    // into the running game.
    const int perFile = (limits::kMaxJsonNesting - 1) / 2;
    const int prefabs = limits::kMaxFileNesting - 1;
    for (int i = 0; i < prefabs; ++i) {
        const std::string next = i + 1 < prefabs
                                     ? R"({ "prefab": "prefabs/step)" + std::to_string(i + 1) + R"(.json" })"
                                     : "{}";
        std::string file = nestedObjects(perFile);
        file.replace(file.find("{}"), 2, next);
        assets.write("prefabs/step" + std::to_string(i) + ".json", file);
    }
    EXPECT_EQ(skytest::loadSceneText(app, sceneWith(R"({ "prefab": "prefabs/step0.json" })"), assets.path()), "");
    EXPECT_GT(app.scene().objectCount(), size_t(prefabs * perFile));
}

TEST_F(HostileAssets, HugeStringsFilesAndPrefabsThatMultiplyStopWithAMessage) {
    const std::string longName(limits::kMaxStringBytes + 1, 'n');
    EXPECT_EQ(load(sceneWith(R"({ "name": ")" + longName + R"(" })")),
              "test.json: line 1, column 26: a string longer than 4096 bytes (the limit of asset files)");
    EXPECT_EQ(load(sceneWith(R"({ ")" + longName + R"(": 1 })")),
              "test.json: line 1, column 18: a string longer than 4096 bytes (the limit of asset files)");

    std::string huge = R"({ "objects": [ { "name": "Pad" } ] })";
    huge.append(limits::kMaxFileBytes, ' ');
    assets.write("layouts/huge.json", huge);
    EXPECT_EQ(load(sceneWith(R"({ "include": "layouts/huge.json" })")),
              "test.json: objects[0].include: cannot read layouts/huge.json (larger than 4 MiB, the limit of asset files)");

    // A prefab of long names placed over and over: the copies, not the file, would fill the memory.
    const std::string name(limits::kMaxStringBytes, 'x');
    assets.write("prefabs/named.json", R"({ "name": ")" + name + R"(", "tag": ")" + name + R"(" })");
    std::string placements;
    for (int i = 0; i < 9000; ++i) placements += std::string(i ? ", " : "") + R"({ "prefab": "prefabs/named.json" })";
    EXPECT_THAT(load(sceneWith(placements)),
                testing::MatchesRegex("test\\.json: objects\\[[0-9]+\\]: the scene grows beyond 64 MiB of data, "
                                      "counting every prefab at each place it is used \\(the limit of a scene\\)"));

    // A prefab of many objects placed over and over.
    std::string crowd;
    for (int i = 0; i < 999; ++i) crowd += std::string(i ? ", " : "") + "{}";
    assets.write("prefabs/crowd.json", R"({ "name": "Crowd", "children": [ )" + crowd + " ] }");
    placements.clear();
    for (int i = 0; i < 300; ++i) placements += std::string(i ? ", " : "") + R"({ "prefab": "prefabs/crowd.json" })";
    EXPECT_EQ(load(sceneWith(placements)),
              "test.json: objects[200]: the scene grows beyond 200000 objects, counting every prefab at each place it "
              "is used (the limit of a scene)");
}

TEST_F(HostileAssets, ALinkCannotLeadTheLoaderOutOfTheFolder) {
    skytest::AssetFolder outside;
    outside.write("secret.json", R"({ "name": "Secret" })");
    outside.write("layouts/x.json", R"({ "objects": [ { "name": "Secret" } ] })");
    namespace fs = std::filesystem;
    fs::create_directories(assets.path() / "prefabs");
    fs::create_symlink(outside.path() / "secret.json", assets.path() / "prefabs/secret.json");
    fs::create_symlink(outside.path() / "layouts", assets.path() / "away");
    // A link that stays inside is fine.
    assets.write("prefabs/coin.json", R"({ "name": "Coin" })");
    fs::create_symlink("coin.json", assets.path() / "prefabs/alias.json");

    EXPECT_EQ(load(sceneWith(R"({ "prefab": "prefabs/secret.json" })")),
              "test.json: objects[0].prefab: cannot read prefabs/secret.json (it leads outside the assets folder)");
    EXPECT_EQ(load(sceneWith(R"({ "include": "away/x.json" })")),
              "test.json: objects[0].include: cannot read away/x.json (it leads outside the assets folder)");
    platform::Scene target(false);
    EXPECT_EQ(platform::SceneLoader(assets.path()).loadText(target, sceneWith(R"({ "prefab": "prefabs/alias.json" })"), "test.json"),
              "");
    ASSERT_EQ(target.objectCount(), 1u);

    assets.write("build.json", R"({ "scenes": ["menu"] })");
    assets.write("scenes/menu.json", sceneWith(""));
    const std::vector<std::string> expected = {"prefabs/secret.json: cannot read the file (it leads outside the assets folder)"};
    EXPECT_EQ(platform::checkAssets(assets.path()), expected);
}

// Inputs that once broke the readers, kept so that they stay harmless: each, as a scene, as a
// prefab's object and as build.json, ends in messages of one line. A crash the fuzzers find goes
// into this folder.
TEST(FuzzRegressions, InputsThatOnceBrokeTheReadersEndInAMessage) {
    skytest::TestApp app;
    const auto folder = std::filesystem::path(SKYRAMP_TEST_FIXTURES) / "fuzz" / "scene_loader";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        platform::SceneLoader loader(SKYRAMP_TEST_ASSETS);
        for (const std::string& scene : {text.str(), sceneWith(text.str())}) {
            platform::Scene target(false);
            EXPECT_NE(loader.loadText(target, scene, "fuzz.json"), "") << entry.path();
        }
        for (const std::string& problem : loader.problems()) EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        platform::BuildSettings settings;
        EXPECT_NE(platform::readBuildText(text.str(), "build.json", settings), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
