// The loading screens' parts: the splash screen and its retry, the spinning icon, the fade that
// plays on start and the hints.
#include <gtest/gtest.h>

#include "frontend/fading.hpp"
#include "frontend/hint_loading.hpp"
#include "frontend/rotate_loading.hpp"
#include "frontend/splash.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/core/transform.hpp"
#include "platform/services/network.hpp"
#include "platform/ui/text.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"

namespace {

// A build whose scene 0 is a splash screen and scene 1 a plain scene it hands over to.
struct SplashBuild {
    // The order in build.json gives the scene indexes, splash 0 and next 1. Each "#name" in the
    // splash component has to match an object's id below it. The loading, consent, popup and
    // connecting objects start inactive, so finding one active later proves that the splash showed
    // it.
    SplashBuild() {
        folder.write("build.json", R"({ "scenes": ["splash", "next"] })")
            .write("scenes/next.json", R"({ "scene": "next", "objects": [ { "name": "Next" } ] })")
            .write("scenes/splash.json", R"({ "scene": "splash", "objects": [
                { "name": "Splash", "components": [ { "type": "splash", "fadePanel": "#fade", "loading": "#loading",
                    "Consent": "#consent", "InternetConnectionPopup": "#popup", "connecting": "#connecting" } ] },
                { "id": "fade", "name": "Fade", "components": [ { "type": "PanelAnimation", "fade": true, "duration": 0.3 } ] },
                { "id": "loading", "name": "Loading", "active": false },
                { "id": "consent", "name": "Consent", "active": false },
                { "id": "popup", "name": "Popup", "active": false },
                { "id": "connecting", "name": "Connecting", "active": false } ] })");
    }
    [[nodiscard]] platform::EngineConfig config() const {
        platform::EngineConfig c;
        c.assetsDir = folder.path();
        return c;
    }
    skytest::AssetFolder folder;
};

// The constructor loads scene 0 and runs one frame, so each test body starts with the splash
// already running in its own app and asset folder.
class Splash : public ::testing::Test {
protected:
    Splash() : app(build.config()) {
        app.engine().scenes().loadScene(0);
        app.step();
    }
    // Looked up on each call and dereferenced unchecked, so it may only be used while the splash
    // scene is the active one.
    game::splash& screen() { return *app.scene().findObjectOfType<game::splash>(); }
    bool shown(const char* name) { return app.scene().findPath(name)->activeSelf(); }
    int loads() { return app.engine().scenes().loadedCount(); }

    // Must stay above `app`: members are built in declaration order, and the app's constructor
    // takes its config, with the folder's path, from here. The folder is also destroyed last.
    SplashBuild build;
    skytest::TestApp app;
};

TEST_F(Splash, ShowsTheConsentThenLoadsTheNextSceneOnceAnsweredWithTime) {
    EXPECT_TRUE(shown("Loading"));
    // The baseline is the number of loads so far, so the later check sees any new load, whatever
    // scene it brings.
    const int before = loads();
    platform::PauseHold consent;
    app.stepSeconds(2.05);
    EXPECT_TRUE(shown("Consent"));
    consent.take();  // the dialog freezes the game until answered
    // Five frozen seconds load nothing, though 1.6 running seconds suffice after the release. The
    // splash must therefore count game time, not real time.
    app.stepSeconds(5);
    EXPECT_EQ(loads(), before);
    consent.release();
    app.stepSeconds(1.6);
    EXPECT_EQ(app.engine().scenes().activeName(), "next");
}

TEST_F(Splash, RetryShowsTheNoticeWithoutNetworkAndConnectsOnceWithIt) {
    // The reachable flag is set on the platform, not on this app; it is turned on again further
    // down, before the connect.
    platform::setNetworkReachable(false);
    screen().RetryConnection();
    EXPECT_TRUE(shown("Popup"));
    EXPECT_EQ(screen().runningSequences(), 1) << "only the splash's own";

    platform::setNetworkReachable(true);
    screen().RetryConnection();
    screen().RetryConnection();
    // The splash's own sequence plus one connect makes 2; a second connect would make 3.
    EXPECT_EQ(screen().runningSequences(), 2) << "a second press starts no second connect";
    EXPECT_TRUE(shown("Connecting"));
    app.stepSeconds(2.1);
    EXPECT_FALSE(shown("Popup"));
    app.stepSeconds(1.5);
    EXPECT_EQ(app.engine().scenes().activeName(), "next");
    // The splash and "next" make 2. The splash's own sequence and the connect both lead to the
    // next scene, so a higher count would mean that it was loaded twice.
    EXPECT_EQ(app.engine().scenes().loadedCount(), 2);
}

TEST(RotateLoading, TurnsItsDegreesPerSecondOfRealTimeAtAnyFrameRateAndWhileFrozen) {
    // The same half second is cut into 15 long frames or 72 short ones, and the angle has to come
    // out the same.
    for (const double dt : {1.0 / 30, 1.0 / 144}) {
        skytest::TestApp app;
        platform::GameObject* icon = nullptr;
        app.loadBuilt([&](platform::Scene& s) {
            icon = &s.create("Spinner");
            icon->addComponent<game::RotateLoading>().speed = 90;
        });
        platform::PauseHold frozen;
        // Freezing stops game time, so a turn that depended on it would leave the angle at its
        // start.
        frozen.take();
        const float before = icon->transform().localEulerAngles().z;
        app.stepSeconds(0.5, dt);
        // 90 degrees a second for 0.5 s gives 45. The tolerance of 1.5 is half of what one frame
        // turns at 30 frames a second, which is 3 degrees.
        EXPECT_NEAR(icon->transform().localEulerAngles().z - before, 45, 1.5) << dt;
    }
}

TEST(LoadingScreens, FadingPlaysOnStartAndHintsGoInOrder) {
    skytest::TestApp app;
    platform::PanelAnimation* panel = nullptr;
    game::hintLoading* hints = nullptr;
    platform::Text* label = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        platform::GameObject& fade = s.create("Fade");
        panel = &fade.addComponent<platform::PanelAnimation>();
        // The panel starts closed, so finding it open later can only come from the Fading
        // component playing it.
        panel->startsOpen = false;
        s.create("Fading").addComponent<game::Fading>().PanelTweenStart.reset(panel);
        platform::GameObject& text = s.create("Hint");
        label = &text.addComponent<platform::Text>();
        platform::GameObject& holder = s.create("Holder");
        // Switched off before the component is added, so that the first hint is taken in the loop
        // below and not while the scene is built.
        holder.setActive(false);
        hints = &holder.addComponent<game::hintLoading>();
        hints->hint_text.reset(&text);
        hints->hints = {"one", "two"};
        hints->isLinear = true;
    });
    app.step();
    app.stepSeconds(0.5);
    EXPECT_TRUE(panel->isOpen());

    // Two hints over three activations show the wrap back to the first. The label is read without
    // a frame in between, so the text has to be set during activation itself.
    for (const char* expected : {"one", "two", "one"}) {
        hints->gameObject().setActive(true);
        EXPECT_EQ(label->text, expected);
        hints->gameObject().setActive(false);
    }
}

}  // namespace
