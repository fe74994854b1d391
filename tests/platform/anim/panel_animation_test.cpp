// The panel open/close animation: toggling, its duration, time bases and what a close leaves.
#include <gtest/gtest.h>

#include "platform/anim/panel_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

class Panels : public ::testing::Test {
protected:
    // A panel laid out at (0, 100) that enters from the left, fades and grows from half size.
    PanelAnimation& makePanel(bool active, bool startsOpen = true) {
        app.loadBuilt([&](Scene& s) {
            setScreenSize({1920, 1080});
            recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
            panel = &skytest::addRect(s, skytest::addCanvas(s), "Pause", {0, 100}, {800, 600}).gameObject();
            auto& p = panel->addComponent<PanelAnimation>();
            p.enterFrom = PanelAnimation::Side::Left;
            p.exitTo = PanelAnimation::Side::Bottom;
            p.fade = true;
            p.closedScale = 0.5f;
            p.startsOpen = startsOpen;
            p.setDuration(0.5f);
            p.onOpened.add(skytest::callTo(*recorder, "opened"));
            p.onClosed.add(skytest::callTo(*recorder, "closed"));
            panel->setActive(active);
        });
        return *panel->getComponent<PanelAnimation>();
    }
    void TearDown() override { setScreenSize({1280, 720}); }
    Vec3 position() const { return panel->transform().localPosition(); }
    float alpha() const { return panel->getComponent<CanvasGroup>()->alpha; }

    skytest::TestApp app;
    GameObject* panel = nullptr;
    skytest::CallRecorder* recorder = nullptr;
};

TEST_F(Panels, AHiddenPanelToggledTwiceOpensThenCloses) {
    PanelAnimation& p = makePanel(false);
    EXPECT_EQ(p.duration(), 0.5f);
    p.toggle();
    ASSERT_TRUE(panel->activeSelf());
    // It starts off screen to the left, transparent and small: no frame shows it in place.
    EXPECT_NEAR(position().x, -1920, 0.01f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 1e-5f);
    app.stepSeconds(0.25);
    EXPECT_GT(position().x, -1920);
    EXPECT_LT(position().x, 0);
    app.stepSeconds(0.3);
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(position(), Vec3(0, 100, 0));
    EXPECT_EQ(alpha(), 1);

    p.toggle();
    app.stepSeconds(0.25);
    EXPECT_LT(position().y, 100);  // on its way out at the bottom
    EXPECT_EQ(position().x, 0);
    app.stepSeconds(0.3);
    EXPECT_FALSE(panel->activeSelf());  // deactivated when the close ends
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"opened", "closed"}));

    // Opened again, it comes from the left once more and ends where the scene put it.
    p.toggle();
    app.stepSeconds(0.6);
    EXPECT_EQ(position(), Vec3(0, 100, 0));
}

TEST_F(Panels, APanelThatStaysAfterClosingKeepsItsClosedLook) {
    PanelAnimation& p = makePanel(true);
    p.afterClose = PanelAnimation::AfterClose::Stay;
    EXPECT_TRUE(p.isOpen());
    p.toggle();
    app.stepSeconds(0.6);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(p.isClosed());
    EXPECT_NEAR(position().y, 100 - 1080, 0.01f);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(Panels, GameTimeStandsStillAtTimeScaleZeroRealTimeRuns) {
    PanelAnimation& p = makePanel(false);
    platform::setTimeScale(0);
    p.toggle();
    app.stepSeconds(1);
    EXPECT_EQ(p.progress(), 0);
    p.useRealTime = true;
    app.stepSeconds(0.6);
    EXPECT_TRUE(p.isOpen());
}

TEST_F(Panels, ToggledMidWayItTurnsRound) {
    PanelAnimation& p = makePanel(true, /*startsOpen=*/false);
    EXPECT_TRUE(p.isClosed());
    EXPECT_NEAR(position().x, -1920, 0.01f);  // an active closed panel waits in its closed look
    p.toggle();
    app.stepSeconds(0.2);
    const float reached = p.progress();
    p.toggle();
    app.stepSeconds(0.1);
    EXPECT_NEAR(p.progress(), reached - 0.2f, 0.02f);
    app.stepSeconds(0.5);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"closed"}));
}

TEST_F(Panels, AZeroDurationSwitchesAtOnce) {
    PanelAnimation& p = makePanel(false);
    p.setDuration(0);
    p.toggle();
    EXPECT_TRUE(p.isOpen());
    p.toggle();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
