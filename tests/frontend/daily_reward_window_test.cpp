// The daily-reward window on the real menu scene with a clock the test sets: it opens half a
// second after the calendar is ready when a reward is due (and not otherwise), a claim of 100
// coins on 250 stores 350 and says so, counts into "MY_REWARD_KEY", a second press gives
// nothing, the status line waits for the next day, and the stored calendar decides at the next
// start (also with the clock set back).
#include <gtest/gtest.h>

#include <chrono>

#include "frontend/daily_reward_window.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/daily_rewards.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"

namespace {

using skytest::MenuFixture;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNoon = 20000 * kDay + 12 * 3600;

struct Menu {
    MenuFixture fx;
    explicit Menu(std::int64_t now, std::function<void()> before = {})
        : fx([now, before] {
              platform::dailyRewards().setClock([now] { return now; });
              platform::store().setInt(progress::kAvatarInfo, 1);
              if (before) before();
          }, MenuFixture::Player::NoProfile) {}
    game::DailyRewardWindow& window() { return *platform::findObjectOfType<game::DailyRewardWindow>(); }
    bool shown() { return fx.object("Canvas/DailyReward/DailyRewardWindow/Window").activeSelf(); }
};

TEST(DailyRewardWindow, ADueRewardOpensTheWindowAndAClaimPaysItOnce) {
    Menu m(kNoon, [] { platform::store().setInt(progress::kGetCoins, 250); });
    // The holder at 1.5 s, the calendar the frame after, the window half a second later.
    m.fx.app().stepSeconds(1.9, MenuFixture::kFrame);
    EXPECT_FALSE(m.shown());
    m.fx.app().stepSeconds(0.2, MenuFixture::kFrame);
    ASSERT_TRUE(m.shown());
    game::DailyRewardWindow& w = m.window();
    EXPECT_EQ(w.statusText->text, "You can claim your reward!");
    EXPECT_EQ(w.coinText->text, "250");

    skytest::pressKey(m.fx.app(), platform::Key::Enter);  // the claim button is the default
    skytest::pressKey(m.fx.app(), platform::Key::Enter);  // a second press: the reward panel's OK now
    const platform::SettingsStore& store = platform::store();
    EXPECT_EQ(store.getInt(progress::kGetCoins, 0), 350);
    EXPECT_EQ(store.getInt(progress::kMyRewardKey, 0), 100);
    EXPECT_FALSE(m.shown()) << "the OK closed the reward and the window";
    w.Claim();  // nothing is due any more
    m.fx.app().step();
    EXPECT_EQ(store.getInt(progress::kGetCoins, 0), 350);
    EXPECT_EQ(w.rewardText->text, "You got 100 Coins!");
    EXPECT_EQ(w.statusText->text, "Come back in 12:00:00 for your next reward");
    EXPECT_EQ(store.getInt(progress::kDailyRewardDay, 0), 20000);
}

TEST(DailyRewardWindow, TheStoredCalendarDecidesAtTheNextStart) {
    struct Case {
        const char* name;
        std::int64_t now;
        bool opens;
    } cases[] = {
        {"the same day", kNoon + 3600, false},
        {"the clock set back", kNoon - 5 * kDay, false},
        {"the next day", kNoon + kDay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m(c.now, [] {
            platform::store().setInt(progress::kDailyRewardDay, 20000);
            platform::store().setInt(progress::kDailyRewardIndex, 0);
        });
        m.fx.app().stepSeconds(2.5, MenuFixture::kFrame);
        EXPECT_EQ(m.shown(), c.opens);
        if (c.opens) {
            m.window().Claim();
            m.fx.app().step();
            EXPECT_EQ(m.window().rewardText->text, "You got 150 Coins!") << "the second day in a row";
        }
    }
}

}  // namespace
