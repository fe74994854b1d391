// The menu's start-up chain and its controls on the real menu scene: coin labels, the consent
// holder, the daily reward with the music and the banner, the keys and pad buttons that walk the
// screens (the first screen's Escape left to the exit prompt, a side panel's to the panel), and
// the quit button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/audio_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/core/log.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"

namespace {

using game::MMController;
using Screen = MMController::Screen;
using skytest::MenuFixture;

bool logged(const std::string& line) {
    const auto& log = platform::capturedLog();
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(MenuStartUp, CoinsAndConsentAtOnceThenTheDailyRewardWithMusicAndBanner) {
    MenuFixture fx([] { platform::store().setInt(progress::kGetCoins, 1250); });
    MMController& menu = fx.menu();
    EXPECT_EQ(menu.coinstext_MM->text, "1250");
    EXPECT_EQ(menu.coinstext->text, "1250");
    EXPECT_TRUE(menu.consent->activeSelf());

    // A player without a profile and no avatar panel in the scene: on to the daily reward.
    fx.app().stepSeconds(1.45, MenuFixture::kFrame);
    EXPECT_FALSE(menu.ClaimReawardPanel->activeSelf());
    EXPECT_FALSE(game::AudioManager::Instance->MainMenuMusic->isPlaying());
    fx.app().stepSeconds(0.1, MenuFixture::kFrame);
    EXPECT_TRUE(menu.ClaimReawardPanel->activeSelf());
    EXPECT_TRUE(game::AudioManager::Instance->MainMenuMusic->isPlaying());
    EXPECT_TRUE(menu.bgSound->isPlaying());
    EXPECT_TRUE(logged("ads: SHOW_BANNER MainMenu"));

    platform::store().setInt(progress::kGetCoins, 40);
    menu.UpdateCoins();
    EXPECT_EQ(menu.coinstext_MM->text, "40");
    EXPECT_EQ(menu.coinstext->text, "40");
}

TEST(MenuStartUp, ANewPlayerMakesAProfileFirst) {
    MenuFixture fx({}, MenuFixture::Player::NoProfile);
    MMController& menu = fx.menu();
    fx.app().stepSeconds(3, MenuFixture::kFrame);
    EXPECT_TRUE(menu.avatarSelectionPanel->activeSelf());
    EXPECT_FALSE(menu.ClaimReawardPanel->activeSelf());
    EXPECT_FALSE(game::AudioManager::Instance->MainMenuMusic->isPlaying());
}

// Reads the back key after every update, where the exit prompt answers it.
class BackKeyReader : public platform::Component {
public:
    bool sawPress = false;
    void lateUpdate() override { sawPress = sawPress || platform::input().backKeyDown(); }
};

TEST(MenuControls, EscapeGoesBackOneScreenAndLeavesTheFirstScreensPressToTheExitPrompt) {
    struct Case {
        Screen from, to;
        bool leftForThePrompt;
    };
    for (const Case& c : {Case{Screen::MainMenu, Screen::MainMenu, true}, Case{Screen::CarSelection, Screen::MainMenu, false},
                          Case{Screen::ModeSelection, Screen::CarSelection, false},
                          Case{Screen::LevelSelection, Screen::CarSelection, false}}) {
        SCOPED_TRACE(int(c.from));
        MenuFixture fx;
        fx.walkTo(c.from);
        auto& reader = fx.app().scene().create("BackKeyReader").addComponent<BackKeyReader>();
        fx.app().step(1, MenuFixture::kFrame);
        const size_t events = platform::analytics().events().size();
        skytest::pressKey(fx.app(), platform::Key::Escape);
        EXPECT_EQ(reader.sawPress, c.leftForThePrompt);
        fx.settle();
        EXPECT_EQ(fx.menu().screen(), c.to);
        if (c.leftForThePrompt) {
            EXPECT_EQ(platform::analytics().events().size(), events) << "Escape is not the quit button";
        }
    }
}

TEST(MenuControls, EscapeMidTransitionIsIgnoredAndOpensNoPrompt) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    auto& reader = fx.app().scene().create("BackKeyReader").addComponent<BackKeyReader>();
    fx.menu().PlayButton();
    fx.app().step(2, MenuFixture::kFrame);
    ASSERT_EQ(fx.menu().screen(), Screen::MainMenu);
    skytest::pressKey(fx.app(), platform::Key::Escape);
    EXPECT_FALSE(reader.sawPress);
    fx.settle();
    EXPECT_EQ(fx.menu().screen(), Screen::CarSelection);
}

TEST(MenuControls, EnterAndThePadWalkIntoALevelAndBackOutWithB) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    MMController& menu = fx.menu();
    skytest::stepWith(fx.app(), {platform::InputEvent::controllerAdded(0)});
    const auto tap = [&](platform::ControllerButton b) {
        skytest::stepWith(fx.app(), {platform::InputEvent::controllerButtonDown(b)});
        skytest::stepWith(fx.app(), {platform::InputEvent::controllerButtonUp(b)});
    };
    // Each screen's default button: Play, Select, the first mode.
    skytest::pressKey(fx.app(), platform::Key::Enter);
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::CarSelection);
    tap(platform::ControllerButton::A);
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::ModeSelection);
    tap(platform::ControllerButton::DpadRight);  // the first key focuses the default, Mode1
    tap(platform::ControllerButton::DpadRight);
    tap(platform::ControllerButton::A);
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::LevelSelection);
    EXPECT_TRUE(fx.object("Canvas/LevelSelection/Level_Selection/Mode2").activeSelf());
    tap(platform::ControllerButton::B);
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::CarSelection);
}

// The side panels over the main menu take the back key (Escape or a pad's B) and close: the
// menu stays on its first screen and no exit prompt opens behind them.
TEST(MenuControls, TheBackKeyClosesTheSidePanelInFront) {
    enum class Panel { Settings, DailyReward, Avatar };
    struct Case {
        Panel panel;
        const char* path;  // active while the panel is up
        bool pad;
    };
    for (const Case& c : {Case{Panel::Settings, "Canvas/Settings", true},
                          Case{Panel::DailyReward, "Canvas/DailyReward/DailyRewardWindow/Window", false},
                          Case{Panel::Avatar, "Canvas/AvatarPanel", false}}) {
        SCOPED_TRACE(std::string(c.path) + (c.pad ? " with the pad" : " with Escape"));
        // Today's reward is still to claim, and only the avatar's case has no profile yet.
        MenuFixture fx([&] { platform::store().setInt(progress::kAvatarInfo, c.panel == Panel::Avatar ? 0 : 1); },
                       c.panel == Panel::Settings ? MenuFixture::Player::Returning : MenuFixture::Player::NoProfile);
        MMController& menu = fx.menu();
        platform::GameObject& panel = fx.object(c.path);
        fx.walkTo(Screen::MainMenu);
        if (c.panel == Panel::Settings) menu.Settings();
        ASSERT_TRUE(fx.app().stepUntil([&] { return panel.activeSelf(); }, 3, MenuFixture::kFrame));
        fx.app().stepSeconds(0.6, MenuFixture::kFrame);  // the panel's opening animation
        skytest::stepWith(fx.app(), {platform::InputEvent::controllerAdded(0)});
        auto& reader = fx.app().scene().create("BackKeyReader").addComponent<BackKeyReader>();
        fx.app().step(1, MenuFixture::kFrame);
        if (c.pad) {
            skytest::stepWith(fx.app(), {platform::InputEvent::controllerButtonDown(platform::ControllerButton::B)});
            skytest::stepWith(fx.app(), {platform::InputEvent::controllerButtonUp(platform::ControllerButton::B)});
        } else {
            skytest::pressKey(fx.app(), platform::Key::Escape);
        }
        EXPECT_FALSE(reader.sawPress) << "the panel answered the press";
        fx.app().stepSeconds(0.6, MenuFixture::kFrame);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(menu.screen(), Screen::MainMenu);
        EXPECT_FALSE(fx.object("ExitPrompt/ExitPanel").activeSelf());
        if (c.panel == Panel::Avatar) {
            // No profile is made (the panel comes back at the next start); the start-up chain
            // goes on to the daily reward.
            EXPECT_EQ(platform::store().getInt(progress::kAvatarInfo, 0), 0);
            EXPECT_TRUE(menu.ClaimReawardPanel->activeSelf());
        }
    }
}

TEST(MenuControls, QuitLogsTheClickAndOpensTheExitPromptOverTheMainMenu) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    EXPECT_EQ(platform::ui().press("Canvas/MainMenu/Quit"), "");
    fx.app().step(1, MenuFixture::kFrame);
    EXPECT_EQ(fx.menu().screen(), Screen::MainMenu);
    EXPECT_EQ(platform::analytics().events().back().value, "Quit");
    EXPECT_FALSE(logged("menu: no exit prompt in the scene"));
    EXPECT_TRUE(fx.object("ExitPrompt/ExitPanel").activeSelf());
}

}  // namespace
