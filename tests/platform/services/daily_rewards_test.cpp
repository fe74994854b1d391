// The reward calendar on a clock the test moves: a reward a UTC day, the week in a row and back
// to its start after a missed day, a second claim while one is pending refused, and a clock set
// back that gives no second reward for a day already claimed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/daily_rewards.hpp"
#include "support/test_app.hpp"

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonday = 20000 * kDay + 10 * 3600;  // 10:00 UTC

struct Calendar {
    skytest::TestApp app;
    std::int64_t now = kMonday;
    std::vector<int> claimed;
    platform::DailyRewards& rewards = platform::dailyRewards();
    Calendar() {
        rewards.setClock([this] { return now; });
        rewards.claimed.subscribe([this](int day) { claimed.push_back(day); });
        rewards.init({});
        app.step();
    }
    bool claim() {
        const bool ok = rewards.claim();
        app.step();
        return ok;
    }
};

TEST(DailyRewards, OneRewardAUtcDayTheWeekInARowAndAMissedDayStartsAgain) {
    Calendar c;
    ASSERT_TRUE(c.rewards.available());
    EXPECT_TRUE(c.claim());
    EXPECT_FALSE(c.claim()) << "once a day";
    EXPECT_EQ(c.rewards.secondsToNext(), 14 * 3600);  // till midnight UTC
    c.now += 14 * 3600 - 1;
    EXPECT_FALSE(c.rewards.available());
    c.now += 1;
    EXPECT_TRUE(c.claim());
    c.now += kDay;
    EXPECT_TRUE(c.claim());
    c.now += 2 * kDay;  // a day missed
    EXPECT_TRUE(c.claim());
    EXPECT_EQ(c.claimed, (std::vector<int>{0, 1, 2, 0}));
    for (int i = 0; i < 8; ++i) {
        c.now += kDay;
        EXPECT_TRUE(c.claim());
    }
    EXPECT_EQ(c.claimed.back(), 1) << "after the seventh the week begins again";
}

TEST(DailyRewards, ASecondClaimWhilePendingAndAClockSetBackGiveNothing) {
    Calendar c;
    EXPECT_TRUE(c.rewards.claim());
    EXPECT_TRUE(c.rewards.claimPending());
    EXPECT_FALSE(c.rewards.claim()) << "the first is still pending";
    c.app.step();
    EXPECT_EQ(c.claimed.size(), 1u);
    EXPECT_FALSE(c.rewards.claimPending());

    c.now -= 3 * kDay;  // the player sets the clock back
    EXPECT_FALSE(c.rewards.available());
    EXPECT_GT(c.rewards.secondsToNext(), 3 * kDay);
    c.now = kMonday + kDay;  // the day after the claim, on the right clock
    EXPECT_TRUE(c.claim());
    EXPECT_EQ(c.claimed, (std::vector<int>{0, 1}));
}

TEST(DailyRewards, TheSavedCalendarCarriesOverAndAStrayIndexIsNoReward) {
    Calendar c;
    c.rewards.init({20000 - 1, 3});  // claimed reward 3 yesterday
    c.app.step();
    EXPECT_EQ(c.rewards.dueDay(), 4);
    c.rewards.init({20000 - 1, 42});
    EXPECT_EQ(c.rewards.dueDay(), 0);
}

}  // namespace
