// A pause menu written as a scene file: every UI and animation component reads from data and
// works once loaded; a misspelt sprite is refused with the place named.
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/scene_fixture.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

// Pause and Resume both call toggle on the same PanelAnimation through "#panel", the id of an
// object that comes after Pause in the text, so a reference may point forward. The panel begins
// inactive and closed, and is deactivated again once it has closed. The animator goes from Idle to
// Show when firstpose is set and skip is not, and Show activates the banner.
const char* kPauseMenu = R"({
  "scene": "pause",
  "objects": [
    { "id": "canvas", "name": "Canvas", "components": [
        { "type": "Canvas", "referenceResolution": [1920, 1080], "match": 0.5 }, { "type": "RectTransform" } ],
      "children": [
        { "id": "pause", "name": "Pause", "position": [-40, -40, 0], "components": [
            { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [120, 120] },
            { "type": "Image", "sprite": "pause", "color": "#ffffffff" },
            { "type": "Button", "onClick": [ { "target": "#panel", "component": "PanelAnimation", "method": "toggle" } ] },
            { "type": "TweenScale", "from": [1, 1, 1], "to": [1.1, 1.1, 1], "style": "PingPong", "method": "EaseInOut",
              "duration": 0.8, "useRealTime": true } ] },
        { "id": "panel", "name": "PausePanel", "active": false, "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            { "type": "Image", "color": [0, 0, 0, 0.6] },
            { "type": "PanelAnimation", "enterFrom": "Top", "exitTo": "Bottom", "fade": true, "duration": 0.3,
              "useRealTime": true, "startsOpen": false, "afterClose": "Deactivate" } ],
          "children": [
            { "name": "Title", "position": [0, 250, 0], "components": [
                { "type": "RectTransform", "sizeDelta": [800, 120] },
                { "type": "Text", "text": "Paused", "fontSize": 90, "alignment": "UpperCenter", "shadowColor": "#00000080" } ] },
            { "name": "Timer", "components": [
                { "type": "RectTransform", "sizeDelta": [200, 200] },
                { "type": "Image", "sprite": "ring", "fillMethod": "Radial", "fillAmount": 0.5 } ] },
            { "name": "Resume", "position": [0, -250, 0], "components": [
                { "type": "RectTransform", "sizeDelta": [400, 130] },
                { "type": "Image", "sprite": "pill", "color": "#3bc75cff" },
                { "type": "Button", "onClick": [ { "target": "#panel", "component": "PanelAnimation", "method": "toggle" } ] } ] } ] } ] },
    { "name": "CameraMain", "components": [
        { "type": "Animator" },
        { "type": "AnimatorState", "stateName": "Idle", "length": 1 },
        { "type": "AnimatorState", "stateName": "Show", "length": 0.5, "activate": ["#banner"] },
        { "type": "AnimatorTransition", "from": "Idle", "to": "Show", "conditions": ["firstpose", "!skip"], "duration": 0.1 } ] },
    { "id": "banner", "name": "Banner", "active": false }
  ] })";

class SceneFile : public ::testing::Test {
protected:
    // The same size as the canvas's referenceResolution, so the menu is laid out unscaled.
    void SetUp() override { setScreenSize({1920, 1080}); }
    // The screen size outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { setScreenSize({1280, 720}); }
    skytest::TestApp app;
};

TEST_F(SceneFile, APauseMenuFromDataOpensAndClosesWhileTheGameIsFrozen) {
    // An empty string means the scene was loaded. On an error the text appears in the failure, and
    // the ASSERT stops before the lookups below use objects that do not exist.
    ASSERT_EQ(skytest::loadSceneText(app, kPauseMenu), "");
    // The panel is inactive at this point; findPath reaches it and its children all the same.
    GameObject* panel = app.scene().findPath("Canvas/PausePanel");
    ASSERT_NE(panel, nullptr);
    const auto* timer = app.scene().findPath("Canvas/PausePanel/Timer")->getComponent<Image>();
    // The file gives enum values by name, so this and the two similar checks below show that
    // "Radial", "UpperCenter" and "PingPong" became the right values.
    EXPECT_EQ(timer->fillMethod, FillMethod::Radial);
    EXPECT_EQ(timer->fillAmount(), 0.5f);
    EXPECT_EQ(app.scene().findPath("Canvas/PausePanel/Title")->getComponent<Text>()->alignment, TextAnchor::UpperCenter);
    EXPECT_EQ(app.scene().findPath("Canvas/Pause")->getComponent<TweenScale>()->style, Tweener::Style::PingPong);

    platform::setTimeScale(0);  // a paused game: the panel runs in real time
    EXPECT_TRUE(skytest::pressUi("Canvas/Pause"));
    // 0.4 seconds is longer than the panel's duration of 0.3, so the move is over although game
    // time stands still.
    app.stepSeconds(0.4);
    EXPECT_TRUE(panel->getComponent<PanelAnimation>()->isOpen());
    // Resume is a child of the panel, and a button in an inactive tree refuses a press, so this
    // also shows that the panel was activated.
    EXPECT_TRUE(skytest::pressUi("Canvas/PausePanel/Resume"));
    app.stepSeconds(0.4);
    // afterClose is "Deactivate", so a finished close shows in the object itself.
    EXPECT_FALSE(panel->activeSelf());

    auto* animator = find("CameraMain")->getComponent<Animator>();
    // A failed EXPECT does not leave the test, so time is set running again even when a panel
    // check above has failed.
    platform::setTimeScale(1);
    // skip is not set anywhere in this test, so "!skip" already holds and firstpose alone
    // completes the conditions.
    animator->setBool("firstpose", true);
    app.step();
    EXPECT_EQ(animator->currentState(), "Show");
    // The banner starts inactive in the file; entering Show switches it on through the state's
    // "activate" list.
    EXPECT_TRUE(app.scene().findPath("Banner")->activeSelf());
}

TEST_F(SceneFile, AMisspeltSpriteIsRefusedWithItsPlace) {
    std::string json = kPauseMenu;
    // 17 is the length of the searched text: 8 for the quoted key, 2 for the colon and space, 7
    // for the quoted value. The key is included because "pause" is also the scene's name and an
    // object's id. If the text is not found, replace throws std::out_of_range, so the test cannot
    // go on with an unchanged menu.
    json.replace(json.find("\"sprite\": \"pause\""), 17, "\"sprite\": \"paws\"");
    const std::string error = skytest::loadSceneText(app, json);
    // The message has to hold both the wrong name and the field it stands in, so that the mistake
    // can be found in a long file.
    EXPECT_NE(error.find("paws"), std::string::npos) << error;
    EXPECT_NE(error.find("sprite"), std::string::npos) << error;
}

}  // namespace
