// Scene files through the real loader: every field kind, objects and transforms, prefab
// instances with overrides, includes (of one file, or the chosen one of a list), references
// (forward, into prefab instances), events.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/core/engine.hpp"
#include "platform/data/asset_catalog.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/data/scene_loader.hpp"
#include "support/scene_fixture.hpp"
#include "test_components.hpp"

namespace {

using datatest::Counter;
using datatest::Everything;
using datatest::Mood;
using platform::GameObject;

// Loads small scene texts along with prefab and layout files, then looks the built objects up by
// path and compares their fields, references and place in the tree. The tests of single includes,
// prefabs and events go through the running app; those of include lists at the end use a loader
// and scene of their own, so that they can pass choosers and ask which files were read. The
// constant registers the asset names the first scene refers to, and because && stops at the first
// false, a refused name keeps the later ones from being registered.
[[maybe_unused]] const bool kNames = platform::registerAssetName(platform::AssetKind::Clip, "testClip") &&
                                     platform::registerAssetName(platform::AssetKind::Mesh, "testMesh") &&
                                     platform::registerAssetName(platform::AssetKind::Material, "testMaterial") &&
                                     platform::registerAssetName(platform::AssetKind::Sprite, "testSprite");

// Positions and angles come back through rotation arithmetic in floats, so 90 degrees may return
// as a value slightly beside it. Each axis is allowed to differ by 0.0001.
void expectNear(const platform::Vec3& a, const platform::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneFiles : public ::testing::Test {
protected:
    // The path joins object names with "/", beginning at a root, as in "GoldCoin/Model/Glow". It
    // goes by names, not by the ids that references use. On a failure the path is printed, since
    // the caller's line may look up several objects.
    GameObject& found(const std::string& path) {
        GameObject* o = app.scene().findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    skytest::TestApp app;
    skytest::AssetFolder assets;
};

// One object holds a value of each kind and points at a second one written after it, so its
// references cannot be resolved until the whole list has been read.
TEST_F(SceneFiles, EveryFieldKindReadsBackAsWritten) {
    // The tag is what later shows that the field holds the content of this file and not just its
    // path.
    assets.write("prefabs/bolt.json", R"({ "name": "Bolt", "tag": "Bullet" })");
    const std::string error = skytest::loadSceneText(app, R"({
      "scene": "kinds",
      "objects": [
        { "id": "a", "name": "A", "components": [ { "type": "Everything",
            "flag": true, "count": -7, "speed": 2.5, "label": "hello",
            "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4],
            "turn": [10, 20, 30], "tint": "#ff800040", "mood": "Sleepy",
            "curve": [ { "time": 0, "value": 1 },
                       { "time": 2, "value": 3, "inTangent": 0.5, "outTangent": -1, "constant": true } ],
            "object": "#b", "place": "#b/Wheel", "anyComponent": "#b/Counter",
            "spawn": "prefabs/bolt.json",
            "clip": "testClip", "mesh": "testMesh", "material": "testMaterial", "sprite": "testSprite",
            "numbers": [3, 1, 2], "moods": ["Angry", "Calm"], "objects": ["#b", null, "#a"],
            "onHit": [ { "target": "#b", "component": "Counter", "method": "Reset" },
                       { "target": "#b", "component": "Counter", "method": "Add", "arg": 5 },
                       { "target": "#b", "component": "Counter", "method": "Say", "arg": "ouch" },
                       { "target": "#b", "component": "Counter", "method": "Point", "arg": "#a" } ] } ] },
        { "id": "b", "name": "B", "components": [ { "type": "Counter" } ],
          "children": [ { "name": "Wheel" } ] }
      ] })",
                                                     assets.path());
    // Everything below reads the loaded objects, so a failed load has to end the test here.
    ASSERT_EQ(error, "");
    GameObject& a = found("A");
    GameObject& b = found("B");
    const auto* e = a.getComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->label, "hello");
    EXPECT_EQ(e->v2, platform::Vec2(1, 2));
    EXPECT_EQ(e->v3, platform::Vec3(1, 2, 3));
    EXPECT_EQ(e->v4, platform::Vec4(1, 2, 3, 4));
    EXPECT_EQ(e->turn.degrees, platform::Vec3(10, 20, 30));
    // The colour is written as pairs of hex digits for red, green, blue and alpha. In "#ff800040"
    // these are 255, 128, 0 and 64, each divided by 255.
    EXPECT_FLOAT_EQ(e->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(e->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(e->tint.b, 0.0f);
    EXPECT_FLOAT_EQ(e->tint.a, 64 / 255.0f);
    EXPECT_EQ(e->mood, Mood::Sleepy);
    // The order is time, value, inTangent, outTangent, constant. The first keyframe leaves out the
    // last three, which must then read as 0, 0 and false.
    const std::vector<platform::Keyframe> keys = {{0, 1, 0, 0, false}, {2, 3, 0.5f, -1, true}};
    EXPECT_EQ(e->curve.keys, keys);
    EXPECT_EQ(e->object.get(), &b);
    // The same target object serves three kinds of reference: "#b" gives the object, "#b/Wheel"
    // the transform of its child, and "#b/Counter" the component of that type.
    EXPECT_EQ(e->place.get(), b.transform().find("Wheel"));
    EXPECT_EQ(e->anyComponent.get(), b.getComponent<Counter>());
    ASSERT_TRUE(e->spawn);
    EXPECT_EQ(e->spawn.path, "prefabs/bolt.json");
    EXPECT_EQ(e->spawn.root->tag(), "Bullet");
    EXPECT_EQ(e->clip.name, "testClip");
    EXPECT_EQ(e->mesh.name, "testMesh");
    EXPECT_EQ(e->material.name, "testMaterial");
    EXPECT_EQ(e->sprite.name, "testSprite");
    EXPECT_EQ(e->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(e->moods, (std::vector<Mood>{Mood::Angry, Mood::Calm}));
    // The null in the list keeps its place instead of being dropped, so "#a" is still found at
    // index 2. The size is asserted before the elements are read.
    ASSERT_EQ(e->objects.size(), 3u);
    EXPECT_EQ(e->objects[0].get(), &b);
    EXPECT_EQ(e->objects[1].get(), nullptr);
    EXPECT_EQ(e->objects[2].get(), &a);

    // The event calls run in order with their arguments.
    auto* counter = b.getComponent<Counter>();
    // The total starts at 100 so that the first two calls leave a trace: Reset followed by Add
    // with 5 gives 5. A skipped Reset would give 105, and a skipped Add would leave whatever Reset
    // sets.
    counter->total = 100;
    e->onHit.invoke();
    EXPECT_EQ(counter->total, 5);
    EXPECT_EQ(counter->lastWord, "ouch");
    // The argument "#a" must arrive as the object itself, so references inside event arguments are
    // resolved just as those in fields are.
    EXPECT_EQ(counter->lastObject, &a);

    // A copy made from the loaded object carries every value (references inside the copy's
    // tree would follow it; these point outside and stay).
    GameObject& copy = platform::instantiate(a);
    const auto* c = copy.getComponent<Everything>();
    EXPECT_EQ(c->curve, e->curve);
    EXPECT_EQ(c->moods, e->moods);
    EXPECT_EQ(c->object.get(), &b);
    // The copy shares the template with the original; instantiating an object does not duplicate
    // the prefabs its fields hold.
    EXPECT_EQ(c->spawn.root, e->spawn.root);
}

TEST_F(SceneFiles, ObjectKeysSetTheObjectAndItsTransform) {
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "id": "road", "tag": "Terrain", "layer": "DriveableArea",
          "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2],
          "components": [ { "type": "Counter", "enabled": false, "total": 4 } ],
          "children": [ { "name": "Sign", "layer": 19, "position": [0, 0, 1], "active": false } ] } ] })"),
              "");
    GameObject& road = found("road");  // a plain object without a name goes by its id
    EXPECT_EQ(road.tag(), "Terrain");
    // The layer may be given by name, as here, or by number, as for the child below with 19.
    EXPECT_EQ(road.layer(), platform::layerFromName("DriveableArea"));
    expectNear(road.transform().position(), {1, 2, 3});
    expectNear(road.transform().eulerAngles(), {0, 90, 0});
    expectNear(road.transform().localScale(), {2, 2, 2});
    // "enabled" stands among the component's own fields but sets the state of the component
    // itself, while "total" beside it is still read.
    EXPECT_FALSE(road.getComponent<Counter>()->enabled());
    EXPECT_EQ(road.getComponent<Counter>()->total, 4);
    GameObject& sign = found("road/Sign");
    EXPECT_EQ(sign.layer(), 19);
    EXPECT_FALSE(sign.activeSelf());
    // The child's local (0, 0, 1) is turned by the parent's yaw and doubled by its scale.
    expectNear(sign.transform().position(), {3, 2, 3});
}

TEST_F(SceneFiles, PrefabInstancesTakeOverridesOfTransformFieldsAndChildren) {
    // The values all differ, 10, 20 and 1 for the totals and 9 on each axis of the position, so a
    // check can tell what came from the prefab from what the instance set.
    assets.write("prefabs/coin.json", R"({
      "name": "Coin", "tag": "Coin", "position": [9, 9, 9],
      "components": [ { "type": "Counter", "total": 10 }, { "type": "Counter", "total": 20 } ],
      "children": [ { "name": "Model", "components": [ { "type": "Counter", "total": 1 } ],
                      "children": [ { "name": "Glow" } ] } ] })");
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "prefab": "prefabs/coin.json", "id": "plain" },
        { "prefab": "prefabs/coin.json", "id": "gold", "name": "GoldCoin", "position": [0, 1, 40],
          "components": [ { "type": "Counter" }, { "type": "Counter", "total": 25 },
                          { "type": "Counter", "total": 99 } ],
          "overrides": { "Model": { "scale": [2, 2, 2], "components": [ { "type": "Counter", "total": 7 } ] },
                         "Model/Glow": { "active": false } },
          "children": [ { "name": "Sparkle" } ] } ] })",
                                     assets.path()),
              "");
    // An instance without a name keeps the name of its prefab, although it has the id "plain".
    // Only a plain object falls back to its id.
    GameObject& plain = found("Coin");
    EXPECT_EQ(plain.tag(), "Coin");
    expectNear(plain.transform().position(), {9, 9, 9});
    EXPECT_EQ(plain.getComponents<Counter>()[1]->total, 20);

    GameObject& gold = found("GoldCoin");
    // The instance sets no tag, so the prefab's one stays even though the name and position are
    // replaced.
    EXPECT_EQ(gold.tag(), "Coin");
    expectNear(gold.transform().position(), {0, 1, 40});
    // The k-th entry of a type changes the k-th component of that type; more entries add.
    const auto counters = gold.getComponents<Counter>();
    // The prefab has two Counters and the instance lists three. The first entry is empty and keeps
    // 10, the second turns 20 into 25, and the third finds no partner and becomes a new component
    // with 99.
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0]->total, 10);
    EXPECT_EQ(counters[1]->total, 25);
    EXPECT_EQ(counters[2]->total, 99);
    GameObject& model = found("GoldCoin/Model");
    // The keys of "overrides" are paths that begin below the instance's root, so they read "Model"
    // and "Model/Glow" whatever the instance itself is called.
    expectNear(model.transform().localScale(), {2, 2, 2});
    EXPECT_EQ(model.getComponent<Counter>()->total, 7);
    EXPECT_FALSE(found("GoldCoin/Model/Glow").activeSelf());
    // The instance's "children" are added to those of the prefab and do not replace them: Model
    // was still found above.
    EXPECT_NE(gold.transform().find("Sparkle"), nullptr);
    // The other instance and the template are untouched.
    EXPECT_EQ(found("Coin/Model").getComponent<Counter>()->total, 1);
    EXPECT_TRUE(found("Coin/Model/Glow").activeSelf());
}

TEST_F(SceneFiles, ReferencesResolveForwardAcrossIncludesAndIntoPrefabInstances) {
    // The prefab gives its root the id "self" and refers to it, while the scene places the
    // instance under the id "coin7". Both ids have to lead to the same object.
    assets.write("prefabs/coin.json", R"({ "name": "Coin",
        "components": [ { "type": "Counter", "partner": "#self" } ], "id": "self",
        "children": [ { "name": "Child", "components": [ { "type": "Counter", "total": 3 } ] } ] })");
    // The target, coin7, is written in the scene that includes this file, and after the include.
    // Ids are therefore shared by the scene and its includes, and resolving must wait until all of
    // them are read.
    assets.write("layouts/one.json", R"({ "objects": [
        { "id": "gate", "name": "Gate", "components": [ { "type": "Counter", "partner": "#coin7/Child/Counter" } ] },
        { "include": "layouts/two.json" } ] })");
    assets.write("layouts/two.json", R"({ "objects": [ { "id": "far", "name": "Far" } ] })");
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "id": "first", "name": "First", "components": [ { "type": "Everything",
            "object": "#far", "place": "#coin7/Child", "anyComponent": "#coin7",
            "objects": ["#gate", "#coin7"] } ] },
        { "include": "layouts/one.json" },
        { "prefab": "prefabs/coin.json", "id": "coin7", "name": "Coin7" } ] })",
                                     assets.path()),
              "");
    const auto* e = found("First").getComponent<Everything>();
    GameObject& coin = found("Coin7");
    // "far" is two includes away: the scene brings in one.json, which brings in two.json.
    EXPECT_EQ(e->object.get(), &found("Far"));
    EXPECT_EQ(e->place.get(), &found("Coin7/Child").transform());
    EXPECT_EQ(e->anyComponent.get(), coin.getComponent<Counter>());  // first component it accepts
    EXPECT_EQ(e->objects[0].get(), &found("Gate"));
    EXPECT_EQ(e->objects[1].get(), &coin);
    // The path picks the child before the type. Coin7 has a Counter of its own, so
    // "#coin7/Counter" would have given a different component.
    EXPECT_EQ(found("Gate").getComponent<Counter>()->partner.get(), found("Coin7/Child").getComponent<Counter>());
    // A reference inside the prefab points at the instance's own object, not the template's.
    EXPECT_EQ(coin.getComponent<Counter>()->partner.get(), coin.getComponent<Counter>());
    // Included objects sit where the include was: First, Gate, Far, Coin7.
    const auto& roots = app.scene().roots();
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[1]->gameObject().name(), "Gate");
    EXPECT_EQ(roots[2]->gameObject().name(), "Far");
}

TEST_F(SceneFiles, PrefabFieldsHoldTemplatesThatInstantiateCopies) {
    // The crate names bolt.json, which is written only on the next statement. That is fine because
    // the files are read when the scene loads.
    assets.write("prefabs/crate.json", R"({ "name": "Crate", "components": [ { "type": "Counter", "total": 2 } ],
        "children": [ { "prefab": "prefabs/bolt.json" } ] })");
    assets.write("prefabs/bolt.json", R"({ "name": "Bolt", "components": [ { "type": "Waker" } ] })");
    // The count is a static member shared by the tests of this program, so each test that uses it
    // starts by setting it to zero.
    datatest::Waker::awakes = 0;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "name": "Spawner", "components": [ { "type": "Everything", "spawn": "prefabs/crate.json" } ] },
        { "name": "Other", "components": [ { "type": "Everything", "spawn": "prefabs/crate.json" } ] } ] })",
                                     assets.path()),
              "");
    const auto* a = found("Spawner").getComponent<Everything>();
    const auto* b = found("Other").getComponent<Everything>();
    EXPECT_EQ(a->spawn.root, b->spawn.root);  // the file is read once
    // The template is outside the scene and asleep; a copy is a live object.
    EXPECT_EQ(app.scene().find("Crate"), nullptr);
    // Two fields hold the crate, and its nested bolt has a Waker, yet neither reading nor holding
    // the template may wake it.
    EXPECT_EQ(datatest::Waker::awakes, 0);
    GameObject& copy = platform::instantiate(*a->spawn.root);
    EXPECT_EQ(copy.getComponent<Counter>()->total, 2);
    // The bolt comes from a prefab inside the prefab. Its copy must belong to the running scene
    // too, not just the crate at the top.
    EXPECT_EQ(copy.transform().find("Bolt")->gameObject().scene(), &app.scene());
    // One copy was made and it holds one Waker, so the count goes from 0 to 1. A template waking
    // along with it would show as a higher number.
    EXPECT_EQ(datatest::Waker::awakes, 1);
}

TEST_F(SceneFiles, NothingWakesBeforeTheWholeSceneHasLoaded) {
    assets.write("prefabs/bolt.json", R"({ "name": "Bolt", "components": [ { "type": "Waker" } ] })");
    datatest::Waker::awakes = 0;
    // The last object is bad: the prefab copies made before it must not have woken.
    EXPECT_NE(skytest::loadSceneText(app, R"({ "objects": [
        { "prefab": "prefabs/bolt.json" }, { "name": "Plain", "components": [ { "type": "Waker" } ] },
        { "name": "Bad", "layer": 40 } ] })",
                                     assets.path()),
              "");
    EXPECT_EQ(datatest::Waker::awakes, 0);
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "prefab": "prefabs/bolt.json" }, { "prefab": "prefabs/bolt.json" } ] })",
                                     assets.path()),
              "");
    // The failed load left the count at 0, so it is not reset in between: two instances with one
    // Waker each make 2.
    EXPECT_EQ(datatest::Waker::awakes, 2);
}

}  // namespace

// {"include": [files], "choose": "name"}: the chooser's pick is the one file read; references to
// the others read as null. Without that chooser (the asset checks) every file is read and every
// reference must resolve.
TEST_F(SceneFiles, AnIncludeOfAListReadsOnlyTheChosenFile) {
    // Each file holds a single object whose id is the file's letter, so both the references and
    // the number of roots tell which files were read.
    for (const char* id : {"a", "b", "c"})
        assets.write(std::string("layouts/") + id + ".json",
                     std::string(R"({ "objects": [ { "id": ")") + id + R"(", "name": "Layout_)" + id + R"(" } ] })");
    const std::string scene = R"({ "objects": [
        { "name": "Loader", "components": [ { "type": "Everything", "objects": ["#a", "#b", "#c"] } ] },
        { "include": ["layouts/a.json", "layouts/b.json", "layouts/c.json"], "choose": "pick" } ] })";
    struct Case {
        std::optional<int> pick;  // none: no chooser of that name
        std::vector<std::string> read;
    };
    // The list has the indices 0 to 2. Picking 1 reads b.json alone; -1 and 3 lie just outside at
    // either end, and then no file is read and the load still succeeds. Without a chooser all
    // three are read.
    for (const Case& c : {Case{1, {"b"}}, Case{-1, {}}, Case{3, {}}, Case{std::nullopt, {"a", "b", "c"}}}) {
        SCOPED_TRACE("pick " + (c.pick ? std::to_string(*c.pick) : std::string("none")));
        platform::IncludeChoosers choosers;
        // The chooser refers to the case by reference. This holds because the loader that calls it
        // lives only within the same turn of the loop.
        if (c.pick) choosers["pick"] = [&c] { return *c.pick; };
        platform::Scene staging(false);
        platform::SceneLoader loader(assets.path(), choosers);
        ASSERT_EQ(loader.loadText(staging, scene, "level.json"), "");
        // The object with the references is the first entry of the scene, so it is the first root
        // whatever the include brings in.
        const auto& refs = staging.roots().front()->gameObject().getComponent<Everything>()->objects;
        ASSERT_EQ(refs.size(), 3u);
        // The one extra root is the Loader object. This gives 2 roots for the pick 1, 1 root for
        // -1 and 3, and 4 roots without a chooser.
        EXPECT_EQ(staging.roots().size(), 1 + c.read.size());
        for (size_t i = 0; i < 3; ++i) {
            const std::string id(1, char('a' + i));
            const bool read = std::find(c.read.begin(), c.read.end(), id) != c.read.end();
            EXPECT_EQ(loader.filesRead().contains("layouts/" + id + ".json"), read) << id;
            // A reference to a file that was passed over is null and not an error. For the pick 1
            // the three read as null, Layout_b, null.
            EXPECT_EQ(refs[i] ? refs[i]->name() : "null", read ? "Layout_" + id : "null");
        }
    }
}

TEST_F(SceneFiles, AnIncludeOfAListIsCheckedLikeOneFile) {
    assets.write("layouts/a.json", R"({ "objects": [ { "id": "a" } ] })");
    // Puts the entry at objects[0] and an object with a dangling reference at objects[1]. A fault
    // in the entry is what loadText returns, as the cases below show; where the entry is sound,
    // the "#typo" message comes back instead, so no call here ends without an error.
    const auto errorOf = [&](const std::string& entry, platform::IncludeChoosers choosers = {}) {
        platform::Scene staging(false);
        return platform::SceneLoader(assets.path(), std::move(choosers))
            .loadText(staging, R"({ "objects": [ )" + entry + R"(, { "name": "X", "components": [
                { "type": "Everything", "object": "#typo" } ] } ] })", "level.json");
    };
    // A reference no file of the list could hold is still found where every file is read.
    EXPECT_EQ(errorOf(R"({ "include": ["layouts/a.json"], "choose": "pick" })"),
              "level.json: objects[1].components[0].object: dangling reference \"#typo\": no object has the id 'typo'");
    EXPECT_EQ(errorOf(R"({ "include": ["layouts/a.json"] })"),
              "level.json: objects[0]: an include of a list holds only \"include\" and \"choose\", the name of its chooser");
    // The message carries the index within the list, [1] for the second path, where an include of
    // a single file would end at "include".
    EXPECT_EQ(errorOf(R"({ "include": ["layouts/a.json", "../b.json"], "choose": "pick" })"),
              "level.json: objects[0].include[1]: expected a file path inside the assets folder, got \"../b.json\"");
    // The chooser picks index 1, the file that does not exist. Searching backwards from position 0
    // can match only at the very start, so a result of 0 means the error begins with this text,
    // and the reason in brackets is left open.
    EXPECT_EQ(errorOf(R"({ "include": ["layouts/a.json", "layouts/none.json"], "choose": "pick" })",
                      {{"pick", [] { return 1; }}})
                  .rfind("level.json: objects[0].include[1]: cannot read layouts/none.json (", 0),
              0u);
}
