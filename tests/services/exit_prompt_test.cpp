// The exit prompt on the real menu scene: Escape on the first screen opens it (and only there:
// other screens go back one), it freezes the game and asks for the exit interstitial, the back
// key leaves it open, stay gives back only its own freeze, quit asks the engine to close, and
// one prompt serves the run across scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/pause.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/exit_prompt.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"

namespace {

using skytest::MenuFixture;
using Screen = MenuFixture::Screen;

constexpr const char* kDialog = "ExitPrompt/ExitPanel/Dialog/";

game::ExitPrompt& prompt() { return *platform::findObjectOfType<game::ExitPrompt>(); }

bool logged(const std::string& line) {
    const auto& log = platform::capturedLog();
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(ExitPrompt, EscapeOnTheFirstScreenOpensItAndStayClosesIt) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    skytest::pressKey(fx.app(), platform::Key::Escape);
    EXPECT_TRUE(prompt().exitcall);
    EXPECT_TRUE(platform::paused());
    EXPECT_EQ(fx.menu().screen(), Screen::MainMenu);
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    EXPECT_TRUE(fx.object("ExitPrompt/ExitPanel").activeSelf());
    EXPECT_TRUE(logged("ads: SHOW_INTERTITIAL AppExit"));

    skytest::pressKey(fx.app(), platform::Key::Escape);
    EXPECT_TRUE(prompt().exitcall) << "the back key leaves the prompt open";
    skytest::pressKey(fx.app(), platform::Key::Enter);  // its default: stay
    EXPECT_FALSE(prompt().exitcall);
    EXPECT_FALSE(platform::paused());
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    EXPECT_FALSE(fx.object("ExitPrompt/ExitPanel").activeSelf());
    prompt().exitclose();  // a second close changes nothing
    EXPECT_FALSE(platform::paused());
}

TEST(ExitPrompt, EscapeOnAnotherScreenGoesBackWithoutThePrompt) {
    MenuFixture fx;
    fx.walkTo(Screen::CarSelection);
    skytest::pressKey(fx.app(), platform::Key::Escape);
    fx.settle();
    EXPECT_EQ(fx.menu().screen(), Screen::MainMenu);
    EXPECT_FALSE(prompt().exitcall);
}

TEST(ExitPrompt, StayLeavesAGamePausedBehindItPaused) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    platform::PauseHold pausePanel;  // as the level's pause panel takes one
    pausePanel.take();
    prompt().Exit();
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    EXPECT_EQ(platform::ui().press(std::string(kDialog) + "Stay"), "");
    fx.app().step();
    EXPECT_TRUE(platform::paused()) << "the pause panel's freeze is still there";
    pausePanel.release();
    EXPECT_FALSE(platform::paused());
}

TEST(ExitPrompt, QuitAsksTheEngineToClose) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    fx.menu().ExitFromMain();
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    EXPECT_FALSE(fx.app().engine().quitRequested());
    EXPECT_EQ(platform::ui().press(std::string(kDialog) + "Quit"), "");
    fx.app().step();
    EXPECT_TRUE(fx.app().engine().quitRequested());
}

TEST(ExitPrompt, OnePromptServesTheRunAcrossSceneLoads) {
    MenuFixture fx;
    fx.app().step(2, MenuFixture::kFrame);
    platform::GameObject* first = game::ExitPrompt::instanc.get();
    ASSERT_NE(first, nullptr);
    fx.app().engine().scenes().loadScene(0);
    fx.app().step(3, MenuFixture::kFrame);
    EXPECT_EQ(game::ExitPrompt::instanc.get(), first);
    EXPECT_EQ(fx.app().scene().findObjectsOfType<game::ExitPrompt>().size(), 1u);
}

}  // namespace
