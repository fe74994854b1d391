// The menu's start-up chain and its controls on the real menu scene: coin labels, the consent
// holder, the daily reward with the music and the banner, the keys and pad buttons that walk the
// screens (the first screen's Escape left to the exit prompt), and the quit button without an
// exit prompt.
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

TEST(MenuControls, QuitLogsTheClickAndOpensTheExitPromptOverTheMainMenu) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    fx.menu().ExitFromMain();
    fx.app().step(1, MenuFixture::kFrame);
    EXPECT_EQ(fx.menu().screen(), Screen::MainMenu);
    EXPECT_EQ(platform::analytics().events().back().value, "Quit");
    EXPECT_FALSE(logged("menu: no exit prompt in the scene"));
    EXPECT_TRUE(fx.object("ExitPrompt/ExitPanel").activeSelf());
}

}  // namespace
