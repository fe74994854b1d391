// Scene effects and the screenshot key: a texture scrolling on game time, an effect zone's
// particles, the one persistent environment object, and numbered screenshots that never
// overwrite one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/capture_screen.hpp"
#include "presentation/env.hpp"
#include "presentation/offset_texture.hpp"
#include "presentation/p_artscript.hpp"
#include "support/input_driver.hpp"
#include "support/scene_fixture.hpp"

namespace {

using namespace platform;

// The offset is the negated speed times the game time, so 0.5 on x gives -1 after two seconds and
// -0.25 on y gives +0.5.
TEST(OffsetTexture, ScrollsItsOwnMaterialWithGameTimeAndStandsStillWhenFrozen) {
    skytest::TestApp app;
    // loadSceneText returns the error as text, so an empty string means that the scene loaded.
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
      { "name": "Belt", "components": [ { "type": "MeshRenderer", "mesh": "box", "material": "checker" },
                                        { "type": "OffsetTexture", "offsetX": 0.5, "offsetY": -0.25 } ] },
      { "name": "Other", "components": [ { "type": "MeshRenderer", "mesh": "box", "material": "checker" } ] } ] })"),
              "");
    auto* belt = app.scene().find("Belt")->getComponent<MeshRenderer>();
    // Loading may already have used some game time, so only the rest of the two seconds is
    // stepped.
    app.stepSeconds(2 - app.time().time);
    // Whole frames needn't end exactly at 2 s. The time is read back for the tight comparison, and
    // the check against -1 gets a wider margin.
    const float t = app.time().time;
    EXPECT_NEAR(belt->drawnMaterial().textureOffset.x, -0.5f * t, 1e-4);
    EXPECT_NEAR(belt->drawnMaterial().textureOffset.x, -1.0f, 0.02f) << "shifted by -1 after 2 s";
    EXPECT_NEAR(belt->drawnMaterial().textureOffset.y, 0.25f * t, 1e-4);
    EXPECT_EQ(app.scene().find("Other")->getComponent<MeshRenderer>()->drawnMaterial().textureOffset, Vec2(0, 0))
        << "the shared material is left alone";

    const Vec2 frozen = belt->drawnMaterial().textureOffset;
    // Taking the hold stops game time. The frames of the next second still run, but the offset
    // must not change.
    PauseHold pause;
    pause.take();
    app.stepSeconds(1);
    EXPECT_EQ(belt->drawnMaterial().textureOffset, frozen);
}

// The zone starts disabled and its two targets inactive, and it refers to them by "#" and their
// id. Nothing may light up before the component is switched on.
TEST(PArtscript, SwitchingItOnLightsTheSparksAndTheFlames) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
      { "id": "s", "name": "Spark", "active": false }, { "id": "f", "name": "Flame", "active": false },
      { "name": "Zone", "components": [ { "type": "PArtscript", "enabled": false, "sparkpart": ["#s"], "fire_flame": ["#f"] } ] } ] })"),
              "");
    GameObject* spark = app.scene().findPath("Spark");
    GameObject* flame = app.scene().findPath("Flame");
    app.step();
    EXPECT_FALSE(spark->activeSelf());
    app.scene().find("Zone")->getComponent<game::PArtscript>()->setEnabled(true);
    // No frame is stepped in between, so the objects are switched on within the setEnabled call
    // itself.
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_TRUE(flame->activeSelf());
}

// The static instance decides which environment stays: the first one claims it, and a later one
// that finds it taken removes its own object.
TEST(Env, TheFirstSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    skytest::TestApp app;
    const std::string scene = R"({ "objects": [ { "name": "Env", "components": [ { "type": "Env" } ],
                                                  "children": [ { "name": "Lamp" } ] } ] })";
    ASSERT_EQ(skytest::loadSceneText(app, scene), "");
    app.step();
    game::Env* first = game::Env::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(skytest::loadSceneText(app, scene, {}, "again"), "");
    // The copy from the second load is given two frames to remove itself before the environments
    // are counted.
    app.step(2);
    EXPECT_EQ(game::Env::instance.get(), first);
    int envs = 0;
    // Only roots are counted, so an environment hanging below another object would not be found
    // here.
    for (Transform* root : app.scene().roots()) envs += root->gameObject().name() == "Env";
    EXPECT_EQ(envs, 1) << "one environment, with what hangs below it";
    EXPECT_NE(first->transform().find("Lamp"), nullptr);
}

class ScreenshotKey : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [ { "name": "Dev", "components": [ { "type": "CaptureScreen" } ] } ] })"),
                  "");
        app.step();
    }
    [[nodiscard]] bool written(int n) const {
        return std::filesystem::exists(app.dataDir() / ("Screenshot" + std::to_string(n) + ".png"));
    }
    // The extra frame after the key press gives the picture time to be written before a test looks
    // for it.
    void press() {
        skytest::pressKey(app, Key::K);
        app.step();
    }
    skytest::TestApp app;
};

// The stored number is the next one to use, not the last one written, so it reads 3 after pictures
// 1 and 2.
TEST_F(ScreenshotKey, TwoPressesOnAFreshInstallWriteOneAndTwo) {
    press();
    press();
    EXPECT_TRUE(written(1));
    EXPECT_TRUE(written(2));
    EXPECT_EQ(store().getInt("Screenshot"), 3);
}

TEST_F(ScreenshotKey, ANameAlreadyTakenIsSkippedAndAFailedWriteKeepsTheNumber) {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the key is pressed.
    std::ofstream(app.dataDir() / "Screenshot1.png") << "a picture kept from before";
    // Number 1 is taken on disk, so the picture goes to 2 and the stored number moves past both to
    // 3.
    press();
    EXPECT_TRUE(written(2));
    EXPECT_EQ(store().getInt("Screenshot"), 3);
    std::ifstream kept(app.dataDir() / "Screenshot1.png");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "a picture kept from before") << "never overwritten";

    // A picture that cannot be written: its partial file's name is taken by a folder.
    std::filesystem::create_directory(app.dataDir() / "Screenshot3.png.part");
    // A picture is first written under its ".part" name, which a folder now blocks. The stored
    // number may only move on after a successful write, so the next press can try 3 again.
    press();
    EXPECT_FALSE(written(3));
    EXPECT_EQ(store().getInt("Screenshot"), 3) << "no file, no new number";
}

}  // namespace
