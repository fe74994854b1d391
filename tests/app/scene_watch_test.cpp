// --watch: a changed layout or prefab reloads the running scene within a second; a broken edit
// keeps the running scene and puts the error on screen until a fixed file loads.
#include <gtest/gtest.h>

#include "app/scene_watch.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/scene_loader.hpp"
#include "platform/ui/text.hpp"
#include "support/scene_fixture.hpp"

namespace {

using platform::find;

// A scene of one layout and one prefab instance, running under the watch.
class WatchedScene {
public:
    WatchedScene() : app_(configIn(assets_)), watch_(assets_.path()) {
        auto& scenes = app_.engine().scenes();
        scenes.clear();
        platform::addSceneFiles(scenes, assets_.path(), watch_.report());
        scenes.loadScene(0);
        step(0.1);
    }

    skytest::AssetFolder& assets() { return assets_; }
    [[nodiscard]] int loads() { return app_.engine().scenes().loadedCount(); }

    // Frames as the game's driver runs them: the watch looks before each one.
    void step(double seconds) {
        const double end = app_.time().realtimeSinceStartup + seconds;
        while (app_.time().realtimeSinceStartup < end) {
            watch_.beforeFrame(app_.engine());
            app_.step();
        }
    }

    // The error on screen, "" when there is none.
    [[nodiscard]] static std::string errorShown() {
        platform::GameObject* message = find("WatchError/Strip/Message");
        return message ? message->getComponent<platform::Text>()->text : "";
    }

private:
    static platform::EngineConfig configIn(skytest::AssetFolder& assets) {
        assets.write("build.json", R"({ "scenes": ["course"] })")
            .write("scenes/course.json", R"({ "objects": [ { "include": "layouts/a.json" }, { "prefab": "prefabs/p.json" } ] })")
            .write("layouts/a.json", R"({ "objects": [ { "name": "Ramp" } ] })")
            .write("prefabs/p.json", R"({ "name": "Coin" })");
        platform::EngineConfig config;
        config.assetsDir = assets.path();
        return config;
    }

    skytest::AssetFolder assets_;
    skytest::TestApp app_;
    app::SceneWatch watch_;
};

TEST(SceneWatch, AChangedLayoutOrPrefabIsInTheRunningSceneWithinASecond) {
    WatchedScene run;
    ASSERT_TRUE(find("Ramp"));
    run.step(1);
    EXPECT_EQ(run.loads(), 1) << "nothing changed, nothing reloads";

    run.assets().write("layouts/a.json", R"({ "objects": [ { "name": "BigRamp" } ] })");
    run.step(1);
    EXPECT_TRUE(find("BigRamp"));
    EXPECT_FALSE(find("Ramp"));

    run.assets().write("prefabs/p.json", R"({ "name": "Clock" })");
    run.step(1);
    EXPECT_TRUE(find("Clock"));
    EXPECT_TRUE(find("BigRamp"));
    EXPECT_EQ(run.loads(), 3);

    // A file the scene was not loaded from changes nothing.
    run.assets().write("prefabs/unused.json", R"({ "name": "Unused" })");
    run.step(1);
    EXPECT_EQ(run.loads(), 3);
}

TEST(SceneWatch, ABrokenEditKeepsTheRunningSceneAndShowsTheErrorUntilTheFileIsFixed) {
    WatchedScene run;
    testing::internal::CaptureStderr();
    run.assets().write("layouts/a.json", R"({ "objects": [ { "name": "Ramp", "layer": "Lava" } ] })");
    run.step(1);
    EXPECT_TRUE(find("Ramp")) << "the running scene stays";
    EXPECT_TRUE(find("Coin"));
    EXPECT_EQ(run.loads(), 1);
    const std::string error = "layouts/a.json: objects[0].layer: unknown layer \"Lava\"";
    EXPECT_NE(WatchedScene::errorShown().find(error), std::string::npos) << WatchedScene::errorShown();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("layouts/a.json changed: the load failed, the running course scene stays: " + error),
              std::string::npos)
        << said;

    // Still broken, another way: the same strip says the new error.
    run.assets().write("layouts/a.json", R"({ "objects": [ { "name": "Ramp" )");
    run.step(1);
    EXPECT_NE(WatchedScene::errorShown().find("layouts/a.json: line 1"), std::string::npos) << WatchedScene::errorShown();
    EXPECT_EQ(platform::scene().findObjectsOfType<platform::Text>().size(), 1u);

    run.assets().write("layouts/a.json", R"({ "objects": [ { "name": "FixedRamp" } ] })");
    run.step(1);
    EXPECT_TRUE(find("FixedRamp"));
    EXPECT_EQ(WatchedScene::errorShown(), "") << "the strip goes with the scene it was shown in";
}

TEST(SceneWatch, ARemovedFileIsAnErrorAndPuttingItBackLoads) {
    WatchedScene run;
    std::filesystem::remove(run.assets().path() / "prefabs/p.json");
    run.step(1);
    EXPECT_TRUE(find("Coin"));
    EXPECT_NE(WatchedScene::errorShown().find("cannot read prefabs/p.json"), std::string::npos) << WatchedScene::errorShown();

    run.assets().write("prefabs/p.json", R"({ "name": "NewCoin" })");
    run.step(1);
    EXPECT_TRUE(find("NewCoin"));
    EXPECT_EQ(WatchedScene::errorShown(), "");
}

}  // namespace
