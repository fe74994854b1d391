// Bad scene files: each fails the load with one line naming the file, the place and what was
// expected, and leaves the target scene (and the running game) as it was.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/asset_catalog.hpp"
#include "platform/data/assets_folder.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/data/scene_loader.hpp"
#include "support/scene_fixture.hpp"
#include "test_components.hpp"

namespace {

// Feeds faulty scenes to the loader and compares the reported message, first with text alone, then
// through the running app, the scene list and the check of a whole assets folder. The fixture
// writes a few prefabs and layouts, some faulty on purpose, which the scenes pull in by path.
// Direct loads go into a scene of their own that must stay empty, while loads through the app must
// leave the scene already showing in place. The constant exists only so that its initialiser
// registers a mesh name before the tests run.
[[maybe_unused]] const bool kMesh = platform::registerAssetName(platform::AssetKind::Mesh, "testMesh");

// Wraps one object entry into a scene.
std::string sceneWith(const std::string& object) { return R"({ "objects": [ )" + object + " ] }"; }

// GoogleTest builds a new fixture object for each test, so the files one test adds to its folder
// and the scenes it loads into its app do not reach the next test.
class SceneErrors : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("prefabs/bad.json", R"({ "name": "Bad", "components": [ { "type": "Counter", "total": 1.5 } ] })");
        assets.write("prefabs/loop.json", R"({ "name": "Loop", "children": [ { "prefab": "prefabs/loop.json" } ] })");
        assets.write("prefabs/coin.json", R"({ "name": "Coin", "children": [ { "name": "Model" } ] })");
        assets.write("layouts/a.json", R"({ "objects": [ { "include": "layouts/b.json" } ] })");
        assets.write("layouts/b.json", R"({ "objects": [ { "include": "layouts/a.json" } ] })");
        assets.write("layouts/broken.json", "{ \"objects\": [\n  { \"name\": \"X\",, } ] }");
    }
    skytest::TestApp app;
    skytest::AssetFolder assets;
};

TEST_F(SceneErrors, EachBadInputNamesTheFileThePlaceAndWhatWasExpected) {
    // Left open after the component's type: each case that uses it adds its own fields and then
    // closes the component, the list and the object. The id "b" and the name "B" differ so that
    // the messages show which of the two they quote.
    const std::string counter = R"({ "id": "b", "name": "B", "components": [ { "type": "Counter", )";
    const struct {
        std::string scene;
        std::string message;  // the whole message, or its start where the rest is the parser's
    } cases[] = {
        {"{ \"objects\": [\n  { \"name\": } ] }",
         "test.json: line 2, column 13: malformed JSON (syntax error while parsing value"},
        {R"([1, 2])", R"(test.json: expected a scene {"objects": [...]}, got a list of 2 values)"},
        {R"({ "objets": [] })", R"(test.json: objets: unknown key (a scene file holds "scene" and "objects"))"},
        {sceneWith(R"({ "name": "A", "colour": 1 })"),
         "test.json: objects[0].colour: unknown key (an object holds id, name, tag, layer, active, position, euler, "
         "scale, components, children)"},
        {sceneWith(R"({ "name": "A", "components": [ { "type": "Nope" } ] })"),
         R"(test.json: objects[0].components[0].type: unknown component type "Nope")"},
        {sceneWith(counter + R"("totl": 3 } ] })"),
         "test.json: objects[0].components[0].totl: Counter has no field 'totl' (fields: total, partner, mesh)"},
        {sceneWith(counter + R"("total": "abc" } ] })"),
         R"(test.json: objects[0].components[0].total: expected a whole number, got "abc")"},
        {sceneWith(R"({ "name": "A", "components": [ { "type": "Everything", "mood": "Happy" } ] })"),
         R"(test.json: objects[0].components[0].mood: expected one of Calm, Angry, Sleepy, got "Happy")"},
        {sceneWith(R"({ "name": "A", "components": [ { "type": "Everything", "moods": ["Calm", 2] } ] })"),
         "test.json: objects[0].components[0].moods[1]: expected one of Calm, Angry, Sleepy, got 2"},
        {sceneWith(R"({ "name": "A", "components": [ { "type": "Everything", "v3": [1, 2] } ] })"),
         "test.json: objects[0].components[0].v3: expected a list of 3 numbers, got a list of 2 values"},
        {sceneWith(R"({ "name": "A", "components": [ { "type": "Everything", "curve": [ { "time": 1 } ] } ] })"),
         "test.json: objects[0].components[0].curve[0]: expected a keyframe {\"time\": t, \"value\": v} (optional "
         "inTangent, outTangent, constant), got an object"},
        {sceneWith(counter + R"("mesh": "nope" } ] })"),
         // The list of known names holds the renderer's meshes too; its start is enough here.
         R"(test.json: objects[0].components[0].mesh: unknown mesh name "nope" (known: )"},
        {sceneWith(counter + R"("partner": "#ghost" } ] })"),
         R"(test.json: objects[0].components[0].partner: dangling reference "#ghost": no object has the id 'ghost')"},
        {sceneWith(counter + R"("partner": "ghost" } ] })"),
         R"(test.json: objects[0].components[0].partner: expected a reference "#id/Counter" or null, got "ghost")"},
        {sceneWith(counter + R"("partner": "#b/Nope/Counter" } ] })"),
         R"(test.json: objects[0].components[0].partner: reference "#b/Nope/Counter": 'B' has no child 'Nope')"},
        {sceneWith(counter + R"("partner": "#b/Everything" } ] }, { "id": "c", "components": [ { "type": "Everything" } ] })"),
         R"(test.json: objects[0].components[0].partner: reference "#b/Everything": 'B' has no Everything)"},
        {sceneWith(R"({ "id": "e", "components": [ { "type": "Everything" }, { "type": "Counter", "partner": "#e/Everything" } ] })"),
         R"(test.json: objects[0].components[1].partner: reference "#e/Everything" is a Everything; this field takes a Counter)"},
        {sceneWith(R"({ "id": "a" }, { "id": "a" })"),
         "test.json: objects[1].id: the id 'a' is already used at test.json: objects[0].id"},
        {sceneWith(R"({ "name": "A", "layer": "Lava" })"),
         R"(test.json: objects[0].layer: unknown layer "Lava" (layers of build.json: Default, TransparentFX, )"
         "IgnoreRaycast, Water, UI, StreetLight, DriveableArea, Radar, Invisible, Wreck)"},
        {sceneWith(R"({ "name": "A", "position": [0, "up", 0] })"),
         R"(test.json: objects[0].position[1]: expected a number, got "up")"},
        {sceneWith(R"({ "id": "a", "components": [ { "type": "Everything", "onHit": [
            { "target": "#a", "component": "Counter", "method": "Add", "arg": 1 } ] } ] })"),
         R"(test.json: objects[0].components[0].onHit[0].target: event target "#a" has no Counter)"},
        {sceneWith(R"({ "id": "a", "components": [ { "type": "Everything", "onHit": [
            { "target": "#a", "component": "Counter", "method": "Jump" } ] } ] })"),
         R"(test.json: objects[0].components[0].onHit[0].method: Counter has no operation "Jump" (operations: Add, Say, Point, Reset))"},
        {sceneWith(R"({ "id": "a", "components": [ { "type": "Counter" }, { "type": "Everything", "onHit": [
            { "target": "#a", "component": "Counter", "method": "Add", "arg": "two" } ] } ] })"),
         R"(test.json: objects[0].components[1].onHit[0].arg: Add takes a whole number, got "two")"},
        {sceneWith(R"({ "prefab": "prefabs/none.json" })"),
         "test.json: objects[0].prefab: cannot read prefabs/none.json (no such file)"},
        {sceneWith(R"({ "prefab": "prefabs/bad.json", "id": "bad" }, { "components": [ { "type": "Counter", "partner": "#bad" } ] })"),
         "prefabs/bad.json: components[0].total: expected a whole number, got 1.5"},
        {sceneWith(R"({ "prefab": "prefabs/loop.json" })"),
         "prefabs/loop.json: children[0].prefab: prefab cycle: test.json → prefabs/loop.json → prefabs/loop.json"},
        {sceneWith(R"({ "prefab": "prefabs/coin.json", "overrides": { "Modle": { "active": false } } })"),
         R"(test.json: objects[0].overrides["Modle"]: the prefab Coin has no child 'Modle')"},
        {sceneWith(R"({ "include": "layouts/a.json" })"),
         "layouts/b.json: objects[0].include: include cycle: test.json → layouts/a.json → layouts/b.json → "
         "layouts/a.json"},
        {sceneWith(R"({ "include": "layouts/broken.json" })"),
         "layouts/broken.json: line 2, column 17: malformed JSON (syntax error while parsing object key"},
        {sceneWith(R"({ "include": "../outside.json" })"),
         R"(test.json: objects[0].include: expected a file path inside the assets folder, got "../outside.json")"},
    };
    for (const auto& c : cases) {
        // A new target and loader for each case, so that an id, a file or a problem met in one
        // scene cannot colour the message of the next.
        platform::Scene target(false);
        platform::SceneLoader loader(assets.path());
        const std::string error = loader.loadText(target, c.scene, "test.json");
        // Compares only as many characters as the case spells out, so a case may stop where the
        // parser's own words or the list of known mesh names begin. An error shorter than the
        // expected text still fails.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.scene;
        // Checked on the whole error rather than the compared start, so the part a case leaves out
        // must also stay on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(target.objectCount(), 0u) << "a failed load must leave the scene alone: " << c.scene;
    }
}

// Here the missing file is the scene itself, so there is no key to point at and the message begins
// with the scene's path. A missing prefab is named at its "prefab" key instead.
TEST_F(SceneErrors, AMissingFileIsNamed) {
    platform::Scene target(false);
    EXPECT_EQ(platform::SceneLoader(assets.path()).loadFile(target, "scenes/nope.json"),
              "scenes/nope.json: cannot read the file (no such file)");
}

TEST_F(SceneErrors, AFailedLoadLeavesTheRunningSceneAsItWas) {
    // The text names no other files, so an empty folder path is enough. The last argument becomes
    // the scene's name, which the checks below meet again as "old" and in "new.json".
    ASSERT_EQ(skytest::loadSceneText(app, sceneWith(R"({ "name": "Old" })"), {}, "old"), "");
    // The sound object stands before the bad one, so the loader meets "New" before it reaches the
    // fault. Finding no "New" afterwards shows that nothing of a half-read scene gets into the
    // running one.
    const std::string error =
        skytest::loadSceneText(app, sceneWith(R"({ "name": "New" }, { "name": "Bad", "active": 1 })"), {}, "new");
    EXPECT_EQ(error, "new.json: objects[1].active: expected true or false, got 1");
    EXPECT_NE(app.scene().find("Old"), nullptr);
    EXPECT_EQ(app.scene().find("New"), nullptr);
    EXPECT_EQ(app.engine().scenes().activeName(), "old");
    EXPECT_TRUE(platform::logContains(error));
}

TEST_F(SceneErrors, ALoadOfAListedSceneWhoseFileIsMissingOrBrokenFailsAtOnce) {
    assets.write("scenes/menu.json", sceneWith(R"({ "name": "Menu" })"));
    assets.write("scenes/level.json", sceneWith(R"({ "name": "Bad", "active": 1 })"));
    // Starts from the settings in force and changes only the list of scenes, so the layers and the
    // rest stay as they are.
    platform::BuildSettings build = platform::buildSettings();
    // The three names stand for the three outcomes: "menu" loads, "level" has a file with a fault,
    // and "gone" is listed without having a file.
    build.scenes = {"menu", "level", "gone"};
    platform::setBuildSettings(build);
    auto& scenes = app.engine().scenes();
    // Emptied before the files are added, so that the list holds just the scenes named above. The
    // settings must be in place by then, since addSceneFiles is given only the list and the
    // folder.
    scenes.clear();
    platform::addSceneFiles(scenes, assets.path());
    ASSERT_TRUE(scenes.loadScene("menu"));
    EXPECT_TRUE(scenes.loadPending()) << "built now, shown at the next frame";
    // No scene is active yet: a successful loadScene leaves the new scene pending, and the step
    // below puts it in place.
    EXPECT_EQ(scenes.activeIndex(), -1);
    app.step();
    ASSERT_NE(app.scene().find("Menu"), nullptr);

    const struct {
        std::string scene;
        std::string error;
    } cases[] = {
        {"level", "scenes/level.json: objects[0].active: expected true or false, got 1"},
        {"gone", "scenes/gone.json: cannot read the file (no such file)"},
        {"credits", "scene 'credits' is not in the scene list"},
    };
    for (const auto& c : cases) {
        // Without this, a message logged for an earlier case could satisfy the check of the log.
        platform::clearCapturedLog();
        EXPECT_FALSE(scenes.loadScene(c.scene)) << c.scene;
        EXPECT_EQ(scenes.lastError(), c.error);
        EXPECT_TRUE(platform::logContains(c.error));
        // A refused load must leave nothing pending. Otherwise the step that follows would swap
        // the scene, and "menu" would no longer be the active one.
        EXPECT_FALSE(scenes.loadPending());
        app.step();
        EXPECT_EQ(scenes.activeName(), "menu") << c.scene;
        EXPECT_NE(app.scene().find("Menu"), nullptr);
    }
    // The list has three scenes, at indices 0 to 2, so 7 lies outside it and the message can give
    // only the number, not a name.
    EXPECT_FALSE(scenes.loadScene(7));
    EXPECT_EQ(scenes.lastError(), "no scene at build index 7");
}

// Unlike a load, which returns a single error, the check gathers problems across the scene and
// goes on to files that no scene mentions.
TEST_F(SceneErrors, CheckingTheFolderListsEveryProblemOnce) {
    // Only "menu" is listed, so it is read first, and bad.json is met through it. The fixture's
    // layouts and the looping prefab are left for the second part of the check.
    assets.write("build.json", R"({ "scenes": ["menu"] })");
    // The reference to the broken prefab's instance is not reported on top of the prefab's problem.
    assets.write("scenes/menu.json", sceneWith(R"({ "name": "A", "active": "yes" }, { "prefab": "prefabs/bad.json", "id": "bad" },
        { "name": "B", "components": [ { "type": "Counter", "totl": 1, "partner": "#bad/Counter" } ] })"));
    const auto problems = platform::checkAssets(assets.path());
    // The vectors are compared element by element, so the order counts as well as the text, and
    // here the parser's words are compared to the end. The sound coin.json adds no entry. A cycle
    // is spelled from the file the reading began with, so it starts at layouts/a.json here and not
    // at a scene.
    const std::vector<std::string> expected = {
        // The scene, found in one read: it goes on past a problem.
        R"(scenes/menu.json: objects[0].active: expected true or false, got "yes")",
        "prefabs/bad.json: components[0].total: expected a whole number, got 1.5",
        "scenes/menu.json: objects[2].components[0].totl: Counter has no field 'totl' (fields: total, partner, mesh)",
        // Then the files no scene uses, each on its own (the bad prefab is not listed again, nor
        // b.json, read through a.json).
        "layouts/b.json: objects[0].include: include cycle: layouts/a.json → layouts/b.json → layouts/a.json",
        "layouts/broken.json: line 2, column 17: malformed JSON (syntax error while parsing object key - "
        "unexpected ','; expected string literal)",
        "prefabs/loop.json: children[0].prefab: prefab cycle: prefabs/loop.json → prefabs/loop.json",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
