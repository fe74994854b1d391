// The boot overlay's opening table on the real menu scene: which screen the menu opens on for
// the flags the last scene left, how soon, and that each flag serves one load.
#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/panel_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "progress/stored_keys.hpp"
#include "support/menu_fixture.hpp"

namespace {

using game::MMController;
using Screen = MMController::Screen;
using skytest::MenuFixture;

TEST(MenuBoot, TheFlagsOfTheLastSceneChooseTheOpeningScreen) {
    constexpr double F = 0.3;  // the fade overlay's duration in the scene
    struct Case {
        const char* name;
        std::function<void()> flags;
        Screen opens;
        double startsAfter;  // game seconds from the first frame until the menu starts
        const char* pose;    // where the camera goes
        bool introPlayed;    // isSecondLoad afterwards
    };
    const Case cases[] = {
        {"first visit", [] {}, Screen::MainMenu, 0.5 + F, "MainMenu", true},
        {"later visit", [] { MMController::isSecondLoad = true; }, Screen::MainMenu, F, "MainMenu", true},
        {"back from a level", [] { MMController::DirectLS = true; }, Screen::MainMenu, 0, "MainMenu", false},
        {"straight to car selection", [] { MMController::DirectLs_new = true; }, Screen::CarSelection, 0,
         "CarSelection", false},
        {"after the last level",
         [] {
             MMController::DirectLS = true;
             MMController::directLevelSelection = true;
             platform::store().setInt(progress::kCurrentLevel, 90);
         },
         Screen::LevelSelection, 0, "LevelSelection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture fx(c.flags);
        MMController& menu = fx.menu();
        const double firstFrame = fx.app().time().time;
        ASSERT_TRUE(fx.app().stepUntil([&] { return menu.screen() != Screen::None; }, 3, MenuFixture::kFrame));
        EXPECT_NEAR(fx.app().time().time - firstFrame, c.startsAfter, 0.03);
        EXPECT_EQ(menu.screen(), c.opens);
        fx.settle();
        EXPECT_EQ(menu.screen(), c.opens);
        EXPECT_EQ(menu.cameraLerpTo.get(), &fx.object(std::string("CameraPoses/") + c.pose).transform());

        // Every flag is used up; the intro is remembered; the fade ends see-through and the boot
        // picture is gone.
        EXPECT_FALSE(MMController::DirectLS);
        EXPECT_FALSE(MMController::DirectLs_new);
        EXPECT_FALSE(MMController::directLevelSelection);
        EXPECT_EQ(MMController::isSecondLoad, c.introPlayed);
        EXPECT_TRUE(fx.fade().isClosed());
        platform::GameObject& boot = fx.object("Canvas/BootLoading");
        EXPECT_FALSE(boot.activeSelf() && boot.getComponent<platform::Image>()->enabled());
    }
}

TEST(MenuBoot, AfterTheLastLevelTheGridOfItsModeOpens) {
    MenuFixture fx([] {
        MMController::directLevelSelection = true;
        platform::store().setInt(progress::kCurrentLevel, 90);
    });
    const platform::Transform& grids = fx.object("Canvas/LevelSelection/Level_Selection").transform();
    for (int j = 0; j < grids.childCount(); ++j) EXPECT_EQ(grids.child(j)->gameObject().activeSelf(), j == 2) << j;
}

TEST(MenuBoot, TheIntroWaitsWhileTheGameIsFrozenTheDirectPathsDoNot) {
    platform::PauseHold hold;
    MenuFixture intro([&] { hold.take(); });
    intro.app().stepSeconds(2, MenuFixture::kFrame);
    EXPECT_EQ(intro.menu().screen(), Screen::None);
    hold.release();
    EXPECT_TRUE(intro.app().stepUntil([&] { return intro.menu().screen() == Screen::MainMenu; }, 2, MenuFixture::kFrame));

    platform::PauseHold again;
    MenuFixture direct([&] {
        again.take();
        MMController::DirectLS = true;
    });
    EXPECT_EQ(direct.menu().screen(), Screen::MainMenu);
    again.release();  // before the fixture's engine goes
}

}  // namespace
