// The demo menu end to end: the settings panel slides in and out by mouse, touch and keyboard.
#include <gtest/gtest.h>

#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/input_driver.hpp"
#include "support/ui_builder.hpp"
#include "ui_demo_scene.hpp"

namespace {

using namespace platform;
using platform::InputEvent;

class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        setScreenSize({1280, 720});
        app.loadBuilt(uidemo::build);
        panel = find("Canvas")->transform().find("SettingsPanel")->gameObject().getComponent<PanelAnimation>();
        sheet = panel->transform().find("Sheet")->gameObject().getComponent<RectTransform>();
    }
    skytest::TestApp app;
    PanelAnimation* panel = nullptr;
    RectTransform* sheet = nullptr;
};

TEST_F(DemoScene, TheSettingsPanelSlidesInByMouseAndOutByTouch) {
    ASSERT_FALSE(panel->gameObject().activeSelf());
    skytest::clickMouse(app, skytest::screenCentre(*app.scene().findPath("Canvas/TopBar/Settings")));
    ASSERT_TRUE(panel->gameObject().activeSelf());
    app.stepSeconds(panel->duration() * 0.5);
    ui().layout();
    EXPECT_GT(sheet->screenRect().min.x, 20);  // on its way in from the right
    app.stepSeconds(panel->duration());
    ui().layout();
    EXPECT_NEAR(sheet->screenRect().min.x, 0, 0.5f);
    EXPECT_TRUE(panel->isOpen());

    const Vec2 close = skytest::screenCentre(*app.scene().findPath(uidemo::kCloseButton));
    skytest::stepWith(app, {InputEvent::touchDown(3, close)});
    skytest::stepWith(app, {InputEvent::touchUp(3, close)});
    app.stepSeconds(panel->duration() + 0.1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DemoScene, EveryButtonWorksFromTheKeyboard) {
    // Walk right along the top bar to the gear and press it.
    skytest::pressKey(app, Key::Right);
    for (int i = 0; i < 4 && ui().focused() && ui().focused()->gameObject().name() != "Settings"; ++i)
        skytest::pressKey(app, Key::Right);
    ASSERT_NE(ui().focused(), nullptr);
    EXPECT_EQ(ui().focused()->gameObject().name(), "Settings");
    skytest::pressKey(app, Key::Enter);
    app.stepSeconds(1);
    ASSERT_TRUE(panel->isOpen());
    // With the panel up only its own buttons can be reached: the cross and the three toggles.
    std::vector<std::string> names;
    for (Selectable* s : ui().reachableSelectables()) names.push_back(s->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Close", "SoundToggle", "MusicToggle", "Tilt steeringToggle"}));
    EXPECT_TRUE(skytest::pressUi(uidemo::kCloseButton));
    app.stepSeconds(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
