// build.json: the scene list, layer names and collision matrix; loading scenes by index or by
// name only from that list; every run starting from the repo's settings.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/build_file.hpp"
#include "support/scene_fixture.hpp"

namespace {

using platform::BuildSettings;

// Build settings are read from a file into a plain struct and take effect for the whole process
// only once they are set; a new test app puts the repo's own back. The tests follow that path from
// parsing and its error messages to layer collisions and the scene list. The last ones load scenes
// through that list, where a request is only queued and a frame carries it out.
TEST(BuildFile, TheReposFileListsTheScenesAndNamesTheLayers) {
    skytest::TestApp app;
    EXPECT_EQ(platform::buildSettings().scenes, (std::vector<std::string>{"menu", "level"}));
    EXPECT_EQ(platform::layerName(0), "Default");
    // Only found or not found matters for these four, so any number from 0 up will do.
    for (const char* name : {"DriveableArea", "StreetLight", "Radar", "Invisible"})
        EXPECT_GE(platform::layerFromName(name), 0) << name;
    EXPECT_EQ(platform::layerFromName("Wreck"), 19);
    auto& scenes = app.engine().scenes();
    ASSERT_EQ(scenes.count(), 2);
    EXPECT_EQ(scenes.nameAt(0), "menu");
    EXPECT_EQ(scenes.nameAt(1), "level");
}

TEST(BuildFile, IgnoredPairsTurnOffCollisionBothWaysByNameOrNumber) {
    skytest::AssetFolder dir;
    // One pair is given by name and one by number, the second pairing a layer with itself.
    dir.write("build.json", R"({ "scenes": ["a"], "layers": { "0": "Default", "8": "Road", "19": "Wreck" },
                                 "ignoreCollisions": [["Wreck", "Road"], [19, 19]] })");
    BuildSettings s;
    ASSERT_EQ(platform::readBuildFile(dir.path() / "build.json", s), "");
    // Reading only fills the struct; the collision checks below ask the global settings, so these
    // have to be set first.
    platform::setBuildSettings(s);
    EXPECT_FALSE(platform::layersCollide(19, 8));
    EXPECT_FALSE(platform::layersCollide(8, 19));
    EXPECT_FALSE(platform::layersCollide(19, 19));
    // Ignoring one pair leaves the rest alone: layer 8 still collides with itself, though not with
    // 19.
    EXPECT_TRUE(platform::layersCollide(8, 8));
    EXPECT_TRUE(platform::layersCollide(0, 19));
    EXPECT_EQ(platform::layerName(8), "Road");
}

TEST(BuildFile, BadFilesNameThePlaceAndChangeNothing) {
    // Each text has one mistake, and the message names its place by key or index. The first lacks
    // a closing bracket, so the parser stops at the brace in column 21.
    const struct {
        std::string text;
        std::string message;  // after "<file>: "
    } cases[] = {
        {"{ \"scenes\": [\"menu\" }", "line 1, column 21: malformed JSON (syntax error while parsing array"},
        {R"({ "layers": {} })", "scenes: expected a list of scene names, menu first"},
        {R"({ "scenes": ["menu", "menu"] })", "scenes[1]: the scene 'menu' is listed twice"},
        {R"({ "scenes": ["../menu"] })", R"(scenes[0]: expected a scene name (letters, digits, '_' or '-'), got "../menu")"},
        {R"({ "scenes": ["menu"], "layers": { "32": "Sky" } })", R"(layers["32"]: expected a layer number 0-31 as the key)"},
        {R"({ "scenes": ["menu"], "layers": { "1": "A", "2": "A" } })", R"(layers["2"]: the name "A" is used by two layers)"},
        {R"({ "scenes": ["menu"], "ignoreCollisions": [["Default", "Lava"]] })",
         R"(ignoreCollisions[0]: unknown layer "Lava" (a number 0-31 or a name from "layers"))"},
        {R"({ "scenes": ["menu"], "scene": [] })", "scene: unknown key (build.json holds scenes, layers, ignoreCollisions)"},
    };
    skytest::AssetFolder dir;
    for (const auto& c : cases) {
        dir.write("build.json", c.text);
        BuildSettings s;
        // A marker that shows whether a failed read has touched the caller's settings.
        s.scenes = {"kept"};
        // The path is written with forward slashes, the form in which the message is expected to
        // start.
        const std::string file = (dir.path() / "build.json").generic_string();
        const std::string error = platform::readBuildFile(dir.path() / "build.json", s);
        // Compares only as many characters as are expected, the 2 standing for ": ". The message
        // may go on after that, as the parser's own wording does in the first case. An error that
        // is too short simply compares unequal.
        EXPECT_EQ(error.substr(0, file.size() + 2 + c.message.size()), file + ": " + c.message) << c.text;
        EXPECT_EQ(s.scenes, std::vector<std::string>{"kept"});
    }
}

TEST(BuildFile, ARunStartsFromTheReposSettingsWhateverTheLastOneSet) {
    {
        // The inner scope ends this app before the next one starts, while the odd settings, being
        // global, would otherwise live on.
        skytest::TestApp first;
        BuildSettings odd;
        odd.scenes = {"odd"};
        platform::setBuildSettings(odd);
    }
    skytest::TestApp second;
    EXPECT_EQ(platform::buildSettings().scenes, (std::vector<std::string>{"menu", "level"}));
}

TEST(SceneList, EveryListedSceneOfTheRepoLoads) {
    skytest::TestApp app;
    for (const std::string& name : platform::buildSettings().scenes)
        EXPECT_EQ(skytest::loadSceneFile(app, "scenes/" + name + ".json"), "") << name;
}

TEST(SceneList, LoadsByIndexOrByNameOnlyFromTheList) {
    skytest::TestApp app;
    auto& scenes = app.engine().scenes();
    // The call returns true once the load is accepted; the scene changes in the step that follows.
    ASSERT_TRUE(scenes.loadScene("level"));
    app.step();
    EXPECT_EQ(scenes.activeName(), "level");
    EXPECT_NE(app.scene().find("GameManagerPrefab"), nullptr);
    EXPECT_NE(app.scene().findWithTag("CompleteTag"), nullptr);

    // A name that is not in the list is refused with an error line and nothing changes.
    EXPECT_FALSE(scenes.loadScene("credits"));
    // Nothing may be left queued, or the step further down would still switch scenes.
    EXPECT_FALSE(scenes.loadPending());
    EXPECT_TRUE(platform::logContains("scene 'credits' is not in the scene list"));
    // The list holds two scenes, so 2 is the first index past its end.
    EXPECT_FALSE(scenes.loadScene(2));
    // A load accepted by mistake would be carried out here and show in the checks after it.
    app.step();
    EXPECT_EQ(scenes.activeName(), "level");
    EXPECT_NE(app.scene().find("GameManagerPrefab"), nullptr);

    ASSERT_TRUE(scenes.loadScene(0));
    app.step();
    EXPECT_EQ(scenes.activeName(), "menu");
    // This object belongs to the level scene and must have gone with it.
    EXPECT_EQ(app.scene().find("GameManagerPrefab"), nullptr);
    EXPECT_NE(app.scene().find("Showroom"), nullptr);
}

}  // namespace
